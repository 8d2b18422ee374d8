// The IEC switch icons, stroke by stroke, at the scales their loader passes.
#include "icons/icon_figures.h"
#include "icons/iec_switch_icons.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iconfigures;

namespace {

// A vertical contact in column c: terminals, then the blade (NO) or the
// hook and the blade (NC).
Figure no(double c) { return line(c, -0.25, c, -0.1875) + line(c, 0, c, 0.25) + line(c - 0.125, -0.25, c, 0); }
Figure nc(double c)
{
    return line(c, -0.25, c, -0.1875) + line(c, 0, c, 0.25) + line(c, -0.1875, c + 0.1375, -0.1875) +
           line(c, 0, c + 0.125, -0.25);
}
// This draws three dashes at b -0.125 from s, 0.05, 0.05 and 0.0375 long with gaps of 0.025. For
// example, dashes(0.1875) gives 0.1875 to 0.2375, 0.2625 to 0.3125 and 0.3375 to 0.375, the dash
// strokes of the model push button.
Figure dashes(double s)
{
    return line(s, -0.125, s + 0.05, -0.125) + line(s + 0.075, -0.125, s + 0.125, -0.125) +
           line(s + 0.15, -0.125, s + 0.1875, -0.125);
}
// The same dash pattern runs down column 0.25 from b s, for the horizontal proximity switches.
Figure dashesDown(double s)
{
    return line(0.25, s, 0.25, s + 0.05) + line(0.25, s + 0.075, 0.25, s + 0.125) + line(0.25, s + 0.15, 0.25, s + 0.1875);
}
const Figure kUpright = line(0.1875, -0.1875, 0.1875, -0.0625);
// Top arm, upright and bottom arm, in the order the model push button draws them.
const Figure kPush = line(0.1875, -0.1875, 0.2375, -0.1875) + kUpright + line(0.1875, -0.0625, 0.2375, -0.0625);
const Figure kKey = circle(0.2125, -0.125, 0.0375) + line(0.2, -0.0875, 0.175, -0.025) +
                    line(0.225, -0.0875, 0.25, -0.025) + line(0.175, -0.025, 0.25, -0.025);
const Figure kRoller = circle(0.15, -0.125, 0.0375);
// Four strokes: top, the side at 0.25, bottom, and the side at 0.125.
const Figure kFlow = line(0.125, -0.1875, 0.3, -0.1875) + line(0.25, -0.1875, 0.25, -0.0625) +
                     line(0.125, -0.0625, 0.25, -0.0625) + line(0.125, -0.1875, 0.125, -0.0625);
// The proximity diamond by its corners and uprights, moved by (da, db).
Figure diamond(double da, double db)
{
    // Four lines close the diamond and two uprights sit inside it; the horizontal proximity icons
    // move it by (0.0875, 0.0375) and (0.0875, -0.025).
    return polyline({{0.1631 + da, -0.2099 + db},
                     {0.2506 + da, -0.1224 + db},
                     {0.1631 + da, -0.0349 + db},
                     {0.0756 + da, -0.1224 + db},
                     {0.1631 + da, -0.2099 + db}}) +
           line(0.1318 + da, -0.1786 + db, 0.1318 + da, -0.0662 + db) +
           line(0.1943 + da, -0.1786 + db, 0.1943 + da, -0.0662 + db);
}

// Offsets are at scale 1, and expectFigure multiplies them by each entry's scale: 1.5 for most,
// 1.25 for the flow switches and 1 for the foot switch. At 1.5 the model push button's blade,
// (0.3125, -0.25) to (0.4375, 0), lands at (0.46875, 0.125) to (0.65625, 0.5).
const std::vector<IconCase> kIecSwitchIcons = {
    {"DrawPullSwitchNCIcon", 1.5f,
     nc(0.3125) + line(0.225, -0.125, 0.2625, -0.125) + line(0.2875, -0.125, 0.325, -0.125) +
         line(0.35, -0.125, 0.375, -0.125) +
         polyline({{0.1875, -0.175}, {0.225, -0.175}, {0.225, -0.075}, {0.1875, -0.075}})},
    {"DrawPullSwitchNOIcon", 1.5f,
     no(0.4125) + dashes(0.1625) + polyline({{0.125, -0.1875}, {0.1625, -0.1875}, {0.1625, -0.0625}, {0.125, -0.0625}})},
    {"DrawIECGeneralPurposeNCIcon", 1.5f, nc(0.3125) + dashes(0.1875) + kUpright},
    {"DrawIECGeneralPurposeNOIcon", 1.5f, no(0.4375) + dashes(0.1875) + kUpright},
    {"DrawIECPushButtonNCIcon", 1.5f, nc(0.3125) + dashes(0.1875) + kPush},
    // The model member, its nine strokes as listed.
    {"DrawIECPushButtonNOIcon", 1.5f,
     line(0.4375, -0.25, 0.4375, -0.1875) + line(0.4375, 0, 0.4375, 0.25) + line(0.1875, -0.125, 0.2375, -0.125) +
         line(0.2625, -0.125, 0.3125, -0.125) + line(0.3375, -0.125, 0.375, -0.125) +
         line(0.1875, -0.1875, 0.2375, -0.1875) + line(0.1875, -0.1875, 0.1875, -0.0625) +
         line(0.1875, -0.0625, 0.2375, -0.0625) + line(0.3125, -0.25, 0.4375, 0)},
    {"DrawIECKeySwitchNCIcon", 1.5f, nc(0.375) + dashes(0.25) + kKey},
    {"DrawIECKeySwitchNOIcon", 1.5f, no(0.5) + dashes(0.25) + kKey},
    {"DrawIECTwistSwitchNCIcon", 1.5f,
     nc(0.3125) + dashes(0.1875) + kUpright + line(0.1875, -0.1875, 0.2375, -0.1875) +
         line(0.1375, -0.0625, 0.1875, -0.0625)},
    {"DrawIECTwistSwitchNOIcon", 1.5f,
     no(0.4125) + dashes(0.1625) + line(0.1625, -0.1875, 0.1625, -0.0625) + line(0.1625, -0.1875, 0.2, -0.1875) +
         line(0.125, -0.0625, 0.1625, -0.0625)},
    {"DrawIECMicroNCIcon", 1.5f, nc(0.3125) + dashes(0.1875) + kRoller},
    {"DrawIECMicroNOIcon", 1.5f, no(0.4375) + dashes(0.1875) + kRoller},
    {"DrawIECThermalSwitchNCIcon", 1.5f,
     nc(0.4375) + dashes(0.3125) +
         polyline({{0.1625, -0.125}, {0.2125, -0.125}, {0.2125, -0.2125}, {0.3125, -0.2125}, {0.3125, -0.125}})},
    {"DrawIECThermalSwitchNOIcon", 1.5f,
     no(0.525) + dashes(0.275) +
         polyline({{0.125, -0.125}, {0.175, -0.125}, {0.175, -0.2125}, {0.275, -0.2125}, {0.275, -0.125}})},
    {"DrawIECFlowSwitchNCIcon", 1.25f, nc(0.375) + dashes(0.25) + kFlow},
    {"DrawIECFlowSwitchNOIcon", 1.25f, no(0.5) + dashes(0.25) + kFlow},
    {"DrawIECProximityNCIcon", 1.5f, nc(0.375) + dashes(0.25) + diamond(0, 0)},
    {"DrawIECProximityNOIcon", 1.5f, no(0.5) + dashes(0.25) + diamond(0, 0)},
    {"DrawIECProximityHorzNCIcon", 1.5f,
     line(0.125, 0.125, 0.1875, 0.125) + line(0.375, 0.125, 0.625, 0.125) + line(0.1875, 0.125, 0.1875, 0.2625) +
         line(0.375, 0.125, 0.125, 0.25) + dashesDown(0) + diamond(0.0875, 0.0375)},
    {"DrawIECProximityHorzNOIcon", 1.5f,
     line(0.125, 0.1875, 0.1875, 0.1875) + line(0.375, 0.1875, 0.625, 0.1875) + line(0.375, 0.1875, 0.125, 0.0625) +
         dashesDown(-0.0625) + diamond(0.0875, -0.025)},
    {"DrawIECLevelNCIcon", 1.5f,
     nc(0.375) + dashes(0.25) + line(0.2, -0.225, 0.2, -0.175) + circle(0.2, -0.125, 0.05)},
    // The model member, its eleven strokes as listed.
    {"DrawIECLevelNOIcon", 1.5f,
     line(0.5, -0.25, 0.5, -0.1875) + line(0.375, -0.25, 0.5, 0) + line(0.5, 0, 0.5, 0.25) +
         line(0.25, -0.125, 0.3, -0.125) + line(0.325, -0.125, 0.375, -0.125) + line(0.4, -0.125, 0.4375, -0.125) +
         line(0.1875, -0.2125, 0.1875, -0.1625) + line(0.1625, -0.1625, 0.2125, -0.1625) +
         line(0.1625, -0.0875, 0.2125, -0.0875) + arc(0.1625, -0.125, 0.0375, 1.570796f, 4.712389f) +
         arc(0.2125, -0.125, 0.0375, 4.712389f, 1.570796f)},
    {"DrawIECFootSwitchNOIcon", 1.0f,
     no(0.5) + dashes(0.25) + polyline({{0.2875, -0.1875}, {0.2, -0.0625}, {0.1375, -0.1125}})},
};

// A fresh button-picture surface.
struct Box : platform::RecordingSurface {
    // No size is given, unlike the surface of the shared check.
    Box() : platform::RecordingSurface(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol")) {}
};

}  // namespace

// Runs the shared check over the table, each icon at its loader's scale.
TEST(IecSwitchIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kIecSwitchIcons); }

