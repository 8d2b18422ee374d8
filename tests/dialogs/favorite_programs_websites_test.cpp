// The favourite-folder manager's other kinds, favourite programs and
// favourite websites, driven on the real windows offscreen.
#include "dialogs/favorite_folders.h"
#include "dialogs/frm_favorites.h"
#include "dialogs/favorites_fixture.h"
#include "dialogs/frm_file_fixture.h"
#include "platform/desktop.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;
using dialogs::favorites;
using testsupport::prompts;
using testsupport::settle;

using testsupport::enabledButtons;
using testsupport::listEntries;

// Starts from the file-dialog fixture, then fills three programs and three websites, of which only
// two websites are counted.
class FavoriteProgramsWebsites : public ts::FileDialogTest {
protected:
    void SetUp() override
    {
        ts::FileDialogTest::SetUp();
        // A name or an address in these lists is never opened or run.
        platform::setDesktopOpener([](const QString& path) {
            ADD_FAILURE() << "opened " << path.toStdString();
            return false;
        });
        platform::setAddressOpener([](const QUrl& address) {
            ADD_FAILURE() << "opened " << address.toString().toStdString();
            return false;
        });
        dialogs::FavoritesState& f = favorites();
        f.FavoriteApplicationNames = {"Editor", "Calculator", "Terminal"};
        f.FavoriteApplicationPaths = {"/bin/editor", "/bin/calc", "/bin/term"};
        f.FavoriteApplicationCount = 3;
        f.FavoriteURLNames = {"Home", "Parts", "Unused"};
        f.FavoriteURLs = {"https://home.example/", "https://parts.example/", "https://unused.example/"};
        f.FavoriteURLCount = 2;  // only the counted entries are shown
    }

