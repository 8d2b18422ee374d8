/*
 * Runs the favourite manager window, one instance held in a guarded pointer, built once and
 * afterwards only recentred and shown. FavoriteIndex in the shared favourites state is the one
 * record of the selected row: list clicks set it, and move, remove and append change it before
 * calling showSelection and showSelectedName to bring the list and name box in line. Every button,
 * list and close handler runs through handler, so a failure is reported instead of leaving the Qt
 * slot. Folder edits stay in the working list until saveWorkingList copies them into the state and
 * its file; FavoritesModified, set by moves and removes, makes closing ask first.
 */
#include "dialogs/frm_favorites.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "dialogs/dialog_window.h"
#include "dialogs/favorite_folders.h"
#include "dialogs/file_lists.h"
#include "dialogs/frm_file.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/screen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace dialogs {

namespace {

// A QPointer turns null when the form is deleted, so frmFavorites() and ShowManageFavorites then
// see no manager.
QPointer<FrmFavorites>& instance()
{
    static QPointer<FrmFavorites> form;
    return form;
}

// Runs a handler; no failure leaves it.
bool handler(const std::function<void()>& body)
{
    return app::ReportAndStop(QStringLiteral("Favorite Folders"), body);
}

}  // namespace

FrmFavorites* frmFavorites() { return instance().data(); }

void ShowManageFavorites()
{
    QPointer<FrmFavorites>& form = instance();
    // Only a new form is loaded; showing one that exists keeps its lists, selection and unsaved
    // edits as they are.
    if (form.isNull()) {
        form = new FrmFavorites();
        // Form_Load runs through handler, so a failure in it is reported and the form is still
        // centred and shown.
        handler([] { instance()->Form_Load(); });
    }
    app::CenterForm(form);
    showDialog(form);
}

FrmFavorites::FrmFavorites()
{
    setObjectName(QStringLiteral("frmFavorites"));
    setUpDialogWindow(this, QStringLiteral("Favorite Folder Management"), 6750, 3135);
    buildControls();
    connectHandlers();
}

FrmFavorites::~FrmFavorites() = default;

void FrmFavorites::buildControls()
{
    framFavorites = placeControl<QGroupBox>(this, "framFavorites", 120, 120, 6495, 2835, QStringLiteral("Favorite Folders"));
    QWidget* f = framFavorites;
    lblName = placeControl<QLabel>(f, "lblName", 300, 360, 1290, 195, QStringLiteral("Name to Display ="));
    txtName = placeControl<QLineEdit>(f, "txtName", 2220, 300, 3975, 315);
    lblPath = placeControl<QLabel>(f, "lblPath", 2220, 720, 1350, 195, QStringLiteral("Path Shown Below"));
    lblName->adjustSize();
    lblPath->adjustSize();
    lstFavorites = std::make_unique<platform::ControlArray<QListWidget>>([this, f](int index) {
        auto* list = placeControl<QListWidget>(f, "lstFavorites", 2220, 960, 4035, 1230);
        // Mouse tracking on the list and its viewport makes move events arrive with no button
        // held; the filter on the viewport turns them into tooltips.
        list->setMouseTracking(true);
        list->viewport()->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
        // The parallel list of programs' paths and websites' addresses lies
        // hidden under the working list; for folders it stays empty.
        if (index > 0) list->hide();
        return list;
    });
    // Both lists, 0 and 1, are placed at the same spot; list 0 is then raised above the hidden
    // list 1.
    lstFavorites->load(1);
    (*lstFavorites)(0)->raise();
    cmdMoveUp = placeControl<QPushButton>(f, "cmdMoveUp", 180, 960, 1935, 315, QStringLiteral("Move Selected Higher"));
    cmdMoveDown = placeControl<QPushButton>(f, "cmdMoveDown", 180, 1380, 1935, 315, QStringLiteral("Move Selected Lower"));
    cmdRemove = placeControl<QPushButton>(f, "cmdRemove", 180, 1860, 1935, 315, QStringLiteral("Remove Selected"));
    cmdBrowse = placeControl<QPushButton>(f, "cmdBrowse", 120, 2340, 1935, 315, QStringLiteral("Browse for New"));
    cmdExit = placeControl<QPushButton>(f, "cmdExit", 2220, 2340, 1215, 315, QStringLiteral("Exit No Save"));
    cmdSave = std::make_unique<platform::ControlArray<QPushButton>>([f](int index) {
        // Index 0 is Save and Exit, index 1 Save and Continue; cmdSave_Click receives the index to
        // tell them apart.
        return index == 0 ? placeControl<QPushButton>(f, "cmdSave", 3420, 2340, 1215, 315, QStringLiteral("Save and Exit"))
                          : placeControl<QPushButton>(f, "cmdSave", 4620, 2340, 1635, 315,
                                                      QStringLiteral("Save and Continue"));
    });
    cmdSave->load(1);
}

