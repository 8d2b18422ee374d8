#pragma once
// The pictures of the thermal, general purpose, float, pressure and limit
// switch buttons: two terminals and a blade, at a height of their own in each
// picture, and under the blade the actuator mark of the kind.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawThermalSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawThermalSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitch2PositionIcon);
VOLTRANE_PLAIN_ICON(DrawFloatSwitchNCHOIcon);
VOLTRANE_PLAIN_ICON(DrawFloatSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawFloatSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawFloatSwitchNOHCIcon);
VOLTRANE_PLAIN_ICON(DrawPressureSwitchNCHOIcon);
VOLTRANE_PLAIN_ICON(DrawPressureSwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawPressureSwitchNOIcon);  // takes the scales and ignores them
VOLTRANE_PLAIN_ICON(DrawPressureSwitchNOHCIcon);
VOLTRANE_PLAIN_ICON(DrawLimitSwitchNCHOIcon);
VOLTRANE_PLAIN_ICON(DrawLimitSwitchNOHCIcon);
VOLTRANE_PLAIN_ICON(DrawLimitSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawLimitSwitchNCIcon);

}  // namespace icons