TEST(IecSwitchIcons, WorkedExamplesAtThePalettesScales)
{
    // The push button's blade and lower terminal at 1.5.
    Box push;
    icons::DrawButtonIcon(QStringLiteral("DrawIECPushButtonNOIcon"), push, 1.5f, 1.5f);
    const auto lines = push.of(QStringLiteral("Line"));
    ASSERT_EQ(lines.size(), 9u);
    // lines[8] is the ninth stroke, the blade, and lines[1] is the lower terminal: 0.4375 × 1.5 =
    // 0.65625 across and 0.5 + 0.25 × 1.5 = 0.875 at its foot.
    EXPECT_FLOAT_EQ(lines[8].x1, 0.46875f);
    EXPECT_FLOAT_EQ(lines[8].y1, 0.125f);
    EXPECT_FLOAT_EQ(lines[8].x2, 0.65625f);
    EXPECT_FLOAT_EQ(lines[8].y2, 0.5f);
    EXPECT_FLOAT_EQ(lines[1].x1, 0.65625f);
    EXPECT_FLOAT_EQ(lines[1].y2, 0.875f);

    // The level switch's float follows ScaleX alone in its radius.
    Box level;
    // Unequal scales separate the axes: the float at (0.2, -0.125) with radius 0.05 lands at x 0.2
    // × 2 = 0.4, y 0.5 - 0.125 × 1 = 0.375, and radius 0.05 × 2 = 0.1.
    icons::DrawButtonIcon(QStringLiteral("DrawIECLevelNCIcon"), level, 2.0f, 1.0f);
    const auto circles = level.of(QStringLiteral("Circle"));
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].x1, 0.4f);
    EXPECT_FLOAT_EQ(circles[0].y1, 0.375f);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.1f);
}

