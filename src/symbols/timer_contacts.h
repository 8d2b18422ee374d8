#pragma once
// The time-delay contacts of a timer, on-delay and off-delay, normally open
// and normally closed. The NEMA forms lie along x with terminal circles and
// an arrow on a stem under the blade, labelled "TR" above them (moving with
// the scale); the IEC forms stand along y with a double linkage ending in a
// delay arc, labelled "T" at a fixed offset whatever the scale. All are
// scaled, without variants and without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertOnDelayNO);
VOLTRANE_DEVICE_ROUTINE(InsertOnDelayNC);
VOLTRANE_DEVICE_ROUTINE(InsertOffDelayNO);
VOLTRANE_DEVICE_ROUTINE(InsertOffDelayNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayNC);

}  // namespace symbols
