/*
 * Tests the favourite-folder row of the file dialog (Go and Add to Favorites) and the manager
 * window (moving and removing entries, the three ways to save or leave, the prompt on closing).
 * Each test seeds the shared favourites state with setFavorites and, where bytes are checked,
 * writes the list file itself. It then drives the widgets by clicks followed by settle. Checks
 * cover the file's bytes, the in-memory count and modified flag, and the prompts shown. The file
 * holds one folder per line, each line ending in CRLF, so expected bytes are built by appending
 * folder plus "\r\n".
 */
#include "app/folders.h"
#include "dialogs/favorite_folders.h"
#include "dialogs/frm_favorites.h"
#include "dialogs/favorites_fixture.h"
#include "dialogs/frm_file_fixture.h"
#include "platform/screen.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;
using dialogs::favorites;
using testsupport::prompts;
using testsupport::settle;

// Reads the list file raw. A test below expects "<missing>" when no list file has been written, so
// absence shows as that marker rather than as empty bytes.
QByteArray listBytes() { return ts::bytesOf(dialogs::favoriteFoldersFile()); }

// Replaces the shared in-memory list, as if it had been loaded from the file.
void setFavorites(const QStringList& folders)
{
    // The count is kept apart from the folders, so both are set together to keep them in step; the
    // count is an int16, hence the cast.
    favorites().FavoriteFolders.assign(folders.begin(), folders.end());
    favorites().FavoriteFolderCount = static_cast<std::int16_t>(folders.size());
}

// lstFavorites is reached through its call operator with index 0, the only list these tests use.
QStringList shownList(const dialogs::FrmFavorites& m) { return ts::listEntries((*m.lstFavorites)(0)); }

// The favourite-folder row of the file dialog.
class FavoritesRow : public ts::FileDialogTest {
protected:
    // A Plant subfolder holding one drawing gives Go a target whose listing has exactly one file.
    // The drawings folder itself stays without files.
    void SetUp() override
    {
        ts::FileDialogTest::SetUp();
        QDir().mkpath(drawings() + "Plant");
        ts::writeFile(drawings() + "Plant/Pump.vtd", ts::contactDrawing());
    }
};

TEST_F(FavoritesRow, GoShowsTheFavouriteChosenOrTyped)
{
    const QString plant = drawings() + "Plant/";
    setFavorites({plant, drawings()});
    dialogs::FrmFile& f = openForDrawing();
    // The dialog opens in the drawings folder, which is the second favourite, and the combo's text
    // matches it.
    EXPECT_EQ(f.cmbFavorites->currentText(), drawings());

    // Chosen from the drop-down list: Go at once.
    f.cmbFavorites->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, since Qt emits that signal only for user
    // choices, so the test emits it to act as a pick from the drop-down.
    emit f.cmbFavorites->activated(0);
    settle();
    const dialogs::FileDialogState& s = dialogs::fileDialog();
    EXPECT_EQ(s.DialogFolder, plant);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("File Path = ") + plant);
    ASSERT_EQ(f.FileList1->count(), 1);
    EXPECT_EQ(f.FileList1->item(0)->text(), QStringLiteral("Pump.vtd"));
    EXPECT_EQ(f.Dir1->path(), drawings() + "Plant");
    // A Go must leave SkipFolderChange back at 0 once the folder change it caused has been
    // handled.
    EXPECT_EQ(dialogs::FrmFile::state().SkipFolderChange, 0);
    // Arriving in a folder selects no file, so Open stays disabled.
    EXPECT_FALSE(f.cmdOpenOK->isEnabled());

    // Typed, without the closing '/': the folder keeps it, so that a file
    // saved there lands in it.
    f.cmbFavorites->setEditText(drawings().chopped(1));
    // The tooltip follows the typed text, missing slash included.
    EXPECT_EQ(f.cmbFavorites->toolTip(), drawings().chopped(1));
    click(f.cmdGoFavorite);
    EXPECT_EQ(s.DialogFolder, drawings());
    // Pump.vtd sits in Plant, not directly in the drawings folder, so the list is empty here.
    EXPECT_EQ(f.FileList1->count(), 0);
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FavoritesRow, GoToAMissingFolderSaysSoAndTheEmptyListGoesNowhere)
{
    dialogs::FrmFile& f = openForDrawing();
    // With no favourites the combo shows a placeholder text, and Go on it neither moves nor
    // prompts.
    EXPECT_EQ(f.cmbFavorites->currentText(), QStringLiteral("No Favorite Folders Exist"));
    click(f.cmdGoFavorite);
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings());
    EXPECT_TRUE(prompts().shown().empty());

    // A folder that does not exist and an empty text each give the same single prompt; the shown
    // prompts are cleared first so each pass checks only its own.
    for (const QString& text : {drawings() + "Gone/", QString()}) {
        prompts().clearShown();
        f.cmbFavorites->setEditText(text);
        click(f.cmdGoFavorite);
        EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Couldn't navigate to selected folder.")});
    }
    // Dir1 reports the path without the closing slash that DialogFolder keeps.
    EXPECT_EQ(f.Dir1->path(), drawings().chopped(1));
}

