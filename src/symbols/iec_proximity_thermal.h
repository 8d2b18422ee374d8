#pragma once
// The IEC proximity switches, normally closed and open, upright and
// horizontal, and the IEC thermal switches, upright: the IEC switch body with
// a diamond (proximity) or a step (thermal) at the outer end of its link.
// Labelled "PRX" and "TS", scaled, without variants or an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECProxNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNCHorz);
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNOHorz);
VOLTRANE_DEVICE_ROUTINE(InsertIECTSNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECTSNO);

}  // namespace symbols
