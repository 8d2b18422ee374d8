// Edit > Copy, Move and Paste, and the points of a copy or move given on the
// canvas: the first point fills the copy buffer (a copy) or only marks where
// the move starts; each further point pastes the buffer again (a copy) or
// moves the selection once and ends the move.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/copy_buffer.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "platform/prompts.h"

#include <QAction>

namespace mainwindow {
namespace {

void enableCopyAndMove(FrmVT& form, bool on)
{
    form.mnu(QStringLiteral("mnuEditCopy"))->setEnabled(on);
    form.mnu(QStringLiteral("mnuEditMove"))->setEnabled(on);
}

}  // namespace

void mnuEditCopy_Click(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    const std::int16_t selected = model::drawing().SelectedCount;
    // 1.
    if (selected == 0) {
        platform::MsgBox(QStringLiteral("Nothing has been selected to copy."), platform::vbOKOnly);
        return;
    }
    // 2. The instructions, once a run.
    if (t.CopyHintShown == 0) {
        platform::MsgBox(QStringLiteral("Please select a copy start point. Items will remain in memory\r\n"
                                        "until the the drawing is reset (by pressing Reset or the Escape key).\r\n"
                                        "This message is non-recurrent. Please read the message guide at the\r\n"
                                        "bottom of the screen for future instructions."),
                         platform::vbOKOnly);
        t.CopyHintShown = True;
    }
    // 3., 4.
    edit.DrawingButtonImages = False;
    edit.CopyMoveActive = True;
    edit.CopyMoveState = 1;
    // 5.
    enableCopyAndMove(form, false);
    form.mnu(QStringLiteral("mnuEditSelectAll"))->setEnabled(false);
    // 6.
    setStatusLine(form, QString::number(selected) + QStringLiteral(" devices have been copied. Select copy start point."));
    model::window().setResetHighlighted(true);
}

void mnuEditMove_Click(FrmVT& form)
{
    model::EditState& edit = model::editState();
    const std::int16_t selected = model::drawing().SelectedCount;
    // 1.
    if (selected == 0) {
        platform::MsgBox(QStringLiteral("No devices have been selected."), platform::vbOKOnly);
        return;
    }
    // 2.
    enableCopyAndMove(form, false);
    edit.CopyMoveActive = True;
    edit.CopyMoveState = 1;
    setStatusLine(form, QString::number(selected) +
                            QStringLiteral(" devices have been selected for moving. Select first move point (FROM)."));
    model::window().setResetHighlighted(true);
    edit.MoveNotCopy = True;
}

void mnuEditPaste_Click(FrmVT&)
{
    ToolState& t = tool();
    const model::EditState& edit = model::editState();
    const model::CopyBuffer& b = model::copyBuffer();
    // Something counts as copied while a copy waits for its paste points
    // with items in the buffer: only then does a click paste.
    const bool copied = edit.CopyMoveActive != 0 && edit.CopyMoveState == 2 && edit.MoveNotCopy == 0 &&
                        (b.CopyDeviceCount > 0 || b.CopyLabelCount > 0 || b.CopyPictureCount > 0);
    if (!copied) {
        platform::MsgBox(QStringLiteral("Nothing has been copied."), platform::vbOKOnly);
        return;
    }
    if (t.PasteHintShown != 0) return;
    const int answer = platform::MsgBox(QStringLiteral("Please click on the desired paste point (X, Y coordinates)."),
                                        platform::vbOKCancel, QStringLiteral("Pasting Devices"));
    if (answer == platform::vbOK) t.PasteHintShown = True;
}

bool CopyMovePoint(FrmVT& form)
{
    model::EditState& edit = model::editState();
    using app::IgnoreErrors;
    if (edit.CopyMoveState == 1) {
        // 1.1 The first point.
        edit.CopyMoveState = 2;
        edit.MoveFromX = edit.SnapX;
        edit.MoveFromY = edit.SnapY;
        // 1.2, 1.3
        IgnoreErrors([] { model::EmptyCopyBuffer(); });
        setStatusLine(form, QStringLiteral("First point found. Select new insertion point."));
        // 1.4 A copy takes the selection into the buffer and ends the click;
        // 1.5 a move goes on to the band start.
        if (edit.MoveNotCopy == 0) {
            IgnoreErrors([] { model::FillCopyBuffer(); });
            return false;
        }
        return true;
    }
    // 2. A further point.
    edit.MoveToX = edit.SnapX;
    edit.MoveToY = edit.SnapY;
    IgnoreErrors([&] { enableCopyAndMove(form, false); });
    if (edit.MoveNotCopy != 0) {
        IgnoreErrors([] { model::MoveSelected(); });
        IgnoreErrors([] { model::ResetDrawing(); });
    } else {
        IgnoreErrors([] { model::PasteDevices(); });
    }
    return false;
}

}  // namespace mainwindow
