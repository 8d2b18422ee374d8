// frmFile's favourite-folder row: the box filled from the favourite-folder
// list, Go to the favourite in the box, adding the shown folder to the list
// (or a chosen program to the manager's) and opening the favourite-folder
// manager.
#include "dialogs/frm_file.h"

#include "app/error_report.h"
#include "dialogs/favorite_folders.h"
#include "dialogs/file_lists.h"
#include "dialogs/frm_favorites.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/surface_canvas.h"

#include <QComboBox>
#include <QPushButton>

namespace dialogs {

namespace {
const QString NoFavorites = QStringLiteral("No Favorite Folders Exist");
}

void FrmFile::LoadFavoriteFolders()
{
    const FavoritesState& f = favorites();
    cmbFavorites->clear();
    cmbFavorites->setEditText(QString());
    if (f.FavoriteFolderCount <= 0) {
        cmbFavorites->setEditText(NoFavorites);
        return;
    }
    for (int i = 0; i < f.FavoriteFolderCount && i < static_cast<int>(f.FavoriteFolders.size()); ++i)
        cmbFavorites->addItem(f.FavoriteFolders[static_cast<std::size_t>(i)]);
    cmbFavorites->setEditText(cmbFavorites->itemText(cmbFavorites->count() - 1));
}

void FrmFile::cmbFavorites_Change() { cmbFavorites->setToolTip(cmbFavorites->currentText()); }

void FrmFile::cmbFavorites_Click() { cmdGoFavorite_Click(); }

// The lists' own change handlers would go to the folder a second time, so
// the first change that Go causes is skipped. The folder is always kept
// with its closing '/', typed or not, so that a file saved in it lands in
// it and not beside it. A Go that fails leaves the dialog in the folder it
// showed, drive list included, so that a new folder or a file saved next
// lands there.
void FrmFile::cmdGoFavorite_Click()
{
    FileDialogState& s = fileDialog();
    const QString shown = s.DialogFolder;
    try {
        clearPreview();
        cmdOpenOK->setEnabled(false);
        const QString text = cmbFavorites->currentText();
        if (text == NoFavorites) return;
        // An empty box names no folder (and not the root).
        if (text.isEmpty()) platform::raiseError(76, QStringLiteral("Path not found"));
        state().SkipFolderChange = -1;
        s.DialogFolder = folderText(text);
        Drive1->setDrive(s.DialogFolder);
        Dir1->setPath(s.DialogFolder);
        FileList1->setPath(s.DialogFolder);
        setWindowTitle(QStringLiteral("File Path = ") + s.DialogFolder);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        s.DialogFolder = shown;
        state().SkipFolderChange = -1;
        app::IgnoreErrors([&] { Drive1->setDrive(shown); });
        state().SkipFolderChange = 0;
        platform::MsgBox(QStringLiteral("Couldn't navigate to selected folder."));
    }
}

// Index 0 adds the folder shown to the favourite folders; index 1, enabled
// by a click on a file while the dialog browses for a favourite program,
// hands the chosen program's path to the manager's list (where it is only
// kept) and closes the dialog.
void FrmFile::cmdAddToFavorites_Click(int Index)
{
    if (Index == 1) {
        FileDialogState& s = fileDialog();
        if (FileList1->fileName().isEmpty()) {
            platform::MsgBox(QStringLiteral("Nothing Selected."));
            return;
        }
        // Only a manager of favourite programs takes it (a folder manager
        // would save it as a folder); one closed meanwhile is opened again.
        if (favorites().FavoritesKind == 1) {
            if (!frmFavorites()) ShowManageFavorites();
            if (FrmFavorites* manager = frmFavorites()) manager->addFavoriteProgram(s.DialogFolder + s.DialogFile);
        }
        s.FileDialogMode = 0;
        close();
        return;
    }
    FavoritesState& f = favorites();
    const QString folder = fileDialog().DialogFolder;
    // The list keeps one folder a line: a line break inside a name would
    // read back as two folders, neither of them this one.
    if (folder.contains(QLatin1Char('\r')) || folder.contains(QLatin1Char('\n'))) {
        platform::MsgBox(QStringLiteral("A folder whose name holds a line break cannot be kept as a favorite folder."));
        return;
    }
    for (int i = 0; i < f.FavoriteFolderCount && i < static_cast<int>(f.FavoriteFolders.size()); ++i) {
        if (f.FavoriteFolders[static_cast<std::size_t>(i)].toUpper() == folder.toUpper()) {
            platform::MsgBox(QStringLiteral("A folder with that name has already been saved."));
            return;
        }
    }
    const std::int16_t count = platform::toInt16(f.FavoriteFolderCount + 1);
    f.FavoriteFolders.resize(static_cast<std::size_t>(f.FavoriteFolderCount));
    f.FavoriteFolders.push_back(folder);
    f.FavoriteFolderCount = count;
    // The flag tells of the manager's unsaved edits, which this save leaves
    // unsaved: closing the manager still asks about them.
    const std::int16_t managerEdits = f.FavoritesModified;
    SaveFavoriteFolders();
    f.FavoritesModified = managerEdits;
    ReadFavoriteFolders();
    LoadFavoriteFolders();
    // A manager left open shows the folder at once, or its next save would
    // write its older list over the file and drop it. Only a folder the
    // file now holds is passed on: after a failed save there is none.
    FrmFavorites* manager = frmFavorites();
    if (!manager) return;
    for (int i = 0; i < f.FavoriteFolderCount && i < static_cast<int>(f.FavoriteFolders.size()); ++i)
        if (f.FavoriteFolders[static_cast<std::size_t>(i)] == folder) manager->favoriteFolderAdded(folder);
}

void FrmFile::mnuOptAddToFavorites_Click() { cmdAddToFavorites_Click(0); }

void FrmFile::mnuOptManageFavorites_Click()
{
    favorites().FavoritesKind = 0;
    ShowManageFavorites();
}

}  // namespace dialogs
