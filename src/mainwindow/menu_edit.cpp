// The Edit menu's commands on the drawing as a whole and on the selection:
// Select All, Delete, Undo, Redo, Repeat Previous Device; and RESET, which
// ends every tool and operation.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/selection_ops.h"
#include "model/tool_option_panels.h"
#include "model/undo_restore.h"
#include "render/dispatcher.h"
#include "render/redraw.h"

namespace mainwindow {

void mnuEditSelectAll_Click(FrmVT& form)
{
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    app::IgnoreErrors([&] {
        // 1. Every element selected. The redraw at the end shows them all
        // in the selection colour; drawing each one here as well would only
        // be painted over unseen, and on a large drawing it took as long as
        // the redraw. The option fields follow each one as if it were drawn.
        {
            const render::SelectionFollowed followed;
            for (int i = 0; i < d.DeviceCount; ++i) {
                app::IgnoreErrors([&] {
                    model::at(d.DeviceSelected, i) = model::True;
                    render::SelectionFollowed::flagChanged(i);
                    render::FollowSelection(i);
                });
            }
        }
        // 2., 3. Every label; pictures are not selected by Select All.
        for (int i = 0; i < d.LabelCount; ++i)
            app::IgnoreErrors([&] {
                model::at(d.LabelSelected, i) = model::True;
                model::window().setLabelForeColor(i, t.SelectionColor);
            });
        // 4. The box edits a label only while it is the one selected.
        model::UpdateSelectionStatus();
        app::IgnoreErrors([] { model::EndLabelEditUnlessAloneSelected(); });
        render::RedrawCircuit();
        form.picVT->setFocus();
    });
}

void mnuEditDelete_Click(FrmVT&)
{
    const bool deleting = model::drawing().SelectedCount > 0;
    app::IgnoreErrors([] { model::DeleteSelected(); });
    // A delete renumbers the labels and makes the first one current: the
    // box edits none of them any more, whichever were deleted.
    if (deleting && model::drawing().SelectedCount == 0) app::IgnoreErrors([] { model::EndLabelEdit(); });
}

void mnuEditUndo_Click(FrmVT&)
{
    app::IgnoreErrors([] {
        model::Drawing& d = model::drawing();
        d.UndoPosition = static_cast<std::int16_t>(d.UndoPosition - 1);
        model::RestoreUndoState();
    });
}

void mnuEditRedo_Click(FrmVT&)
{
    app::IgnoreErrors([] {
        model::Drawing& d = model::drawing();
        // The position never passes the 16-bit range; RestoreUndoState keeps
        // it within the ring.
        if (d.UndoPosition < 32767) d.UndoPosition = static_cast<std::int16_t>(d.UndoPosition + 1);
        model::RestoreUndoState();
    });
}

void mnuEditRepeat_Click(FrmVT& form) { cmdSym_Click(form, tool().RepeatButton); }

void cmdReset_Click(FrmVT&) { app::IgnoreErrors([] { model::ResetDrawing(); }); }

}  // namespace mainwindow
