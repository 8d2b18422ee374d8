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
#include "model/edit_state.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWindow>

namespace mainwindow {

namespace {

// While a close's question waits (the drawing's, or another window's), Qt
// would take a second close of the window, one clicked on its title bar, as
// part of the first and close the window unasked. Such a close is turned
// away for as long as a question waits; the question answers for both.
class SecondCloseGuard final : public QObject {
public:
    explicit SecondCloseGuard(QWindow* window) : window_(window)
    {
        if (window_) window_->installEventFilter(this);
    }
    ~SecondCloseGuard() override
    {
        if (window_) window_->removeEventFilter(this);
    }
    SecondCloseGuard(const SecondCloseGuard&) = delete;
    SecondCloseGuard& operator=(const SecondCloseGuard&) = delete;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close || platform::promptsWaiting() == 0) return false;
        event->ignore();
        return true;
    }

private:
    QPointer<QWindow> window_;
};

}  // namespace

bool DrawingSaveWaits()
{
    if (!dialogs::drawingSaveAs()) return false;
    dialogs::ShowFileDialog();
    return true;
}

void FrmVT::Form_QueryUnload(bool& Cancel)
{
    model::Drawing& fs = model::drawing();
    fs.Closing = True;
    // The design is no document of its own: in symbol design mode the
    // drawing put aside is unchanged (one with changes has come back for
    // this question, KeepDesignForClose), so there is nothing to ask.
    const bool ask = fs.DrawingChanged && model::editState().DesignSymbolMode == 0;
    const int answer = ask ? model::PromptSaveChanges() : 0;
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
    // The Save As waiting for a name answers this close too: the close that
    // opened it ends the program once it saves, and any other must not end
    // it before the drawing is saved or its dialog closed.
    if (DrawingSaveWaits()) {
        event->ignore();
        return;
    }
    const SecondCloseGuard guard(windowHandle());
    model::Drawing& d = model::drawing();
    // The drawing's own mark, once a design has given the drawing back.
    model::Flag changedBefore = d.DrawingChanged;
    bool cancel = false;
    // A failure of the save question keeps the window open rather than
    // losing the drawing.
    const auto ask = [&] {
        KeepDesignForClose(*this);
        changedBefore = d.DrawingChanged;
        Form_QueryUnload(cancel);
    };
    if (!app::IgnoreErrors(ask)) {
        cancel = true;
        d.Closing = False;
    }
    if (cancel) {
        event->ignore();
        // A close still waiting for the Save As of its question keeps the
        // design until that dialog settles it; any other is over, and the
        // program goes on as the close found it.
        if (d.Closing) DesignWaitsWithTheClose();
        else app::IgnoreErrors([&] { GiveDesignBack(*this); });
        return;
    }
    app::IgnoreErrors([&] { Form_Unload(); });
    if (!unloading_) {
        // Another window kept the program running: the drawing stays as it
        // was, changes and all, so that the next close asks about them again.
        d.DrawingChanged = changedBefore;
        d.Closing = False;
        app::IgnoreErrors([&] { GiveDesignBack(*this); });
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace mainwindow