TEST_F(FavoritesRow, AddSelectedAppendsTheFolderOnceWhateverItsLetterCase)
{
    setFavorites({QStringLiteral("/first/")});
    // The file is written to match the in-memory list, so the bytes after the add can be compared
    // exactly.
    ts::writeFile(dialogs::favoriteFoldersFile(), "/first/\r\n");
    dialogs::FrmFile& f = openForDrawing();
    click((*f.cmdAddToFavorites)(0));
    // The add appends the current folder after the existing line, each line closed by CRLF.
    const QByteArray expected = "/first/\r\n" + drawings().toLatin1() + "\r\n";
    EXPECT_EQ(listBytes(), expected);
    EXPECT_EQ(favorites().FavoriteFolderCount, 2);
    EXPECT_EQ(f.cmbFavorites->count(), 2);
    EXPECT_EQ(f.cmbFavorites->currentText(), drawings());
    EXPECT_EQ(f.cmbFavorites->toolTip(), drawings());
    EXPECT_TRUE(prompts().shown().empty());

    // The same folder written in capitals, through the Options menu.
    setFavorites({QStringLiteral("/first/"), drawings().toUpper()});
    // The list now holds the same folder in capitals; the comparison ignores case, so this add
    // only prompts and leaves the file and the dialog as they were.
    f.mnuOptAddToFavorites->trigger();
    settle();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("A folder with that name has already been saved.")});
    EXPECT_EQ(listBytes(), expected);
    EXPECT_TRUE(dialogOpen());
}

TEST_F(FavoritesRow, AFailedGoLeavesTheDialogInTheFolderItShowed)
{
    dialogs::FrmFile& f = openForDrawing();
    f.cmbFavorites->setEditText(drawings() + "Gone/");
    click(f.cmdGoFavorite);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Couldn't navigate to selected folder.")});
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings());
    EXPECT_EQ(dialogs::FrmFile::state().SkipFolderChange, 0);

    // A new folder made next is made where the dialog is, and entered.
    prompts().clearShown();
    // After the failed Go the new folder is made in the drawings folder, not in Gone, and the
    // dialog then enters it.
    click(f.cmdNewFolder);
    QTest::keyClicks(f.txtNewFolder, QStringLiteral("Motors"));
    click(f.cmdSaveNewFolder);
    // On failure, the prompts shown are printed joined by '|'.
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo(drawings() + "Motors").isDir());
    EXPECT_FALSE(QFileInfo::exists(drawings() + "Gone"));
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings() + "Motors/");
    EXPECT_EQ(f.Dir1->path(), drawings() + "Motors");
}

