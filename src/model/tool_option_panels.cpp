/*
 * Shows and shapes the tool bar's radius and text panels and ends the text box's edit of a label.
 * ShowToolOptions and HideToolOptions pick the panel and move the coordinate display after it.
 * BeginLabelEdit, DropLabelEdit and EndLabelEdit drive editState().TextBoxEdit, and the label's
 * control is restored from the drawing whenever an edit ends.
 */
#include "model/tool_option_panels.h"

#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/window.h"

namespace model {
namespace {

constexpr int FullRadiusPanelWidth = 4215;
constexpr int CircleRadiusPanelWidth = 1875;
constexpr int OkButtonLeft = 3660;
constexpr int RStartLabelLeft = 1320;
// The display sits 60 twips past the panel's right edge: a panel at left 100 with width 1875 puts
// it at 2035.
constexpr int CoordsGap = 30 + 30;

void putCoordsRightOf(Window& p, PanelControl panel)
{
    p.setPanelLeft(PanelControl::lblCoords, p.panelLeft(panel) + p.panelWidth(panel) + CoordsGap);
}

}  // namespace

void ShowToolOptions(const QString& kindKey)
{
    Window& p = window();
    const bool text = kindKey == QLatin1String("InsertText");
    p.setPanelVisible(PanelControl::picText, text);
    p.setPanelVisible(PanelControl::picRadius, !text);
    putCoordsRightOf(p, text ? PanelControl::picText : PanelControl::picRadius);
}

void HideToolOptions()
{
    Window& p = window();
    p.setPanelVisible(PanelControl::picRadius, false);
    p.setPanelVisible(PanelControl::picText, false);
    putCoordsRightOf(p, PanelControl::picText);
}

void BeginLabelEdit(int i)
{
    DropLabelEdit();
    editState().TextBoxEdit.begin(i);
}

void DropLabelEdit()
{
    LabelEdit& edit = editState().TextBoxEdit;
    if (!edit.active()) return;
    const int found = edit.target();
    // The label found now is preferred; when none is found, the label the edit began on is
    // restored.
    const int i = found >= 0 ? found : edit.begunOn();
    // Forgotten first, so that nothing the box does from here edits it live.
    edit.end();
    const Drawing& d = drawing();
    // A label removed or unloaded since the edit began is left alone.
    if (i >= d.LabelCount) return;
    Window& p = window();
    if (!p.isLabelLoaded(i)) return;
    const EditState& t = editState();
    p.setLabelCaption(i, at(d.LabelCaption, i));
    p.moveLabel(i, at(d.LabelX, i), at(d.LabelY, i));
    // A selected label shows in the selection colour, as elsewhere.
    p.setLabelForeColor(i, at(d.LabelSelected, i) != 0 ? t.SelectionColor : at(d.LabelColor, i));
}

void EndLabelEdit()
{
    if (!editState().TextBoxEdit.active()) return;
    DropLabelEdit();
    CloseTextBox();
}

void CloseTextBox()
{
    Window& p = window();
    // Only the box's own panel closes: the radius panel of an armed circle
    // or arc tool stays, and so does the focus in its boxes.
    const bool shown = p.isPanelVisible(PanelControl::picText);
    if (shown) HideToolOptions();
    p.setEditText(QString(), 0, 0);
    // A hidden box may keep the focus: keys would still reach it.
    if (shown) p.focusCanvas();
}

void EndLabelEditUnlessAloneSelected()
{
    const int e = editState().TextBoxEdit.target();
    const Drawing& d = drawing();
    int selected = 0;
    for (int i = 0; i < d.LabelCount; ++i)
        if (at(d.LabelSelected, i) != 0) selected += i == e ? 1 : 2;
    if (e < 0 || selected != 1) EndLabelEdit();
}

void ShowCircleOptions(const QString& caption)
{
    Window& p = window();
    const bool circle = caption == QLatin1String("Small Circle") || caption == QLatin1String("Large Circle") ||
                        caption == QLatin1String("Connection Point");
    const bool arc = caption == QLatin1String("Arc Left") || caption == QLatin1String("Arc Right") ||
                     caption == QLatin1String("Arc Up") || caption == QLatin1String("Arc Down");
    if (!circle && !arc) return;
    for (PanelControl c : {PanelControl::lblCircleStart, PanelControl::lblCircleEnd, PanelControl::txtCircleStart,
                           PanelControl::txtCircleEnd})
        p.setPanelVisible(c, arc);
    // Arcs move OK past the angle boxes and widen the panel; circles pull OK left to the start
    // label's place and narrow it.
    p.setPanelLeft(PanelControl::cmdCircle, arc ? OkButtonLeft : RStartLabelLeft);
    p.setPanelWidth(PanelControl::picRadius, arc ? FullRadiusPanelWidth : CircleRadiusPanelWidth);
}

}  // namespace model
