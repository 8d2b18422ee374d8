#pragma once
// The pictures of the drawing-tool buttons at the head of every palette
// (text, connection point, lines, squares, circles, jumpers, connectors) and
// of the simple devices (grounds, lamps, screw terminal, electronic switches).
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawTextIcon);
VOLTRANE_PLAIN_ICON(DrawConnectionPointIcon);
VOLTRANE_PLAIN_ICON(DrawDashedLineIcon);
VOLTRANE_PLAIN_ICON(DrawLineIcon);
VOLTRANE_PLAIN_ICON(DrawSmallCircleIcon);
VOLTRANE_PLAIN_ICON(DrawLargeCircleIcon);
VOLTRANE_PLAIN_ICON(DrawDashedSquareIcon);
VOLTRANE_PLAIN_ICON(DrawSquareIcon);
VOLTRANE_PLAIN_ICON(DrawVerticalJumperIcon);
VOLTRANE_PLAIN_ICON(DrawHorizontalJumperIcon);
VOLTRANE_PLAIN_ICON(DrawConnectorHorzIcon);
VOLTRANE_PLAIN_ICON(DrawConnectorVertIcon);
VOLTRANE_PLAIN_ICON(DrawGroundIcon);
VOLTRANE_PLAIN_ICON(DrawElectronicGroundIcon);
VOLTRANE_PLAIN_ICON(DrawLampIcon);
VOLTRANE_PLAIN_ICON(DrawSimpleLampIcon);
VOLTRANE_PLAIN_ICON(DrawElectronicSwitchNOIcon);
VOLTRANE_PLAIN_ICON(DrawElectronicSwitchNCIcon);
VOLTRANE_PLAIN_ICON(DrawScrewTerminalIcon);

}  // namespace icons
