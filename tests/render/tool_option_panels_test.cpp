/*
 * Tests the option panels beside the drawing tools. ShowToolOptions shows either the text panel or
 * the radius panel for a tool key and moves the coordinates label after it, and HideToolOptions
 * hides both. ShowCircleOptions sets the radius panel's width and the circle button's place from a
 * caption. FakePanels records each PanelControl's visibility, left and width for the checks.
 */
#include "render/tool_option_panels.h"

#include "support/fake_tool_panels.h"

#include <gtest/gtest.h>

using namespace render;
using testsupport::FakePanels;

namespace {

TEST(ToolOptionPanels, ShowsOnePanelAndPutsTheCoordinatesBesideIt)
{
    FakePanels p;
    ShowToolOptions(QStringLiteral("InsertText"));
    EXPECT_TRUE(p.isVisible(PanelControl::picText));
    EXPECT_FALSE(p.isVisible(PanelControl::picRadius));
    // The middle term is the width of the panel beside the label: 3000 here for the text panel,
    // and 4215 below, the radius panel's arc width checked in the next test.
    EXPECT_EQ(p.left(PanelControl::lblCoords), 5000 + 3000 + 60);

    // A circle, a contact and even the empty key all get the radius panel, so every key but
    // InsertText leads to it here.
    for (const char* key : {"InsertCircle", "InsertContactNO", ""}) {
        ShowToolOptions(QLatin1String(key));
        EXPECT_FALSE(p.isVisible(PanelControl::picText)) << key;
        EXPECT_TRUE(p.isVisible(PanelControl::picRadius)) << key;
        EXPECT_EQ(p.left(PanelControl::lblCoords), 5000 + 4215 + 60) << key;
    }

    // Hiding puts the label back at the text panel's offset, not at the radius panel's.
    HideToolOptions();
    EXPECT_FALSE(p.isVisible(PanelControl::picText));
    EXPECT_FALSE(p.isVisible(PanelControl::picRadius));
    EXPECT_EQ(p.left(PanelControl::lblCoords), 5000 + 3000 + 60);
}

TEST(ToolOptionPanels, CircleCaptionsShowOnlyTheRadiusAndArcsBothAngles)
{
    FakePanels p;
    const PanelControl angleParts[] = {PanelControl::lblCircleStart, PanelControl::lblCircleEnd,
                                       PanelControl::txtCircleStart, PanelControl::txtCircleEnd};
    for (const char* circle : {"Small Circle", "Large Circle", "Connection Point"}) {
        // The arc caption comes first each time so the check sees the circle caption undo the arc
        // layout, not just keep the starting one.
        ShowCircleOptions(QStringLiteral("Arc Up"));
        ShowCircleOptions(QLatin1String(circle));
        EXPECT_EQ(p.width(PanelControl::picRadius), 1875) << circle;
        EXPECT_EQ(p.left(PanelControl::cmdCircle), 1320) << circle;
        for (PanelControl c : angleParts) EXPECT_FALSE(p.isVisible(c)) << circle;
    }
    for (const char* arc : {"Arc Left", "Arc Right", "Arc Up", "Arc Down"}) {
        // Likewise a circle caption first, so each arc caption must widen the panel and show the
        // angle fields itself.
        ShowCircleOptions(QStringLiteral("Connection Point"));
        ShowCircleOptions(QLatin1String(arc));
        EXPECT_EQ(p.width(PanelControl::picRadius), 4215) << arc;
        EXPECT_EQ(p.left(PanelControl::cmdCircle), 3660) << arc;
        for (PanelControl c : angleParts) EXPECT_TRUE(p.isVisible(c)) << arc;
    }
    // Any other caption changes nothing.
    ShowCircleOptions(QStringLiteral("Lamp"));
    // 4215 is what the last arc caption left.
    EXPECT_EQ(p.width(PanelControl::picRadius), 4215);
}

}  // namespace
