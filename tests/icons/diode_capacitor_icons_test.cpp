// The push button, flow, foot, disconnect, overload and proximity switch
// icons and the four orientations of the diode, LED, Zener diode and
// capacitor, stroke by stroke.
#include "icons/diode_capacitor_icons.h"
#include "icons/icon_figures.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// The two horizontal leads stop at 0.4 and 0.6, leaving the gap that the plates and triangle of
// kRight and kLeft fill.
const Figure kHorizontalLeads = line(0.125, 0, 0.4, 0) + line(0.6, 0, 0.875, 0);
// These are the vertical leads in column 0.5; drawn at Y 0.5 and scale 1 they run from 0.125 to
// 0.4 and from 0.6 to 0.875.
const Figure kVerticalLeads = line(0.5, -0.375, 0.5, -0.1) + line(0.5, 0.1, 0.5, 0.375);
// These are upright strokes at 0.4 and 0.6, 0.175 either side of the middle line: in kRight the
// one at 0.4 is the triangle's base and the one at 0.6 the bar, in kLeft the reverse.
const Figure kHorizontalPlates = line(0.4, -0.175, 0.4, 0.175) + line(0.6, -0.175, 0.6, 0.175);
// Leads, plates, then the two sides meeting at (0.6, 0); expectFigure compares strokes by
// position, so this order is part of what is checked.
const Figure kRight = kHorizontalLeads + kHorizontalPlates + line(0.4, -0.175, 0.6, 0) + line(0.4, 0.175, 0.6, 0);
// This is kRight mirrored across 0.5, with the apex at (0.4, 0).
const Figure kLeft = kHorizontalLeads + kHorizontalPlates + line(0.6, -0.175, 0.4, 0) + line(0.6, 0.175, 0.4, 0);
// Vertical diodes with base and bar from 0.5 - w to 0.5 + w.
Figure up(double w)
{
    // The base is at b 0.1 and the bar at b -0.1, with the sides meeting at (0.5, -0.1); surface y
    // grows downward, so the apex points up. With w 0.2 both cross strokes span 0.3 to 0.7, and
    // the LEDs pass 0.175.
    return kVerticalLeads + line(0.5 - w, 0.1, 0.5 + w, 0.1) + line(0.5 - w, -0.1, 0.5 + w, -0.1) +
           line(0.5 - w, 0.1, 0.5, -0.1) + line(0.5 + w, 0.1, 0.5, -0.1);
}
Figure down(double w)
{
    // As up, but the sides run from the ends of the b -0.1 stroke to the apex at (0.5, 0.1), so
    // the diode points down.
    return kVerticalLeads + line(0.5 - w, 0.1, 0.5 + w, 0.1) + line(0.5 - w, -0.1, 0.5 + w, -0.1) +
           line(0.5 - w, -0.1, 0.5, 0.1) + line(0.5 + w, -0.1, 0.5, 0.1);
}
// The light arrows: shaft, head stroke across, head stroke up or down.
const Figure kArrows = line(0.5625, -0.1875, 0.6875, -0.3125) + line(0.625, -0.3125, 0.6875, -0.3125) +
                       line(0.6875, -0.3125, 0.6875, -0.25) + line(0.6875, -0.0625, 0.8125, -0.1875) +
                       line(0.75, -0.1875, 0.8125, -0.1875) + line(0.8125, -0.1875, 0.8125, -0.125);
// This is kArrows mirrored across 0.5, a becoming 1 - a (0.8125 becomes 0.1875).
const Figure kArrowsLeft = line(0.4375, -0.1875, 0.3125, -0.3125) + line(0.375, -0.3125, 0.3125, -0.3125) +
                           line(0.3125, -0.3125, 0.3125, -0.25) + line(0.3125, -0.0625, 0.1875, -0.1875) +
                           line(0.25, -0.1875, 0.1875, -0.1875) + line(0.1875, -0.1875, 0.1875, -0.125);
// This is kArrows with b negated, so the arrows sit below the middle line.
const Figure kArrowsDown = line(0.5625, 0.1875, 0.6875, 0.3125) + line(0.625, 0.3125, 0.6875, 0.3125) +
                           line(0.6875, 0.3125, 0.6875, 0.25) + line(0.6875, 0.0625, 0.8125, 0.1875) +
                           line(0.75, 0.1875, 0.8125, 0.1875) + line(0.8125, 0.1875, 0.8125, 0.125);
