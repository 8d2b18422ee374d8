#pragma once
// The NPN and PNP bipolar transistors of the Electronic library: an envelope,
// a base bar with its lead, a collector and an emitter with its arrow head,
// in four mirror-image variants (MyRotation 0 to 3). No label; a failing
// stroke is skipped.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertNPNTransistor);
VOLTRANE_DEVICE_ROUTINE(InsertPNPTransistor);

}  // namespace symbols
