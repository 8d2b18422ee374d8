// The text box txtEdit of the text tool and of label editing. With a new
// text pending it holds the text the canvas previews under the pointer and
// Enter places it there; otherwise typing edits the current label live and
// Enter stores the edit.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/labels.h"
#include "model/section_texts.h"
#include "model/selection_ops.h"
#include "model/tool_option_panels.h"
#include "model/undo_ring.h"
#include "platform/text_codec.h"
#include "render/redraw.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace mainwindow {
namespace {

constexpr std::int32_t LightGrey = RGB(221, 221, 221);

// The label the box edits, when it still holds what it held as the edit
// began and has its control; -1 otherwise.
int editedLabel(FrmVT& form)
{
    const int e = model::editState().TextBoxEdit.target();
    if (e < 0 || !form.lbl->isLoaded(e)) return -1;
    return e;
}

void setLabelColour(QLabel* l, std::int32_t colour)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(colour));
    l->setPalette(pal);
}

// The live edit of label e: a grey copy of the stored caption stays where
// the label stood, and the control shows the new text about the same centre.
void editLabelLive(FrmVT& form, int e)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    platform::CanvasSurface& canvas = *form.picVT;
    using app::IgnoreErrors;
    IgnoreErrors([&] {
        FitCanvasFont(form, model::at(d.LabelFont, e), model::at(d.LabelFontSize, e), model::at(d.LabelBold, e) != 0,
                      model::at(d.LabelItalic, e) != 0, LightGrey);
    });
    IgnoreErrors([&] {
        canvas.setCurrentX(model::at(d.LabelX, e));
        canvas.setCurrentY(model::at(d.LabelY, e));
        canvas.Print(model::at(d.LabelCaption, e));
    });
    IgnoreErrors([&] {
        QLabel* l = (*form.lbl)(e);
        l->hide();
        const QPoint centre = l->geometry().center();
        l->setText(edit.TextToolText);
        l->adjustSize();
        QRect g = l->geometry();
        g.moveCenter(centre);
        l->move(g.topLeft());
        setLabelColour(l, edit.SelectionColor);
        t.TypingText = False;
        l->show();
    });
}

}  // namespace

void FitCanvasFont(FrmVT& form, const QString& name, float nominalSize, bool bold, bool italic, std::int32_t colour)
{
    const model::PageView& page = model::pageView();
    const model::LabelFontSpec font{name, nominalSize * page.ZoomFactor, bold, italic};
    model::fitFontToZoom(model::window(), font, nominalSize, zoomFontStep(page.ZoomFactor),
                         fontReferenceText());
    form.picVT->setForeColor(colour);
}

void CentreTextPreview(FrmVT& form)
{
    ToolState& t = tool();
    const QString& text = model::editState().TextToolText;
    platform::CanvasSurface& canvas = *form.picVT;
    // The halves as the new label takes them, so that it lands on the preview.
    t.TextPreviewX = t.TextPointX - canvas.TextWidth(text) / 2.0f;
    t.TextPreviewY = t.TextPointY - canvas.TextHeight(text) / 2.0f;
    canvas.setCurrentX(t.TextPreviewX);
    canvas.setCurrentY(t.TextPreviewY);
}

QString NotKeptStatus(const QString& characters)
{
    return QStringLiteral("The drawing file cannot keep these characters; they will be lost when saved: ") +
           characters;
}

