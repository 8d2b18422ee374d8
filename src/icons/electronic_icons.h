#pragma once
// The pictures of the electronic component buttons: the bridge rectifier in
// four orientations, the diac and the unijunction transistor in two each,
// the quartz crystal, the amplifier and the operational amplifier.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIcon);
VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV1);
VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV2);
VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV3);
VOLTRANE_PLAIN_ICON(DrawDiacIcon);
VOLTRANE_PLAIN_ICON(DrawDiacIconV1);
VOLTRANE_PLAIN_ICON(DrawQuartzCrystalIcon);
VOLTRANE_PLAIN_ICON(DrawAmplifierIcon);
VOLTRANE_PLAIN_ICON(DrawOperationalAmplifierIcon);
VOLTRANE_PLAIN_ICON(DrawUnijunctionTransistorIcon);
VOLTRANE_PLAIN_ICON(DrawUnijunctionTransistorIconV1);

}  // namespace icons
