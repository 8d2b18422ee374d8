// The controls laid over the canvas: an inserted picture's control img(i),
// which selects the picture on a press and drags it, and a label's control
// lbl(i), which drags the selected labels, selects and edits a label on a
// click, and opens "Text Attributes" on a right press.
#include "app/error_report.h"
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/canvas_mode.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/section_texts.h"
#include "model/selection_ops.h"
#include "model/temp_drawing.h"
#include "model/tool_option_panels.h"
#include "model/undo_ring.h"
#include "model/window.h"
#include "platform/files.h"
#include "render/redraw.h"

#include <QAction>
#include <QBuffer>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace mainwindow {
namespace {

constexpr std::int32_t LightGrey = RGB(221, 221, 221);

// Twips of the pointer's movement as inches of the page at the zoom.
float twipsToInches(float twips) { return twips / (1440.0f * model::pageView().ZoomFactor); }

void lowestSelectedBecomesCurrent(model::Drawing& d)
{
    d.CurrentPicture = -1;
    for (int i = 0; i < d.PictureCount; ++i)
        if (model::at(d.Pictures, i).Selected) {
            d.CurrentPicture = static_cast<std::int16_t>(i);
            return;
        }
}

}  // namespace

// ---------------------------------------------------------------- pictures

// An open file dialog closes first, so that it is set up for pictures
// rather than going on with its earlier purpose. The design area takes no
// picture (its item is off in symbol design mode, whatever route reaches it).
void mnuInsertPicture_Click(FrmVT&)
{
    if (model::editState().DesignSymbolMode != 0) return;
    if (!DrawingSaveWaits()) dialogs::ShowFileDialogFor(5);
}

void img_MouseDown(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    using app::IgnoreErrors;
    // 1. The right button: as on the canvas.
    if (Button == 2) {
        IgnoreErrors([&] { RightClickMenu(form, QStringLiteral("mnuEditDrawing")); });
        return;
    }
    IgnoreErrors([&] {
        model::PictureItem& p = model::at(d.Pictures, Index);
        // 2.1 The control starts where the picture is.
        c.PictureDragging = True;
        c.PictureDragStartX = X;
        c.PictureDragStartY = Y;
        c.PictureLeft = p.X;
        c.PictureTop = p.Y;
        // 2.2, 2.3
        p.Selected = p.Selected != 0 ? model::False : model::True;
        if (p.Selected != 0) d.CurrentPicture = static_cast<std::int16_t>(Index);
        else lowestSelectedBecomesCurrent(d);
    });
    // 2.4
    IgnoreErrors([] { model::UpdateSelectionStatus(); });
}

void img_MouseMove(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    CanvasState& c = canvasState();
    if (canvasMode() != CanvasMode::PictureDrag) return;
    app::IgnoreErrors([&] {
        // Only the control follows the pointer; the picture is stored at the release.
        c.PictureLeft -= twipsToInches(c.PictureDragStartX - X);
        c.PictureTop -= twipsToInches(c.PictureDragStartY - Y);
        (*form.img)(Index)->move(form.picVT->toWidgetPoint(c.PictureLeft, c.PictureTop));
    });
}

void img_MouseUp(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    using app::IgnoreErrors;
    // 1.
    const bool dragged = c.PictureDragging != 0;
    c.PictureDragging = False;
    if (!dragged) return;
    // 2. The control's picture, replaced whole so that a failed write leaves
    // the old file; a failure is reported and the picture still moves.
    IgnoreErrors([&] {
        const model::PictureItem& p = model::at(d.Pictures, Index);
        const QString path = app::folders().DrawingsFolder + QStringLiteral("TempImage(") + QString::number(Index) +
                             QStringLiteral(")");
        if (!app::ReportAndStop(QStringLiteral("Save Picture Position"), [&] {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (!p.Picture.save(&buffer, "BMP")) platform::raiseError(platform::err::InvalidPropertyValue);
                platform::replaceFile(path, bytes);
            }))
            setStatusLine(form, QStringLiteral("The picture was moved, but its image file could not be written."));
    });
    // 3., 4.
    bool moved = false;
    IgnoreErrors([&] {
        model::PictureItem& p = model::at(d.Pictures, Index);
        moved = p.X != c.PictureLeft || p.Y != c.PictureTop;
        p.X = c.PictureLeft;
        p.Y = c.PictureTop;
    });
    // A picture's place is part of the drawing: closing asks to save it. A
    // click that only selects changes nothing.
    if (moved) d.DrawingChanged = model::True;
    IgnoreErrors([] { render::RedrawCircuit(); });
    if (moved) model::UpdateCrashCopy();
}

