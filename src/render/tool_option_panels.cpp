/*
 * Lays out the tool bar's option panels through whichever ToolPanelControls is installed, falling
 * back to StandInPanels, which only records visibility, lefts and widths. ShowToolOptions and
 * HideToolOptions switch picText and picRadius, then put lblCoords 60 twips past the right edge of
 * the chosen panel. ShowCircleOptions only resizes picRadius and moves cmdCircle. It leaves
 * lblCoords where it is, so the display follows a new width only on the next Show or Hide.
 */
#include "render/tool_option_panels.h"

#include <map>

namespace render {
namespace {

constexpr int FullRadiusPanelWidth = 4215;
constexpr int CircleRadiusPanelWidth = 1875;
constexpr int OkButtonLeft = 3660;
constexpr int RStartLabelLeft = 1320;
// Twips between a panel's right edge and the coordinate display.
constexpr int CoordsGap = 30 + 30;

// Remembers what is set, so that the routines work before a window exists.
class StandInPanels final : public ToolPanelControls {
public:
    // A control never set reads as hidden, with left and width 0.
    bool isVisible(PanelControl c) const override { return value(visible_, c, 0) != 0; }
    void setVisible(PanelControl c, bool v) override { visible_[c] = v ? 1 : 0; }
    int left(PanelControl c) const override { return value(left_, c, 0); }
    void setLeft(PanelControl c, int twips) override { left_[c] = twips; }
    int width(PanelControl c) const override { return value(width_, c, 0); }
    void setWidth(PanelControl c, int twips) override { width_[c] = twips; }
    // Field texts are dropped, so no change handler runs without a real window.
    void setFieldText(PanelField, const QString&) override {}

private:
    static int value(const std::map<PanelControl, int>& m, PanelControl c, int fallback)
    {
        const auto it = m.find(c);
        return it == m.end() ? fallback : it->second;
    }
    std::map<PanelControl, int> visible_, left_, width_;
};

ToolPanelControls* g_installed = nullptr;

void putCoordsRightOf(ToolPanelControls& p, PanelControl panel)
{
    // Panel left 100 and width 1875 put lblCoords at 100 + 1875 + 60 = 2035.
    p.setLeft(PanelControl::lblCoords, p.left(panel) + p.width(panel) + CoordsGap);
}

}  // namespace

ToolPanelControls& toolPanels()
{
    static StandInPanels standIn;
    return g_installed ? *g_installed : standIn;
}

void setToolPanelControls(ToolPanelControls* controls) { g_installed = controls; }

void ShowToolOptions(const QString& kindKey)
{
    ToolPanelControls& p = toolPanels();
    const bool text = kindKey == QLatin1String("InsertText");
    p.setVisible(PanelControl::picText, text);
    p.setVisible(PanelControl::picRadius, !text);
    putCoordsRightOf(p, text ? PanelControl::picText : PanelControl::picRadius);
}

void HideToolOptions()
{
    ToolPanelControls& p = toolPanels();
    p.setVisible(PanelControl::picRadius, false);
    p.setVisible(PanelControl::picText, false);
    // The display goes after picText's place, whatever its width, even though that panel is now
    // hidden.
    putCoordsRightOf(p, PanelControl::picText);
}

void ShowCircleOptions(const QString& caption)
{
    ToolPanelControls& p = toolPanels();
    const bool circle = caption == QLatin1String("Small Circle") || caption == QLatin1String("Large Circle") ||
                        caption == QLatin1String("Connection Point");
    const bool arc = caption == QLatin1String("Arc Left") || caption == QLatin1String("Arc Right") ||
                     caption == QLatin1String("Arc Up") || caption == QLatin1String("Arc Down");
    // Any other caption returns before a control is touched.
    if (!circle && !arc) return;
    for (PanelControl c : {PanelControl::lblCircleStart, PanelControl::lblCircleEnd, PanelControl::txtCircleStart,
                           PanelControl::txtCircleEnd})
        p.setVisible(c, arc);
    // Arc captions put OK at 3660 in a 4215-wide panel. Circle captions put it at 1320 and narrow
    // the panel to 1875, hiding the angle fields.
    p.setLeft(PanelControl::cmdCircle, arc ? OkButtonLeft : RStartLabelLeft);
    p.setWidth(PanelControl::picRadius, arc ? FullRadiusPanelWidth : CircleRadiusPanelWidth);
}

}  // namespace render
