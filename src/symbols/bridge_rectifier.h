#pragma once
// The full-wave bridge: four diodes on the sides of a square standing on a
// corner, a plus mark where two cathodes meet and a minus mark where two
// anodes meet. Four variants, by MyRotation; no label, no error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertBridgeRectifier);

}  // namespace symbols