void FrmFavorites::connectHandlers()
{
    // Each button's slot runs its body through handler, so a failure is reported inside the slot
    // rather than thrown out of Qt's signal dispatch.
    auto onClick = [this](QPushButton* b, auto body) {
        connect(b, &QPushButton::clicked, this, [this, body] { handler([this, body] { body(this); }); });
    };
    onClick(cmdMoveUp, [](FrmFavorites* w) { w->cmdMoveUp_Click(); });
    onClick(cmdMoveDown, [](FrmFavorites* w) { w->cmdMoveDown_Click(); });
    onClick(cmdRemove, [](FrmFavorites* w) { w->cmdRemove_Click(); });
    onClick(cmdBrowse, [](FrmFavorites* w) { w->cmdBrowse_Click(); });
    onClick(cmdExit, [](FrmFavorites* w) { w->cmdExit_Click(); });
    onClick((*cmdSave)(0), [](FrmFavorites* w) { w->cmdSave_Click(0); });
    onClick((*cmdSave)(1), [](FrmFavorites* w) { w->cmdSave_Click(1); });
    for (int i = 0; i < 2; ++i)
        connect((*lstFavorites)(i), &QListWidget::itemSelectionChanged, this,
                [this, i] { handler([this, i] { lstFavorites_Click(i); }); });
}

void FrmFavorites::Form_Load()
{
    FavoritesState& f = favorites();
    // Every button starts disabled except Browse and Exit; fillLists enables Move, Remove and both
    // Saves once there are entries. Kinds other than 0 get no entries here.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(false);
    cmdBrowse->setEnabled(true);
    cmdExit->setEnabled(true);
    if (f.FavoritesKind == 0) {
        setWindowTitle(QStringLiteral("Managing Favorite Folders"));
        framFavorites->setTitle(QStringLiteral("Favorite Folders"));
        LoadFavoriteFolders();
    }
    txtName->setEnabled(false);
    // No row is selected at the start; showSelection clears any selection the list would show.
    f.FavoriteIndex = -1;
    showSelection();
}

void FrmFavorites::LoadFavoriteFolders()
{
    const FavoritesState& f = favorites();
    fillLists(f.FavoriteFolders, nullptr, f.FavoriteFolderCount, QStringLiteral("Browse for New"));
}

void FrmFavorites::LoadFavoriteApplications()
{
    const FavoritesState& f = favorites();
    fillLists(f.FavoriteApplicationNames, &f.FavoriteApplicationPaths, f.FavoriteApplicationCount,
              QStringLiteral("Browse for New"));
}

void FrmFavorites::LoadFavoriteURLs()
{
    const FavoritesState& f = favorites();
    fillLists(f.FavoriteURLNames, &f.FavoriteURLs, f.FavoriteURLCount, QStringLiteral("Add New"));
}

