#include "render/tool_option_panels.h"

#include <gtest/gtest.h>

#include <map>

using namespace render;

namespace {

class FakePanels final : public ToolPanelControls {
public:
    FakePanels()
    {
        left_[PanelControl::picRadius] = 5000;
        width_[PanelControl::picRadius] = 4215;
        left_[PanelControl::picText] = 5000;
        width_[PanelControl::picText] = 3000;
        setToolPanelControls(this);
    }
    ~FakePanels() override { setToolPanelControls(nullptr); }
    bool isVisible(PanelControl c) const override { return visible_.count(c) && visible_.at(c); }
    void setVisible(PanelControl c, bool v) override { visible_[c] = v; }
    int left(PanelControl c) const override { return left_.count(c) ? left_.at(c) : 0; }
    void setLeft(PanelControl c, int t) override { left_[c] = t; }
    int width(PanelControl c) const override { return width_.count(c) ? width_.at(c) : 0; }
    void setWidth(PanelControl c, int t) override { width_[c] = t; }
    void setFieldText(PanelField f, const QString& t) override { fields[f] = t; }
    std::map<PanelField, QString> fields;

private:
    std::map<PanelControl, bool> visible_;
    std::map<PanelControl, int> left_, width_;
};

TEST(ToolOptionPanels, ShowsOnePanelAndPutsTheCoordinatesBesideIt)
{
    FakePanels p;
    ShowToolOptions(QStringLiteral("InsertText"));
    EXPECT_TRUE(p.isVisible(PanelControl::picText));
    EXPECT_FALSE(p.isVisible(PanelControl::picRadius));
    EXPECT_EQ(p.left(PanelControl::lblCoords), 5000 + 3000 + 60);

    for (const char* key : {"InsertCircle", "InsertContactNO", ""}) {
        ShowToolOptions(QLatin1String(key));
        EXPECT_FALSE(p.isVisible(PanelControl::picText)) << key;
        EXPECT_TRUE(p.isVisible(PanelControl::picRadius)) << key;
        EXPECT_EQ(p.left(PanelControl::lblCoords), 5000 + 4215 + 60) << key;
    }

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
        ShowCircleOptions(QStringLiteral("Arc Up"));
        ShowCircleOptions(QLatin1String(circle));
        EXPECT_EQ(p.width(PanelControl::picRadius), 1875) << circle;
        EXPECT_EQ(p.left(PanelControl::cmdCircle), 1320) << circle;
        for (PanelControl c : angleParts) EXPECT_FALSE(p.isVisible(c)) << circle;
    }
    for (const char* arc : {"Arc Left", "Arc Right", "Arc Up", "Arc Down"}) {
        ShowCircleOptions(QStringLiteral("Connection Point"));
        ShowCircleOptions(QLatin1String(arc));
        EXPECT_EQ(p.width(PanelControl::picRadius), 4215) << arc;
        EXPECT_EQ(p.left(PanelControl::cmdCircle), 3660) << arc;
        for (PanelControl c : angleParts) EXPECT_TRUE(p.isVisible(c)) << arc;
    }
    // Any other caption changes nothing.
    ShowCircleOptions(QStringLiteral("Lamp"));
    EXPECT_EQ(p.width(PanelControl::picRadius), 4215);
}

}  // namespace
