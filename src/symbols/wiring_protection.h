#pragma once
// Wiring and protection symbols: the disconnect and the fuse in a vertical
// and a horizontal form, the ground and the electronic ground, the jumper's
// hop in both directions, and the lamp. The fuses ("FU") and the lamp ("PL")
// carry a label. All are scaled, without variants and without an error trap.
//
// Mind the names: the 90 forms of the disconnect and the jumper are the
// horizontal ones, while InsertFuse90 is the vertical fuse.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertDisconnect);
VOLTRANE_DEVICE_ROUTINE(InsertDisconnect90);
VOLTRANE_DEVICE_ROUTINE(InsertFuse);
VOLTRANE_DEVICE_ROUTINE(InsertFuse90);
VOLTRANE_DEVICE_ROUTINE(InsertEGround);
VOLTRANE_DEVICE_ROUTINE(InsertGround);
VOLTRANE_DEVICE_ROUTINE(InsertJumper);
VOLTRANE_DEVICE_ROUTINE(InsertJumper90);
VOLTRANE_DEVICE_ROUTINE(InsertLamp);

}  // namespace symbols
