#pragma once
// The IEC push buttons (normally open and closed), the IEC foot switch
// (normally open only) and the IEC key switches (normally closed and open):
// the IEC switch body with the kind's mark at the outer end of its link.
// Scaled, without variants; the key switches pass errors over.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECPBNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECPBNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECFootSwitchNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECKeyNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECKeyNO);

}  // namespace symbols
