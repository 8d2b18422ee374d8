// The coil icons, stroke by stroke.
#include "icons/coil_icons.h"
#include "icons/icon_figures.h"
#include "support/error_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iconfigures;

namespace {

// The smaller lettered coil of the three coils with a diode or a suppressor.
const Figure kSmallCoil =
    circle(0.5, -0.15, 0.25) +
    polyline({{0.475, -0.225}, {0.45, -0.25}, {0.375, -0.25}, {0.35, -0.225}, {0.35, -0.075}, {0.375, -0.05},
              {0.45, -0.05}, {0.475, -0.075}}) +
    line(0.525, -0.25, 0.525, -0.05) +
    polyline({{0.525, -0.25}, {0.625, -0.25}, {0.65, -0.225}, {0.65, -0.175}, {0.625, -0.15}, {0.525, -0.15}}) +
    line(0.575, -0.15, 0.65, -0.05);
// These wires run from each side of the small coil down to y 0.3 and end at x 0.425 and 0.575. The
// two uprights there bound the space that the left or right diode triangle fills.
const Figure kDiodeWires = polyline({{0.25, -0.15}, {0.125, -0.15}, {0.125, 0.3}, {0.425, 0.3}}) +
                           polyline({{0.75, -0.15}, {0.875, -0.15}, {0.875, 0.3}, {0.575, 0.3}}) +
                           line(0.425, 0.2, 0.425, 0.4) + line(0.575, 0.2, 0.575, 0.4);
// Three sides of the body, open on the left at x 0.1875.
const Figure kFlatBody = polyline({{0.1875, -0.1}, {0.6875, -0.1}, {0.6875, 0.1}, {0.1875, 0.1}});
// A box from x 0.0625 to 0.1875 with a divider at 0.1875 that closes kFlatBody. The off-delay coil
// fills the same area instead.
const Figure kCompartment =
    polyline({{0.1875, -0.1}, {0.0625, -0.1}, {0.0625, 0.1}, {0.1875, 0.1}}) + line(0.1875, -0.1, 0.1875, 0.1);
// Leads above and below at x 0.4375, off the body's middle.
const Figure kOffsetLeads = line(0.4375, -0.25, 0.4375, -0.1) + line(0.4375, 0.1, 0.4375, 0.25);

// Each entry gives the icon name, the scale it is drawn at and the figure it must draw, in unit
// coordinates before scaling.
const std::vector<IconCase> kCoilIcons = {
    {"DrawRelayTimerCoilIcon", 1,
     circle(0.5, 0, 0.375) +
         polyline({{0.45, -0.1}, {0.425, -0.125}, {0.325, -0.125}, {0.3, -0.1}, {0.3, 0.1}, {0.325, 0.125},
                   {0.425, 0.125}, {0.45, 0.1}}) +
         line(0.525, -0.125, 0.525, 0.125) +
         polyline({{0.525, -0.125}, {0.65, -0.125}, {0.675, -0.1}, {0.675, -0.025}, {0.65, 0}, {0.525, 0}}) +
         polyline({{0.625, 0}, {0.675, 0.05}, {0.675, 0.125}})},
    {"DrawCoilWithDiodeLeftIcon", 1, kSmallCoil + kDiodeWires + polyline({{0.575, 0.2}, {0.425, 0.3}, {0.575, 0.4}})},
    {"DrawCoilWithDiodeRightIcon", 1, kSmallCoil + kDiodeWires + polyline({{0.425, 0.2}, {0.575, 0.3}, {0.425, 0.4}})},
    {"DrawCoilWithSuppressorIcon", 1,
     kSmallCoil + polyline({{0.25, -0.15}, {0.125, -0.15}, {0.125, 0.3}, {0.35, 0.3}}) +
         polyline({{0.75, -0.15}, {0.875, -0.15}, {0.875, 0.3}, {0.65, 0.3}}) +
         polyline({{0.35, 0.25}, {0.65, 0.25}, {0.65, 0.35}, {0.35, 0.35}, {0.35, 0.25}}) +
         polyline({{0.35, 0.225}, {0.425, 0.225}, {0.575, 0.375}, {0.65, 0.375}})},
    {"DrawIECRelayCoilIcon", 1.25f,
     polyline({{0.125, -0.125}, {0.625, -0.125}, {0.625, 0.125}, {0.125, 0.125}, {0.125, -0.125}}) +
         line(0.375, -0.25, 0.375, -0.125) + line(0.375, 0.125, 0.375, 0.25) + line(0.35, -0.075, 0.35, 0.075) +
         line(0.4375, -0.075, 0.35, 0.0125) + line(0.375, -0.0125, 0.4375, 0.075)},
    {"DrawIECRelayCoilSpecialIcon", 1.25f, kFlatBody + kCompartment + kOffsetLeads},
    {"DrawIECOnDelayCoilIcon", 1.25f,
     kFlatBody + kCompartment + kOffsetLeads + line(0.1875, -0.1, 0.0625, 0.1) + line(0.0625, -0.1, 0.1875, 0.1)},
    {"DrawIECOffDelayCoilIcon", 1.25f, kFlatBody + kOffsetLeads + filledBox(0.0625, -0.1, 0.1875, 0.1)},
    {"DrawIECSolenoidIcon", 1.0f,
     polyline({{0.125, -0.1}, {0.625, -0.1}, {0.625, 0.1}, {0.125, 0.1}, {0.125, -0.1}}) +
         line(0.375, -0.25, 0.375, -0.1) + line(0.375, 0.1, 0.375, 0.25) + line(0.5, -0.1, 0.25, 0.1) +
         line(0.625, 0, 0.675, 0) + line(0.7, 0, 0.75, 0) + line(0.775, 0, 0.825, 0) +
         line(0.775, -0.1, 0.875, 0.1) + line(0.775, 0.1, 0.875, -0.1) + line(0.775, -0.1, 0.875, -0.1) +
         line(0.775, 0.1, 0.875, 0.1)},
};

}  // namespace

