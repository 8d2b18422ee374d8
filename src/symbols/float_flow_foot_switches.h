#pragma once
// Switches worked by a liquid level, a flow or a foot: four float switches
// ("FLT"), two flow switches ("FLW") and two foot switches ("FT"). All have
// no variants and no error trap. The normally closed foot switch is drawn at
// a fixed size, label included, whatever the scales it is given (and
// records); no palette offers it, so it only comes back from stored drawings.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNC);
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNO);
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNCHO);
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNOHC);
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNO);
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNC);
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNC);
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNO);

}  // namespace symbols