void txtEdit_Change(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& editing = model::editState();
    using app::IgnoreErrors;
    IgnoreErrors([&] {
        editing.TextToolText = form.txtEdit->text();
        if (editing.NewTextPending != 0) {
            if (editing.MouseIsDown == 0) {
                t.LastFocusControl = form.txtEdit;
                IgnoreErrors([] { render::RedrawCircuit(); });
                platform::CanvasSurface& canvas = *form.picVT;
                canvas.setAutoRedraw(false);
                IgnoreErrors([&] {
                    FitCanvasFont(form, editing.DefaultFontName, editing.DefaultFontSize, editing.DefaultFontBold != 0,
                                  editing.DefaultFontItalic != 0, editing.DrawingColor);
                });
                // Measured anew on every key, so the text stays centred
                // where the label will go.
                IgnoreErrors([&] { CentreTextPreview(form); });
                canvas.Print(editing.TextToolText);
            }
        } else if (t.AutoIncrement == 0) {
            // Only the label the box edits; with none there is nothing to edit.
            const int e = editedLabel(form);
            if (e >= 0) editLabelLive(form, e);
        }
    });
    // A hidden box is only being emptied: the status line stays.
    if (form.picText->isHidden()) return;
    // The drawing file is 8-bit: say at once what it will not keep.
    const QString lost = platform::charactersNotKept(form.txtEdit->text());
    setStatusLine(form, lost.isEmpty()
                            ? QStringLiteral("Type desired text and press ENTER. Press Esc when finished.")
                            : NotKeptStatus(lost));
}

void txtEdit_KeyDown(FrmVT& form, int KeyCode, int Shift)
{
    if (KeyCode != 13) return;
    ToolState& t = tool();
    model::EditState& editing = model::editState();
    model::Drawing& d = model::drawing();
    using app::IgnoreErrors;
    int e = -1;
    bool refused = false;
    IgnoreErrors([&] {
        if (editing.NewTextPending != 0) {
            float x = t.TextPointX, y = t.TextPointY;
            std::int32_t colour = editing.DrawingColor;
            model::AddTextLabel(editing.TextToolText, x, y, colour, model::False);
            return;
        }
        if (!editing.TextBoxEdit.active()) return;
        e = editedLabel(form);
        if (e < 0) {
            refused = true;
            return;
        }
        // The control shows the box's text about the label's centre, even
        // where a redraw has put the stored caption back since the last key.
        if (t.AutoIncrement == 0) editLabelLive(form, e);
        const QLabel* l = (*form.lbl)(e);
        const platform::CanvasSurface& canvas = *form.picVT;
        model::at(d.LabelCaption, e) = l->text();
        model::at(d.LabelX, e) = canvas.fromDeviceX(l->x());
        model::at(d.LabelY, e) = canvas.fromDeviceY(l->y());
        model::SaveLabels();
        model::PushUndoState();
        // The edit is part of the drawing: closing asks to save it.
        d.DrawingChanged = model::True;
    });
    if (refused) {
        // Another command changed or removed the label since the box was
        // given its text: nothing is written over what that command did.
        IgnoreErrors([] { model::EndLabelEdit(); });
        setStatusLine(form, QStringLiteral("No label was changed: the label the text box was editing has been "
                                           "changed or deleted since. Click the label to edit it again."));
        IgnoreErrors([&] { form.picVT->setFocus(); });
        return;
    }
    IgnoreErrors([&] {
        if (d.DeviceJustAdded != 0 && e >= 0) {
            model::window().setLabelForeColor(e, model::at(d.LabelColor, e));
            model::at(d.LabelSelected, e) = model::False;
            model::PushUndoState();
            // The box still shows the label, as it now stands.
            model::BeginLabelEdit(e);
        } else {
            model::ResetDrawing();
        }
    });
    IgnoreErrors([&] { form.picVT->setFocus(); });
}

int txtEdit_KeyPress(FrmVT& form, int KeyAscii)
{
    if (KeyAscii != 13) return KeyAscii;
    tool().TypingText = False;
    app::IgnoreErrors([&] { form.picVT->setFocus(); });
    return 0;
}

void txtEdit_GotFocus(FrmVT& form)
{
    ToolState& t = tool();
    t.TypingText = True;
    t.LastFocusControl = form.txtEdit;
    setStatusLine(form, QStringLiteral(
                            "Text edit area has the focus. Type text as required and press ENTER. Press ESC to exit."));
}

void txtEdit_LostFocus(FrmVT&) { tool().TypingText = False; }

}  // namespace mainwindow
