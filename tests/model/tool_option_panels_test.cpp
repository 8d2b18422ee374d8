/*
 * Checks the tool option panels through FakePanels, which records each panel's visibility, left
 * edge and width. ShowToolOptions chooses a panel from the tool key and moves the coordinates
 * label to sit after it, and HideToolOptions hides both panels. ShowCircleOptions resizes the
 * radius panel and shows or hides the angle controls, depending on the caption.
 */
#include "model/tool_option_panels.h"

#include "support/fake_window.h"

#include <gtest/gtest.h>

using namespace model;
using testsupport::FakePanels;

namespace {

TEST(ToolOptionPanels, ShowsOnePanelAndPutsTheCoordinatesBesideIt)
{
    FakePanels p;
    ShowToolOptions(QStringLiteral("InsertText"));
    EXPECT_TRUE(p.isPanelVisible(PanelControl::picText));
    EXPECT_FALSE(p.isPanelVisible(PanelControl::picRadius));
    // With the text panel shown, the expected left is 5000 + 3000 + 60; with the radius panel,
    // 3000 becomes 4215, which is the radius panel's arc width checked in the next test.
    EXPECT_EQ(p.panelLeft(PanelControl::lblCoords), 5000 + 3000 + 60);

    // A circle key, a contact key and the empty key all show the radius panel in place of the text
    // panel.
    for (const char* key : {"InsertCircle", "InsertContactNO", ""}) {
        ShowToolOptions(QLatin1String(key));
        EXPECT_FALSE(p.isPanelVisible(PanelControl::picText)) << key;
        EXPECT_TRUE(p.isPanelVisible(PanelControl::picRadius)) << key;
        EXPECT_EQ(p.panelLeft(PanelControl::lblCoords), 5000 + 4215 + 60) << key;
    }

    // Hiding both panels puts the label back at the text-panel position.
    HideToolOptions();
    EXPECT_FALSE(p.isPanelVisible(PanelControl::picText));
    EXPECT_FALSE(p.isPanelVisible(PanelControl::picRadius));
    EXPECT_EQ(p.panelLeft(PanelControl::lblCoords), 5000 + 3000 + 60);
}

TEST(ToolOptionPanels, CircleCaptionsShowOnlyTheRadiusAndArcsBothAngles)
{
    FakePanels p;
    const PanelControl angleParts[] = {PanelControl::lblCircleStart, PanelControl::lblCircleEnd,
                                       PanelControl::txtCircleStart, PanelControl::txtCircleEnd};
    for (const char* circle : {"Small Circle", "Large Circle", "Connection Point"}) {
        // Each caption is set after one of the other kind, so the check sees the narrow layout
        // replace the arc layout rather than a leftover state.
        ShowCircleOptions(QStringLiteral("Arc Up"));
        ShowCircleOptions(QLatin1String(circle));
        EXPECT_EQ(p.panelWidth(PanelControl::picRadius), 1875) << circle;
        EXPECT_EQ(p.panelLeft(PanelControl::cmdCircle), 1320) << circle;
        for (PanelControl c : angleParts) EXPECT_FALSE(p.isPanelVisible(c)) << circle;
    }
    for (const char* arc : {"Arc Left", "Arc Right", "Arc Up", "Arc Down"}) {
        ShowCircleOptions(QStringLiteral("Connection Point"));
        ShowCircleOptions(QLatin1String(arc));
        EXPECT_EQ(p.panelWidth(PanelControl::picRadius), 4215) << arc;
        EXPECT_EQ(p.panelLeft(PanelControl::cmdCircle), 3660) << arc;
        for (PanelControl c : angleParts) EXPECT_TRUE(p.isPanelVisible(c)) << arc;
    }
    // Any other caption changes nothing.
    ShowCircleOptions(QStringLiteral("Lamp"));
    // The width stays at 4215 from the last arc that was shown.
    EXPECT_EQ(p.panelWidth(PanelControl::picRadius), 4215);
}

}  // namespace
