#pragma once
// The SCR and the triac of the Electronic library, each inside an envelope
// with its gate lead out to a corner, in four mirror-image variants
// (MyRotation 0 to 3). No label; a failing stroke is skipped.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertSCR);
VOLTRANE_DEVICE_ROUTINE(InsertTriac);

}  // namespace symbols
