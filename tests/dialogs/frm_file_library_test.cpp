// The file dialog's user-library purpose, driven as the user drives it: a
// list file chosen and "Open this File" pressed to copy or move the managed
// user button, to merge a library, or to open one, with the capacity tests.
#include "dialogs/frm_file_fixture.h"

#include "model/edit_state.h"
#include "support/scripted_prompts.h"
#include "usersymbols/definition.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"
#include "usersymbols/symbol_manager.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <map>

namespace {

namespace ts = testsupport;
using testsupport::prompts;
using testsupport::settle;

const QStringList Endings{".bmp", "_Cyan.bmp", ".uds"};

class FrmFileLibraryTest : public ts::FileDialogTest {
protected:
    void SetUp() override
    {
        FileDialogTest::SetUp();
        data = app::folders().DataFolder;
        usersymbols::LibraryState& lib = usersymbols::library();
        lib = usersymbols::LibraryState{};
        lib.CurrentLibraryName = "User Symbols";
        lib.LibraryFolder = data;
        lib.CurrentLibraryFolder = data + "User Symbols/";
        lib.CurrentLibraryFile = "User Symbols.lib";
        model::editState().UserButtonCapacity = 3;
        library("User Symbols", {"A", "B"});
        QDir().mkpath(data + "Other Symbols");
        usersymbols::ReloadCurrentLibrary();
    }
    // A library of the data folder: its list and, for each name given, the
    // symbol's three files.
    void library(const QString& name, const QStringList& symbols, const QByteArray& moreLines = {})
    {
        const QString folder = data + name + "/";
        QDir().mkpath(folder);
        QByteArray list;
        for (const QString& s : symbols) {
            for (const QString& e : Endings) {
                if (e == ".uds") ts::writeFile(folder + s + e, "Line:0:0:1:1\r\n");
                else {
                    QImage picture(20, 20, QImage::Format_RGB32);
                    picture.fill(Qt::gray);
                    picture.save(folder + s + e, "BMP");
                }
            }
            list += s.toLatin1() + "\r\n";
        }
        ts::writeFile(data + name + ".lib", list + moreLines);
    }
    dialogs::FrmFile& openFor(std::int16_t dialogs::FileDialogState::*purpose)
    {
        dialogs::fileDialog().FileDialogMode = 4;
        if (purpose) dialogs::fileDialog().*purpose = -1;
        return open();
    }
    void choose(dialogs::FrmFile& f, const QString& listFile)
    {
        clickFile(f, listFile);
        click(f.cmdOpenOK);
    }
    static QByteArray lines(int n)
    {
        QByteArray text;
        for (int i = 0; i < n; ++i) text += "Missing" + QByteArray::number(i) + "\r\n";
        return text;
    }
    // The library of the data folder made current, as Next Library (F9)
    // makes it.
    void makeCurrent(const QString& name)
    {
        usersymbols::LibraryState& lib = usersymbols::library();
        lib.CurrentLibraryName = name;
        lib.LibraryFolder = data;
        lib.CurrentLibraryFolder = data + name + "/";
        lib.CurrentLibraryFile = name + ".lib";
        usersymbols::ReloadCurrentLibrary();
    }
    // The symbol of palette button 92 + k deleted from the current library
    // through its right-click menu, Yes to the question.
    static void deleteButton(int k)
    {
        usersymbols::library().ManagedButton = static_cast<std::int16_t>(92 + k);
        prompts().answerMsgBox(platform::vbYes);
        usersymbols::DeleteUserButton();
    }
    // Every file below the data folder by its path there, with its bytes.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> found;
        QDirIterator it(data, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found[path.mid(data.size())] = ts::bytesOf(path);
        }
        return found;
    }
    static QStringList filesIn(const QString& folder)
    {
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        return files;
    }