void FrmFavorites::fillLists(const std::vector<QString>& shown, const std::vector<QString>* targets, int count,
                             const QString& browseCaption)
{
    QListWidget* list = (*lstFavorites)(0);
    QListWidget* parallel = (*lstFavorites)(1);
    list->hide();
    list->clear();
    parallel->clear();
    cmdBrowse->setText(browseCaption);
    cmdBrowse->setEnabled(true);
    // Only programs and websites have a name to edit.
    txtName->setEnabled(targets != nullptr);
    txtName->clear();
    if (count > 0) {
        for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, (*cmdSave)(0), (*cmdSave)(1)}) b->setEnabled(true);
        // Stops at the shortest of count, shown and targets: with count 5 and three names in
        // shown, three rows are added, so both lists keep equal length.
        for (int i = 0; i < count && i < static_cast<int>(shown.size()); ++i) {
            if (targets && i >= static_cast<int>(targets->size())) break;
            list->addItem(shown[static_cast<std::size_t>(i)]);
            if (targets) parallel->addItem((*targets)[static_cast<std::size_t>(i)]);
        }
    }
    // A selection of an earlier filling names no entry of this one.
    favorites().FavoriteIndex = -1;
    list->show();
}

void FrmFavorites::showSelection()
{
    QListWidget* list = (*lstFavorites)(0);
    const int index = favorites().FavoriteIndex;
    // A selection change here reaches lstFavorites_Click, which writes the same row back into
    // FavoriteIndex; for -1, clearSelection drops any selection still shown.
    list->setCurrentRow(index);
    if (index < 0) list->clearSelection();
}

void FrmFavorites::lstFavorites_Click(int Index)
{
    // The entry selected, not the list's current one: a list that gets the
    // focus makes its first entry current without selecting it.
    const QListWidget* list = (*lstFavorites)(Index);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (Index != 0 || selected.isEmpty()) return;
    favorites().FavoriteIndex = platform::toInt16(list->row(selected.first()));
    showSelectedName();
}

void FrmFavorites::showSelectedName()
{
    // Folder managers keep the name box empty and disabled, so no name is copied into it.
    if (favorites().FavoritesKind == 0) return;
    const QListWidget* list = (*lstFavorites)(0);
    const int row = favorites().FavoriteIndex;
    // An index outside the list, such as -1 after a removal, empties the name box.
    txtName->setText(row >= 0 && row < list->count() ? list->item(row)->text() : QString());
}

