/*
 * Passes the drawing operations' window requests on to the main window. The status, caption and
 * end overrides run the base link's version first, then reach frmVT when one exists. The
 * file-dialog overrides go straight to the dialogs module. installMainWindowLink registers one
 * static instance through model::setWindowLink.
 */
#include "mainwindow/main_window_link.h"

#include "app/file_utils.h"
#include "dialogs/frm_file.h"
#include "mainwindow/frm_vt.h"
#include "render/view_options.h"

#include <QLabel>

namespace mainwindow {

void MainWindowLink::setStatus(const QString& text)
{
    WindowLink::setStatus(text);
    if (FrmVT* f = frmVT(); f && f->lblMessage) f->lblMessage->setText(text);
}

bool MainWindowLink::fileDialogOpen() const { return dialogs::fileDialog().FileDialogOpen != 0; }

void MainWindowLink::closeFileDialog() { dialogs::UnloadFileDialog(); }

void MainWindowLink::showFileDialogSaveAs() { dialogs::ShowFileDialog(); }

void MainWindowLink::showFileDialogOpen()
{
    // Mode 0 is the one File > Open sets too; Save As shows the dialog with its mode as it stands.
    dialogs::fileDialog().FileDialogMode = 0;
    dialogs::ShowFileDialog();
}

void MainWindowLink::updateCaption()
{
    WindowLink::updateCaption();
    if (frmVT()) render::UpdateCaption();
}

void MainWindowLink::unloadAllAndEnd()
{
    WindowLink::unloadAllAndEnd();
    app::UnloadAllAndEnd();
}

void installMainWindowLink()
{
    static MainWindowLink link;
    model::setWindowLink(&link);
}

}  // namespace mainwindow
