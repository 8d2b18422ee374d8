// The tool bar's option controls: symbol scale, snap, line weight, the zoom
// tools, and the radius and arc-angle panel of the circle and arc tools.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/selection_ops.h"
#include "model/undo_ring.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "render/redraw.h"
#include "render/zoom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace mainwindow {
namespace {

// Degrees per radian: the arc-angle boxes take degrees and the edit state holds radians, so 90
// typed becomes 90 / 57.29577951 ≈ 1.5708.
constexpr double DegreesPerRadian = 57.29577951;

// True when the platform parser accepts the text as a double; any exception it throws counts as
// not numeric.
bool isNumeric(const QString& text)
{
    try {
        (void)platform::TextToDouble(text);
        return true;
    } catch (...) {
        return false;
    }
}

// Refreshes the Snap caption from the shared snap value and gives focus back to the canvas; a
// failure to focus is ignored.
void snapChanged(FrmVT& form)
{
    form.cmdSnap->setText(SnapCaption(model::editState().SnapValue));
    app::IgnoreErrors([&] { form.picVT->setFocus(); });
}

// A null colour clears the style sheet, which returns the button to its default look.
void setButtonColour(QPushButton* b, const char* colour)
{
    b->setStyleSheet(colour ? QStringLiteral("background-color: %1;").arg(QLatin1String(colour)) : QString());
}

// Shows only the chosen zoom button in cyan and sets the two page flags as opposites, so at most
// one zoom direction is armed.
void armZoom(FrmVT& form, bool in)
{
    model::PageView& page = model::pageView();
    showZoomButtons(form, in, !in);
    page.ZoomInClick = in ? True : False;
    page.ZoomOutClick = in ? False : True;
}

}  // namespace

// Each flag paints its zoom button cyan or clears it; both may be false, which shows neither as
// armed.
void showZoomButtons(FrmVT& form, bool inArmed, bool outArmed)
{
    setButtonColour((*form.cmdZoomIn)(0), inArmed ? "#00FFFF" : nullptr);
    setButtonColour((*form.cmdZoomOut)(0), outArmed ? "#00FFFF" : nullptr);
}

// For a snap of 0.25 the caption is "Snap = " followed by CoordText(0.25).
QString SnapCaption(float snap) { return QStringLiteral("Snap = ") + CoordText(snap); }

// Lets through backspace (8), comma (44), period (46) and the digits 48 to 57; any other key code
// becomes 0.
int NumberKeyFilter(int KeyAscii)
{
    if (KeyAscii == 8 || KeyAscii == 44 || KeyAscii == 46 || (KeyAscii >= 48 && KeyAscii <= 57)) return KeyAscii;
    return 0;
}

// ---------------------------------------------------------------- scale

void cmbScale_Click(FrmVT& form)
{
    model::EditState& t = model::editState();
    // If the parse fails, X keeps its old value, and Y is still copied from it, so the two scales
    // stay equal.
    app::IgnoreErrors([&] { t.SymbolScaleX = platform::TextToSingle(form.cmbScale->currentText()); });
    t.SymbolScaleY = t.SymbolScaleX;
    app::IgnoreErrors([&] { form.picVT->setFocus(); });
}

void cmdScaleOK_Click(FrmVT& form)
{
    model::EditState& t = model::editState();
    // Both scales come from one parse; if it fails, neither is changed.
    app::IgnoreErrors([&] {
        const float scale = platform::TextToSingle(form.cmbScale->currentText());
        t.SymbolScaleX = scale;
        t.SymbolScaleY = scale;
    });
}

// ---------------------------------------------------------------- snap

