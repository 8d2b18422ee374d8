// Closing frmVT: the save question for a changed drawing, then the end of the
// program.
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"

#include <QCloseEvent>

namespace mainwindow {

void FrmVT::Form_QueryUnload(bool& Cancel)
{
    // The design is no document of its own: the drawing put aside comes back
    // first, so the save question is about it.
    LeaveSymbolDesignMode(*this);
    model::Drawing& fs = model::drawing();
    fs.Closing = True;
    if (fs.DrawingChanged) model::PromptSaveChanges();
    if (fs.CloseCancelled) {
        fs.CloseCancelled = False;
        Cancel = true;
    }
}

void FrmVT::Form_Unload()
{
    unloading_ = true;
    app::UnloadAllAndEnd();
}

void FrmVT::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    bool cancel = false;
    // A failure of the save question keeps the window open rather than
    // losing the drawing.
    if (!app::IgnoreErrors([&] { Form_QueryUnload(cancel); })) cancel = true;
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    app::IgnoreErrors([&] { Form_Unload(); });
}

}  // namespace mainwindow
