/*
 * Handles the Help and Admin menu items. The support pages and the comment mail are built from
 * installation settings, and a missing or unusable setting is reported in a message. The Admin
 * items open the file dialog for a preferences backup or restore, show the log, or run the
 * exports. ConnectHelpAdminMenus wires each named action to its handler, which runs under
 * ReportAndStop.
 */
#include "mainwindow/menu_help.h"

#include "app/data_export.h"
#include "app/error_report.h"
#include "app/settings.h"
#include "app/version.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_log.h"
#include "mainwindow/frm_vt.h"
#include "platform/desktop.h"
#include "platform/prompts.h"

#include <QAction>
#include <QUrl>
#include <QUrlQuery>

namespace mainwindow {

namespace {

const QString ConnectedQuestion = QStringLiteral("Visiting Support requires an Internet connection. Are you connected?");

// The addresses are settings of the installation; one that is not set, or
// is no web address, is said so rather than opening nothing in silence.
void visit(const QString& key, const QString& title, const QString& page)
{
    // The setting is trimmed first so stray spaces around it do not make the address invalid.
    // StrictMode rejects malformed addresses instead of repairing them.
    const QString address = app::setting(key).trimmed();
    const QUrl url(address, QUrl::StrictMode);
    // Only http and https pass. A file: or mailto: address, for example, gets the same message as
    // an empty setting and is never handed to the desktop.
    if (address.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        platform::MsgBox(QStringLiteral("No web address has been set for the ") + page +
                         QStringLiteral(". It is the setting ") + key + QStringLiteral(" of ") + app::settingsFile() +
                         QStringLiteral("."));
        return;
    }
    if (platform::MsgBox(ConnectedQuestion, platform::vbYesNo, title) != platform::vbYes) return;
    // A failure to open the page is swallowed here, unlike the mail link, which tells the user.
    app::IgnoreErrors([&] { platform::openAddress(url); });
}

// Closes an open file dialog, whose closing clears the purpose flags, then
// opens it for the purpose that set sets.
void showFileDialogFor(std::int16_t dialogs::FileDialogState::*flag)
{
    // A waiting drawing save turns the command away, as the File menu commands do.
    if (DrawingSaveWaits()) return;
    if (dialogs::fileDialog().FileDialogOpen) dialogs::UnloadFileDialog();
    // The member pointer chooses which of the dialog state's flags is set, so both preference
    // items share this one path.
    dialogs::fileDialog().*flag = -1;
    dialogs::ShowFileDialog();
}

}  // namespace

void mnuHelpTutorials_Click()
{
    visit(app::TutorialsPageKey, QStringLiteral("Preparing to Visit Tutorials"), QStringLiteral("video tutorials"));
}

void mnuHelpSupport_Click()
{
    visit(app::UpdatesPageKey, QStringLiteral("Preparing to Visit Support"), QStringLiteral("software updates"));
}

// The address goes into the link's path, so whatever it holds cannot add
// recipients or fields to the message.
void mnuHelpSendMe_Click()
{
    const QString address = app::setting(app::CommentMailKey).trimmed();
    if (address.isEmpty()) {
        platform::MsgBox(QStringLiteral("No mail address has been set for comments. It is the setting ") +
                         app::CommentMailKey + QStringLiteral(" of ") + app::settingsFile() + QStringLiteral("."));
        return;
    }
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the whole address literally, so a '?' or '&' in it is percent-encoded in
    // the path instead of starting a query.
    link.setPath(address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Voltrane"));
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("Comments"));
    link.setQuery(query);
    // opened stays false when openAddress throws, so an error and a refusal both end in the same
    // message.
    bool opened = false;
    app::IgnoreErrors([&] { opened = platform::openAddress(link); });
    if (!opened) platform::MsgBox(QStringLiteral("A problem was encountered while attempting to open your default email client."));
}

void mnuHelpVersion_Click() { platform::MsgBox(app::ProgramVersionText()); }

void mnuAdminBackupUserPreferences_Click() { showFileDialogFor(&dialogs::FileDialogState::BackupPreferencesMode); }

void mnuAdminRestoreUserPreferences_Click() { showFileDialogFor(&dialogs::FileDialogState::RestorePreferencesMode); }

void mnuAdminViewErrorLog_Click() { dialogs::showFrmLog(); }

void mnuAdminExportDrawings_Click() { app::ExportDrawings(); }

void mnuAdminExportUserSymbols_Click() { app::ExportUserSymbols(); }

void ConnectHelpAdminMenus(FrmVT& form)
{
    const std::pair<const char*, void (*)()> items[] = {
        {"mnuHelpTutorials", &mnuHelpTutorials_Click},
        {"mnuHelpSupport", &mnuHelpSupport_Click},
        {"mnuHelpSendMe", &mnuHelpSendMe_Click},
        {"mnuHelpVersion", &mnuHelpVersion_Click},
        {"mnuAdminBackupUserPreferences", &mnuAdminBackupUserPreferences_Click},
        {"mnuAdminRestoreUserPreferences", &mnuAdminRestoreUserPreferences_Click},
        {"mnuAdminViewErrorLog", &mnuAdminViewErrorLog_Click},
        {"mnuAdminExportDrawings", &mnuAdminExportDrawings_Click},
        {"mnuAdminExportUserSymbols", &mnuAdminExportUserSymbols_Click},
    };
    // Each lambda copies the function pointer out of the table, so the connection does not depend
    // on the array after this function returns.
    for (const auto& [name, handler] : items)
        QObject::connect(form.mnu(QString::fromLatin1(name)), &QAction::triggered, &form,
                         [h = handler] { app::ReportAndStop(QStringLiteral("Help and Admin Menus"), h); });
}

}  // namespace mainwindow
