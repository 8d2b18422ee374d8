#pragma once
// frmFavorites, the favourite-folder manager: the favourite folders in a
// working list that the user reorders and prunes, saved on request into the
// favourite-folder list and its file; "Browse for New" opens the file
// dialog as a folder browser, where a folder is added to the list.
// Two further kinds of favourites, programs and websites, keep a name to
// display in the working list and the program's path or the website's
// address at the same place in a parallel list under it; their lists are
// filled on request and never saved.
#include "platform/control_array.h"

#include <QWidget>

#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dialogs {

class FrmFavorites final : public QWidget {
    Q_OBJECT

public:
    FrmFavorites();
    ~FrmFavorites() override;

    // Handlers, named as the program's.
    void Form_Load();
    void LoadFavoriteFolders();
    void LoadFavoriteApplications();
    void LoadFavoriteURLs();
    void lstFavorites_Click(int Index);
    void lstFavorites_MouseMove(int Index, float Y);
    void ShowListItemTip(QListWidget& list, float Y);
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdRemove_Click();
    void cmdSave_Click(int Index);
    void cmdExit_Click();
    void cmdBrowse_Click();
    // False (Cancel) keeps the window open.
    bool Form_QueryUnload();
    // The program chosen in the file dialog, appended to both lists and
    // selected. The path is only kept; nothing runs it.
    void addFavoriteProgram(const QString& path);
    // A folder the file dialog has just saved into the favourite folders,
    // appended to a folder manager's working list unless it holds it
    // already; the manager's own unsaved edits and selection are kept, so
    // that its next save keeps the folder too.
    void favoriteFolderAdded(const QString& folder);

    QGroupBox* framFavorites = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblPath = nullptr;
    std::unique_ptr<platform::ControlArray<QListWidget>> lstFavorites;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdExit = nullptr;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdSave;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    // The working list from shown and, for programs and websites, the
    // parallel list from targets; the first count entries of each.
    void fillLists(const std::vector<QString>& shown, const std::vector<QString>* targets, int count,
                   const QString& browseCaption);
    // Appends text to both lists, selects it and offers it for renaming.
    void appendEntry(const QString& text);
    // Asks for a website's address; a non-empty one is appended.
    void addWebsite();
    // The selected entry's name in the name box (programs and websites).
    void showSelectedName();
    // The working list into the favourite-folder list and its file.
    void saveWorkingList();
    // Moves the selected entry step places up (-1) or down (1), keeping it
    // selected; nothing at either end or without a selection.
    void moveSelected(int step);
    // Selects the working list's entry FavoriteIndex (none for -1).
    void showSelection();
};

// The manager while it is open, else nullptr.
FrmFavorites* frmFavorites();
// Loads the manager when it is not open (its Form_Load runs), centres it on
// the screen and shows it without waiting.
void ShowManageFavorites();

}  // namespace dialogs