// ---------------------------------------------------------------- labels

void lbl_MouseDown(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    using app::IgnoreErrors;
    if (canvasMode() == CanvasMode::Simulation) return;
    // 1. The right button alone selects the label and opens "Text Attributes".
    if (Button == 2) {
        // Another label selected besides the one the box edits: the box's
        // edit ends, and that label shows again what the drawing holds.
        if (edit.TextBoxEdit.target() != Index) IgnoreErrors([] { model::EndLabelEdit(); });
        IgnoreErrors([&] {
            d.EditedLabel = static_cast<std::int16_t>(Index);
            model::at(d.LabelSelected, Index) = model::True;
            model::window().setLabelForeColor(Index, edit.SelectionColor);
        });
        IgnoreErrors([] { model::UpdateSelectionStatus(); });
        IgnoreErrors([&] {
            form.mnu(QStringLiteral("mnuEditText"))->setEnabled(true);
            if (QMenu* menu = form.menuOf(QStringLiteral("mnuEditText"))) menu->popup(QCursor::pos());
        });
        c.LabelPopupShown = True;
        return;
    }
    // 2.1 An armed tool is dropped; its button shows its plain picture.
    if (edit.SelectedButton != -1) {
        IgnoreErrors([] { model::window().restoreCurrentButtonPicture(); });
        edit.SelectedButton = -1;
    }
    // 2.2 A grey copy of the current label stays where it stood until the
    // next redraw, in the size its control shows at this zoom (the list
    // keeps the size at 100 %).
    IgnoreErrors([&] {
        const int e = d.EditedLabel;
        platform::CanvasSurface& canvas = *form.picVT;
        canvas.setFontName(model::at(d.LabelFont, e));
        canvas.setFontSize(static_cast<float>((*form.lbl)(e)->font().pointSizeF()));
        canvas.setFontBold(model::at(d.LabelBold, e) != 0);
        canvas.setFontItalic(model::at(d.LabelItalic, e) != 0);
        canvas.setForeColor(LightGrey);
        canvas.setCurrentX(model::at(d.LabelX, e));
        canvas.setCurrentY(model::at(d.LabelY, e));
        canvas.Print(model::at(d.LabelCaption, e));
    });
    // 2.3
    c.LabelDragActive = True;
    c.LabelGrabX = X;
    c.LabelGrabY = Y;
    c.LabelDragX = 0.0f;
    c.LabelDragY = 0.0f;
}

void lbl_MouseMove(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    // 1., 2.
    c.LabelDragged = False;
    if (canvasMode() != CanvasMode::LabelDrag || (X == c.LabelGrabX && Y == c.LabelGrabY)) return;
    // 3., 4. Every selected label's control moves; the lists wait for the
    // release.
    c.LabelDragX -= twipsToInches(c.LabelGrabX - X);
    c.LabelDragY -= twipsToInches(c.LabelGrabY - Y);
    for (int i = 0; i < d.LabelCount; ++i)
        app::IgnoreErrors([&] {
            if (!model::at(d.LabelSelected, i)) return;
            model::window().moveLabel(i, model::at(d.LabelX, i) + c.LabelDragX, model::at(d.LabelY, i) + c.LabelDragY);
        });
    // 5.
    c.LabelDragged = True;
}

