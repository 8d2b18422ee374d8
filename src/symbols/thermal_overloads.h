#pragma once
// Thermal overloads (a double loop between two leads, horizontal or
// vertical, labelled "OL") and thermal switches (two terminal circles, a
// blade and a square-wave element, labelled "TS"). No variants, no trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertThermalOverload);
VOLTRANE_DEVICE_ROUTINE(InsertThermalOverload90);
VOLTRANE_DEVICE_ROUTINE(InsertThermalSwitchNC);
VOLTRANE_DEVICE_ROUTINE(InsertThermalSwitchNO);

}  // namespace symbols
