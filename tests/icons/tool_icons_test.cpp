// The drawing tool and simple device icons, stroke by stroke.
#include "icons/icon_figures.h"
#include "icons/tool_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// A closed diamond with leads to plates at 0.45 and 0.55. The NC row adds one slanted stroke
// across the plates.
const Figure kElectronicSwitch = polyline({{0.125, 0}, {0.5, -0.375}, {0.875, 0}, {0.5, 0.375}, {0.125, 0}}) +
                                 line(0.125, 0, 0.45, 0) + line(0.45, -0.125, 0.45, 0.125) +
                                 line(0.55, -0.125, 0.55, 0.125) + line(0.55, 0, 0.875, 0);
// End dots of radius 0.0625, shared by the line and dashed line rows. Both rows list the dots
// before their strokes.
const Figure kLineDots = dots({{0.8125, -0.3125}, {0.1875, 0.3125}}, 0.0625);

// The dashed square's twelve strokes are each 0.125 long with 0.125 gaps, going round from (0.125,
// -0.375).
const std::vector<IconCase> kToolIcons = {
    {"DrawTextIcon", 1,
     line(0.0875, -0.125, 0.2625, -0.125) + line(0.175, -0.125, 0.175, 0.1375) +  // T
         line(0.325, -0.125, 0.325, 0.1375) + line(0.325, 0.1375, 0.4625, 0.1375) +
         line(0.325, -0.125, 0.4625, -0.125) + line(0.325, 0, 0.425, 0) +  // E
         line(0.5125, -0.125, 0.5125, -0.0875) + line(0.65, -0.125, 0.65, -0.0875) +
         line(0.65, -0.0875, 0.5125, 0.1) + line(0.5125, 0.1, 0.5125, 0.1375) + line(0.5125, -0.0875, 0.65, 0.1) +
         line(0.65, 0.1, 0.65, 0.1375) +  // X
         line(0.7125, -0.125, 0.8875, -0.125) + line(0.8, -0.125, 0.8, 0.1375)},  // T
    {"DrawConnectionPointIcon", 1,
     dots({{0.5, 0}}, 0.0625) + line(0.5, -0.375, 0.5, -0.0625) + line(0.5625, 0, 0.875, 0) +
         line(0.125, 0, 0.4375, 0) + line(0.5, 0.0625, 0.5, 0.375)},
    {"DrawDashedLineIcon", 1,
     kLineDots + line(0.7625, -0.2625, 0.65, -0.15) + line(0.625, -0.125, 0.525, -0.025) + line(0.5, 0, 0.4, 0.1) +
         line(0.375, 0.125, 0.2625, 0.2375)},
    {"DrawLineIcon", 1, kLineDots + line(0.7625, -0.2625, 0.2375, 0.2625)},
    {"DrawSmallCircleIcon", 1, circle(0.5, 0, 0.125)},
    {"DrawLargeCircleIcon", 1, circle(0.5, 0, 0.25)},
    {"DrawDashedSquareIcon", 1,
     line(0.125, -0.375, 0.25, -0.375) + line(0.375, -0.375, 0.5, -0.375) + line(0.625, -0.375, 0.75, -0.375) +
         line(0.875, -0.375, 0.875, -0.25) + line(0.875, -0.125, 0.875, 0) + line(0.875, 0.125, 0.875, 0.25) +
         line(0.875, 0.375, 0.75, 0.375) + line(0.625, 0.375, 0.5, 0.375) + line(0.375, 0.375, 0.25, 0.375) +
         line(0.125, 0.375, 0.125, 0.25) + line(0.125, 0.125, 0.125, 0) + line(0.125, -0.125, 0.125, -0.25)},
    {"DrawSquareIcon", 1,
     line(0.125, -0.375, 0.875, -0.375) + line(0.875, -0.375, 0.875, 0.375) + line(0.125, 0.375, 0.875, 0.375) +
         line(0.125, -0.375, 0.125, 0.375)},
    {"DrawVerticalJumperIcon", 1,
     arc(0.5, 0, 0.15, 4.712389f, 1.5707964f) + line(0.5, -0.375, 0.5, -0.15) + line(0.5, 0.15, 0.5, 0.375)},
    {"DrawHorizontalJumperIcon", 1,
     arc(0.5, 0, 0.15, 6.2831855f, 3.1415927f) + line(0.125, 0, 0.35, 0) + line(0.65, 0, 0.875, 0)},
    {"DrawConnectorHorzIcon", 1,
     line(0.125, 0, 0.45, 0) + line(0.45, 0, 0.325, -0.125) + line(0.45, 0, 0.325, 0.125) +
         line(0.375, -0.2, 0.575, 0) + line(0.575, 0, 0.375, 0.2) + line(0.575, 0, 0.875, 0)},
    {"DrawConnectorVertIcon", 1,
     line(0.5, 0.075, 0.5, 0.375) + line(0.5, -0.375, 0.5, -0.05) + line(0.5, -0.05, 0.625, -0.175) +
         line(0.5, -0.05, 0.375, -0.175) + line(0.5, 0.075, 0.7, -0.125) + line(0.5, 0.075, 0.3, -0.125)},
    {"DrawGroundIcon", 1,
     line(0.5, -0.25, 0.5, 0) + line(0.25, 0, 0.75, 0) + line(0.325, 0.125, 0.675, 0.125) +
         line(0.425, 0.25, 0.575, 0.25)},
    {"DrawElectronicGroundIcon", 1,
     line(0.5, -0.375, 0.5, 0) + line(0.2, 0, 0.825, 0) + line(0.825, 0, 0.7, 0.35) + line(0.5, 0, 0.375, 0.35) +
         line(0.2, 0, 0.075, 0.35)},
    {"DrawLampIcon", 1,
     line(0.125, -0.375, 0.25, -0.25) + line(0.875, -0.375, 0.75, -0.25) + line(0.875, 0.375, 0.75, 0.25) +
         line(0.125, 0.375, 0.25, 0.25) + circle(0.5, 0, 0.25)},
    {"DrawSimpleLampIcon", 1,
     circle(0.5, 0, 0.375) + line(0.7625, -0.2625, 0.2375, 0.2625) + line(0.2375, -0.2625, 0.7625, 0.2625)},
    {"DrawElectronicSwitchNOIcon", 1, kElectronicSwitch},
    {"DrawElectronicSwitchNCIcon", 1, kElectronicSwitch + line(0.375, -0.125, 0.625, 0.125)},
    {"DrawScrewTerminalIcon", 1, circle(0.5, 0, 0.175) + line(0.625, -0.125, 0.375, 0.125)},
};

}  // namespace

