// The fuse, overload, breaker, battery, lamp, resistor, varistor and small
// coil icons, stroke by stroke.
#include "icons/icon_figures.h"
#include "icons/protective_lamp_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// Radian angles as float literals. The overload and small coil rows pass them as arc's last two
// arguments.
constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float ThreeHalvesPi = 4.712389f;
constexpr float TwoPi = 6.2831855f;

// Closed rectangle from corner (a1, b1) to corner (a2, b2). It has five points, the last repeating
// the first, so the fourth side is drawn too. For example, box(0.125, -0.175, 0.875, 0.175) is the
// fuse body, 0.75 wide and 0.35 tall.
Figure box(double a1, double b1, double a2, double b2)
{
    return polyline({{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}, {a1, b1}});
}
// Offsets across and down exchanged about (0.375, 0).
Figure exchanged(const Figure& f)
{
    Figure out = f;
    for (Stroke& s : out) {
        // The stroke is copied before the next line overwrites it, because that line assigns a1
        // before computing b1 from the old a1. Worked: the breaker's top lead (0.375,
        // -0.25)-(0.375, -0.1) becomes (0.125, 0)-(0.275, 0), a horizontal lead on the left.
        const Stroke in = s;
        s.a1 = 0.375 + in.b1, s.b1 = in.a1 - 0.375, s.a2 = 0.375 + in.b2, s.b2 = in.a2 - 0.375;
    }
    return out;
}

// The model member, its eleven lines as listed.
const Figure kIecBreaker = line(0.375, -0.25, 0.375, -0.1) + line(0.375, 0.1, 0.375, 0.25) +
                           line(0.125, -0.1, 0.625, -0.1) + line(0.625, -0.1, 0.625, 0.1) +
                           line(0.125, 0.1, 0.625, 0.1) + line(0.125, -0.1, 0.125, 0.1) +
                           line(0.375, -0.1, 0.375, -0.0625) + line(0.375, -0.0625, 0.5, -0.0625) +
                           line(0.5, -0.0625, 0.5, 0.0625) + line(0.375, 0.0625, 0.5, 0.0625) +
                           line(0.375, 0.0625, 0.375, 0.1);
// A lead from 0.125 to 0.625 at b 0 is drawn through a rectangle 0.4 wide and 0.15 tall. Its
// vertical twin is derived with exchanged instead of being written out.
const Figure kIecFuse = line(0.125, 0, 0.625, 0) + polyline({{0.175, -0.075}, {0.575, -0.075}, {0.575, 0.075},
                                                             {0.175, 0.075}, {0.175, -0.075}});