Figure terminals(double b) { return circle(0.1875, b, 0.0625) + circle(0.8125, b, 0.0625); }
// Five points close the diamond in four lines, the last back to the first; the two small circles
// sit inside it on the middle line.
const Figure kProximity = polyline({{0.5, -0.375}, {0.875, 0}, {0.5, 0.375}, {0.125, 0}, {0.5, -0.375}}) +
                          circle(0.2875, 0, 0.0375) + circle(0.7125, 0, 0.0375);

// Every entry is drawn at scale 1, so an offset lands at (a, 0.5 + b). The capacitor arcs take
// radian angles as float constants that expectFigure compares exactly; where end is below start,
// as in V1, the arc wraps through zero.
const std::vector<IconCase> kIcons = {
    // The model member, its four strokes as listed.
    {"DrawPushButtonNCIcon", 1,
     circle(0.1875, 0.1875, 0.0625) + circle(0.8125, 0.1875, 0.0625) + line(0.125, 0.25, 0.8875, 0.25) +
         line(0.5, -0.25, 0.5, 0.25)},
    {"DrawPushButtonMushroomHeadNCIcon", 1,
     terminals(0.1875) + line(0.125, 0.25, 0.875, 0.25) + line(0.5, -0.25, 0.5, 0.25) +
         polyline({{0.25, -0.15}, {0.425, -0.25}, {0.575, -0.25}, {0.75, -0.15}})},
    {"DrawFlowSwitchNCIcon", 1,
     terminals(-0.2) + line(0.25, -0.2, 0.875, -0.275) + line(0.5, -0.225, 0.5, 0.25) +
         polyline({{0.5, 0.25}, {0.75, 0.25}, {0.5, 0.075}})},
    {"DrawFlowSwitchNOIcon", 1,
     terminals(-0.225) + line(0.25, -0.225, 0.875, -0.025) + line(0.5, -0.15, 0.5, 0.3) +
         polyline({{0.5, 0.3}, {0.75, 0.3}, {0.5, 0.125}})},
    {"DrawDisconnectIcon", 1,
     line(0.125, 0.075, 0.3, 0.075) + line(0.7, 0.075, 0.875, 0.075) + line(0.7, 0.075, 0.125, -0.075)},
    {"DrawDisconnectVertIcon", 1,
     line(0.4125, -0.375, 0.4125, -0.2) + line(0.4125, 0.2, 0.4125, 0.375) + line(0.4125, 0.2, 0.6, -0.375)},
    {"DrawFootSwitchNOIcon", 1,
     terminals(0.1) + line(0.25, 0.1, 0.875, -0.1) + polyline({{0.65, -0.025}, {0.575, -0.1875}, {0.3375, -0.1}})},
    {"DrawFootSwitchNCIcon", 1,
     terminals(0.05) + line(0.25, 0.05, 0.875, 0.125) +
         polyline({{0.6375, 0.1}, {0.6625, -0.075}, {0.3875, -0.1125}})},
    {"DrawSolenoidMagneticOverloadVertIcon", 1,
     polyline({{0.5, -0.375}, {0.5, -0.2}, {0.725, -0.05}, {0.3, 0.05}, {0.5, 0.2}, {0.5, 0.375}})},
    {"DrawSolenoidMagneticOverloadIcon", 1,
     polyline({{0.125, 0}, {0.3, 0}, {0.45, -0.225}, {0.55, 0.225}, {0.7, 0}, {0.875, 0}})},
    {"DrawProximitySwitchIcon", 1,
     kProximity + line(0.325, 0, 0.725, 0.125) + polyline({{0.325, 0}, {0.5, 0.175}, {0.6125, 0.0875}, {0.325, 0}})},
    {"DrawProximitySwitchIconV1", 1,
     kProximity + line(0.325, 0, 0.75, -0.0375) +
         polyline({{0.625, -0.025}, {0.5375, 0.1}, {0.325, 0}, {0.625, -0.025}})},
    {"DrawDiodeIcon", 1, kRight},
    {"DrawDiodeIconV1", 1, kLeft},
    {"DrawDiodeIconV2", 1, up(0.2)},
    {"DrawDiodeIconV3", 1, down(0.2)},
    {"DrawLEDIcon", 1, kRight + kArrows},
    {"DrawLEDIconV1", 1, kLeft + kArrowsLeft},
    {"DrawLEDIconV2", 1, up(0.175) + kArrows},
    {"DrawLEDIconV3", 1, down(0.175) + kArrowsDown},
    {"DrawZenerDiodeIcon", 1, kRight + line(0.6, -0.175, 0.5, -0.25) + line(0.6, 0.175, 0.7, 0.25)},
    {"DrawZenerDiodeIconV1", 1, kLeft + line(0.4, -0.175, 0.5, -0.25) + line(0.4, 0.175, 0.3, 0.25)},
    {"DrawZenerDiodeIconV2", 1, up(0.2) + line(0.7, -0.1, 0.8, -0.2) + line(0.3, -0.1, 0.2, 0)},
    {"DrawZenerDiodeIconV3", 1, down(0.2) + line(0.7, 0.1, 0.8, 0) + line(0.3, 0.1, 0.2, 0.2)},
    // The model member, its four strokes as listed.
    {"DrawCapacitorIcon", 1,
     line(0.125, 0, 0.425, 0) + line(0.425, -0.25, 0.425, 0.25) + line(0.575, 0, 0.875, 0) +
         arc(0.925, 0, 0.35, 2.356194f, 3.926991f)},
    {"DrawCapacitorIconV1", 1,
     line(0.125, 0, 0.425, 0) + line(0.575, -0.25, 0.575, 0.25) + line(0.575, 0, 0.875, 0) +
         arc(0.075, 0, 0.35, 5.497787f, 0.7853982f)},
    {"DrawCapacitorIconV2", 1,
     line(0.5, -0.375, 0.5, -0.075) + line(0.25, 0.075, 0.75, 0.075) + line(0.5, 0.075, 0.5, 0.375) +
         arc(0.5, -0.425, 0.35, 3.926991f, 5.497787f)},
    {"DrawCapacitorIconV3", 1,
     line(0.5, -0.375, 0.5, -0.075) + line(0.25, -0.075, 0.75, -0.075) + line(0.5, 0.075, 0.5, 0.375) +
         arc(0.5, 0.425, 0.35, 0.7853982f, 2.356194f)},
};

}  // namespace

