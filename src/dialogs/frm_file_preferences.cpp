// frmFile's backup and restore of the preferences file "UserPreferences.upf"
// of "Data Files". Both copy through a temporary file and a rename, so the
// file that is replaced stays whole until its copy is complete; the restore
// takes only a file of the preferences' form.
#include "dialogs/frm_file.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "platform/files.h"
#include "platform/prompts.h"

#include <QFileInfo>

namespace dialogs {

namespace {

const QString PreferencesName = QStringLiteral("UserPreferences.upf");

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Replaces target by bytes; a read-only target is replaced all the same.
void replaceWith(const QString& target, const QByteArray& bytes)
{
    if (QFileInfo::exists(target)) platform::clearAttributes(target);
    platform::replaceFile(target, bytes);
}

}  // namespace

void FrmFile::backUpPreferences()
{
    FileDialogState& s = fileDialog();
    const QString dataFiles = app::folders().DataFilesFolder;
    const QString name = s.SaveAsName + s.DialogExtension;
    const QString source = platform::resolveCase(dataFiles + name);
    const QString target = platform::resolveCase(s.DialogFolder + name);
    // Backing up into "Data Files" itself would name the file as its own copy.
    if (s.DialogFolder == dataFiles || sameFile(source, target)) {
        platform::MsgBox(QStringLiteral("Backup not possible. Source and destiny file are\r\n"
                                        "one and the same. Please browse to another location."));
        return;
    }
    if (app::FileExists(s.DialogFolder, name) &&
        platform::MsgBox(QStringLiteral("Overwrite existing User Preferences File?"), platform::vbYesNo,
                         QStringLiteral("Duplicate File Name")) != platform::vbYes)
        return;
    try {
        replaceWith(target, platform::readWholeFile(source));
    } catch (...) {
        app::ReportErrorEveryTime(QStringLiteral("Back Up User Preferences"),
                                  platform::currentError(std::current_exception()));
        return;
    }
    platform::MsgBox(QStringLiteral("User Preferences Saved."));
    close();
}

void FrmFile::restorePreferences()
{
    const FileDialogState& s = fileDialog();
    const QString dataFiles = app::folders().DataFilesFolder;
    if (s.DialogFolder == dataFiles) {
        platform::MsgBox(QStringLiteral("Restoration not possible. Source and destiny file are\r\n"
                                        "one and the same. Please browse to another location."));
        return;
    }
    if (s.DialogFile.isEmpty()) {
        platform::MsgBox(QStringLiteral("No File Name entered."));
        return;
    }
    QByteArray bytes;
    try {
        bytes = platform::readWholeFile(platform::resolveCase(s.DialogFolder + s.DialogFile));
        if (!app::IsPreferencesFile(bytes)) {
            platform::MsgBox(s.DialogFile + QStringLiteral(" is not a User Preferences File.\r\n"
                                                           "The User Preferences have not been changed."));
            return;
        }
        replaceWith(platform::resolveCase(dataFiles + PreferencesName), bytes);
    } catch (...) {
        app::ReportErrorEveryTime(QStringLiteral("Restore User Preferences"),
                                  platform::currentError(std::current_exception()));
        return;
    }
    platform::MsgBox(QStringLiteral("User Preferences have been restored."));
    close();
}

}  // namespace dialogs
