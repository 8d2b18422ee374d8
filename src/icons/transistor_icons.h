#pragma once
// The pictures of the semiconductor buttons: NPN and PNP transistors, SCR
// and triac in four orientations each, the circled thyristor of the test
// strip in two, the field effect transistor (one routine for its four
// pictures), and the AC capacitor upright and turned.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawNPNTransistorIcon);
VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV1);
VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV2);
VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV3);
VOLTRANE_PLAIN_ICON(DrawPNPTransistorIcon);
VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV1);
VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV2);
VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV3);
VOLTRANE_PLAIN_ICON(DrawCircledThyristorIcon);
VOLTRANE_PLAIN_ICON(DrawCircledThyristorIconV1);
VOLTRANE_PLAIN_ICON(DrawSCRIcon);
VOLTRANE_PLAIN_ICON(DrawSCRIconV1);
VOLTRANE_PLAIN_ICON(DrawSCRIconV2);
VOLTRANE_PLAIN_ICON(DrawSCRIconV3);
VOLTRANE_PLAIN_ICON(DrawTriacIcon);
VOLTRANE_PLAIN_ICON(DrawTriacIconV1);
VOLTRANE_PLAIN_ICON(DrawTriacIconV2);
VOLTRANE_PLAIN_ICON(DrawTriacIconV3);
// IconVariant 0 to 3 picks one of the four pictures; any other value draws nothing.
VOLTRANE_VARIANT_ICON(DrawFETIcon);
VOLTRANE_PLAIN_ICON(DrawACCapacitorIcon);
VOLTRANE_PLAIN_ICON(DrawACCapacitorIconV1);

}  // namespace icons
