#pragma once
// The relay/timer coil of the NEMA Electrical and Electronic libraries (a
// circle along the device length) and the five IEC coils (an upright
// rectangle between two leads). All labelled, scaled, without variants and
// without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertRelayCoil);
VOLTRANE_DEVICE_ROUTINE(InsertIECRelayCoil);
VOLTRANE_DEVICE_ROUTINE(InsertIECSpecialRelayCoil);
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayCoil);
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayCoil);
VOLTRANE_DEVICE_ROUTINE(InsertIECSolenoid);

}  // namespace symbols
