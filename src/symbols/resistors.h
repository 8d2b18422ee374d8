#pragma once
// The resistor and the varistor, each horizontal and vertical. Unlabelled,
// scaled, without variants and without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertResistor);
VOLTRANE_DEVICE_ROUTINE(InsertResistor90);
VOLTRANE_DEVICE_ROUTINE(InsertVaristor);
VOLTRANE_DEVICE_ROUTINE(InsertVaristor90);

}  // namespace symbols
