#pragma once
// The push buttons of the NEMA Electrical library, labelled "PB": normally
// open and normally closed, each also held in its operated state, and the
// mushroom-head stop, a normally closed button with a dome, labelled
// "E-Stop". All are scaled, without variants and without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertEStop);
VOLTRANE_DEVICE_ROUTINE(InsertPBNC);
VOLTRANE_DEVICE_ROUTINE(InsertPBNCDown);
VOLTRANE_DEVICE_ROUTINE(InsertPBNO);
VOLTRANE_DEVICE_ROUTINE(InsertPBNODown);

}  // namespace symbols
