#pragma once
// The proximity switch: a contact inside a diamond, normally open
// (MyRotation 0) or normally closed (1), labelled "PRX". No error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertProximitySwitch);

}  // namespace symbols
