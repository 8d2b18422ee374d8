// The thermal, general purpose, float, pressure and limit switch icons,
// stroke by stroke.
#include "icons/icon_figures.h"
#include "icons/switch_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// Terminal circles of radius 0.0625 at x 0.1875 and 0.8125, both at height t.
Figure terminals(double t) { return circle(0.1875, t, 0.0625) + circle(0.8125, t, 0.0625); }
// The blade starts at the left terminal's right edge, 0.1875 + 0.0625 = 0.25, at height t. It runs
// to (0.875, e), so e against t sets its tilt.
Figure blade(double t, double e) { return line(0.25, t, 0.875, e); }
Figure wave(double s, double k)
{
    // A stem runs from s to k, then a stepped path rises 0.125 per step for three steps. With k =
    // -0.0125 the path ends at 0.3625.
    return line(0.5, s, 0.5, k) + polyline({{0.5, k}, {0.625, k}, {0.625, k + 0.125}, {0.375, k + 0.125},
                                           {0.375, k + 0.25}, {0.5, k + 0.25}, {0.5, k + 0.375}});
}
// The float written as its row gives it: the stem's two ends and the float's centre.
Figure floatMark(double s, double stemEnd, double centre)
{
    // In the float NO row, floatMark(-0.225, 0.175, 0.275) puts the float of radius 0.1 so that
    // its top, 0.275 - 0.1, meets the stem's end at 0.175.
    return line(0.5, s, 0.5, stemEnd) + circle(0.5, centre, 0.1);
}
Figure stem(double s, double stemEnd) { return line(0.5, s, 0.5, stemEnd); }
// An arc of radius 0.125 at height h, closed by its diameter from 0.375 to 0.625, which is the
// centre 0.5 minus and plus the radius.
Figure halfCircle(double h) { return arc(0.5, h, 0.125, 6.2831855f, 3.1415927f) + line(0.375, h, 0.625, h); }

// Rows are built from the helpers above with each icon's own numbers. Only the two-position and
// limit switches write extra strokes out directly.
const std::vector<IconCase> kSwitchIcons = {
    {"DrawThermalSwitchNOIcon", 1, terminals(-0.3) + wave(-0.225, -0.0125) + blade(-0.3, -0.1)},
    {"DrawThermalSwitchNCIcon", 1, terminals(-0.25) + blade(-0.25, -0.325) + wave(-0.275, -0.0625)},
    {"DrawGeneralPurposeSwitchNCIcon", 1, terminals(0) + blade(0, -0.075)},
    {"DrawGeneralPurposeSwitchNOIcon", 1, terminals(-0.0875) + blade(-0.0875, 0.1625)},
    {"DrawGeneralPurposeSwitch2PositionIcon", 1,
     circle(0.1875, 0, 0.0625) + circle(0.8125, -0.1875, 0.0625) + circle(0.8125, 0.1875, 0.0625) +
         line(0.25, 0, 0.875, 0.1375)},
    {"DrawFloatSwitchNCHOIcon", 1, terminals(-0.175) + blade(-0.175, -0.35) + floatMark(-0.25, 0.15, 0.25)},
    {"DrawFloatSwitchNOIcon", 1, terminals(-0.3) + floatMark(-0.225, 0.175, 0.275) + blade(-0.3, -0.1)},
    {"DrawFloatSwitchNCIcon", 1, terminals(-0.25) + floatMark(-0.275, 0.125, 0.225) + blade(-0.25, -0.325)},
    {"DrawFloatSwitchNOHCIcon", 1, terminals(-0.25) + floatMark(-0.225, 0.175, 0.275) + blade(-0.25, -0.175)},
    {"DrawPressureSwitchNCHOIcon", 1, terminals(-0.15) + stem(-0.225, 0.175) + halfCircle(0.3) + blade(-0.15, -0.325)},
    {"DrawPressureSwitchNCIcon", 1, terminals(-0.225) + stem(-0.25, 0.15) + halfCircle(0.275) + blade(-0.225, -0.3)},
    {"DrawPressureSwitchNOIcon", 1, terminals(-0.275) + stem(-0.2, 0.2) + halfCircle(0.325) + blade(-0.275, -0.1)},
    {"DrawPressureSwitchNOHCIcon", 1, terminals(-0.25) + stem(-0.225, 0.175) + blade(-0.25, -0.175) + halfCircle(0.3)},
    {"DrawLimitSwitchNCHOIcon", 1,
     terminals(0.0875) + blade(0.0875, -0.1625) + line(0.25, 0.0875, 0.65, 0.0625) + line(0.65, 0.0625, 0.7, -0.0875)},
    {"DrawLimitSwitchNOHCIcon", 1,
     terminals(-0.05) + blade(-0.05, 0.025) + line(0.25, -0.05, 0.5625, 0.125) + line(0.5625, 0.125, 0.7, 0)},
    {"DrawLimitSwitchNOIcon", 1,
     terminals(-0.1) + blade(-0.1, 0.15) + line(0.25, -0.1, 0.5, 0.175) + line(0.5, 0.175, 0.675, 0.075)},
    {"DrawLimitSwitchNCIcon", 1,
     terminals(-0.0125) + blade(-0.0125, -0.0875) + line(0.6875, -0.0625, 0.625, 0.0875) +
         line(0.25, -0.0125, 0.625, 0.0875)},
};

}  // namespace

TEST(SwitchIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kSwitchIcons); }

TEST(SwitchIcons, ThePressureSwitchNormallyOpenIgnoresItsScale)
{
    // Index 11 is DrawPressureSwitchNOIcon, so a row inserted above it would point this test at
    // another icon. The scale given is 2 on both axes.
    expectScaleIgnored(kSwitchIcons[11], 2.0f, 2.0f);
}
