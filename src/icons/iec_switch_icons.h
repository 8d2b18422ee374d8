#pragma once
// The pictures of the IEC switch buttons: a contact at the right (or, for
// the horizontal proximity switches, at the bottom), normally open or
// normally closed, and a dashed actuator line from the mark of the switch
// kind to the middle of the contact's blade. All take the two scales.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_SCALED_ICON(DrawPullSwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawPullSwitchNOIcon);
VOLTRANE_SCALED_ICON(DrawIECGeneralPurposeNCIcon);
VOLTRANE_SCALED_ICON(DrawIECGeneralPurposeNOIcon);
VOLTRANE_SCALED_ICON(DrawIECPushButtonNCIcon);
VOLTRANE_SCALED_ICON(DrawIECPushButtonNOIcon);
VOLTRANE_SCALED_ICON(DrawIECKeySwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawIECKeySwitchNOIcon);
VOLTRANE_SCALED_ICON(DrawIECTwistSwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawIECTwistSwitchNOIcon);
VOLTRANE_SCALED_ICON(DrawIECMicroNCIcon);
VOLTRANE_SCALED_ICON(DrawIECMicroNOIcon);
VOLTRANE_SCALED_ICON(DrawIECThermalSwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawIECThermalSwitchNOIcon);
VOLTRANE_SCALED_ICON(DrawIECFlowSwitchNCIcon);
VOLTRANE_SCALED_ICON(DrawIECFlowSwitchNOIcon);
VOLTRANE_SCALED_ICON(DrawIECProximityNCIcon);
VOLTRANE_SCALED_ICON(DrawIECProximityNOIcon);
VOLTRANE_SCALED_ICON(DrawIECProximityHorzNCIcon);
VOLTRANE_SCALED_ICON(DrawIECProximityHorzNOIcon);
VOLTRANE_SCALED_ICON(DrawIECLevelNCIcon);
VOLTRANE_SCALED_ICON(DrawIECLevelNOIcon);
VOLTRANE_SCALED_ICON(DrawIECFootSwitchNOIcon);

}  // namespace icons
