#pragma once
// The field effect transistor of the Electronic library: an envelope, a
// channel bar with two leads, and a gate lead whose arrow head touches the
// bar or the gate terminal; horizontal (MyRotation 0, 1) or vertical (2, 3).
// No label; a failing stroke is skipped.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertFET);

}  // namespace symbols