    // User Symbols current with A, B, C, a Second library with X, Y and a
    // Third with T; the dialog opened for purpose from the right-click menu
    // of B and left open while meanwhile runs in the main window.
    enum class Purpose { Transfer, Copy, Merge };
    dialogs::FrmFile& leftOpen(Purpose purpose, const std::function<void()>& meanwhile)
    {
        for (const char* folder : {"User Symbols", "Second Symbols", "Third Symbols"})
            QDir(data + folder).removeRecursively();
        model::editState().UserButtonCapacity = 10;
        library("User Symbols", {"A", "B", "C"});
        library("Second Symbols", {"X", "Y"});
        library("Third Symbols", {"T"});
        makeCurrent("User Symbols");
        usersymbols::library().ManagedButton = 93;  // B
        if (purpose == Purpose::Copy) usersymbols::manageSymbols().CopyInsteadOfMove = model::True;
        dialogs::FrmFile& f = openFor(purpose == Purpose::Merge ? &dialogs::FileDialogState::MergeMode
                                                                : &dialogs::FileDialogState::TransferMode);
        meanwhile();
        prompts().clearShown();
        return f;
    }

    QString data;
};

TEST_F(FrmFileLibraryTest, ALibraryFullToCapacityRefusesAndOneBelowTakesTheButton)
{
    library("Other Symbols", {}, lines(3));
    usersymbols::library().ManagedButton = 93;  // B
    usersymbols::manageSymbols().CopyInsteadOfMove = model::True;
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::TransferMode);
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, data);
    choose(f, "Other Symbols.lib");
    EXPECT_EQ(prompts().shownTexts(), QStringList({"Symbol library is full. Please select another library."}));
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(QFile::exists(data + "Other Symbols/B.uds"));

    ts::writeFile(data + "Other Symbols.lib", lines(2));
    click(f.cmdOpenOK);
    settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(QFile::exists(data + "Other Symbols/B.uds"));
    EXPECT_TRUE(QFile::exists(data + "User Symbols/B.uds"));  // a copy
    EXPECT_EQ(ts::bytesOf(data + "Other Symbols.lib"), lines(2) + "B\r\n");
    EXPECT_EQ(usersymbols::manageSymbols().TransferSymbolFolder, data + "Other Symbols/");
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 4);  // a copy reloads nothing
    EXPECT_EQ(usersymbols::manageSymbols().CopyInsteadOfMove, model::False);
}

TEST_F(FrmFileLibraryTest, ATransferMovesTheButtonAndEndsTheLibraryPurpose)
{
    library("Other Symbols", {"X"});
    usersymbols::library().ManagedButton = 92;  // A
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::TransferMode);
    choose(f, "Other Symbols.lib");
    settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(data + "Other Symbols.lib"), QByteArray("X\r\nA\r\n"));
    EXPECT_EQ(ts::bytesOf(data + "User Symbols.lib"), QByteArray("B\r\n"));
    EXPECT_FALSE(QFile::exists(data + "User Symbols/A.uds"));
    EXPECT_EQ(usersymbols::library().UserSymbolNames, QStringList({"B"}));
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);
}

TEST_F(FrmFileLibraryTest, MergeUpToCapacityMergesAndOneMoreIsToldAndCloses)
{
    model::editState().UserButtonCapacity = 4;
    library("Other Symbols", {"C", "D"});
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::MergeMode);
    choose(f, "Other Symbols.lib");
    settle();
    EXPECT_TRUE(prompts().shownTexts().isEmpty());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(data + "User Symbols.lib"), QByteArray("A\r\nB\r\nC\r\nD\r\n"));
    EXPECT_EQ(usersymbols::library().UserSymbolNames, QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(usersymbols::manageSymbols().MergeSourceLineCount, 2);
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);

    // 4 here and 1 there is one too many; every line counts, also those the
    // merge would skip.
    library("Third Symbols", {}, "Nothing\r\n");
    dialogs::FrmFile& again = openFor(&dialogs::FileDialogState::MergeMode);
    choose(again, "Third Symbols.lib");
    settle();
    EXPECT_EQ(prompts().shownTexts(), QStringList({"Current library count of 4 symbols \r\n"
                                                   "plus the merge count of 1 exceeds \r\n"
                                                   "the maximum allowed which is 4.\r\n"
                                                   "Please open another library and try again later."}));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(data + "User Symbols.lib"), QByteArray("A\r\nB\r\nC\r\nD\r\n"));
}

