#pragma once
// The pictures of the four arc tools, the transformer coil and transformer
// (each with three variant pictures), the control transformer and the four
// reference symbols. All are drawn at one fixed size.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawArcDownIcon);
VOLTRANE_PLAIN_ICON(DrawArcUpIcon);
VOLTRANE_PLAIN_ICON(DrawArcLeftIcon);
VOLTRANE_PLAIN_ICON(DrawArcRightIcon);
VOLTRANE_PLAIN_ICON(DrawTransformerCoilIcon);
VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV1);
VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV2);
VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV3);
VOLTRANE_PLAIN_ICON(DrawTransformerIcon);
VOLTRANE_PLAIN_ICON(DrawTransformerIconV1);
VOLTRANE_PLAIN_ICON(DrawTransformerIconV2);
VOLTRANE_PLAIN_ICON(DrawTransformerIconV3);
VOLTRANE_PLAIN_ICON(DrawControlTransformerIcon);
VOLTRANE_PLAIN_ICON(DrawTerminalReferencePointIcon);
VOLTRANE_PLAIN_ICON(DrawCircularReferencePointIcon);
VOLTRANE_PLAIN_ICON(DrawSmallReferenceIcon);
VOLTRANE_PLAIN_ICON(DrawLargeReferenceIcon);

}  // namespace icons