// The whole table goes to the shared checker in one call.
TEST(ToolIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kToolIcons); }

TEST(ToolIcons, DotsTakeTheSurfacesFillColourAndLeaveTheNextCircleHollow)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"),
                                   QSizeF(29, 29));
    // Green differs from the colour 255 passed to the icons, so a circle logged with 0x00FF00
    // shows its fill came from the surface.
    box.setFillColor(0x00FF00);
    for (const char* name : {"DrawConnectionPointIcon", "DrawLineIcon", "DrawDashedLineIcon"}) {
        SCOPED_TRACE(name);
        // Each pass starts from an empty log, so circles holds only this icon's dots and the small
        // circle drawn after it.
        box.clearLog();
        drawIcon(name, box, 0.0f, 0.5f, 255, QString(), 1.0f);
        // The small circle drawn second is the last entry in circles and the one checked for a
        // transparent fill.
        drawIcon("DrawSmallCircleIcon", box, 0.0f, 0.5f, 255, QString(), 1.0f);
        const std::vector<platform::SurfaceCall> circles = box.of(QStringLiteral("Circle"));
        // Each named icon has at least one dot, so two circles is the fewest a correct pass logs.
        ASSERT_GE(circles.size(), 2u);
        // Writing i + 1 < size skips the final circle without subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < circles.size(); ++i) {
            EXPECT_EQ(circles[i].fillStyle, platform::FillSolid);
            EXPECT_EQ(circles[i].fillColor, 0x00FF00);  // never set by the icon
            EXPECT_EQ(circles[i].color, 255);
        }
        // The dots' solid fill style must not carry over into the circle drawn next.
        EXPECT_EQ(circles.back().fillStyle, platform::FillTransparent);
        // No fill colour call may appear, because the dots take the colour already set on the
        // surface.
        EXPECT_TRUE(box.of(QStringLiteral("FillColor")).empty());
    }
}
