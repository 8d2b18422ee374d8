#include "mainwindow/drawing_windows.h"

#include "app/error_report.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_layout.h"
#include "dialogs/frm_printer.h"
#include "dialogs/frm_text_props.h"

namespace mainwindow {

namespace {

// The file dialog open for a drawing to open (not for its Save As, nor for
// a copy of the preferences, which keep the mode they found) or for a
// picture to insert.
bool fileDialogActsOnTheDrawing()
{
    const dialogs::FileDialogState& s = dialogs::fileDialog();
    if (!s.FileDialogOpen || dialogs::drawingSaveAs()) return false;
    if (s.FileDialogMode == 5) return true;
    return s.FileDialogMode == 0 && !s.BackupPreferencesMode && !s.RestorePreferencesMode;
}

}  // namespace

void CloseWindowsActingOnTheDrawing()
{
    app::ResumeNext({
        [] {
            if (dialogs::FrmLayout* layout = dialogs::frmLayout()) layout->close();
        },
        // As its Cancel Print closes it: a run under way stops before its
        // next copy.
        [] {
            if (dialogs::PrintDialogShown()) dialogs::frmPrinter()->cmdCancelPrint_Click();
        },
        [] {
            if (dialogs::FrmTextProps* props = dialogs::frmTextProps()) props->close();
        },
        // As its Cancel closes it: an open that waited for it is called off.
        [] {
            if (dialogs::FrmFile* f = dialogs::frmFile(); f && fileDialogActsOnTheDrawing()) f->cmdOpenCancel_Click();
        },
    });
}

}  // namespace mainwindow
