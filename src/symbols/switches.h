#pragma once
// Switches built on terminal circles: the three general-purpose switches,
// labelled "SW", the two auxiliary contacts, and the key switch, which is
// vertical and drawn at a fixed size. No variants, no error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertGPSwitch);
VOLTRANE_DEVICE_ROUTINE(InsertGPSwitchNC);
VOLTRANE_DEVICE_ROUTINE(InsertGPSwitch2Pos);
VOLTRANE_DEVICE_ROUTINE(InsertNormallyOpenAux);
VOLTRANE_DEVICE_ROUTINE(InsertNormallyClosedAux);
VOLTRANE_DEVICE_ROUTINE(InsertKeySwitch);

}  // namespace symbols
