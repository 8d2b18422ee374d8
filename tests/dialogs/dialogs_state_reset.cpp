// Gives every test fresh file-dialog, favourite-folder and preview state, no
// dialog window left open, and a desktop that starts no program.
#include "dialogs/favorite_folders.h"
#include "dialogs/frm_favorites.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_log.h"
#include "platform/desktop.h"
#include "render/file_previews.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// Added to gtest's listeners, it runs around every test in the binary: before each it resets the
// dialog and favourites state and installs desktop and address openers that report success without
// opening anything; after each it deletes the three dialog windows and restores the real openers.
class DialogsStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dialogs::fileDialog() = dialogs::FileDialogState{};
        dialogs::favorites() = dialogs::FavoritesState{};
        dialogs::FrmFile::state() = dialogs::FrmFile::WindowState{};
        platform::setDesktopOpener([](const QString&) { return true; });
        platform::setAddressOpener([](const QUrl&) { return true; });
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Deleting a null pointer does nothing, so a window that was never opened is fine.
        delete dialogs::frmFile();
        delete dialogs::frmFavorites();
        delete dialogs::frmLog();
        // Objects queued with deleteLater are destroyed now, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        render::setPreviewBox(nullptr);
        platform::resetDesktopOpener();
        platform::resetAddressOpener();
    }
};

// Runs during static initialisation, before the tests; gtest takes ownership of the appended
// listener.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DialogsStateReset);
    return true;
}();

}  // namespace
