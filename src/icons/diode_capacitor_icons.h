#pragma once
// The pictures of the normally closed and mushroom-head push buttons, the
// flow and foot switches, the disconnects, the solenoid/magnetic overloads,
// the proximity switch, and the four orientations of the diode, the LED, the
// Zener diode and the capacitor. All are drawn at one fixed size.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawPushButtonNCIcon);
VOLTRANE_PLAIN_ICON(DrawPushButtonMushroomHeadNCIcon);
VOLTRANE_PLAIN_ICON(DrawFlowSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawFlowSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawDisconnectIcon);
VOLTRANE_PLAIN_ICON(DrawDisconnectVertIcon);
VOLTRANE_PLAIN_ICON(DrawFootSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawFootSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawSolenoidMagneticOverloadVertIcon);
VOLTRANE_PLAIN_ICON(DrawSolenoidMagneticOverloadIcon);
VOLTRANE_PLAIN_ICON(DrawProximitySwitchIcon);
VOLTRANE_PLAIN_ICON(DrawProximitySwitchIconV1);
VOLTRANE_PLAIN_ICON(DrawDiodeIcon);
VOLTRANE_PLAIN_ICON(DrawDiodeIconV1);
VOLTRANE_PLAIN_ICON(DrawDiodeIconV2);
VOLTRANE_PLAIN_ICON(DrawDiodeIconV3);
VOLTRANE_PLAIN_ICON(DrawLEDIcon);
VOLTRANE_PLAIN_ICON(DrawLEDIconV1);
VOLTRANE_PLAIN_ICON(DrawLEDIconV2);
VOLTRANE_PLAIN_ICON(DrawLEDIconV3);
VOLTRANE_PLAIN_ICON(DrawZenerDiodeIcon);
VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV1);
VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV2);
VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV3);
VOLTRANE_PLAIN_ICON(DrawCapacitorIcon);
VOLTRANE_PLAIN_ICON(DrawCapacitorIconV1);
VOLTRANE_PLAIN_ICON(DrawCapacitorIconV2);
VOLTRANE_PLAIN_ICON(DrawCapacitorIconV3);

}  // namespace icons