bool FrmFavorites::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 2; ++i) {
            // Only the two lists' viewports are watched; y is converted from pixels to twips
            // because the tip lookup works in twips.
            if (watched != (*lstFavorites)(i)->viewport()) continue;
            const auto* e = static_cast<QMouseEvent*>(event);
            const float y = static_cast<float>(platform::pixelsToTwipsY(e->position().toPoint().y()));
            handler([&] { lstFavorites_MouseMove(i, y); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmFavorites::lstFavorites_MouseMove(int Index, float Y) { ShowListItemTip(*(*lstFavorites)(Index), Y); }

void FrmFavorites::ShowListItemTip(QListWidget& list, float Y) { showListItemTip(list, Y); }

void FrmFavorites::cmdMoveUp_Click() { moveSelected(-1); }

void FrmFavorites::cmdMoveDown_Click() { moveSelected(1); }

void FrmFavorites::moveSelected(int step)
{
    FavoritesState& f = favorites();
    QListWidget* list = (*lstFavorites)(0);
    const int row = f.FavoriteIndex;
    const int to = row + step;
    // Both the row and its destination must lie in the working list: moving row 0 up or the last
    // row down does nothing.
    if (row < 0 || row >= list->count() || to < 0 || to >= list->count()) return;
    // The parallel list of programs and websites moves alike; for folders it
    // is empty.
    for (int i = 0; i < 2; ++i) {
        QListWidget* l = (*lstFavorites)(i);
        // A parallel list shorter than the working list, such as the empty one of folders, is left
        // alone.
        if (row >= l->count() || to >= l->count()) continue;
        const QString text = l->item(row)->text();
        delete l->takeItem(row);
        // Only the text is carried over: the item is removed, deleted and a new one with the same
        // text inserted. With A, B, C and row 2 moved up, C goes to row 1, giving A, C, B, and
        // FavoriteIndex becomes 1.
        l->insertItem(to, text);
    }
    f.FavoriteIndex = platform::toInt16(to);
    showSelection();
    showSelectedName();
    // Nonzero marks unsaved changes, which makes Form_QueryUnload ask before closing.
    f.FavoritesModified = -1;
}

void FrmFavorites::cmdRemove_Click()
{
    FavoritesState& f = favorites();
    const int row = f.FavoriteIndex;
    if (row < 0 || row >= (*lstFavorites)(0)->count()) return;
    // The same row goes from both lists, so names and targets stay paired.
    for (int i = 0; i < 2; ++i)
        if (row < (*lstFavorites)(i)->count()) delete (*lstFavorites)(i)->takeItem(row);
    f.FavoritesModified = -1;
    f.FavoriteIndex = -1;
    showSelection();
    showSelectedName();
}

void FrmFavorites::saveWorkingList()
{
    FavoritesState& f = favorites();
    const QListWidget* list = (*lstFavorites)(0);
    if (list->count() > 0) {
        std::vector<QString> entries;
        for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text());
        f.FavoriteFolderCount = platform::toInt16(list->count());
        f.FavoriteFolders = std::move(entries);
        SaveFavoriteFolders();
        ReadFavoriteFolders();
        return;
    }
    // An empty list has no file. A file that cannot be deleted is reported
    // as a failed save: the list stays as the file holds it, and the flag
    // stays set, so closing asks again.
    const QString folder = app::folders().AppFolder;
    const QString name = QFileInfo(favoriteFoldersFile()).fileName();
    try {
        if (app::FileExists(folder, name)) {
            const QString path = platform::resolveCase(folder + name);
            platform::clearAttributes(path);
            platform::deleteFile(path);
        }
        f.FavoriteFolderCount = 0;
        f.FavoriteFolders.clear();
        f.FavoritesModified = 0;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        platform::MsgBox(QStringLiteral("SaveFavorite Folders"));
    }
}

void FrmFavorites::cmdSave_Click(int Index)
{
    // Programs and websites: both buttons store the name box's text over the selected row; only
    // Save and Exit (index 0) closes.
    if (favorites().FavoritesKind != 0) {
        // No file holds programs or websites: the edited name goes into the
        // working list, and nothing is saved.
        QListWidget* list = (*lstFavorites)(0);
        const int row = favorites().FavoriteIndex;
        if (row >= 0 && row < list->count()) list->item(row)->setText(txtName->text());
        if (Index == 0) close();
        return;
    }
    // Taken before saving: with an empty list the file is deleted and the window closes even on
    // Save and Continue. close() passes through closeEvent, so Form_QueryUnload still asks while
    // FavoritesModified stays set.
    const bool entries = (*lstFavorites)(0)->count() > 0;
    saveWorkingList();
    if (entries && Index == 1) return;
    close();
}

void FrmFavorites::cmdExit_Click()
{
    // Clearing the flag first lets closeEvent close without asking.
    favorites().FavoritesModified = 0;
    close();
}

void FrmFavorites::cmdBrowse_Click()
{
    // A Save As of the drawing is never closed for browsing: the drawing,
    // and the close or command waiting for its save, stay with it. It is a
    // folder browser already, with its own "Add Selected to Favorite
    // Folders"; it comes to the front as it was.
    if (favorites().FavoritesKind != 2 && drawingSaveAs()) {
        platform::MsgBox(favorites().FavoritesKind == 0
                             ? QStringLiteral("The Save As window stays open for the drawing. Go to the folder there "
                                              "and click \"Add Selected to Favorite Folders\".")
                             : QStringLiteral("The Save As window is open for the drawing. Save the drawing or close "
                                              "that window first."),
                         platform::vbInformation, QStringLiteral("Browse for New"));
        ShowFileDialog();
        return;
    }
    switch (favorites().FavoritesKind) {
    case 1:
        // The file dialog hands the chosen program back through its "Add
        // Selected to Favorite Programs".
        fileDialog().FileDialogMode = 3;
        // With FileDialogMode set to 3 above, an open dialog is unloaded so that ShowFileDialog
        // loads it afresh and its Form_Load sets it up for choosing a program.
        if (fileDialog().FileDialogOpen) UnloadFileDialog();
        ShowFileDialog();
        return;
    case 2: addWebsite(); return;
    default: break;
    }
    // Folders: the dialog is reloaded, retitled and its file list hidden, leaving the drive and
    // folder lists to browse with; FileDialogMode keeps whatever value it had.
    if (fileDialog().FileDialogOpen) UnloadFileDialog();
    FrmFile& dialog = ShowFileDialog();
    dialog.setWindowTitle(QStringLiteral("Adding a Favorite Folder"));
    dialog.framFile->setTitle(QStringLiteral("How to Add a Favorite Folder"));
    dialog.FileList1->hide();
}

bool FrmFavorites::Form_QueryUnload()
{
    FavoritesState& f = favorites();
    if (!f.FavoritesModified) return true;
    switch (platform::MsgBox(QStringLiteral("Favorites have been changed. Do you want to save the changes?"),
                             platform::vbYesNoCancel, QStringLiteral("Favorites Modified"))) {
    // Yes writes only folder lists; programs and websites have no file, so Yes just closes.
    case platform::vbYes:
        if (f.FavoritesKind == 0) saveWorkingList();
        return true;
    case platform::vbNo: f.FavoritesModified = 0; return true;
    // Any other answer, Cancel included, returns false and closeEvent keeps the window open.
    default: return false;
    }
}

void FrmFavorites::appendEntry(const QString& text)
{
    // Added to both lists so the parallel target keeps the same row as its name.
    for (int i = 0; i < 2; ++i) (*lstFavorites)(i)->addItem(text);
    // The new last row becomes the selection, and the name box holds the text, wholly selected and
    // focused, so typing replaces it.
    favorites().FavoriteIndex = platform::toInt16((*lstFavorites)(0)->count() - 1);
    showSelection();
    txtName->setText(text);
    txtName->selectAll();
    txtName->setFocus();
}

void FrmFavorites::addFavoriteProgram(const QString& path)
{
    appendEntry(path);
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, cmdExit, (*cmdSave)(0), (*cmdSave)(1)}) b->setEnabled(true);
}