// Each row gives the icon's name, the scale it is drawn at and its expected figure, primitive by
// primitive. The IEC rows carry 1.25 and take their vertical forms from exchanged.
const std::vector<IconCase> kIcons = {
    {"DrawFuseIcon", 1, box(0.125, -0.175, 0.875, 0.175) + line(0.275, -0.175, 0.275, 0.175) + line(0.725, -0.175, 0.725, 0.175)},
    {"DrawFuseVertIcon", 1,
     box(0.325, -0.375, 0.675, 0.375) + line(0.325, -0.225, 0.675, -0.225) + line(0.325, 0.225, 0.675, 0.225)},
    {"DrawThermalOverloadIcon", 1,
     line(0.125, 0, 0.25, 0) + line(0.75, 0, 0.875, 0) + arc(0.375, 0, 0.125, ThreeHalvesPi, Pi) +
         arc(0.625, 0, 0.125, HalfPi, TwoPi)},
    {"DrawThermalOverloadVertIcon", 1,
     line(0.5, -0.3875, 0.5, -0.2625) + line(0.5, 0.2375, 0.5, 0.3625) + arc(0.5, -0.1375, 0.125, Pi, HalfPi) +
         arc(0.5, 0.1125, 0.125, TwoPi, ThreeHalvesPi)},
    {"DrawCircuitBreakerIcon", 1,
     circle(0.1875, 0.075, 0.0625) + circle(0.8125, 0.075, 0.0625) +
         polyline({{0.125, -0.025}, {0.275, -0.1}, {0.425, -0.125}, {0.575, -0.125}, {0.725, -0.1}, {0.875, -0.025}})},
    {"DrawCircuitBreakerVertIcon", 1,
     circle(0.4125, -0.3125, 0.0625) + circle(0.4125, 0.3125, 0.0625) +
         polyline({{0.55, -0.375}, {0.625, -0.225}, {0.65, -0.075}, {0.65, 0.075}, {0.625, 0.225}, {0.55, 0.375}})},
    {"DrawIECCircuitBreakerIcon", 1.25f, kIecBreaker},
    {"DrawIECCircuitBreakerVertIcon", 1.25f, exchanged(kIecBreaker)},
    {"DrawIECFuseIcon", 1.25f, kIecFuse},
    {"DrawIECFuseVertIcon", 1.25f, exchanged(kIecFuse)},
    {"DrawBatteryIcon", 1,
     line(0.125, 0, 0.25, 0) + line(0.25, -0.25, 0.25, 0.25) + line(0.4125, -0.1625, 0.4125, 0.1625) +
         line(0.5875, -0.25, 0.5875, 0.25) + line(0.75, -0.1625, 0.75, 0.1625) + line(0.75, 0, 0.875, 0)},
    // The model member, its eleven primitives as listed.
    {"DrawIncadescentLampIcon", 1,
     circle(0.5, 0, 0.375) + arc(0.3875, -0.0875, 0.125, 3.926991f, 5.4977875f) +
         arc(0.6125, -0.0875, 0.125, 3.926991f, 5.4977875f) + arc(0.4375, -0.1375, 0.125, 5.4977875f, 0.7853982f) +
         arc(0.55, -0.1375, 0.125, 2.3561945f, 3.926991f) + line(0.525, -0.05, 0.475, 0) +
         line(0.4625, -0.05, 0.525, 0) + line(0.525, -0.225, 0.5, -0.2625) + line(0.5, -0.2625, 0.4625, -0.225) +
         line(0.125, 0, 0.3, 0) + line(0.7, 0, 0.875, 0)},
    {"DrawResistorVertIcon", 1,
     line(0.5, -0.375, 0.5, -0.25) + line(0.5, 0.25, 0.5, 0.375) +
         polyline({{0.5, -0.25}, {0.625, -0.1875}, {0.375, -0.0625}, {0.625, 0.0625}, {0.375, 0.1875}, {0.5, 0.25}})},
    {"DrawResistorIcon", 1,
     line(0.125, 0, 0.25, 0) + line(0.75, 0, 0.875, 0) +
         polyline({{0.25, 0}, {0.3125, -0.125}, {0.4375, 0.125}, {0.5625, -0.125}, {0.6875, 0.125}, {0.75, 0}})},
    {"DrawVaristorIcon", 1,
     box(0.125, -0.125, 0.875, 0.125) + polyline({{0.125, -0.25}, {0.375, -0.25}, {0.625, 0.25}, {0.875, 0.25}})},
    {"DrawVaristorVertIcon", 1,
     box(0.375, -0.375, 0.625, 0.375) + polyline({{0.75, -0.375}, {0.75, -0.125}, {0.25, 0.125}, {0.25, 0.375}})},
    {"DrawSmallCoilIcon", 1,
     arc(0.375, 0, 0.125, Pi, TwoPi) + arc(0.625, 0, 0.125, Pi, TwoPi) + line(0.25, 0, 0.25, -0.125) +
         line(0.5, 0, 0.5, -0.125) + line(0.75, 0, 0.75, -0.125)},
    {"DrawSmallCoilIconV1", 1,
     arc(0.375, 0, 0.125, TwoPi, Pi) + arc(0.625, 0, 0.125, TwoPi, Pi) + line(0.25, 0, 0.25, 0.125) +
         line(0.5, 0, 0.5, 0.125) + line(0.75, 0, 0.75, 0.125)},
    {"DrawSmallCoilIconV2", 1,
     arc(0.5, -0.125, 0.125, ThreeHalvesPi, HalfPi) + arc(0.5, 0.125, 0.125, ThreeHalvesPi, HalfPi) +
         line(0.5, -0.25, 0.375, -0.25) + line(0.5, 0, 0.375, 0) + line(0.5, 0.25, 0.375, 0.25)},
    {"DrawSmallCoilIconV3", 1,
     arc(0.5, -0.125, 0.125, HalfPi, ThreeHalvesPi) + arc(0.5, 0.125, 0.125, HalfPi, ThreeHalvesPi) +
         line(0.5, -0.25, 0.625, -0.25) + line(0.5, 0, 0.625, 0) + line(0.5, 0.25, 0.625, 0.25)},
};

}  // namespace

// Every row of kIcons goes to the shared checker in this one call, so adding an icon here means
// adding a row.
TEST(ProtectiveLampIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kIcons); }

TEST(ProtectiveLampIcons, TheIecPicturesAtTheirScaleAndStretched)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    // At 1.25 on both axes, figure offsets are multiplied by 1.25 and moved down by 0.5. The top
    // lead at (0.375, -0.25) therefore lands at (0.46875, 0.1875), and the bottom lead's end at
    // 0.25 lands at 0.8125.
    icons::DrawButtonIcon(QStringLiteral("DrawIECCircuitBreakerIcon"), box, 1.25f, 1.25f);
    const auto lines = box.of(QStringLiteral("Line"));
    // ASSERT rather than EXPECT, so a short log stops the test before the indexing below. Eleven
    // is kIecBreaker's line count.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_FLOAT_EQ(lines[0].x1, 0.46875f);  // the conductor's line
    EXPECT_FLOAT_EQ(lines[0].y1, 0.1875f);
    EXPECT_FLOAT_EQ(lines[1].y2, 0.8125f);
    // The third line, the box's top edge from 0.125 to 0.625, becomes 0.15625 to 0.78125 at 1.25.
    EXPECT_FLOAT_EQ(lines[2].x1, 0.15625f);
    EXPECT_FLOAT_EQ(lines[2].x2, 0.78125f);

    platform::RecordingSurface wide(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    // Scale is 2 across and 1 down, with X and Y at 0, so x values double and y values pass
    // through unchanged.
    float X = 0, Y = 0, sx = 2, sy = 1;
    std::int32_t color = 0;
    QString text;
    icons::DrawIECFuseIcon(wide, X, Y, color, text, sx, sy);
    const auto stretched = wide.of(QStringLiteral("Line"));
    // The lead's right end, 0.625, times 2 gives 1.25. The next recorded line, the rectangle's
    // first edge, keeps its y of -0.075 because sy is 1 and Y is 0.
    EXPECT_FLOAT_EQ(stretched[0].x2, 1.25f);
    EXPECT_FLOAT_EQ(stretched[1].y1, -0.075f);
}
