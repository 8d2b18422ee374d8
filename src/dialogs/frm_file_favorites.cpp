// frmFile's favourite-folder row: the box filled from the favourite-folder
// list. Going to a favourite, adding the shown folder and the manager are
// not part of the dialog yet: their handlers do nothing.
#include "dialogs/frm_file.h"

#include "dialogs/favorite_folders.h"

#include <QComboBox>

namespace dialogs {

void FrmFile::LoadFavoriteFolders()
{
    const FavoritesState& f = favorites();
    cmbFavorites->clear();
    cmbFavorites->setEditText(QString());
    if (f.FavoriteFolderCount <= 0) {
        cmbFavorites->setEditText(QStringLiteral("No Favorite Folders Exist"));
        return;
    }
    for (int i = 0; i < f.FavoriteFolderCount && i < static_cast<int>(f.FavoriteFolders.size()); ++i)
        cmbFavorites->addItem(f.FavoriteFolders[static_cast<std::size_t>(i)]);
    cmbFavorites->setEditText(cmbFavorites->itemText(cmbFavorites->count() - 1));
}

void FrmFile::cmbFavorites_Change() { cmbFavorites->setToolTip(cmbFavorites->currentText()); }

// Placeholders: the favourites row's navigation, addition and manager.
void FrmFile::cmbFavorites_Click() {}
void FrmFile::cmdGoFavorite_Click() {}
void FrmFile::cmdAddToFavorites_Click(int) {}
void FrmFile::mnuOptAddToFavorites_Click() {}
void FrmFile::mnuOptManageFavorites_Click() {}

}  // namespace dialogs
