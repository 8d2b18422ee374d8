#pragma once
// Protective devices: the circuit breaker (two terminal circles and an arc),
// vertical and horizontal; the IEC circuit breaker (a rectangle on the
// leads with a jog of the current path inside), with leads down the page or
// along x; and the IEC fuse (a line straight through a flat rectangle),
// horizontal and vertical, labelled "FU". No variants, no error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertCircuitBreaker);
VOLTRANE_DEVICE_ROUTINE(InsertCircuitBreaker90);
VOLTRANE_DEVICE_ROUTINE(InsertIECCircuitBreaker);
VOLTRANE_DEVICE_ROUTINE(InsertIECCircuitBreakerVert);
VOLTRANE_DEVICE_ROUTINE(InsertIECFuse);
VOLTRANE_DEVICE_ROUTINE(InsertIECFuseVert);

}  // namespace symbols
