// The placement of the armed tool: the tail of the canvas mouse down. The
// dispatch caption decides, through the device-kind table, which routine
// draws and records at the snapped point; the tool stays armed, so every
// further click places again.
#include "app/error_report.h"
#include "symbols/test_symbol.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "model/tool_option_panels.h"
#include "platform/numbers.h"
#include "render/cursor_preview.h"
#include "render/line_tools.h"
#include "render/primitives.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

#include <QLineEdit>

namespace mainwindow {
namespace {

// The status text shown after each click of the line tools. It is built once, on first use, and
// every later call returns the same string by reference.
const QString& lineStatus()
{
    static const QString text = QStringLiteral(
        "Continuing with Line Control. Click again for next point. Double-Click for end point. Press ESC when "
        "finished with this device.");
    return text;
}

// Draws a device from the kind table at the snapped point, and draws nothing when the target has
// no kind. A target with fixedRotation keeps its own rotation. Otherwise the rotation is read from
// SymbolOrientation at the selected button, and is 0 when SelectedButton is negative or past the
// list's end. For example, SelectedButton 7 with 5 orientations gives 0.
void placeDevice(FrmVT& form, ToolState& t, const symbols::PlacementTarget& target)
{
    model::EditState& edit = model::editState();
    if (!target.kind) return;
    symbols::DeviceSymbolRoutine routine = symbols::routineForKey(QLatin1String(target.kind->key));
    if (!routine) return;  // a kind key the table does not know places nothing
    std::int16_t rotation = target.rotation;
    if (!target.fixedRotation) {
        rotation = 0;
        if (edit.SelectedButton >= 0 && edit.SelectedButton < static_cast<int>(edit.SymbolOrientation.size()))
            rotation = edit.SymbolOrientation[static_cast<std::size_t>(edit.SelectedButton)];
    }
    routine(*form.picVT, edit.SnapX, edit.SnapY, edit.DrawingColor, t.SymbolText, edit.SymbolScaleX, edit.SymbolScaleY, rotation,
            edit.SymbolFlag);
}

// Clears the pending-new-text flag, then adds a label holding the text tool's text. The label goes
// at the snapped point when the pointer is on one, else at the raw click point. With AutoIncrement
// on, the edit box steps to its next caption. The whole box text is then selected, so typing
// replaces it. Each step has its own IgnoreErrors, so a failure in one still lets the later steps
// run.
void placeText(FrmVT& form, ToolState& t, float X, float Y)
{
    model::EditState& edit = model::editState();
    using app::IgnoreErrors;
    edit.NewTextPending = False;
    IgnoreErrors([&] {
        float x = t.PointerOnSnapPoint != 0 ? edit.SnapX : X;
        float y = t.PointerOnSnapPoint != 0 ? edit.SnapY : Y;
        std::int32_t colour = edit.DrawingColor;
        model::AddTextLabel(edit.TextToolText, x, y, colour, model::False);
    });
    IgnoreErrors([&] {
        if (t.AutoIncrement == 0) return;
        // The box now holds the text tool's next caption, which is no
        // label's: the placed label is not edited by it.
        model::DropLabelEdit();
        form.txtEdit->setText(NextLabelText(form.txtEdit->text()));
    });
    IgnoreErrors([&] { form.txtEdit->setSelection(0, static_cast<int>(form.txtEdit->text().size())); });
    setStatusLine(form, QStringLiteral("Continuing with Text Selection - Press ESC to reset."));
}

}  // namespace

// Gives the caption that follows the given one.
QString NextLabelText(const QString& text)
{
    // A number steps on by one, rounded to a whole number first.
    bool numeric = false;
    double value = 0.0;
    // When parsing throws, numeric stays false and the text goes on to the letter test.
    app::IgnoreErrors([&] {
        value = platform::TextToDouble(text);
        numeric = true;
    });
    if (numeric) {
        QString next = text;
        // The value is rounded through CInt to a 16-bit whole number and one is added, so "3"
        // gives "4" and "7.6" gives "8". If this step fails, the text comes back unchanged.
        app::IgnoreErrors([&] {
            const std::int16_t n = platform::CInt(value);
            next = QString::number(platform::toInt16(static_cast<long long>(n) + 1));
        });
        return next;
    }
    // Only a single letter A to Y or a to y steps, so "C" becomes "D". "Z", "z", longer text and
    // any other character come back as they are.
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Y')) || (c >= QLatin1Char('a') && c <= QLatin1Char('y')))
            return QString(QChar(c.unicode() + 1));
    }
    return text;
}

