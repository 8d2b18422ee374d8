/*
 * Main takes the single-instance guard and warns of another copy. It then sets the application
 * folder and computer name, prepares the document and data folders, and recovers interrupted
 * writes. StartMainWindow continues with the default user library, the temporary drawing folder,
 * the screen's twips, the preferences and the favourite folders, and finally loads and shows the
 * main window. The Qt event loop runs only when a window comes back; when StartMainWindow fails,
 * Main returns 0 without entering it.
 */
#include "mainwindow/start.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "dialogs/favorite_folders.h"
#include "help/help_store.h"
#include "mainwindow/frm_vt.h"
#include "model/drawing_files.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "usersymbols/library_state.h"

#include <QApplication>

namespace mainwindow {

void RecoverInterruptedWrites()
{
    const app::AppFolders& f = app::folders();
    const QString preferences = app::preferences().PreferencesFile;
    // Each of the four paths is resolved for case before its recovery. The preferences file is
    // checked in both the data files folder and the application folder.
    for (const QString& path : {f.DataFilesFolder + preferences, f.AppFolder + preferences,
                                dialogs::favoriteFoldersFile(), f.AppFolder + help::helpFileName()})
        platform::recoverReplacement(platform::resolveCase(path));
    model::recoverDrawingSaves(f.DrawingsFolder);
}

std::unique_ptr<FrmVT> StartMainWindow()
{
    std::unique_ptr<FrmVT> window;
    try {
        app::AppFolders& f = app::folders();
        // 5. The default user library.
        usersymbols::LibraryState& lib = usersymbols::library();
        lib.CurrentLibraryName = QStringLiteral("User Symbols");
        lib.LibraryFolder = f.DataFolder;
        // The subfolder path ends in a slash, so file names can be appended to it directly.
        lib.CurrentLibraryFolder = f.DataFolder + QStringLiteral("User Symbols/");
        lib.CurrentLibraryFile = QStringLiteral("User Symbols.lib");
        // 6-9. The crash copy is the user's own: in the program's folder it
        // would be shared by everyone who runs this build, or not writable.
        f.TempDrawingFolder = f.DataFilesFolder;
        const platform::ScreenMetrics screen = platform::screenMetrics();
        // The screen's twips per pixel are stored before the preferences and favourite folders are
        // read.
        app::screenTwips() = app::ScreenTwips{screen.TwipsPerPixelX, screen.TwipsPerPixelY};
        app::ReadUserPreferences();
        dialogs::ReadFavoriteFolders();
        // 10.
        window = std::make_unique<FrmVT>();
        window->Form_Load();
        window->show();
        return window;
    } catch (...) {
        app::ReportError(QStringLiteral("Main Sub, "), platform::currentError(std::current_exception()));
        // Any window made before the failure is destroyed here, so a half-loaded form does not
        // outlive start-up.
        window.reset();
        return nullptr;
    }
}

int Main()
{
    // 1.
    const platform::SingleInstanceGuard instance(app::InstanceLockFile());
    // The guard is a local held until Main returns, so it lasts across the whole event loop.
    app::WarnIfAnotherInstance(instance.anotherInstanceRunning());
    // 2-4.
    app::AppFolders& f = app::folders();
    f.AppFolder = platform::withTrailingSlash(QCoreApplication::applicationDirPath());
    f.ComputerName = platform::computerName();
    app::SetDocumentFolders();
    app::PrepareDataFolder();
    RecoverInterruptedWrites();
    // 5-10; without a main window the program ends here.
    const std::unique_ptr<FrmVT> window = StartMainWindow();
    // The window is owned by this local and lives until the event loop ends.
    if (!window) return 0;
    return QApplication::exec();
}

}  // namespace mainwindow
