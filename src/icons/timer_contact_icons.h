#pragma once
// The pictures of the timer contact buttons: the NEMA on-delay and off-delay
// contacts with a timing stem under the blade, and the IEC ones with an
// actuating link and a delay bracket, drawn at their loader's scale.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawTimerOffDelayNOIcon);
VOLTRANE_PLAIN_ICON(DrawTimerOffDelayNCIcon);
VOLTRANE_PLAIN_ICON(DrawTimerOnDelayNCIcon);
VOLTRANE_SCALED_ICON(DrawTimerOnDelayNOIcon);  // takes the scales and ignores them
VOLTRANE_SCALED_ICON(DrawIECTimerOnDelayNOIcon);
VOLTRANE_SCALED_ICON(DrawIECTimerOnDelayNCIcon);
VOLTRANE_SCALED_ICON(DrawIECTimerOffDelayNOIcon);
VOLTRANE_SCALED_ICON(DrawIECTimerOffDelayNCIcon);

}  // namespace icons
