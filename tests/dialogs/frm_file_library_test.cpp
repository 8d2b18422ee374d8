// The file dialog's user-library purpose, driven as the user drives it: a
// list file chosen and "Open this File" pressed to copy or move the managed
// user button, to merge a library, or to open one, with the capacity tests.
#include "dialogs/frm_file_fixture.h"

#include "model/edit_state.h"
#include "support/scripted_prompts.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"

#include <QDir>
#include <QImage>
#include <QPushButton>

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

}  // namespace
