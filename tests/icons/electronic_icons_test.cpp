// The electronic component icons, stroke by stroke, and their variants as
// their first pictures turned or mirrored.
#include "icons/electronic_icons.h"
#include "icons/icon_figures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace iconfigures;

namespace {

// The figure is four corner chevrons of two lines each, four diodes of four lines each and one
// marker circle at (0.75, 0), so 8 + 16 + 1 = 25 strokes. That is the drawing count the second
// test expects.
const Figure kBridge =
    polyline({{0.275, -0.15}, {0.125, 0}, {0.275, 0.15}}) + polyline({{0.35, -0.225}, {0.5, -0.375}, {0.65, -0.225}}) +
    polyline({{0.725, -0.15}, {0.875, 0}, {0.725, 0.15}}) + polyline({{0.65, 0.225}, {0.5, 0.375}, {0.35, 0.225}}) +
    // Diodes: base, base ends to the apex, bar.
    line(0.2, -0.225, 0.35, -0.075) + line(0.2, -0.225, 0.35, -0.225) + line(0.35, -0.075, 0.35, -0.225) +
    line(0.275, -0.3, 0.425, -0.15) +  // upper left
    line(0.725, -0.3, 0.575, -0.15) + line(0.725, -0.3, 0.725, -0.15) + line(0.575, -0.15, 0.725, -0.15) +
    line(0.8, -0.225, 0.65, -0.075) +  // upper right
    line(0.725, 0.3, 0.575, 0.15) + line(0.725, 0.3, 0.725, 0.15) + line(0.575, 0.15, 0.725, 0.15) +
    line(0.65, 0.075, 0.8, 0.225) +  // lower right
    line(0.35, 0.075, 0.2, 0.225) + line(0.35, 0.075, 0.35, 0.225) + line(0.2, 0.225, 0.35, 0.225) +
    line(0.425, 0.15, 0.275, 0.3) +  // lower left
    circle(0.75, 0, 0.025);

// Outer circle, two leads, two plates, then two open triangles of two lines each pointing opposite
// ways.
const Figure kDiac = circle(0.5, 0, 0.375) + line(0.125, 0, 0.425, 0) + line(0.575, 0, 0.875, 0) +
                     line(0.425, -0.2, 0.425, 0.2) + line(0.575, -0.2, 0.575, 0.2) +
                     polyline({{0.575, -0.2}, {0.425, -0.1}, {0.575, -0.025}}) +
                     polyline({{0.425, 0.2}, {0.575, 0.1}, {0.425, 0.025}});

// A figure with every point carried by a map of the unit box.
Figure mapped(const Figure& f, const std::function<std::pair<double, double>(double, double)>& map)
{
    // Working on a copy leaves the shared kBridge as the first icon draws it.
    Figure out = f;
    for (Stroke& s : out) {
        // Circle strokes also get their unused (a2, b2) mapped; expectFigure never compares those
        // for circles, and radii are left as they are.
        std::tie(s.a1, s.b1) = map(s.a1, s.b1);
        std::tie(s.a2, s.b2) = map(s.a2, s.b2);
    }
    return out;
}

// V1 turns kBridge a half turn about (0.5, 0), and V2 and V3 turn it a quarter turn either way.
// The marker at (0.75, 0) goes to (0.25, 0), (0.5, -0.25) and (0.5, 0.25), the points the second
// test expects once Y 0.5 is added.
const std::vector<IconCase> kElectronicIcons = {
    {"DrawBridgeRectifierIcon", 1, kBridge},
    {"DrawBridgeRectifierIconV1", 1, mapped(kBridge, [](double a, double b) { return std::pair(1 - a, -b); })},
    {"DrawBridgeRectifierIconV2", 1, mapped(kBridge, [](double a, double b) { return std::pair(0.5 + b, 0.5 - a); })},
    {"DrawBridgeRectifierIconV3", 1, mapped(kBridge, [](double a, double b) { return std::pair(0.5 - b, a - 0.5); })},
    {"DrawDiacIcon", 1, kDiac},
    // The mirror in the diagonal, written out.
    {"DrawDiacIconV1", 1,
     circle(0.5, 0, 0.375) + line(0.5, -0.375, 0.5, -0.075) + line(0.5, 0.075, 0.5, 0.375) +
         line(0.3, -0.075, 0.7, -0.075) + line(0.3, 0.075, 0.7, 0.075) +
         polyline({{0.3, 0.075}, {0.4, -0.075}, {0.475, 0.075}}) +     // pointing up
         polyline({{0.7, -0.075}, {0.6, 0.075}, {0.525, -0.075}})},   // pointing down
    {"DrawQuartzCrystalIcon", 1,
     line(0.125, 0, 0.3375, 0) + line(0.3375, -0.2, 0.3375, 0.2) + line(0.6625, 0, 0.875, 0) +
         line(0.6625, -0.2, 0.6625, 0.2) + line(0.425, -0.25, 0.575, -0.25) + line(0.575, -0.25, 0.575, 0.25) +
         line(0.425, 0.25, 0.575, 0.25) + line(0.425, -0.25, 0.425, 0.25)},
    {"DrawAmplifierIcon", 1,
     polyline({{0.375, -0.25}, {0.875, 0}, {0.375, 0.25}}) + line(0.375, -0.25, 0.375, 0.25) +
         line(0.125, -0.125, 0.375, -0.125) + line(0.125, 0.125, 0.375, 0.125)},
    {"DrawOperationalAmplifierIcon", 1,
     polyline({{0.375, -0.25}, {0.875, 0}, {0.375, 0.25}}) + arc(0.8125, 0, 0.5, 2.617994f, 3.665191f) +
         line(0.125, -0.125, 0.325, -0.125) + line(0.125, 0.125, 0.3375, 0.125)},
    {"DrawUnijunctionTransistorIcon", 1,
     circle(0.5, 0, 0.375) + line(0.5, -0.25, 0.5, 0.25) + line(0.5, -0.1875, 0.825, -0.1875) +
         line(0.5, 0.1875, 0.825, 0.1875) + line(0.125, 0, 0.375, 0.0875) +
         polyline({{0.4, 0.025}, {0.35, 0.1375}, {0.5, 0.1375}, {0.4, 0.025}})},
    {"DrawUnijunctionTransistorIconV1", 1,
     circle(0.5, 0, 0.375) + line(0.25, 0, 0.75, 0) + line(0.675, 0, 0.675, 0.3375) + line(0.325, 0, 0.325, 0.325) +
         polyline({{0.4125, 0}, {0.525, -0.175}, {0.35, -0.2125}, {0.4125, 0}}) + line(0.5, -0.375, 0.45, -0.2)},
};

}  // namespace