void cmdSnap_Click(FrmVT& form)
{
    model::EditState& t = model::editState();
    // The box starts with the current snap value as its text.
    const QString answer = platform::InputBox(QStringLiteral("Enter Snap Below"), QStringLiteral("Adjusting Snap"),
                                              platform::SingleToText(t.SnapValue));
    // An empty answer skips the numeric check and goes on to the parse, whose failure is ignored
    // and leaves the snap as it was.
    if (!answer.isEmpty() && !isNumeric(answer)) {
        platform::MsgBox(QStringLiteral("Expected a numeric value."), platform::vbOKOnly);
        return;
    }
    app::IgnoreErrors([&] { t.SnapValue = platform::TextToSingle(answer); });
    // A zero snap falls back to 0.25.
    if (t.SnapValue == 0.0f) t.SnapValue = 0.25f;
    // A step finer than the finest snap would make every mouse move crawl.
    if (t.SnapValue > 0.0f && t.SnapValue < MinSnapValue) t.SnapValue = MinSnapValue;
    snapChanged(form);
}

void cmdSnap_MouseDown(FrmVT& form, int Button)
{
    // Only the right button (2) resets the snap, to 0.25; other buttons do nothing here.
    if (Button != 2) return;
    model::editState().SnapValue = 0.25f;
    snapChanged(form);
}

void cmdSnapHigher_Click(FrmVT& form) { DoubleSnap(form); }

void cmdSnapLower_Click(FrmVT& form) { HalveSnap(form); }

void HalveSnap(FrmVT& form)
{
    float& snap = model::editState().SnapValue;
    // A halving that would fall below MinSnapValue is skipped; the caption is refreshed either
    // way.
    if (snap / 2.0f >= MinSnapValue) snap /= 2.0f;
    snapChanged(form);
}

void DoubleSnap(FrmVT& form)
{
    float& snap = model::editState().SnapValue;
    // A doubling that would overflow to infinity is skipped, so the snap stays finite.
    if (std::isfinite(snap * 2.0f)) snap *= 2.0f;
    snapChanged(form);
}

// ---------------------------------------------------------------- line weight

void cmdDrawWidth_Click(FrmVT& form, int Index)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    // Index 0 selects heavy lines; any other index selects light ones.
    t.HeavyLines = Index == 0 ? True : False;
    app::IgnoreErrors([&] {
        // The chosen button turns cyan and the other is cleared; an index other than 0 maps to
        // button 1.
        setButtonColour((*form.cmdDrawWidth)(Index == 0 ? 0 : 1), "#00FFFF");
        setButtonColour((*form.cmdDrawWidth)(Index == 0 ? 1 : 0), nullptr);
    });
    // With no devices, only the buttons change: nothing is redrawn and no undo step is made.
    if (d.DeviceCount == 0) return;
    bool changed = false;
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            // Unselected devices keep their weight.
            if (model::at(d.DeviceSelected, i) == 0) return;
            const bool line = model::at(d.DeviceKind, i) == QLatin1String("InsertSavedLine");
            // Saved lines follow the heavy flag alone; other devices are heavy only when
            // ThickSymbols is also set.
            const bool heavy = line ? t.HeavyLines != 0 : t.HeavyLines != 0 && edit.ThickSymbols != 0;
            model::at(d.DeviceText, i) = heavy ? QStringLiteral("DrawWidth=2") : QString();
            changed = true;
        });
    }
    // The new weights are part of the drawing: closing asks to save them.
    if (changed) d.DrawingChanged = model::True;
    app::IgnoreErrors([] { render::RedrawCircuit(); });
    // The redraw has written the changed records: they are one undo step,
    // which the crash copy follows.
    if (changed) model::PushUndoState();
}

// ---------------------------------------------------------------- zoom

void cmdZoomIn_Click(FrmVT& form)
{
    // A palette tool that is armed is dropped by a reset of the drawing before zoom is armed.
    if (model::editState().SelectedButton != -1) model::ResetDrawing();
    armZoom(form, true);
}

void cmdZoomOut_Click(FrmVT& form)
{
    if (model::editState().SelectedButton != -1) model::ResetDrawing();
    armZoom(form, false);
}

void mnuEditZoomIn_Click(FrmVT& form)
{
    // Unlike the tool bar button, the menu item zooms at once as well as arming.
    armZoom(form, true);
    render::ZoomIn();
}

void mnuEditZoomOut_Click(FrmVT& form)
{
    armZoom(form, false);
    render::ZoomOut();
}

// ---------------------------------------------------------------- radius and angles

