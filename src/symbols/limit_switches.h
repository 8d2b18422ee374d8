#pragma once
// The limit switch in its four states, labelled "LS": normally closed,
// normally closed held open, normally open, normally open held closed. All
// are scaled, without variants and without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertLSNC);
VOLTRANE_DEVICE_ROUTINE(InsertLSNCHO);
VOLTRANE_DEVICE_ROUTINE(InsertLSNO);
VOLTRANE_DEVICE_ROUTINE(InsertLSNOHC);

}  // namespace symbols