TEST_F(FrmFileLibraryTest, TheMergeMessageWritesTheCountsAsPlainNumbers)
{
    model::editState().UserButtonCapacity = 132;
    ts::writeFile(data + "User Symbols.lib", lines(120));
    library("Other Symbols", {}, lines(20));
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::MergeMode);
    choose(f, "Other Symbols.lib");
    const QStringList shown = prompts().shownTexts();
    ASSERT_EQ(shown.size(), 1);
    const QStringList parts = shown[0].split("\r\n");
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0], QStringLiteral("Current library count of 120 symbols "));
    EXPECT_EQ(parts[1], QStringLiteral("plus the merge count of 20 exceeds "));
    EXPECT_EQ(parts[2], QStringLiteral("the maximum allowed which is 132."));
}

TEST_F(FrmFileLibraryTest, AMergeWithoutItsSymbolFolderStaysOpenForAnotherChoice)
{
    ts::writeFile(data + "Lost Symbols.lib", "Q\r\n");
    library("Other Symbols", {"C"});
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::MergeMode);
    choose(f, "Lost Symbols.lib");
    EXPECT_EQ(prompts().shownTexts(), QStringList({"Library folder does not exist."}));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(dialogs::fileDialog().MergeMode, -1);
    choose(f, "Other Symbols.lib");
    settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(data + "User Symbols.lib"), QByteArray("A\r\nB\r\nC\r\n"));
}

TEST_F(FrmFileLibraryTest, OpeningALibraryMakesItCurrentWithNoToolSelected)
{
    ts::writeFile(data + "Lost Symbols.lib", "Q\r\n");
    library("Motors", {"M1", "M2"});
    QDir(data).rename("Motors", "MOTORS");  // the folder's own letter case
    model::editState().SelectedButton = 92;
    ts::fakeWindow().previousButton = 5;
    dialogs::FrmFile& f = openFor(nullptr);
    choose(f, "Lost Symbols.lib");
    EXPECT_EQ(prompts().shownTexts(), QStringList({"Library folder does not exist."}));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(usersymbols::library().CurrentLibraryName, QStringLiteral("User Symbols"));

    choose(f, "Motors.lib");
    settle();
    EXPECT_FALSE(dialogOpen());
    const usersymbols::LibraryState& lib = usersymbols::library();
    EXPECT_EQ(lib.CurrentLibraryName, QStringLiteral("Motors"));
    EXPECT_EQ(lib.LibraryFolder, data);
    EXPECT_EQ(lib.CurrentLibraryFolder, data + "MOTORS/");
    EXPECT_EQ(lib.CurrentLibraryFile, QStringLiteral("Motors.lib"));
    EXPECT_EQ(lib.UserSymbolNames, QStringList({"M1", "M2"}));
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(ts::fakeWindow().previousButton, -1);
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);
}

TEST_F(FrmFileLibraryTest, ACopyCalledOffWithTheDialogLeavesTheNextTransferAMove)
{
    library("Other Symbols", {});
    usersymbols::library().ManagedButton = 92;
    for (const bool closeBox : {false, true}) {
        usersymbols::manageSymbols().CopyInsteadOfMove = model::True;
        dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::TransferMode);
        if (closeBox) f.close();
        else click(f.cmdOpenCancel);
        settle();
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(usersymbols::manageSymbols().CopyInsteadOfMove, model::False);
        EXPECT_EQ(dialogs::fileDialog().TransferMode, 0);
    }
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::TransferMode);
    choose(f, "Other Symbols.lib");
    EXPECT_FALSE(QFile::exists(data + "User Symbols/A.uds"));
    EXPECT_TRUE(QFile::exists(data + "Other Symbols/A.uds"));
}