TEST_F(FavoritesRow, AFolderWhoseNameHoldsALineBreakIsRefused)
{
    // One line a folder: such a name would read back as two entries.
    for (const char* name : {"Line\rBreak", "Line\nBreak", "Ends\r\n"}) {
        // Percent-encoding makes the CR and LF of each name readable in a failure trace.
        SCOPED_TRACE(QString::fromLatin1(name).toUtf8().toPercentEncoding().toStdString());
        setFavorites({QStringLiteral("/first/")});
        ts::writeFile(dialogs::favoriteFoldersFile(), "/first/\r\n");
        const QString folder = drawings() + QString::fromLatin1(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        dialogs::FrmFile& f = openForDrawing();
        // Setting Dir1's path is how the dialog is moved into the folder; DialogFolder then gains
        // the closing slash.
        f.Dir1->setPath(folder);
        ASSERT_EQ(dialogs::fileDialog().DialogFolder, folder + "/");
        prompts().clearShown();
        click((*f.cmdAddToFavorites)(0));
        EXPECT_EQ(prompts().shownTexts(),
                  QStringList{QStringLiteral("A folder whose name holds a line break cannot be kept as a favorite folder.")});
        EXPECT_EQ(listBytes(), QByteArray("/first/\r\n"));
        // A refused add changes neither the count, nor the combo, nor the file.
        EXPECT_EQ(favorites().FavoriteFolderCount, 1);
        EXPECT_EQ(f.cmbFavorites->count(), 1);
        // The dialog is unloaded at the end of each pass, so the next openForDrawing builds it
        // afresh for the next name.
        dialogs::UnloadFileDialog();
        settle();
    }
}

// The manager window.
class FavoritesManager : public ts::FileDialogTest {
protected:
    // Opens the manager over the given list and returns it. GoogleTest allows ASSERT_* only in
    // functions returning void, so the null check here is an EXPECT.
    dialogs::FrmFavorites& openManager(const QStringList& folders)
    {
        setFavorites(folders);
        dialogs::ShowManageFavorites();
        settle();
        dialogs::FrmFavorites* m = dialogs::frmFavorites();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static void select(dialogs::FrmFavorites& m, int row) { ts::selectFavorite(m, row); }
};

TEST_F(FavoritesManager, AnEmptyListOffersOnlyBrowseAndExit)
{
    dialogs::FrmFavorites& m = openManager({});
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Managing Favorite Folders"));
    EXPECT_EQ(m.framFavorites->title(), QStringLiteral("Favorite Folders"));
    // enabledButtons sorts the captions, so the expected list is in alphabetical order.
    EXPECT_EQ(ts::enabledButtons(m), (QStringList{QStringLiteral("Browse for New"), QStringLiteral("Exit No Save")}));
    EXPECT_EQ((*m.lstFavorites)(0)->count(), 0);
    EXPECT_FALSE(m.txtName->isEnabled());
}

TEST_F(FavoritesManager, MovesAndRemovalActOnTheSelectedEntryOnly)
{
    dialogs::FrmFavorites& m = openManager({"/a/", "/b/", "/c/"});
    // With entries shown, seven buttons are enabled, against two for an empty list.
    EXPECT_EQ(ts::enabledButtons(m).size(), 7);
    // FavoriteIndex -1 means no entry is selected.
    EXPECT_EQ(favorites().FavoriteIndex, -1);
    // Nothing selected: nothing changes, nothing is marked.
    for (QPushButton* b : {m.cmdRemove, m.cmdMoveUp, m.cmdMoveDown}) click(b);
    EXPECT_EQ(shownList(m), (QStringList{"/a/", "/b/", "/c/"}));
    EXPECT_EQ(favorites().FavoritesModified, 0);

    // Up on the first entry and down on the last change nothing.
    select(m, 0);
    click(m.cmdMoveUp);
    select(m, 2);
    click(m.cmdMoveDown);
    EXPECT_EQ(shownList(m), (QStringList{"/a/", "/b/", "/c/"}));
    EXPECT_EQ(favorites().FavoritesModified, 0);

    // A moved entry stays selected, so it goes step by step to the end.
    select(m, 0);
    click(m.cmdMoveDown);
    click(m.cmdMoveDown);
    click(m.cmdMoveDown);
    EXPECT_EQ(shownList(m), (QStringList{"/b/", "/c/", "/a/"}));
    EXPECT_EQ(favorites().FavoriteIndex, 2);
    EXPECT_EQ((*m.lstFavorites)(0)->currentRow(), 2);
    click(m.cmdMoveUp);
    EXPECT_EQ(shownList(m), (QStringList{"/b/", "/a/", "/c/"}));
    // FavoritesModified is -1 once an edit has changed the list, and 0 otherwise.
    EXPECT_EQ(favorites().FavoritesModified, -1);

    // A removal clears the selection (index -1), so the second Remove has nothing to act on and
    // the list keeps two entries.
    click(m.cmdRemove);
    EXPECT_EQ(shownList(m), (QStringList{"/b/", "/c/"}));
    EXPECT_EQ(favorites().FavoriteIndex, -1);
    click(m.cmdRemove);
    EXPECT_EQ(shownList(m).size(), 2);
    // The list in memory and the file change only on a save.
    EXPECT_EQ(favorites().FavoriteFolderCount, 3);
    EXPECT_EQ(listBytes(), QByteArray("<missing>"));
}

TEST_F(FavoritesManager, SaveAndContinueWritesTheListAndStaysOpen)
{
    dialogs::FrmFavorites& m = openManager({"/a/", "/b/", "/c/"});
    // Moving row 2 up gives /a/, /c/, /b/, the order the save must write.
    select(m, 2);
    click(m.cmdMoveUp);
    // Save is a control array: index 1 is Save and Continue, index 0 Save and Exit.
    click((*m.cmdSave)(1));
    EXPECT_EQ(listBytes(), QByteArray("/a/\r\n/c/\r\n/b/\r\n"));
    EXPECT_EQ(favorites().FavoriteFolderCount, 3);
    EXPECT_EQ(favorites().FavoriteFolders[1], QStringLiteral("/c/"));
    EXPECT_EQ(favorites().FavoritesModified, 0);
    ASSERT_EQ(dialogs::frmFavorites(), &m);
    EXPECT_TRUE(m.isVisible());
    // Nothing changed since: closing asks nothing.
    m.close();
    settle();
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_TRUE(prompts().shown().empty());

    // The file dialog offers the saved order when it next loads.
    dialogs::FrmFile& f = openForDrawing();
    ASSERT_EQ(f.cmbFavorites->count(), 3);
    EXPECT_EQ(f.cmbFavorites->itemText(1), QStringLiteral("/c/"));
    EXPECT_EQ(f.cmbFavorites->currentText(), QStringLiteral("/b/"));
}

TEST_F(FavoritesManager, SavingAnEmptyListDeletesTheFileAndCloses)
{
    ts::writeFile(dialogs::favoriteFoldersFile(), "/a/\r\n");
    // The file is made read-only for its owner, and the test still expects the empty save to
    // remove it.
    QFile::setPermissions(dialogs::favoriteFoldersFile(), QFile::ReadOwner);
    dialogs::FrmFavorites& m = openManager({"/a/"});
    select(m, 0);
    click(m.cmdRemove);
    // Index 1 is used here, yet the window must close, since the list is empty.
    click((*m.cmdSave)(1));  // "Save and Continue" closes too when the list is empty
    EXPECT_FALSE(QFile::exists(dialogs::favoriteFoldersFile()));
    EXPECT_EQ(favorites().FavoriteFolderCount, 0);
    EXPECT_EQ(favorites().FavoritesModified, 0);
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(openForDrawing().cmbFavorites->currentText(), QStringLiteral("No Favorite Folders Exist"));
}

TEST_F(FavoritesManager, ClosingAChangedListAsks)
{
    const QString question = QStringLiteral("Favorites have been changed. Do you want to save the changes?");
    ts::writeFile(dialogs::favoriteFoldersFile(), "/a/\r\n/b/\r\n");
    dialogs::FrmFavorites& m = openManager({"/a/", "/b/"});
    select(m, 0);
    click(m.cmdRemove);

    // answerMsgBox scripts the answer to the next message box. Cancel keeps the window open with
    // its removal still shown.
    prompts().answerMsgBox(platform::vbCancel);
    m.close();
    settle();
    ASSERT_EQ(dialogs::frmFavorites(), &m);
    EXPECT_EQ(shownList(m), QStringList{"/b/"});
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, question);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Favorites Modified"));
    EXPECT_EQ(prompts().shown()[0].buttons, platform::vbYesNoCancel);

    // No closes the window without writing and clears the modified flag.
    prompts().answerMsgBox(platform::vbNo);
    m.close();
    settle();
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_EQ(listBytes(), QByteArray("/a/\r\n/b/\r\n"));
    EXPECT_EQ(favorites().FavoritesModified, 0);

    // Opened again, it shows the saved list; Yes writes the window's list.
    dialogs::FrmFavorites& again = openManager({"/a/", "/b/"});
    EXPECT_EQ(shownList(again), (QStringList{"/a/", "/b/"}));
    select(again, 1);
    click(again.cmdMoveUp);
    prompts().answerMsgBox(platform::vbYes);
    again.close();
    settle();
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_EQ(listBytes(), QByteArray("/b/\r\n/a/\r\n"));
    // scriptUsedUp checks that every scripted answer was consumed.
    EXPECT_TRUE(prompts().scriptUsedUp());
}

TEST_F(FavoritesManager, ExitNoSaveKeepsTheSavedListAndAFolderAddedMeanwhile)
{
    dialogs::FrmFavorites& m = openManager({"/a/"});
    // Browse for New opens the file dialog in an adding mode, titled and framed for it, with its
    // file list hidden.
    click(m.cmdBrowse);
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Adding a Favorite Folder"));
    EXPECT_EQ(f->framFile->title(), QStringLiteral("How to Add a Favorite Folder"));
    EXPECT_FALSE(f->FileList1->isVisible());
    click((*f->cmdAddToFavorites)(0));
    EXPECT_EQ(favorites().FavoriteFolderCount, 2);
    // The manager's list shows it at once, as saved: nothing to ask ...
    EXPECT_EQ(shownList(m), (QStringList{"/a/", drawings()}));
    // The add wrote the file and the in-memory list itself, so the manager's view of it counts as
    // saved, not modified.
    EXPECT_EQ(favorites().FavoritesModified, 0);
    select(m, 0);
    // Up on row 0 moves nothing, so the list stays unmodified and Exit asks nothing.
    click(m.cmdMoveUp);  // nothing to move above
    click(m.cmdExit);
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_TRUE(prompts().shown().empty());
    // ... and leaving without a save keeps it saved.
    EXPECT_EQ(listBytes(), "/a/\r\n" + drawings().toLatin1() + "\r\n");
}

// Favourite folders managed from one file dialog and, while the manager
// stays open, a folder added from another file dialog or from the dialog
// that the manager's "Browse for New" opens: the file keeps the folder
// added and the manager's own edits, made before the add or after it.
TEST_F(FavoritesManager, AFolderAddedWhileTheManagerIsOpenIsKeptWithTheManagersEdits)
{
    using Edit = void (*)(dialogs::FrmFavorites&);
    // The edits run before or after the add. lastUp selects the last row and moves it up: on /a/,
    // /b/ it gives /b/, /a/, and after the add it puts the added folder between /a/ and /b/.
    const Edit none = [](dialogs::FrmFavorites&) {};
    const Edit removeFirst = [](dialogs::FrmFavorites& m) {
        ts::selectFavorite(m, 0);
        m.cmdRemove->click();
    };
    const Edit lastUp = [](dialogs::FrmFavorites& m) {
        ts::selectFavorite(m, (*m.lstFavorites)(0)->count() - 1);
        m.cmdMoveUp->click();
    };
    enum Finish { SaveAndExit, SaveAndContinue, ExitNoSave, CloseYes, CloseNo };
    const QByteArray d = drawings().toLatin1() + "\r\n";
    struct Case {
        const char* name;
        bool browse;  // added through the manager's "Browse for New"
        Edit before;
        Edit after;
        Finish finish;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no edit, Save and Exit", false, none, none, SaveAndExit, "/a/\r\n/b/\r\n" + d},
        {"a removal, Save and Exit", false, removeFirst, none, SaveAndExit, "/b/\r\n" + d},
        {"a move, Save and Continue", false, lastUp, none, SaveAndContinue, "/b/\r\n/a/\r\n" + d},
        {"the added folder moved, Save and Exit", false, none, lastUp, SaveAndExit, "/a/\r\n" + d + "/b/\r\n"},
        {"a removal, Exit No Save", false, removeFirst, none, ExitNoSave, "/a/\r\n/b/\r\n" + d},
        {"a move, closed with Yes", false, lastUp, none, CloseYes, "/b/\r\n/a/\r\n" + d},
        {"a removal, closed with No", false, removeFirst, none, CloseNo, "/a/\r\n/b/\r\n" + d},
        {"browsed: a removal, Save and Exit", true, removeFirst, none, SaveAndExit, "/b/\r\n" + d},
        {"browsed: the added folder removed, Save and Exit", true, none, lastUp, SaveAndExit,
         "/a/\r\n" + d + "/b/\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prompts are not cleared between cases, so the count before the case is kept and only the
        // difference is checked.
        const std::size_t asked = prompts().shown().size();
        ts::writeFile(dialogs::favoriteFoldersFile(), "/a/\r\n/b/\r\n");
        setFavorites({"/a/", "/b/"});
        openForDrawing().mnuOptManageFavorites->trigger();
        settle();
        dialogs::FrmFavorites* m = dialogs::frmFavorites();
        ASSERT_NE(m, nullptr);
        c.before(*m);
        settle();
        const QStringList edited = shownList(*m);
        // The flag is taken before the add, and the add must leave it as it was.
        const bool changed = favorites().FavoritesModified != 0;
        dialogs::FrmFile* f = nullptr;
        if (c.browse) {
            click(m->cmdBrowse);
            f = dialogs::frmFile();
        } else {
            // The file dialog that opened the manager is unloaded and a new one opened, while the
            // manager stays open.
            dialogs::UnloadFileDialog();
            settle();
            f = &openForDrawing();
        }
        ASSERT_NE(f, nullptr);
        f->mnuOptAddToFavorites->trigger();
        settle();
        // The add writes the saved list plus the folder, whatever unsaved edits the manager holds.
        EXPECT_EQ(listBytes(), "/a/\r\n/b/\r\n" + d);
        ASSERT_EQ(dialogs::frmFavorites(), m);
        // The manager shows its own edited list with the added folder appended.
        EXPECT_EQ(shownList(*m), edited + QStringList{drawings()});
        EXPECT_EQ(favorites().FavoritesModified != 0, changed);
        c.after(*m);
        settle();
        switch (c.finish) {
        case SaveAndExit: click((*m->cmdSave)(0)); break;
        case SaveAndContinue:
            click((*m->cmdSave)(1));
            // After Save and Continue nothing has changed, so this close asks nothing.
            m->close();
            break;
        case ExitNoSave: click(m->cmdExit); break;
        case CloseYes:
        case CloseNo:
            prompts().answerMsgBox(c.finish == CloseYes ? platform::vbYes : platform::vbNo);
            m->close();
            break;
        }
        settle();
        EXPECT_EQ(dialogs::frmFavorites(), nullptr);
        EXPECT_EQ(listBytes(), c.bytes);
        EXPECT_TRUE(prompts().scriptUsedUp());
        // Only the Close cases show a prompt, exactly one.
        EXPECT_EQ(prompts().shown().size() - asked, c.finish == CloseYes || c.finish == CloseNo ? 1u : 0u);
        // The file dialog opened next offers what the file holds.
        if (dialogOpen()) dialogs::UnloadFileDialog();
        settle();
        // The combo holds one entry per CRLF-ended line of the file.
        EXPECT_EQ(openForDrawing().cmbFavorites->count(), c.bytes.count("\r\n"));
        dialogs::UnloadFileDialog();
        settle();
    }
}

TEST_F(FavoritesManager, AnEmptyManagerOffersItsButtonsOnceAFolderIsAdded)
{
    dialogs::FrmFavorites& m = openManager({});
    click(m.cmdBrowse);
    ASSERT_NE(dialogs::frmFile(), nullptr);
    click((*dialogs::frmFile()->cmdAddToFavorites)(0));
    EXPECT_EQ(shownList(m), QStringList{drawings()});
    // Once the list has an entry, all seven buttons become enabled.
    EXPECT_EQ(ts::enabledButtons(m).size(), 7);
    click((*m.cmdSave)(0));
    EXPECT_EQ(listBytes(), drawings().toLatin1() + "\r\n");
}

TEST_F(FavoritesManager, AFolderThatFailedToSaveIsNotShownInTheManager)
{
    dialogs::FrmFavorites& m = openManager({"/a/"});
    // A folder that does not exist is appended to the application folder, and the test expects the
    // following add to fail to save with the prompt checked below.
    app::folders().AppFolder += QStringLiteral("no such folder/");
    dialogs::FrmFile& f = openForDrawing();
    click((*f.cmdAddToFavorites)(0));
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("SaveFavorite Folders")});
    EXPECT_EQ(shownList(m), QStringList{"/a/"});
    EXPECT_EQ(favorites().FavoritesModified, 0);
}

