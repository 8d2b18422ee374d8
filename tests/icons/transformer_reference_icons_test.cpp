// The arc, transformer and reference icons, stroke by stroke.
#include "icons/icon_figures.h"
#include "icons/transformer_reference_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// Angles are derived from Pi in float arithmetic rather than written out as literals.
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = Pi * 2;
constexpr float HalfPi = Pi / 2;
constexpr float ThreeHalvesPi = Pi * 3 / 2;

// Each of these four helpers fixes one start and end angle pair, each half a turn apart, and takes
// only the centre and radius.
Figure down(double a, double b, double k) { return arc(a, b, k, Pi, TwoPi); }
Figure up(double a, double b, double k) { return arc(a, b, k, TwoPi, Pi); }
Figure right(double a, double b, double k) { return arc(a, b, k, ThreeHalvesPi, HalfPi); }
Figure left(double a, double b, double k) { return arc(a, b, k, HalfPi, ThreeHalvesPi); }

Figure winding(Figure (*loop)(double, double, double), double b, double leadEnd)
{
    // The figure starts empty and grows by +, so it holds the four arcs first and then the five
    // leads.
    Figure f;
    for (double a : {0.2, 0.4, 0.6, 0.8}) f = f + loop(a, b, 0.1);
    for (double a : {0.1, 0.3, 0.5, 0.7, 0.9}) f = f + line(a, b, a, leadEnd);
    return f;
}
// Loops of radius 0.09 are stacked at the given heights on one centre. Horizontal leads run from
// leadFrom to leadTo at each lead height.
Figure column(Figure (*loop)(double, double, double), double centre, std::initializer_list<double> loops,
              double leadFrom, double leadTo, std::initializer_list<double> leads)
{
    Figure f;
    for (double b : loops) f = f + loop(centre, b, 0.09);
    for (double b : leads) f = f + line(leadFrom, b, leadTo, b);
    return f;
}

// The letter R, steps 1 to 5 of the large reference.
const Figure kR = line(0.425, -0.125, 0.425, 0.125) + line(0.425, -0.125, 0.525, -0.125) +
                  arc(0.5125, -0.0625, 0.0625, ThreeHalvesPi, HalfPi) + line(0.425, 0, 0.5125, 0) +
                  line(0.5, 0, 0.5875, 0.125);
// Two core bars at 0.45 and 0.55, from -0.375 to 0.325. The V1 and V3 transformers share them with
// kUprightLeft.
const Figure kUprightCore = line(0.45, -0.375, 0.45, 0.325) + line(0.55, -0.375, 0.55, 0.325);
// Four loops 0.175 apart, with leads halfway between them and one half-step beyond each end. For
// example, -0.2 lies midway between -0.2875 and -0.1125, and -0.375 is -0.2875 - 0.0875.
const Figure kUprightLeft =
    column(right, 0.2875, {-0.2875, -0.1125, 0.0625, 0.2375}, 0.1875, 0.2875, {-0.375, -0.2, -0.025, 0.15, 0.325});