TEST(IecSwitchIcons, StayInsideTheirMarginsAndTheFootSwitchIsSmaller)
{
    for (const IconCase& c : kIecSwitchIcons) {
        SCOPED_TRACE(c.name);
        Box box;
        icons::DrawButtonIcon(QLatin1String(c.name), box, c.scale, c.scale);
        // Each bound starts at the opposite edge so the first stroke sets it.
        float top = 1, bottom = 0, left = 1, right = 0;
        for (const platform::SurfaceCall& s : box.drawing()) {
            // Circles and arcs alike count as their whole circle, the centre plus or minus the
            // radius.
            const float r = s.op == QLatin1String("Circle") ? s.radius : 0.0f;
            // Only Line calls have a second point; for other calls 1 or 0 is a value min or max
            // never picks over a real coordinate.
            top = std::min({top, s.y1 - r, s.op == QLatin1String("Line") ? s.y2 : 1.0f});
            bottom = std::max({bottom, s.y1 + r, s.op == QLatin1String("Line") ? s.y2 : 0.0f});
            left = std::min({left, s.x1 - r, s.op == QLatin1String("Line") ? s.x2 : 1.0f});
            right = std::max({right, s.x1 + r, s.op == QLatin1String("Line") ? s.x2 : 0.0f});
        }
        // Every icon keeps a 0.0625 margin on all four sides, with 1e-6 allowed at the bottom for
        // float rounding.
        EXPECT_GE(top, 0.0625f);
        EXPECT_LE(bottom, 1 - 0.0625f + 1e-6f);
        EXPECT_GE(left, 0.0625f);
        EXPECT_LE(right, 1 - 0.0625f);
        // At scale 1 the foot switch's stubs run from b -0.25 to 0.25, so it spans 0.25 to 0.75.
        if (QLatin1String(c.name) == QLatin1String("DrawIECFootSwitchNOIcon")) {
            EXPECT_FLOAT_EQ(top, 0.25f);
            EXPECT_FLOAT_EQ(bottom, 0.75f);
        }
        // Its lower terminal line reaches b 0.2625, and 0.5 + 0.2625 × 1.5 = 0.89375.
        if (QLatin1String(c.name) == QLatin1String("DrawIECProximityHorzNCIcon")) {
            EXPECT_FLOAT_EQ(bottom, 0.89375f);  // the lowest point of any of these icons
        }
    }
}
