#pragma once
// The pictures of the push button, selector switch and auxiliary contact
// buttons: a pair of terminals with a bridge bar above or below them, a rod
// down to the bridge, and for the selector switches a second terminal pair,
// a pointer and position letters drawn as strokes.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawPushButtonNOHCIcon);
VOLTRANE_PLAIN_ICON(DrawPushButtonNCHOIcon);
VOLTRANE_PLAIN_ICON(DrawPushButtonNOIcon);
VOLTRANE_PLAIN_ICON(DrawSelectorSwitch3PositionIcon);
VOLTRANE_PLAIN_ICON(DrawSelectorSwitch2PositionIcon);
VOLTRANE_PLAIN_ICON(DrawNCAuxiliaryContactsIcon);
VOLTRANE_PLAIN_ICON(DrawNOAuxiliaryContactsIcon);

}  // namespace icons
