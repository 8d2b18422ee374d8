#pragma once
// The solenoid (also a magnetic overload), horizontal and vertical, each
// plain (variant 0) or with terminals (variant 1), labelled "SOL"; and the
// two- and three-position selector switches, labelled "SS". All scaled,
// without an error trap. The NEMA Electrical palette draws the solenoid
// buttons' pictures with these routines.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertSolenoid);
VOLTRANE_DEVICE_ROUTINE(InsertSolenoid90);
VOLTRANE_DEVICE_ROUTINE(InsertSS2Pos);
VOLTRANE_DEVICE_ROUTINE(InsertSS3Pos);

}  // namespace symbols
