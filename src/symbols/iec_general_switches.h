#pragma once
// The IEC general purpose (a stem), micro (a roller), pull (a bracket open
// to the left) and level switches (a float on a rod), each normally closed
// and open: the IEC switch body with the kind's mark at the outer end of its
// link. Scaled, without variants; the general purpose, pull and closed micro
// switches pass every error over, the open micro switch those after its
// figure, the level switches none.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECGPNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECGPNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECMicroNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECMicroNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECPullNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECPullNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECFloatNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECFloatNC);

}  // namespace symbols