TEST_F(FavoritesManager, TheListTipShowsTheEntryUnderThePointer)
{
    QStringList many;
    for (int i = 0; i < 30; ++i) many << QStringLiteral("/folder %1/").arg(i);
    dialogs::FrmFavorites& m = openManager(many);
    QListWidget* list = (*m.lstFavorites)(0);
    // The handler takes Y in twips, so one row's height in pixels is converted; 1.5 rows lands in
    // the middle of row 1.
    const float row = static_cast<float>(platform::pixelsToTwipsY(list->sizeHintForRow(0)));
    m.lstFavorites_MouseMove(0, row * 1.5f);
    EXPECT_EQ(list->toolTip(), QStringLiteral("/folder 1/"));
    // With item 20 scrolled to the top, half a row down must name the top visible item, not item
    // 0, so the handler has to allow for the scroll.
    list->scrollToItem(list->item(20), QAbstractItemView::PositionAtTop);
    m.lstFavorites_MouseMove(0, row * 0.5f);
    EXPECT_EQ(list->toolTip(), list->item(list->indexAt(QPoint(1, 1)).row())->text());
    EXPECT_NE(list->toolTip(), QStringLiteral("/folder 0/"));

    while (list->count() > 2) delete list->takeItem(list->count() - 1);
    list->scrollToTop();
    list->setToolTip(QStringLiteral("before"));
    m.lstFavorites_MouseMove(0, row * 5.5f);
    EXPECT_EQ(list->toolTip(), QStringLiteral("before"));
}

}  // namespace