// Runs the shared check over the table, each icon at scale 1.
TEST(ElectronicIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kElectronicIcons); }

TEST(ElectronicIcons, TheBridgesSmallCircleMarksTheCornerBothBarsFace)
{
    // These are marker centres in surface coordinates, with the 0.5 of Y already added.
    const std::pair<const char*, std::pair<float, float>> marks[] = {
        {"DrawBridgeRectifierIcon", {0.75f, 0.5f}},
        {"DrawBridgeRectifierIconV1", {0.25f, 0.5f}},
        {"DrawBridgeRectifierIconV2", {0.5f, 0.25f}},
        {"DrawBridgeRectifierIconV3", {0.5f, 0.75f}},
    };
    for (const auto& [name, at] : marks) {
        SCOPED_TRACE(name);
        // No size or scale is passed, so the expected centres and radius 0.025 hold only if this
        // call draws at scale 1.
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        icons::DrawButtonIcon(QLatin1String(name), box);
        // The marker is the bridge's only circle.
        const std::vector<platform::SurfaceCall> circles = box.of(QStringLiteral("Circle"));
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_FLOAT_EQ(circles[0].x1, at.first);
        EXPECT_FLOAT_EQ(circles[0].y1, at.second);
        EXPECT_FLOAT_EQ(circles[0].radius, 0.025f);
        // These are the 25 strokes of kBridge, whichever way it is turned.
        EXPECT_EQ(box.drawing().size(), 25u);
    }
}
