#pragma once
// Three small parts of the Electronic library: the unijunction transistor
// and the diac, each horizontal (MyRotation 0) or vertical (1) inside an
// envelope, and the quartz crystal, one horizontal figure for every value.
// No label; a failing stroke is skipped.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertUJT);
VOLTRANE_DEVICE_ROUTINE(InsertDiac);
VOLTRANE_DEVICE_ROUTINE(InsertCrystal);

}  // namespace symbols
