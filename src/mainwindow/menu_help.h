#pragma once
// The Help menu's web pages, comment mail and version box, and the Admin
// menu: backup and restore of the preferences file, the error log and the
// export of an older installation's files. Help > Contents and the
// demonstration drawings have their handlers with the window.
namespace mainwindow {

class FrmVT;

void mnuHelpTutorials_Click();
void mnuHelpSupport_Click();
void mnuHelpSendMe_Click();
void mnuHelpVersion_Click();
void mnuAdminBackupUserPreferences_Click();
void mnuAdminRestoreUserPreferences_Click();
void mnuAdminViewErrorLog_Click();
void mnuAdminExportDrawings_Click();
void mnuAdminExportUserSymbols_Click();

// Routes the menu items to their handlers.
void ConnectHelpAdminMenus(FrmVT& form);

}  // namespace mainwindow
