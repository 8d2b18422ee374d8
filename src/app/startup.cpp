#include "app/startup.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "platform/files.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

ScreenTwips& screenTwips()
{
    static ScreenTwips state;
    return state;
}

namespace {

const QString DataFolderName = QStringLiteral("Voltrane");
const QString SubFolders[] = {QStringLiteral("Drawings"), QStringLiteral("Bitmaps"), QStringLiteral("Data Files")};

// Where the data folder goes when the system names no documents folder.
QString fallbackParent() { return platform::withTrailingSlash(QDir::homePath()); }

void setSubFolder(AppFolders& f, int which, const QString& path)
{
    switch (which) {
    case 0: f.DrawingsFolder = path; break;
    case 1: f.BitmapsFolder = path; break;
    default: f.DataFilesFolder = path; break;
    }
}

// The name of an existing sub-folder as it is spelled on disk.
QString onDiskName(const QString& parent, const QString& name)
{
    return platform::findEntry(parent, name, platform::EntryKind::Folder).value_or(name);
}

}  // namespace

QString InstanceLockFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return platform::withTrailingSlash(folder) + QStringLiteral("voltrane.lock");
}

void WarnIfAnotherInstance(bool anotherInstanceRunning)
{
    if (anotherInstanceRunning)
        platform::MsgBox(QStringLiteral("Another instance of this application is currently running."));
}

void SetDocumentFolders()
{
    AppFolders& f = folders();
    const QString documents = platform::specialFolder(5);
    f.MyDocumentsPath = documents.isEmpty() ? QStringLiteral("/") : documents;
    f.VirtualMyDocumentsPath = platform::withTrailingSlash(platform::specialFolder(12));
    if (f.VirtualMyDocumentsPath.isEmpty()) f.VirtualMyDocumentsPath = QStringLiteral("/");
}

void PrepareDataFolder()
{
    AppFolders& f = folders();
    const bool noDocuments = f.MyDocumentsPath == QLatin1String("/");
    const QString parent = noDocuments ? fallbackParent() : f.MyDocumentsPath;
    // A fresh account may have no documents folder yet although the system
    // names one: it is made, as a desktop session would.
    if (!noDocuments && !QFileInfo(parent).isDir()) QDir().mkpath(parent);

    if (!FolderExists(parent, DataFolderName)) {
        try {
            const QString data = parent + DataFolderName + QLatin1Char('/');
            platform::makeFolder(data);
            f.DataFolder = data;
            for (int i = 0; i < 3; ++i) {
                platform::makeFolder(data + SubFolders[i]);
                setSubFolder(f, i, data + SubFolders[i] + QLatin1Char('/'));
            }
        } catch (...) {
            // The data folder stays where it belongs even when it cannot be
            // made: the program's own folder is never written into as one, and
            // what later fails to be written there is reported then.
            const QString data = parent + DataFolderName + QLatin1Char('/');
            f.DataFolder = data;
            for (int i = 0; i < 3; ++i) setSubFolder(f, i, data + SubFolders[i] + QLatin1Char('/'));
            return;
        }
        if (!noDocuments) CopyExistingDrawings();
        return;
    }

    f.DataFolder = parent + onDiskName(parent, DataFolderName) + QLatin1Char('/');
    for (int i = 0; i < 3; ++i) {
        if (!FolderExists(f.DataFolder, SubFolders[i]))
            IgnoreErrors([&] { platform::makeFolder(f.DataFolder + SubFolders[i]); });
        setSubFolder(f, i, f.DataFolder + onDiskName(f.DataFolder, SubFolders[i]) + QLatin1Char('/'));
    }
}

void CopyExistingDrawings()
{
    const AppFolders& f = folders();
    ReportAndStop(QStringLiteral("Copying Existing Drawings"), [&] {
        for (const char* pattern : {"*.vtd", "*.tpl"}) {
            for (const QString& name : platform::listEntries(f.AppFolder, QString::fromLatin1(pattern), platform::EntryKind::File)) {
                if (name.startsWith(QLatin1Char('.'))) continue;  // hidden
                // A crash copy beside the program is somebody's work, never a
                // drawing shipped to every new user.
                if (name.compare(tempDrawingFileName(), Qt::CaseInsensitive) == 0) continue;
                platform::copyFileOverwrite(f.AppFolder + name, f.DrawingsFolder + name);
            }
        }
    });
}

}  // namespace app