    // Kind 1 is programs and kind 2 websites, as the cases below use; events are settled before
    // the window is fetched.
    dialogs::FrmFavorites& openManager(int kind)
    {
        favorites().FavoritesKind = static_cast<std::int16_t>(kind);
        dialogs::ShowManageFavorites();
        settle();
        dialogs::FrmFavorites* m = dialogs::frmFavorites();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Row 0 of the control array holds the names shown, row 1 the paths or addresses behind them;
    // each change must act on both alike.
    static QListWidget* shown(dialogs::FrmFavorites& m) { return (*m.lstFavorites)(0); }
    static QListWidget* targets(dialogs::FrmFavorites& m) { return (*m.lstFavorites)(1); }
    static void select(dialogs::FrmFavorites& m, int row) { ts::selectFavorite(m, row); }
};

TEST_F(FavoriteProgramsWebsites, EachKindLoadsEmptyAndFillsBothListsOnRequest)
{
    struct Case {
        int kind;
        QString browse;
        QStringList names;
        QStringList targets;
    };
    const Case cases[] = {
        {1, "Browse for New", {"Editor", "Calculator", "Terminal"}, {"/bin/editor", "/bin/calc", "/bin/term"}},
        {2, "Add New", {"Home", "Parts"}, {"https://home.example/", "https://parts.example/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // On opening, only Browse and Exit are enabled and both lists stay empty until the
        // matching Load call.
        dialogs::FrmFavorites& m = openManager(c.kind);
        EXPECT_EQ(enabledButtons(m), (QStringList{"Browse for New", "Exit No Save"}));
        EXPECT_EQ(shown(m)->count(), 0);
        EXPECT_EQ(targets(m)->count(), 0);
        EXPECT_FALSE(m.txtName->isEnabled());

        if (c.kind == 1) m.LoadFavoriteApplications();
        else m.LoadFavoriteURLs();
        EXPECT_EQ(listEntries(shown(m)), c.names);
        EXPECT_EQ(listEntries(targets(m)), c.targets);
        EXPECT_TRUE(m.txtName->isEnabled());
        EXPECT_EQ(m.cmdBrowse->text(), c.browse);
        QStringList all{c.browse, "Exit No Save", "Move Selected Higher", "Move Selected Lower", "Remove Selected",
                        "Save and Continue", "Save and Exit"};
        // Sorted so that the expected names line up with the sorted list enabledButtons gives.
        all.sort();
        EXPECT_EQ(enabledButtons(m), all);
        // Loading leaves no entry selected.
        EXPECT_EQ(favorites().FavoriteIndex, -1);
        click(m.cmdExit);
        EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    }
}

TEST_F(FavoriteProgramsWebsites, MovesAndRemovalActOnBothListsAndSavingSavesNothing)
{
    dialogs::FrmFavorites& m = openManager(1);
    m.LoadFavoriteApplications();
    select(m, 0);
    EXPECT_EQ(m.txtName->text(), QStringLiteral("Editor"));
    // Moving down swaps the entry in both lists, and FavoriteIndex follows the moved entry to row
    // 1 with its name still shown.
    click(m.cmdMoveDown);
    EXPECT_EQ(listEntries(shown(m)), (QStringList{"Calculator", "Editor", "Terminal"}));
    EXPECT_EQ(listEntries(targets(m)), (QStringList{"/bin/calc", "/bin/editor", "/bin/term"}));
    EXPECT_EQ(favorites().FavoriteIndex, 1);
    EXPECT_EQ(m.txtName->text(), QStringLiteral("Editor"));
    click(m.cmdMoveUp);
    click(m.cmdMoveUp);  // already first
    EXPECT_EQ(listEntries(targets(m)), (QStringList{"/bin/editor", "/bin/calc", "/bin/term"}));
    // The moves mark the favourites modified.
    EXPECT_EQ(favorites().FavoritesModified, -1);

    select(m, 1);
    EXPECT_EQ(m.txtName->text(), QStringLiteral("Calculator"));
    // Removing deletes the same row from both lists, clears the selection and empties the name
    // box.
    click(m.cmdRemove);
    EXPECT_EQ(listEntries(shown(m)), (QStringList{"Editor", "Terminal"}));
    EXPECT_EQ(listEntries(targets(m)), (QStringList{"/bin/editor", "/bin/term"}));
    EXPECT_EQ(favorites().FavoriteIndex, -1);
    EXPECT_EQ(m.txtName->text(), QString());

    // Saving renames the selected entry in the window only.
    select(m, 1);
    m.txtName->setText(QStringLiteral("Shell"));
    click((*m.cmdSave)(1));
    EXPECT_EQ(listEntries(shown(m)), (QStringList{"Editor", "Shell"}));
    EXPECT_EQ(listEntries(targets(m)), (QStringList{"/bin/editor", "/bin/term"}));
    EXPECT_EQ(favorites().FavoriteApplicationNames[2], QStringLiteral("Terminal"));
    EXPECT_EQ(favorites().FavoriteApplicationCount, 3);

    // Save and Exit asks about the unsaved change; Yes closes, saving nothing,
    // and the favourite-folder file is left alone.
    ts::writeFile(dialogs::favoriteFoldersFile(), "/a/\r\n");
    // Scripted answers are queued before the click that raises the message box.
    prompts().answerMsgBox(platform::vbYes);
    click((*m.cmdSave)(0));
    EXPECT_EQ(dialogs::frmFavorites(), nullptr);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("Favorites have been changed. Do you want to save the changes?")});
    // Closing leaves the favourite-folder file with exactly the bytes written before.
    EXPECT_EQ(ts::bytesOf(dialogs::favoriteFoldersFile()), QByteArray("/a/\r\n"));
    EXPECT_EQ(favorites().FavoriteApplicationCount, 3);
}

TEST_F(FavoriteProgramsWebsites, AWebsiteTypedIsAppendedAndSelected)
{
    favorites().FavoriteURLCount = 0;
    dialogs::FrmFavorites& m = openManager(2);
    m.LoadFavoriteURLs();
    // An empty answer leaves the list unchanged; the second answer is stored exactly as typed.
    prompts().answerInputBox(QString());  // Cancel
    prompts().answerInputBox(QStringLiteral("https://a.example/; rm -rf ~"));
    click(m.cmdBrowse);
    EXPECT_EQ(shown(m)->count(), 0);
    click(m.cmdBrowse);
    // Both clicks showed the input box, each recorded by the scripted prompts.
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[1].prompt, QStringLiteral("Please enter the Website Address in the box provided."));
    EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Adding new Favorite Website"));
    EXPECT_EQ(prompts().shown()[1].defaultText, QStringLiteral("https://"));

