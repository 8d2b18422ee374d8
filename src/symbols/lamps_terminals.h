#pragma once
// Two lamps, the screw terminal and the two electronic switches. No
// variants, no label (whatever the attach-labels option says), no trap.
#include "symbols/device_frame.h"

namespace symbols {

// The kind key is spelt so in every stored drawing.
VOLTRANE_DEVICE_ROUTINE(InsertIncadescentLamp);
VOLTRANE_DEVICE_ROUTINE(InsertSimpleLamp);
VOLTRANE_DEVICE_ROUTINE(InsertScrewTerminal);
VOLTRANE_DEVICE_ROUTINE(InsertElectronicSwitchNO);
VOLTRANE_DEVICE_ROUTINE(InsertElectronicSwitchNC);

}  // namespace symbols
