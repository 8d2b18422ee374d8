// The push button, selector switch and auxiliary contact icons, stroke by
// stroke.
#include "icons/icon_figures.h"
#include "icons/push_button_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// The two terminal circles, radius 0.0625, at x 0.1875 and 0.8125, both at height t.
Figure pair(double t) { return circle(0.1875, t, 0.0625) + circle(0.8125, t, 0.0625); }
// Terminals at t with the contact bar at u, spanning 0.125 to 0.8875. The push buttons add a
// plunger at x 0.5 that ends on the bar; body(0.3125, 0.125) gets a plunger from -0.375 to 0.125.
Figure body(double t, double u) { return pair(t) + line(0.125, u, 0.8875, u); }
// Five strokes near the top, with b from -0.4 to -0.275, shared by both selector switch rows.
const Figure kLetterJ = line(0.25, -0.4, 0.25, -0.3) + line(0.25, -0.3, 0.225, -0.275) +
                        line(0.175, -0.275, 0.225, -0.275) + line(0.175, -0.275, 0.15, -0.3) +
                        line(0.2, -0.4, 0.3, -0.4);

// The selector switches add a second terminal pair at 0.3375, below the pair inside body.
const std::vector<IconCase> kPushButtonIcons = {
    {"DrawPushButtonNOHCIcon", 1, body(0.2, 0.1375) + line(0.5, -0.2625, 0.5, 0.1375)},
    {"DrawPushButtonNCHOIcon", 1, body(0, 0.2) + line(0.5, -0.2, 0.5, 0.2)},
    {"DrawPushButtonNOIcon", 1, body(0.3125, 0.125) + line(0.5, -0.375, 0.5, 0.125)},
    {"DrawNCAuxiliaryContactsIcon", 1, body(-0.0125, 0.05)},
    {"DrawNOAuxiliaryContactsIcon", 1, body(0.0625, -0.125)},
    {"DrawSelectorSwitch3PositionIcon", 1,
     body(0.0125, 0.175) + pair(0.3375) + line(0.5, -0.225, 0.5, 0.175) + kLetterJ +
         line(0.475, -0.4, 0.475, -0.275) + line(0.55, -0.4, 0.475, -0.325) + line(0.5, -0.35, 0.575, -0.275) +
         line(0.5, -0.225, 0.375, -0.1) + line(0.5, -0.225, 0.625, -0.1) +  // caret
         line(0.75, -0.4, 0.75, -0.275) + line(0.75, -0.275, 0.85, -0.275)},  // L
    {"DrawSelectorSwitch2PositionIcon", 1,
     body(0.0125, 0.075) + pair(0.3375) + line(0.5, -0.1, 0.5, 0.075) + kLetterJ +
         line(0.725, -0.4, 0.725, -0.275) + line(0.8, -0.4, 0.725, -0.325) + line(0.75, -0.35, 0.825, -0.275) +
         line(0.325, -0.275, 0.45, -0.275) + line(0.325, -0.275, 0.325, -0.175) +
         line(0.325, -0.275, 0.5, -0.1)},  // arrow, head first
};

}  // namespace

// The whole table goes to the shared checker in one call.
TEST(PushButtonIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kPushButtonIcons); }
