#pragma once
// The AC capacitor (two straight plates, across or downward), the capacitor
// (a straight and a curved plate, four variants) and the battery (two cells,
// always across). No labels. The capacitors have no error trap; the battery
// ignores run-time errors.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertACCapacitor);
VOLTRANE_DEVICE_ROUTINE(InsertCapacitor);
VOLTRANE_DEVICE_ROUTINE(InsertBattery);

}  // namespace symbols
