// Closing frmVT: the save question for a changed drawing, then the end of the
// program.
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "dialogs/frm_file.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "platform/prompts.h"

#include <QCloseEvent>

namespace mainwindow {

void FrmVT::Form_QueryUnload(bool& Cancel)
{
    // The design is no document of its own: the drawing put aside comes back
    // first, so the save question is about it.
    LeaveSymbolDesignMode(*this);
    model::Drawing& fs = model::drawing();
    fs.Closing = True;
    const int answer = fs.DrawingChanged ? model::PromptSaveChanges() : 0;
    if (fs.CloseCancelled) {
        fs.CloseCancelled = False;
        Cancel = true;
    }
    // Only the Save As that a Yes opened for an untitled drawing still
    // speaks for this close: its save ends the program, and closing that
    // dialog calls the close off. A close called off in any other way
    // leaves no trace for a later save.
    const bool waitsForSaveAs =
        answer == platform::vbYes && fs.DrawingChanged && fs.SaveAsPending && dialogs::fileDialog().FileDialogOpen;
    if (Cancel) fs.Closing = waitsForSaveAs ? True : False;
}

void FrmVT::Form_Unload()
{
    unloading_ = true;
    // A window that calls its own close off (an edited help topic kept)
    // stops the ending: the program goes on with that window.
    if (!app::UnloadAllAndEnd()) unloading_ = false;
}

void FrmVT::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    model::Drawing& d = model::drawing();
    const model::Flag changedBefore = d.DrawingChanged;
    bool cancel = false;
    // A failure of the save question keeps the window open rather than
    // losing the drawing.
    if (!app::IgnoreErrors([&] { Form_QueryUnload(cancel); })) {
        cancel = true;
        d.Closing = False;
    }
    if (cancel) {
        event->ignore();
        return;
    }
    app::IgnoreErrors([&] { Form_Unload(); });
    if (!unloading_) {
        // Another window kept the program running: the drawing stays as it
        // was, changes and all, so that the next close asks about them again.
        d.DrawingChanged = changedBefore;
        d.Closing = False;
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace mainwindow