// The DispatchCaption picks a PlacementTarget, and the switch runs that target's routine. The
// whole switch runs under one IgnoreErrors, so a failure in any case quietly ends this click's
// placement.
void PlaceCurrentTool(FrmVT& form, float X, float Y)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    using symbols::Placement;
    app::IgnoreErrors([&] {
        platform::CanvasSurface& canvas = *form.picVT;
        const symbols::PlacementTarget target = symbols::PlacementFor(t.DispatchCaption);
        switch (target.placement) {
        case Placement::TestSymbol: {
            // The test symbol is drawn at the snapped point with scale 1 by 1, rotation 0, flag 0
            // and no text.
            float X0 = edit.SnapX, Y0 = edit.SnapY, one = 1.0f, alsoOne = 1.0f;
            QString text;
            std::int16_t rotation = 0, flag = 0;
            symbols::InsertTestSymbol(canvas, X0, Y0, edit.DrawingColor, text, one, alsoOne, rotation, flag);
            break;
        }
        case Placement::DeviceRoutine: placeDevice(form, t, target); break;
        case Placement::Circle:
        case Placement::SolidCircle: {
            QString text;
            float aspect = 0.0f;
            if (target.placement == Placement::Circle)
                render::InsertCircle(canvas, edit.SnapX, edit.SnapY, edit.CircleRadius, edit.DrawingColor, text, aspect);
            else
                render::InsertSolidCircle(canvas, edit.SnapX, edit.SnapY, edit.CircleRadius, edit.DrawingColor, text, aspect);
            break;
        }
        case Placement::Arc: {
            QString text;
            float aspect = 0.0f;
            std::int16_t mode = 0;
            render::InsertArc(canvas, edit.SnapX, edit.SnapY, t.ArcRadius, mode, edit.DrawingColor, text, edit.ToolArcStart,
                              edit.ToolArcEnd, aspect);
            break;
        }
        case Placement::TextLabel: placeText(form, t, X, Y); break;
        case Placement::NewLine:
        case Placement::NewDashedLine: {
            // DashedLine is set before drawing. Only a solid line with HeavyLines on gets the
            // "DrawWidth=2" style; a dashed line gets an empty style.
            const bool dashed = target.placement == Placement::NewDashedLine;
            edit.DashedLine = dashed ? 1 : 0;
            QString style = !dashed && t.HeavyLines != 0 ? QStringLiteral("DrawWidth=2") : QString();
            app::IgnoreErrors([&] { render::DrawNewLine(canvas, edit.DrawingColor, style); });
            setStatusLine(form, lineStatus());
            break;
        }
        case Placement::NewSquare:
        case Placement::NewDashedSquare: {
            // The dashed square passes style "3" and the solid square an empty style.
            QString style = target.placement == Placement::NewDashedSquare ? QStringLiteral("3") : QString();
            app::IgnoreErrors([&] { render::DrawNewSquare(canvas, edit.DrawingColor, style); });
            // SquareStarted alternates with each click. The first click of a pair sets it and asks
            // for the end point. The second clears it, so the next click starts a new square.
            if (edit.SquareStarted != 0) {
                edit.SquareStarted = False;
                setStatusLine(form, QStringLiteral("End point for Square found. Move mouse and click to begin a new "
                                                   "start point. Press ESC when finished with this device."));
            } else {
                edit.SquareStarted = True;
                setStatusLine(form, QStringLiteral("Continuing with Square. Move mouse and click end point. Press ESC "
                                                   "when finished with this device."));
            }
            break;
        }
        case Placement::Nothing: break;
        case Placement::UserSymbol: {
            float X0 = edit.SnapX, Y0 = edit.SnapY;
            // The index counts from the first button after the built-in ones. For example,
            // LastBuiltInButton 40 and SelectedButton 43 give index 2.
            std::int16_t index = static_cast<std::int16_t>(edit.SelectedButton - edit.LastBuiltInButton - 1);
            std::int32_t colour = 0;
            render::DrawUserSymbol(canvas, X0, Y0, index, colour);
            break;
        }
        }
    });
}

}  // namespace mainwindow