void FrmFavorites::favoriteFolderAdded(const QString& folder)
{
    // A manager of programs or websites has no folder list to take it.
    if (favorites().FavoritesKind != 0) return;
    QListWidget* list = (*lstFavorites)(0);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().toUpper() == folder.toUpper()) return;
    // FavoriteIndex and FavoritesModified are left as they were; the list only scrolls to the new
    // last row.
    list->addItem(folder);
    list->scrollToItem(list->item(list->count() - 1));
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, (*cmdSave)(0), (*cmdSave)(1)}) b->setEnabled(true);
}

// The address is only kept in the list: nothing opens or runs it.
void FrmFavorites::addWebsite()
{
    const QString address = platform::InputBox(QStringLiteral("Please enter the Website Address in the box provided."),
                                               QStringLiteral("Adding new Favorite Website"), QStringLiteral("https://"));
    if (address.isEmpty()) return;
    appendEntry(address);
    (*cmdSave)(0)->setEnabled(true);
    (*cmdSave)(1)->setEnabled(true);
    // Moving needs at least two entries; Remove is not enabled here.
    if ((*lstFavorites)(0)->count() > 1) {
        cmdMoveUp->setEnabled(true);
        cmdMoveDown->setEnabled(true);
    }
}

void FrmFavorites::closeEvent(QCloseEvent* event)
{
    // Starts true: if Form_QueryUnload fails, handler reports it, close stays true and the window
    // closes.
    bool close = true;
    handler([&] { close = Form_QueryUnload(); });
    if (close) event->accept();
    else event->ignore();
}

}  // namespace dialogs