// V1 and V3 differ only in the right column: two loops and three leads against four loops and five
// leads.
const std::vector<IconCase> kIcons = {
    {"DrawArcDownIcon", 1, down(0.5, -0.2, 0.375)},
    {"DrawArcUpIcon", 1, up(0.5, 0.175, 0.375)},
    {"DrawArcLeftIcon", 1, left(0.675, 0, 0.375)},
    {"DrawArcRightIcon", 1, right(0.3, 0, 0.375)},
    {"DrawTransformerCoilIcon", 1, winding(down, 0, -0.1125)},
    {"DrawTransformerCoilIconV1", 1, winding(up, -0.0125, 0.1)},
    {"DrawTransformerCoilIconV2", 1,
     column(right, 0.4975, {-0.2625, -0.0875, 0.0875, 0.2625}, 0.4, 0.5, {-0.35, -0.175, 0, 0.175, 0.35})},
    {"DrawTransformerCoilIconV3", 1,
     column(left, 0.49, {-0.2625, -0.0875, 0.0875, 0.2625}, 0.4875, 0.5875, {-0.35, -0.175, 0, 0.175, 0.35})},
    // The model member, its sixteen primitives as listed.
    {"DrawTransformerIcon", 1,
     up(0.4, 0.2125, 0.1) + up(0.6, 0.2125, 0.1) + line(0.3, 0.2125, 0.3, 0.325) + line(0.5, 0.2125, 0.5, 0.325) +
         line(0.7, 0.2125, 0.7, 0.325) + down(0.2, -0.2125, 0.1) + line(0.1, -0.05, 0.9, -0.05) +
         line(0.1, -0.325, 0.1, -0.2125) + down(0.4, -0.2125, 0.1) + line(0.3, -0.325, 0.3, -0.2125) +
         down(0.6, -0.2125, 0.1) + line(0.5, -0.325, 0.5, -0.2125) + down(0.8, -0.2125, 0.1) +
         line(0.7, -0.325, 0.7, -0.2125) + line(0.9, -0.325, 0.9, -0.2125) + line(0.1, 0.05, 0.9, 0.05)},
    {"DrawTransformerIconV1", 1,
     kUprightLeft + kUprightCore + column(left, 0.7125, {-0.1125, 0.0625}, 0.7125, 0.8125, {-0.2, -0.025, 0.15})},
    {"DrawTransformerIconV2", 1,
     winding(down, -0.2125, -0.325) + line(0.1, -0.05, 0.9, -0.05) + line(0.1, 0.05, 0.9, 0.05) +
         winding(up, 0.2125, 0.325)},
    {"DrawTransformerIconV3", 1,
     kUprightLeft + kUprightCore +
         column(left, 0.7125, {-0.2875, -0.1125, 0.0625, 0.2375}, 0.7125, 0.8125, {-0.375, -0.2, -0.025, 0.15, 0.325})},
    {"DrawControlTransformerIcon", 1,
     arc(0.2, -0.2, 0.075, Pi, TwoPi) + arc(0.35, -0.2, 0.075, Pi, TwoPi) + arc(0.65, -0.2, 0.075, Pi, TwoPi) +
         arc(0.8, -0.2, 0.075, Pi, TwoPi) + line(0.125, -0.2, 0.125, -0.375) + line(0.875, -0.2, 0.875, -0.375) +
         line(0.425, -0.2, 0.575, -0.3) + line(0.575, -0.2, 0.425, -0.3) + line(0.575, -0.3, 0.575, -0.375) +
         line(0.425, -0.3, 0.425, -0.375) + line(0.425, -0.375, 0.575, -0.375) + line(0.125, -0.05, 0.875, -0.05) +
         line(0.125, 0.05, 0.875, 0.05) + arc(0.425, 0.2, 0.075, TwoPi, Pi) + arc(0.575, 0.2, 0.075, TwoPi, Pi) +
         line(0.35, 0.2, 0.35, 0.325) + line(0.65, 0.2, 0.65, 0.325)},
    {"DrawTerminalReferencePointIcon", 1,
     polyline({{0.3, -0.25}, {0.7, -0.25}, {0.7, 0.25}, {0.3, 0.25}, {0.3, -0.25}}) + kR},
    {"DrawCircularReferencePointIcon", 1,
     kR + circle(0.5, 0, 0.25) + line(0.5, -0.375, 0.5, -0.25) + line(0.75, 0, 0.875, 0) +
         line(0.5, 0.25, 0.5, 0.375) + line(0.125, 0, 0.25, 0)},
    {"DrawSmallReferenceIcon", 1, kR + polyline({{0.5, -0.325}, {0.825, 0}, {0.5, 0.325}, {0.175, 0}, {0.5, -0.325}})},
    // The model member, its nine primitives as listed.
    {"DrawLargeReferenceIcon", 1,
     kR + line(0.5, -0.375, 0.875, 0) + line(0.875, 0, 0.5, 0.375) + line(0.5, 0.375, 0.125, 0) +
         line(0.125, 0, 0.5, -0.375)},
};

}  // namespace

// The whole table goes to the shared checker in one call.
TEST(TransformerReferenceIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kIcons); }
