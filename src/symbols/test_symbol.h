#pragma once
// The developer's test device: a fixed figure of seventeen strokes, with the
// attached label "Test". Its callers always draw it at scale 1 by 1.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertTestSymbol);

}  // namespace symbols