// A library dialog left open while the user works on in the main window
// acts on what it was opened for, or refuses: once its symbol has left the
// library or that library is no longer the current one, "Open this File"
// tells so, closes the dialog and leaves every library file as it was.
TEST_F(FrmFileLibraryTest, ADialogLeftOpenRefusesOnceItsSymbolOrItsLibraryIsGone)
{
    const QString gone = "Symbol transfer failed. B is no longer in User Symbols. Both libraries are as they were.";
    const QString switched = "Symbol transfer failed. B is in User Symbols, which is no longer the current library. "
                             "Both libraries are as they were.";
    struct Case {
        const char* what;
        Purpose purpose;
        std::function<void()> meanwhile;
        QString chosen;
        QString told;
        QString currentAfter;
    };
    const auto deleteB = [] { deleteButton(1); };
    const auto nextLibrary = [this] { makeCurrent("Second Symbols"); };
    const std::vector<Case> cases{
        // Before, C (now button 93) was moved.
        {"transfer, then its symbol deleted", Purpose::Transfer, deleteB, "Second Symbols.lib", gone, "User Symbols"},
        // Before, Y (button 93 of Second Symbols) was moved back.
        {"transfer, then F9", Purpose::Transfer, nextLibrary, "User Symbols.lib", switched, "Second Symbols"},
        {"copy, then its symbol deleted", Purpose::Copy, deleteB, "Second Symbols.lib", gone, "User Symbols"},
        {"copy, then F9", Purpose::Copy, nextLibrary, "User Symbols.lib", switched, "Second Symbols"},
        {"copy, then its symbol deleted and another library current", Purpose::Copy,
         [&] {
             deleteB();
             nextLibrary();
         },
         "Third Symbols.lib", switched, "Second Symbols"},
        // Before, T was merged into Second Symbols.
        {"merge, then F9", Purpose::Merge, nextLibrary, "Third Symbols.lib",
         "Symbol merge failed. User Symbols is no longer the current library. No library was changed.",
         "Second Symbols"},
        // Before, a list naming T alone was made.
        {"merge, then the current list removed", Purpose::Merge, [this] { QFile::remove(data + "User Symbols.lib"); },
         "Third Symbols.lib", "Symbol merge failed. User Symbols no longer exists. No library was changed.",
         "User Symbols"},
        {"merge, then the current symbol folder removed", Purpose::Merge,
         [this] { QDir(data + "User Symbols").removeRecursively(); }, "Third Symbols.lib",
         "Symbol merge failed. User Symbols no longer exists. No library was changed.", "User Symbols"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs::FrmFile& f = leftOpen(c.purpose, c.meanwhile);
        const auto before = snapshot();
        const QStringList loaded = usersymbols::library().UserSymbolNames;
        choose(f, c.chosen);
        settle();
        EXPECT_EQ(prompts().shownTexts(), QStringList({c.told}));
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(usersymbols::library().CurrentLibraryName, c.currentAfter);
        EXPECT_EQ(usersymbols::library().UserSymbolNames, loaded);
        EXPECT_EQ(usersymbols::manageSymbols().CopyInsteadOfMove, model::False);
        EXPECT_TRUE(prompts().scriptUsedUp());
    }
}

// What happens meanwhile without taking the symbol or its library away
// leaves the dialog acting on the symbol it was opened for.
TEST_F(FrmFileLibraryTest, ADialogLeftOpenActsOnTheSymbolItWasOpenedFor)
{
    struct Case {
        const char* what;
        Purpose purpose;
        std::function<void()> meanwhile;
        QString chosen;
        QByteArray userList, secondList;
        QStringList userSymbols, secondSymbols;  // whose three files each folder holds
    };
    const auto awayAndBack = [this] {
        makeCurrent("Second Symbols");
        makeCurrent("User Symbols");
    };
    const std::vector<Case> cases{
        {"transfer, nothing meanwhile", Purpose::Transfer, [] {}, "Second Symbols.lib", "A\r\nC\r\n",
         "X\r\nY\r\nB\r\n", {"A", "C"}, {"B", "X", "Y"}},
        // Before, the button right-clicked last (A) went.
        {"transfer, then another button right-clicked", Purpose::Transfer,
         [] { usersymbols::library().ManagedButton = 92; }, "Second Symbols.lib", "A\r\nC\r\n", "X\r\nY\r\nB\r\n",
         {"A", "C"}, {"B", "X", "Y"}},
        // B is button 92 now.
        {"transfer, then the symbol before it deleted", Purpose::Transfer, [] { deleteButton(0); },
         "Second Symbols.lib", "C\r\n", "X\r\nY\r\nB\r\n", {"C"}, {"B", "X", "Y"}},
        // Before, nothing was copied: the button right-clicked last (94,
        // C's) is gone.
        {"copy, then another symbol deleted", Purpose::Copy, [] { deleteButton(2); }, "Second Symbols.lib",
         "A\r\nB\r\n", "X\r\nY\r\nB\r\n", {"A", "B"}, {"B", "X", "Y"}},
        // The order saved as Change User Button Order saves it: the names
        // follow the buttons dragged and the list is rewritten. Before, A
        // (button 93 now) went.
        {"transfer, then the button order changed", Purpose::Transfer,
         [] {
             usersymbols::library().UserSymbolNames = QStringList({"B", "A", "C"});
             usersymbols::WriteLibraryStructure();
             usersymbols::ReloadCurrentLibrary();
         },
         "Second Symbols.lib", "A\r\nC\r\n", "X\r\nY\r\nB\r\n", {"A", "C"}, {"B", "X", "Y"}},
        {"transfer, then F9 away and back", Purpose::Transfer, awayAndBack, "Second Symbols.lib", "A\r\nC\r\n",
         "X\r\nY\r\nB\r\n", {"A", "C"}, {"B", "X", "Y"}},
        // A symbol saved as "b" replaces B, as the library compares names:
        // the symbol goes on under its new spelling. Before, button 93 (C)
        // went.
        {"transfer, then b saved over B", Purpose::Transfer,
         [] {
             usersymbols::definition().SymbolDefinitionText = "Circle:0:0:0.5:1\r\n";
             QImage picture(20, 20, QImage::Format_RGB32);
             picture.fill(Qt::red);
             prompts().answerMsgBox(platform::vbYes);
             ASSERT_EQ(usersymbols::SaveNewSymbol("b", picture, picture), usersymbols::SaveOutcome::Saved);
         },
         "Second Symbols.lib", "A\r\nC\r\n", "X\r\nY\r\nb\r\n", {"A", "C"}, {"X", "Y", "b"}},
        {"merge, then F9 away and back", Purpose::Merge, awayAndBack, "Third Symbols.lib", "A\r\nB\r\nC\r\nT\r\n",
         "X\r\nY\r\n", {"A", "B", "C", "T"}, {"X", "Y"}},
    };
    const auto filesOf = [](const QStringList& symbols) {
        QStringList files;
        for (const QString& symbol : symbols)
            for (const QString& e : Endings) files.append(symbol + e);
        files.sort();
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs::FrmFile& f = leftOpen(c.purpose, c.meanwhile);
        choose(f, c.chosen);
        settle();
        EXPECT_TRUE(prompts().shownTexts().isEmpty());
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(ts::bytesOf(data + "User Symbols.lib"), c.userList);
        EXPECT_EQ(ts::bytesOf(data + "Second Symbols.lib"), c.secondList);
        EXPECT_EQ(filesIn(data + "User Symbols"), filesOf(c.userSymbols));
        EXPECT_EQ(filesIn(data + "Second Symbols"), filesOf(c.secondSymbols));
        EXPECT_EQ(ts::bytesOf(data + "Third Symbols.lib"), QByteArray("T\r\n"));
        EXPECT_EQ(usersymbols::library().CurrentLibraryName, QStringLiteral("User Symbols"));
        EXPECT_TRUE(prompts().scriptUsedUp());
    }
}

}  // namespace