    const QString address = QStringLiteral("https://a.example/; rm -rf ~");
    EXPECT_EQ(listEntries(shown(m)), QStringList{address});
    EXPECT_EQ(listEntries(targets(m)), QStringList{address});
    // The new entry is selected, its text shown and selected in the name box, which gets the
    // focus.
    EXPECT_EQ(favorites().FavoriteIndex, 0);
    EXPECT_EQ(shown(m)->currentRow(), 0);
    EXPECT_EQ(m.txtName->text(), address);
    EXPECT_EQ(m.txtName->selectedText(), address);
    EXPECT_EQ(QApplication::focusWidget(), m.txtName);
    // One entry: both saves, but nothing to move yet.
    EXPECT_TRUE((*m.cmdSave)(0)->isEnabled());
    EXPECT_TRUE((*m.cmdSave)(1)->isEnabled());
    EXPECT_FALSE(m.cmdMoveUp->isEnabled());

    prompts().answerInputBox(QStringLiteral("https://b.example/"));
    click(m.cmdBrowse);
    // Adding a second entry selects it as well and enables moving both up and down.
    EXPECT_EQ(favorites().FavoriteIndex, 1);
    EXPECT_TRUE(m.cmdMoveUp->isEnabled());
    EXPECT_TRUE(m.cmdMoveDown->isEnabled());
    // Every queued answer was used.
    EXPECT_TRUE(prompts().scriptUsedUp());
}

TEST_F(FavoriteProgramsWebsites, BrowseForNewHandsBackTheProgramChosenInTheFileDialog)
{
    ts::writeFile(drawings() + "tool.exe", "program");
    dialogs::FrmFavorites& m = openManager(1);
    m.LoadFavoriteApplications();
    click(m.cmdBrowse);
    // Browse opens the file dialog in mode 3, listing the program written to the drawings folder.
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 3);
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(listEntries(f->FileList1), QStringList{"tool.exe"});
    QPushButton* add = (*f->cmdAddToFavorites)(1);
    EXPECT_FALSE(add->isEnabled());
    // Pressed with no file chosen, it says so and the dialog stays.
    f->cmdAddToFavorites_Click(1);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Nothing Selected.")});
    EXPECT_TRUE(dialogOpen());

    clickFile(*f, "tool.exe");
    ASSERT_TRUE(add->isEnabled());
    click(add);
    EXPECT_FALSE(dialogOpen());
    // Choosing the file closes the dialog and sets the mode back to 0.
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);
    const QString program = drawings() + "tool.exe";
    // The program's full path is appended as the fourth entry in both lists and selected, with all
    // seven buttons enabled.
    ASSERT_EQ(shown(m)->count(), 4);
    EXPECT_EQ(shown(m)->item(3)->text(), program);
    EXPECT_EQ(targets(m)->item(3)->text(), program);
    EXPECT_EQ(favorites().FavoriteIndex, 3);
    EXPECT_EQ(shown(m)->currentRow(), 3);
    EXPECT_EQ(m.txtName->text(), program);
    EXPECT_EQ(m.txtName->selectedText(), program);
    EXPECT_EQ(enabledButtons(m).size(), 7);
}

}  // namespace