// Runs the shared check over every entry: the palette call on the unit box, then a direct call at
// (2, 3) in colour 255.
TEST(DiodeCapacitorIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kIcons); }

TEST(DiodeCapacitorIcons, EachCapacitorArcMeetsTheInnerEndOfALead)
{
    // These are the lead ends each arc's midpoint must touch, as offsets from (0, 0.5). For
    // DrawCapacitorIcon the arc centred at 0.925 with radius 0.35 has its middle at angle about π,
    // giving x 0.925 - 0.35 = 0.575.
    const std::pair<const char*, std::pair<double, double>> meets[] = {
        {"DrawCapacitorIcon", {0.575, 0}},
        {"DrawCapacitorIconV1", {0.425, 0}},
        {"DrawCapacitorIconV2", {0.5, -0.075}},
        {"DrawCapacitorIconV3", {0.5, 0.075}},
    };
    for (const auto& [name, at] : meets) {
        SCOPED_TRACE(name);
        // The comparisons below add no scale to the offsets, so they hold only if this call draws
        // the capacitor at scale 1.
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        icons::DrawButtonIcon(QLatin1String(name), box);
        const auto arcs = box.of(QStringLiteral("Circle"));
        ASSERT_EQ(arcs.size(), 1u);
        const platform::SurfaceCall& c = arcs[0];
        // This is the arc's midpoint angle. When end is below start the arc crosses zero, so 2π is
        // added: for V1, (5.497787 + 0.785398 + 6.283185) / 2 ≈ 6.283185, whose cosine 1 gives
        // 0.075 + 0.35 = 0.425.
        const double middle = (double(*c.start) + double(*c.end) + (*c.end < *c.start ? 2 * M_PI : 0)) / 2;
        EXPECT_NEAR(c.x1 + c.radius * std::cos(middle), at.first, 1e-6);
        // Surface y grows downward, so the sine is subtracted as in expectInsideUnitBox, and the
        // expected b is moved by the palette's Y of 0.5.
        EXPECT_NEAR(c.y1 - c.radius * std::sin(middle), 0.5 + at.second, 1e-6);
    }
}
