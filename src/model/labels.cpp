/*
 * Adds text labels to the open drawing, each shown by a label control over the canvas and held as
 * an entry of the drawing's label lists. AddTextLabel fits the canvas font to the zoom with
 * fitFontToZoom, centres and shows the control, appends the entry, raises LabelCount, saves the
 * labels, pushes an undo snapshot and hands the label to the edit box. AddLabel places a control
 * at a given corner in a given font, with no fitting, snapshot or edit. Both give the new label
 * number LabelCount, so lists and controls grow at the end.
 */
#include "model/labels.h"

#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/record_lines.h"
#include "model/section_texts.h"
#include "model/undo_ring.h"
#include "model/tool_option_panels.h"

#include <algorithm>
#include <limits>

namespace model {
namespace {

// Bounds that keep a stored or stepped font size one the canvas can take; the fitting never leaves
// them.
constexpr float SmallestFontSize = 1.0f;
constexpr float LargestFontSize = 1638.0f;
// Caps the fitting loop, so a surface whose widths never cross still ends the search.
constexpr int MostFittingRounds = 20000;

const QString& newLabelReferenceText()
{
    static const QString text = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890");
    return text;
}

// The fitting step in points, by zoom: at zoom 2.5 the step is 0.25, and below 100 % it is 0.1.
float newLabelStep(float zoom)
{
    if (zoom >= 4.0f) return 0.5f;
    if (zoom >= 3.0f) return 0.375f;
    if (zoom >= 2.0f) return 0.25f;
    if (zoom >= 1.0f) return 0.2f;
    return 0.1f;
}

void refuseBeyondLabelLimit(const Drawing& d)
{
    // LabelCount is 16-bit and becomes n + 1 later, so a full list raises Overflow before anything
    // is touched.
    if (d.LabelCount >= std::numeric_limits<std::int16_t>::max()) platform::raiseError(platform::err::Overflow);
}

// Entry n of the label lists, new and empty.
void appendLabelEntry(Drawing& d, int n, const QString& caption, float x, float y, std::int32_t colour,
                      const QString& font, float size, Flag bold, Flag italic)
{
    // Cutting the lists to n before growing them to n + 1 leaves nothing earlier standing in entry
    // n.
    d.resizeLabelLists(static_cast<std::size_t>(n));
    d.resizeLabelLists(static_cast<std::size_t>(n) + 1);
    d.LabelCaption[n] = caption;
    d.LabelFont[n] = font;
    d.LabelFontSize[n] = size;
    d.LabelBold[n] = bold;
    d.LabelItalic[n] = italic;
    d.LabelX[n] = x;
    d.LabelY[n] = y;
    // With label colouring off the entry is stored with colour 0, whatever colour the control
    // shows.
    d.LabelColor[n] = model::editState().ColorLabels != 0 ? colour : 0;
    // Set last, because the record line is built from the fields just filled in.
    d.LabelRecord[n] = labelRecordLine(d, n);
}

void loadControl(Window& c, int n)
{
    // Control 0 always exists, so only higher numbers are ever loaded.
    if (n != 0 && !c.isLabelLoaded(n)) c.loadLabel(n);
}

}  // namespace

float fitFontToZoom(Window& controls, LabelFontSpec canvasFont, float nominalSize, float step,
                    const QString& referenceText)
{
    // A size no font can take (0 or negative from an old file) starts at the
    // nearest bound instead of being refused by the canvas.
    float s = std::clamp(canvasFont.size, SmallestFontSize, LargestFontSize);
    canvasFont.size = s;
    controls.setCanvasFont(canvasFont);
    LabelFontSpec reference = canvasFont;
    reference.size = std::clamp(nominalSize, SmallestFontSize, LargestFontSize);
    const float r = controls.sampleTextWidth(reference, referenceText);
    float c = controls.canvasTextWidth(referenceText);
    // Shrinks when the canvas text is wider than the page text and grows otherwise; the loop runs
    // only while still on the starting side.
    const float direction = c > r ? -1.0f : 1.0f;
    const auto beyond = [&] { return direction < 0 ? c > r : c < r; };
    for (int round = 0; beyond() && round < MostFittingRounds; ++round) {
        // Measured before the step, so the crossing is seen one step late: shrinking by 0.25, a
        // text that first fits at 20 returns 19.75.
        c = controls.canvasTextWidth(referenceText);
        const float next = std::clamp(s + direction * step, SmallestFontSize, LargestFontSize);
        // At a bound the clamp gives the same size back, which ends the search.
        if (next == s) break;
        s = next;
        canvasFont.size = s;
        controls.setCanvasFont(canvasFont);
    }
    return s;
}

void AddTextLabel(QString& Text, float& X, float& Y, std::int32_t& Color, Flag Attached)
{
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    Drawing& d = drawing();
    Window& controls = window();

    // 1.
    if (Attached != 0 && t.AttachLabels == 0) return;
    // An attached label that is to be skipped has already returned, so only a label that will be
    // added can raise Overflow.
    refuseBeyondLabelLimit(d);
    // The new label takes the next free number, which is also its control's index.
    const int n = d.LabelCount;
    // 2., 3.
    d.NewPending = False;
    window().setPanelVisible(PanelControl::picText, true);
    ShowToolOptions(QStringLiteral("InsertText"));
    // 4. A blank after the name, for the number typed next.
    if (!Text.isEmpty() && Attached != 0 && t.AddSpaceToLabels != 0) Text += QLatin1Char(' ');
    // 5., 6.
    if (t.ColorLabels != 0) Color = t.DrawingColor;
    // An empty text gets a placeholder, which the text tool also keeps as its text.
    if (Text.isEmpty()) {
        Text = QStringLiteral("Type New Text");
        t.TextToolText = Text;
    }
    // 7. The control's size on the zoomed canvas.
    const LabelFontSpec font{t.DefaultFontName, t.DefaultFontSize * view.ZoomFactor, t.DefaultFontBold != 0,
                             t.DefaultFontItalic != 0};
    // The start size is the default scaled by the zoom: 10 points at zoom 2 starts at 20 and is
    // fitted against 10 points on the page.
    const float s = fitFontToZoom(controls, font, t.DefaultFontSize, newLabelStep(view.ZoomFactor),
                                  newLabelReferenceText());
    // 8.
    const float halfWidth = controls.canvasTextWidth(Text) / 2.0f;
    const float halfHeight = controls.canvasTextHeight(Text) / 2.0f;
    // 9., 10. The point becomes the centre of the text.
    loadControl(controls, n);
    controls.setLabelCaption(n, Text);
    // Worked: a point X of 4.0 with a text 1.0 wide gives a corner X of 3.5, and the caller gets
    // that corner back.
    X -= halfWidth;
    Y -= halfHeight;
    // 11.
    controls.setLabelForeColor(n, Color);
    controls.setLabelFont(n, t.DefaultFontName, s, font.bold, font.italic);
    controls.moveLabel(n, X, Y);
    controls.setLabelVisible(n, true);
    // 12.
    d.EditedLabel = static_cast<std::int16_t>(n);
    d.DrawingChanged = True;
    controls.enableUndoMenu();
    // 13. The list keeps the size at 100 % zoom.
    appendLabelEntry(d, n, Text, X, Y, Color, t.DefaultFontName, t.DefaultFontSize, t.DefaultFontBold,
                     t.DefaultFontItalic);
    // 14., 15.
    d.LabelFollows = True;
    if (Attached == 0) d.DeviceJustAdded = False;
    // Counted only once the entry exists, so SaveLabels and the undo snapshot below both include
    // the new label.
    d.LabelCount = static_cast<std::int16_t>(n + 1);
    // 16., 17.
    SaveLabels();
    PushUndoState(d);
    // 18., 19. The box edits the new label. After a device name the caret
    // waits at the end for its number; a free text is selected whole, to be
    // typed over.
    const int length = static_cast<int>(d.LabelCaption[n].size());
    BeginLabelEdit(n);
    // After a device name the caret sits after the last character: for a caption of three
    // characters the selection starts at 3 with length 0, while a free text gets start 0, length
    // 3.
    if (Attached != 0) controls.setEditText(Text, length, 0);
    else controls.setEditText(Text, 0, length);
    controls.focusEditTextIfPanelVisible();
}

void AddLabel(const QString& Text, float Left, float Top, std::int32_t Color, const QString& FontName,
              float FontSize, Flag Bold, Flag Italic)
{
    Drawing& d = drawing();
    Window& controls = window();
    // Same 16-bit limit as AddTextLabel; FontSize goes to the control as given, unscaled by the
    // zoom.
    refuseBeyondLabelLimit(d);
    const int n = d.LabelCount;
    // 1., 2.
    d.NewPending = False;
    loadControl(controls, n);
    controls.setLabelCaption(n, Text);
    controls.setLabelForeColor(n, Color);
    controls.setLabelFont(n, FontName, FontSize, Bold != 0, Italic != 0);
    controls.moveLabel(n, Left, Top);
    controls.setLabelVisible(n, true);
    // 3.
    d.EditedLabel = static_cast<std::int16_t>(n);
    d.DrawingChanged = True;
    controls.enableUndoMenu();
    // 4., 5., 6.
    appendLabelEntry(d, n, Text, Left, Top, Color, FontName, FontSize, Bold, Italic);
    // Counted after the entry is filled, then saved; no undo snapshot is taken here.
    d.LabelCount = static_cast<std::int16_t>(n + 1);
    SaveLabels();
}

}  // namespace model