// Every entry of kCoilIcons is checked through the shared helper.
TEST(CoilIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kCoilIcons); }

TEST(CoilIcons, TheOffDelayCompartmentIsFilledInTheColourWithoutTouchingTheFill)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    // X is 0, Y is 0.5, the colour is 255, the string is empty and the scale is 1.25.
    drawIcon("DrawIECOffDelayCoilIcon", box, 0.0f, 0.5f, 255, QString(), 1.25f);
    const std::vector<platform::SurfaceCall> filled = box.of(QStringLiteral("FilledBox"));
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].color, 255);
    // The compartment's x from 0.0625 to 0.1875 scales by 1.25 to 0.078125 and 0.234375.
    EXPECT_FLOAT_EQ(filled[0].x1, 0.078125f);
    EXPECT_FLOAT_EQ(filled[0].x2, 0.234375f);
    // No FillStyle or FillColor call, so the surface's fill settings are left as they were.
    EXPECT_TRUE(box.of(QStringLiteral("FillStyle")).empty());
    EXPECT_TRUE(box.of(QStringLiteral("FillColor")).empty());
}

TEST(CoilIcons, TheSolenoidWouldLeaveTheBoxAtTheCoilsScale)
{
    // Which is why its loader passes 1.0: at 1.25 the valve reaches a = 1.09375.
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    // Drawn through DrawButtonIcon at the coils' 1.25, the rightmost x is 0.875 × 1.25 = 1.09375,
    // past the box's width of 1.
    icons::DrawButtonIcon(QStringLiteral("DrawIECSolenoidIcon"), box, 1.25f, 1.25f);
    float right = 0.0f;
    // The largest x over both ends of every drawing call.
    for (const platform::SurfaceCall& c : box.drawing()) right = std::max({right, c.x1, c.x2});
    EXPECT_FLOAT_EQ(right, 1.09375f);
}

TEST(CoilIcons, APointBeyondASingleRaisesOverflowToTheCaller)
{
    // Every icon places its points through the one frame, so this holds for all.
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    // At X 3.0e38 and scale 1.0e38, the body's second corner is 3.0e38 + 0.625 × 1.0e38 =
    // 3.625e38, more than a float holds. Error 6 then reaches errorNumberOf.
    EXPECT_EQ(testsupport::errorNumberOf([&] { drawIcon("DrawIECRelayCoilIcon", box, 3.0e38f, 0.5f, 0, QString(), 1.0e38f); }), 6);
    EXPECT_TRUE(box.drawing().empty());  // the body's first line already reaches beyond
}