void lbl_MouseUp(FrmVT& form, int Index, int Button, int Shift, float X, float Y)
{
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    if (c.LabelDragActive == 0) return;
    c.LabelDragActive = False;
    bool moved = false;
    for (int i = 0; i < d.LabelCount; ++i)
        app::IgnoreErrors([&] {
            if (!model::at(d.LabelSelected, i)) return;
            model::at(d.LabelX, i) += c.LabelDragX;
            model::at(d.LabelY, i) += c.LabelDragY;
            moved = moved || c.LabelDragX != 0.0f || c.LabelDragY != 0.0f;
        });
    c.LabelDragX = c.LabelDragY = 0.0f;
    // Labels moved end a drag even when the last move found the pointer back
    // on its grab point.
    if (c.LabelDragged == 0 && !moved) return;
    // The new places are part of the drawing: closing asks to save them.
    if (moved) d.DrawingChanged = model::True;
    app::IgnoreErrors([] { model::SaveLabels(); });
    app::IgnoreErrors([] { model::PushUndoState(); });
}

void lbl_Click(FrmVT& form, int Index)
{
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    CanvasState& c = canvasState();
    using app::IgnoreErrors;
    // 1.
    switch (canvasMode()) {
    case CanvasMode::Simulation:
    case CanvasMode::ZoomClick: return;
    default: break;
    }
    // 2. The click that ends a drag only resets.
    if (c.LabelDragged != 0) {
        c.LabelDragged = False;
        IgnoreErrors([] { model::ResetDrawing(); });
        return;
    }
    // The box shows a label's text only while it edits that label: a click
    // that leaves no single label for it to edit ends its edit and hides it.
    const auto closeBox = [&] {
        IgnoreErrors([] { model::EndLabelEdit(); });
        IgnoreErrors([&] { form.picText->hide(); });
    };
    // 3. The text panel shows only where the box is given a label (6.).
    d.EditedLabel = static_cast<std::int16_t>(Index);
    // 4.
    if (c.LabelPopupShown != 0) {
        c.LabelPopupShown = False;
        if (edit.TextBoxEdit.target() != Index) closeBox();
        return;
    }
    // 5.
    bool selected = false;
    IgnoreErrors([&] {
        model::Flag& flag = model::at(d.LabelSelected, Index);
        flag = flag != 0 ? model::False : model::True;
        selected = flag != 0;
    });
    IgnoreErrors([] { model::UpdateSelectionStatus(); });
    if (selected) {
        // 6. One label selected: its caption in the text box, ready to edit.
        IgnoreErrors([&] { form.mnu(QStringLiteral("mnuEditText"))->setVisible(true); });
        IgnoreErrors([&] { model::window().setLabelForeColor(Index, edit.SelectionColor); });
        if (model::selection().SelectedLabelCount == 1) {
            IgnoreErrors([&] {
                // The box edits this label, not a new text that was waiting.
                edit.NewTextPending = model::False;
                model::BeginLabelEdit(Index);
                model::ShowToolOptions(QStringLiteral("InsertText"));
                const QString caption = (*form.lbl)(Index)->text();
                form.txtEdit->setText(caption);
                form.txtEdit->setSelection(0, static_cast<int>(caption.size()));
                form.txtEdit->setFocus();
            });
            return;
        }
        closeBox();
        IgnoreErrors([&] {
            if (form.picVT->isVisible()) form.picVT->setFocus();
        });
        return;
    }
    // 7.
    closeBox();
    IgnoreErrors([&] { form.mnu(QStringLiteral("mnuEditText"))->setVisible(false); });
    IgnoreErrors([&] { model::window().setLabelForeColor(Index, model::at(d.LabelColor, Index)); });
    IgnoreErrors([&] { form.picVT->setFocus(); });
}

}  // namespace mainwindow
