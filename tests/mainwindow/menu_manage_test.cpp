// The user-library commands on the real main window: the Manage items
// Delete, Copy and Transfer, and the Libraries items that open, merge,
// create and step through the user libraries.
#include "mainwindow/form_fixture.h"

#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "model/edit_state.h"
#include "palette/device_buttons.h"
#include "platform/control_array.h"
#include "support/scripted_prompts.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testsupport::prompts;

// A library of the data folder: its list file and its symbols' three files.
void writeLibrary(const QString& name, const QStringList& symbols)
{
    // Each library is a folder named after it in the data folder plus a sibling "<name>.lib" list;
    // DataFolder is joined directly, so it must already end in a separator, as data() + "A/" in
    // the tests expects.
    const QString data = app::folders().DataFolder;
    const QString folder = data + name + "/";
    QDir().mkpath(folder);
    QByteArray list;
    for (const QString& s : symbols) {
        // Each symbol gets a light grey 25 by 25 picture, a cyan copy saved with the "_Cyan"
        // suffix and a one-line definition file.
        QImage picture(25, 25, QImage::Format_RGB32);
        picture.fill(Qt::lightGray);
        picture.save(folder + s + ".bmp", "BMP");
        picture.fill(Qt::cyan);
        picture.save(folder + s + "_Cyan.bmp", "BMP");
        QFile f(folder + s + ".uds");
        if (f.open(QIODevice::WriteOnly)) f.write("Line:0:0:0.5:0\r\n");
        // The list names the symbols in the order given, one per CRLF-terminated line.
        list += s.toLatin1() + "\r\n";
    }
    QFile l(data + name + ".lib");
    if (l.open(QIODevice::WriteOnly)) l.write(list);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields the marker "<missing>" rather than an empty array, so an
    // expected empty list file is not matched by one that was never made.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class MenuManageTest : public testsupport::FormTest {
protected:
    void TearDown() override
    {
        // A menu item may have created frmFile; deleting it and flushing deferred deletes here
        // keeps one test's dialog from outliving the fixture's window.
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormTest::TearDown();
    }
    // Items are looked up by object name and triggered as a menu click would trigger them.
    void trigger(const char* item) { form->mnu(QLatin1String(item))->trigger(); }
    // The tags of the user buttons shown, in palette order.
    QStringList shownUserButtons() const
    {
        QStringList tags;
        // User buttons start at index 92 of the control array and run to LastButtonIndex; unloaded
        // and hidden slots are skipped, so only buttons actually showing count.
        for (int i = 92; i <= model::editState().LastButtonIndex; ++i)
            if (form->cmdSym->isLoaded(i) && !(*form->cmdSym)(i)->isHidden())
                tags << palette::Tag((*form->cmdSym)(i));
        return tags;
    }
    static usersymbols::LibraryState& lib() { return usersymbols::library(); }
    static QString data() { return app::folders().DataFolder; }
};

TEST_F(MenuManageTest, DeleteRemovesTheManagedButtonAndTheRestMoveUp)
{
    writeLibrary("User Symbols", {"A", "B", "C", "D", "E"});
    load();
    ASSERT_EQ(shownUserButtons(), QStringList({"A", "B", "C", "D", "E"}));
    // With the five buttons at 92 to 96, index 94 is the third, C; the scripted Yes answers the
    // message box the command shows.
    lib().ManagedButton = 94;
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuManageDeleteButton");
    EXPECT_EQ(shownUserButtons(), QStringList({"A", "B", "D", "E"}));
    // The list file is rewritten without C, and C's definition file is gone.
    EXPECT_EQ(readAll(data() + "User Symbols.lib"), QByteArray("A\r\nB\r\nD\r\nE\r\n"));
    EXPECT_FALSE(QFile::exists(data() + "User Symbols/C.uds"));
}

TEST_F(MenuManageTest, CopyTransferMergeAndOpenEachOpenTheDialogAfreshForTheirPurpose)
{
    writeLibrary("User Symbols", {"A"});
    load();
    dialogs::FileDialogState& s = dialogs::fileDialog();
    // An open dialog of another purpose closes first; its closing must not
    // clear the flags of the new opening.
    s.FileDialogMode = 0;
    dialogs::ShowFileDialog();
    trigger("mnuManageCopyButton");
    ASSERT_NE(dialogs::frmFile(), nullptr);
    EXPECT_EQ(s.FileDialogMode, 4);
    // Copy and Transfer both set TransferMode to -1 and differ only in CopyInsteadOfMove; Merge
    // sets MergeMode and clears TransferMode, and Open clears both, so each opening resets the
    // flags of the one before.
    EXPECT_EQ(s.TransferMode, -1);
    EXPECT_EQ(usersymbols::manageSymbols().CopyInsteadOfMove, model::True);
    EXPECT_EQ(s.DialogPattern, QStringLiteral("*.lib"));
    EXPECT_EQ(s.DialogFolder, data());

    trigger("mnuManageTransferButton");
    EXPECT_EQ(s.TransferMode, -1);
    EXPECT_EQ(usersymbols::manageSymbols().CopyInsteadOfMove, model::False);

    trigger("mnuLibMergeSymbols");
    EXPECT_EQ(s.MergeMode, -1);
    EXPECT_EQ(s.TransferMode, 0);

    trigger("mnuLibOpen");
    EXPECT_EQ(s.FileDialogMode, 4);
    EXPECT_EQ(s.MergeMode, 0);
    EXPECT_EQ(s.TransferMode, 0);
    EXPECT_NE(dialogs::frmFile(), nullptr);
}