void txtRadius_Change(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    const QString text = form.txtRadius->text();
    // A lone "." is a number still being typed, and with no armed button there is no radius to
    // update.
    if (text == QLatin1String(".") || edit.SelectedButton == -1) return;
    QString tag;
    // If the button's tag cannot be read, nothing is changed.
    if (!app::IgnoreErrors([&] { tag = buttonTag(form, edit.SelectedButton); })) return;
    float* remembered = nullptr;
    float* radius = nullptr;
    // A connection point sets the circle radius but remembers nothing; small and large circles
    // each remember their own radius, and arcs set ArcRadius.
    if (tag == QLatin1String("Connection Point")) {
        radius = &edit.CircleRadius;
    } else if (tag == QLatin1String("Small Circle")) {
        remembered = &t.SavedSmallCircleRadius;
        radius = &edit.CircleRadius;
    } else if (tag == QLatin1String("Large Circle")) {
        remembered = &t.SavedLargeCircleRadius;
        radius = &edit.CircleRadius;
    } else if (tag == QLatin1String("Arc Left") || tag == QLatin1String("Arc Right") ||
               tag == QLatin1String("Arc Up") || tag == QLatin1String("Arc Down")) {
        remembered = &t.SavedArcRadius;
        radius = &t.ArcRadius;
    } else {
        // Other tools ignore the radius box.
        return;
    }
    // Both values come from one parse; invalid text is reported and neither value changes.
    try {
        const float value = platform::TextToSingle(text);
        if (remembered) *remembered = value;
        *radius = value;
    } catch (const platform::RuntimeError& e) {
        app::ReportError(QStringLiteral("Radius information invalid."), e);
    }
}

void txtCircleStart_Change(FrmVT& form)
{
    const QString text = form.txtCircleStart->text();
    // Text that is not numeric keeps the previous start angle.
    if (isNumeric(text))
        model::editState().ToolArcStart = static_cast<float>(platform::TextToDouble(text) / DegreesPerRadian);
}

void txtCircleEnd_Change(FrmVT& form)
{
    const QString text = form.txtCircleEnd->text();
    if (isNumeric(text)) model::editState().ToolArcEnd = static_cast<float>(platform::TextToDouble(text) / DegreesPerRadian);
}

void cmdCircle_Click(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    app::IgnoreErrors([&] {
        const QString text = form.txtRadius->text();
        // Numeric text gives circles and arcs the same radius; anything else restores 0.0375 for
        // circles and 0.125 for arcs.
        if (isNumeric(text)) {
            edit.CircleRadius = platform::TextToSingle(text);
            t.ArcRadius = edit.CircleRadius;
        } else {
            edit.CircleRadius = 0.0375f;
            t.ArcRadius = 0.125f;
        }
    });
    bool changed = false;
    // Selected circles take the circle radius, and semicircles and arcs take the arc radius and
    // the tool's angles; the radius box ends up showing the value last applied.
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            if (model::at(d.DeviceSelected, i) == 0) return;
            const QString kind = model::at(d.DeviceKind, i);
            if (kind == QLatin1String("InsertCircle") || kind == QLatin1String("InsertSolidCircle")) {
                model::at(d.DeviceRadius, i) = edit.CircleRadius;
                changed = true;
                form.txtRadius->setText(platform::SingleToText(edit.CircleRadius));
            } else if (kind == QLatin1String("InsertSemiCircle") || kind == QLatin1String("InsertArc")) {
                form.txtRadius->setText(platform::SingleToText(t.ArcRadius));
                model::at(d.DeviceRadius, i) = t.ArcRadius;
                model::at(d.DeviceStartAngle, i) = edit.ToolArcStart;
                model::at(d.DeviceEndAngle, i) = edit.ToolArcEnd;
                changed = true;
            }
        });
    }
    // The new radii are part of the drawing: closing asks to save them.
    if (changed) d.DrawingChanged = model::True;
    app::IgnoreErrors([] { render::RedrawCircuit(); });
    // The redraw has written the changed records: they are one undo step,
    // which the crash copy follows.
    if (changed) model::PushUndoState();
    app::IgnoreErrors([&] { form.picVT->setFocus(); });
}

}  // namespace mainwindow
