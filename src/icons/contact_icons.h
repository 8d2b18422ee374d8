#pragma once
// The pictures of the relay contact buttons: the NEMA contacts as two plates
// (a slash for normally closed, outward serifs for the actuated state) and
// the IEC contacts as a blade on a pivot, drawn at their loader's scale.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_SCALED_ICON(DrawNOContactIcon);  // takes the scales and ignores them
VOLTRANE_PLAIN_ICON(DrawNCContactIcon);
VOLTRANE_PLAIN_ICON(DrawNOContactVertIcon);
VOLTRANE_PLAIN_ICON(DrawNCContactVertIcon);
VOLTRANE_PLAIN_ICON(DrawNOContactClosedIcon);
VOLTRANE_PLAIN_ICON(DrawNCContactOpenedIcon);
VOLTRANE_PLAIN_ICON(DrawNOContactClosedVertIcon);
VOLTRANE_PLAIN_ICON(DrawNCContactOpenedVertIcon);
VOLTRANE_SCALED_ICON(DrawIECNOContactIcon);
VOLTRANE_SCALED_ICON(DrawIECNCContactIcon);
VOLTRANE_SCALED_ICON(DrawIECNOContactHorzIcon);
VOLTRANE_SCALED_ICON(DrawIECNCContactHorzIcon);

}  // namespace icons