TEST_F(MenuManageTest, NextAndPreviousStepRoundTheLibrariesOfTheDataFolder)
{
    writeLibrary("A", {"A1"});
    writeLibrary("B", {"B1"});
    writeLibrary("C", {"C1", "C2"});
    load();
    // The three list files give LibraryList in this order, and LibraryIndex counts from 0.
    ASSERT_EQ(lib().LibraryList, QStringList({"A.lib", "B.lib", "C.lib"}));
    // From the last library, index 2, Next wraps round to index 0, A, and clears the armed button
    // and the previous button to -1.
    lib().LibraryIndex = 2;
    model::editState().SelectedButton = 3;
    mainwindow::tool().PreviousButton = 2;
    trigger("mnuLibraryNext");
    EXPECT_EQ(lib().LibraryIndex, 0);
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("A"));
    EXPECT_EQ(lib().LibraryFolder, data());
    EXPECT_EQ(lib().CurrentLibraryFolder, data() + "A/");
    EXPECT_EQ(lib().CurrentLibraryFile, QStringLiteral("A.lib"));
    EXPECT_EQ(shownUserButtons(), QStringList({"A1"}));
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(mainwindow::tool().PreviousButton, -1);

    // From A, Previous wraps back to index 2, C, and a second Previous steps to B.
    trigger("mnuLibraryPrevious");
    EXPECT_EQ(lib().LibraryIndex, 2);
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("C"));
    EXPECT_EQ(shownUserButtons(), QStringList({"C1", "C2"}));
    trigger("mnuLibraryPrevious");
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("B"));

    // A position beyond a list grown shorter starts again inside it.
    lib().LibraryIndex = 7;
    trigger("mnuLibraryNext");
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("A"));
    lib().LibraryIndex = 7;
    trigger("mnuLibraryPrevious");
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("C"));

    // With LibraryCount 0, Next only shows a message naming the data folder and keeps the current
    // library, C.
    lib().LibraryCount = 0;
    trigger("mnuLibraryNext");
    EXPECT_EQ(prompts().shownTexts().last(), QStringLiteral("User library does not exist in ") + data());
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("C"));
}

TEST_F(MenuManageTest, ANewLibraryStartsEmptyAndBecomesCurrent)
{
    writeLibrary("User Symbols", {"A"});
    load();
    // The scripted answer fills the name box; " Symbols" is appended to it to name both the new
    // folder and its empty list file.
    prompts().answerInputBox("Motors");
    trigger("mnuLibNewLibrary");
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("Please enter a name for the User Library in the box provided."));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Adding New User Library"));
    EXPECT_TRUE(QDir(data() + "Motors Symbols").exists());
    EXPECT_EQ(readAll(data() + "Motors Symbols.lib"), QByteArray());
    EXPECT_EQ(prompts().shownTexts().last(), QStringLiteral("Motors Symbols has been successfully created."));
    EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("Motors Symbols"));
    EXPECT_EQ(lib().CurrentLibraryFolder, data() + "Motors Symbols/");
    EXPECT_EQ(lib().CurrentLibraryFile, QStringLiteral("Motors Symbols.lib"));
    EXPECT_EQ(lib().NoUserLibrary, model::False);
    // The new library has no symbols, so no user buttons show, and it joins LibraryList.
    EXPECT_TRUE(shownUserButtons().isEmpty());
    EXPECT_TRUE(lib().LibraryList.contains("Motors Symbols.lib"));
}

TEST_F(MenuManageTest, ANewLibraryThatCannotBeMadeLeavesTheCurrentOne)
{
    writeLibrary("User Symbols", {"A"});
    QDir().mkpath(data() + "Pumps Symbols");
    load();
    // The data folder's entries are taken once and compared after every failed attempt, showing
    // nothing was created or removed.
    const QStringList before = QDir(data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    struct Case {
        const char* answer;
        const char* told;  // "" for nothing
    };
    // An empty answer shows only the name box; a name with a forbidden character, and "pumps",
    // which meets the existing "Pumps Symbols" folder though its case differs, each add one
    // message.
    const Case cases[] = {
        {"", ""},
        {"Mo?tors", "Action Cancelled. File and Folder Names cannot include\r\n"
                    "any of the following characters: / \\ : * ? < > | \""},
        {"pumps", "Symbol Folder Already Exists - Cannot Overwrite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        prompts().clearShown();
        prompts().answerInputBox(QLatin1String(c.answer));
        trigger("mnuLibNewLibrary");
        const QStringList shown = prompts().shownTexts();
        // shown[0] is the name box itself, so the message told, if any, is shown[1].
        ASSERT_EQ(shown.size(), *c.told ? 2 : 1);
        if (*c.told) {
            EXPECT_EQ(shown[1], QLatin1String(c.told));
        }
        EXPECT_EQ(QDir(data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(lib().CurrentLibraryName, QStringLiteral("User Symbols"));
        EXPECT_EQ(shownUserButtons(), QStringList({"A"}));
    }
}

}  // namespace
