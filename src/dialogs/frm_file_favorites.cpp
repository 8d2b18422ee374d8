// frmFile's favourite-folder row: the box filled from the favourite-folder
// list, Go to the favourite in the box, adding the shown folder to the list
// and opening the favourite-folder manager.
#include "dialogs/frm_file.h"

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
// it and not beside it.
void FrmFile::cmdGoFavorite_Click()
{
    FileDialogState& s = fileDialog();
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
        platform::MsgBox(QStringLiteral("Couldn't navigate to selected folder."));
    }
}

// Index 1 adds a favourite program, a kind of favourite that the manager
// never manages: its button stays disabled, and a click does nothing.
void FrmFile::cmdAddToFavorites_Click(int Index)
{
    if (Index != 0) return;
    FavoritesState& f = favorites();
    const QString folder = fileDialog().DialogFolder;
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
    SaveFavoriteFolders();
    ReadFavoriteFolders();
    LoadFavoriteFolders();
}

void FrmFile::mnuOptAddToFavorites_Click() { cmdAddToFavorites_Click(0); }

void FrmFile::mnuOptManageFavorites_Click()
{
    favorites().FavoritesKind = 0;
    ShowManageFavorites();
}

}  // namespace dialogs
