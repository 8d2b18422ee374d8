/*
 * Tests reading, saving and showing the favourite-folder list kept in favoriteFoldersFile().
 * Helpers write raw bytes to that file, read it back, and copy out the counted entries of
 * favorites(). Each test sets fields of favorites(), calls ReadFavoriteFolders or
 * SaveFavoriteFolders, and checks the resulting count, entries, modified flag, prompts or file
 * bytes; the last test shows the list in a file dialog's combo box.
 */
#include "app/folders.h"
#include "dialogs/favorite_folders.h"
#include "dialogs/frm_file.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using dialogs::favorites;
namespace ts = testsupport;

void writeList(const QByteArray& bytes)
{
    QFile f(dialogs::favoriteFoldersFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray listBytes()
{
    QFile f(dialogs::favoriteFoldersFile());
    // "<missing>" keeps an absent file from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

std::vector<QString> entries()
{
    const auto& f = favorites();
    // Entries past FavoriteFolderCount are left out, whatever the vector holds.
    return std::vector<QString>(f.FavoriteFolders.begin(), f.FavoriteFolders.begin() + f.FavoriteFolderCount);
}

TEST(FavoriteFolders, ReadsLinesEndedByCrLfOrALoneCr)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QString> expected;
    };
    // A lone LF stays inside a line, and byte 0xfc is read as the Latin-1 letter ü.
    const Case cases[] = {
        {"empty file", QByteArray(), {}},
        {"three lines", "/a/\r\n/b/\r\n/c/\r\n", {"/a/", "/b/", "/c/"}},
        {"last line without its end", "/a/\r\n/b/", {"/a/", "/b/"}},
        {"blank line in the middle", "/a/\r\n\r\n/c/\r\n", {"/a/", "", "/c/"}},
        {"lone CR ends a line, lone LF does not", "/a/\r/b\n/c/\r\n", {"/a/", "/b\n/c/"}},
        {"8-bit text", "/M\xfcnchen/\r\n", {QStringLiteral("/M\u00fcnchen/")}},
    };
    for (const Case& c : cases) {
        // Set to a stale value before each read, so a wrong result shows if reading keeps an old
        // count.
        favorites().FavoriteFolderCount = 5;
        writeList(c.bytes);
        dialogs::ReadFavoriteFolders();
        EXPECT_EQ(entries(), c.expected) << c.name;
    }
}

TEST(FavoriteFolders, AMissingFileIsAnEmptyList)
{
    favorites().FavoriteFolderCount = 2;
    favorites().FavoriteFolders = {QStringLiteral("/x/"), QStringLiteral("/y/")};
    dialogs::ReadFavoriteFolders();
    EXPECT_EQ(favorites().FavoriteFolderCount, 0);
}

TEST(FavoriteFolders, SavingWritesEachEntryWithCrLfAndNothingMore)
{
    auto& f = favorites();
    f.FavoriteFolders = {QStringLiteral("/a/"), QStringLiteral("/M\u00fcnchen/"), QStringLiteral("/c/"),
                         QStringLiteral("/beyond the count/")};
    // Only the first three are written; the fourth is beyond the count.
    f.FavoriteFolderCount = 3;
    f.FavoritesModified = -1;
    dialogs::SaveFavoriteFolders();
    EXPECT_EQ(listBytes(), QByteArray("/a/\r\n/M\xfcnchen/\r\n/c/\r\n"));
    EXPECT_EQ(f.FavoritesModified, 0);

    // An empty list still writes a file, one with no bytes.
    f.FavoriteFolderCount = 0;
    dialogs::SaveFavoriteFolders();
    EXPECT_EQ(listBytes(), QByteArray());
    EXPECT_TRUE(QFile::exists(dialogs::favoriteFoldersFile()));
}

TEST(FavoriteFolders, AReadOnlyListIsReplaced)
{
    writeList("/old/\r\n");
    // The file is made read-only by its owner, yet saving replaces it without any prompt.
    QFile::setPermissions(dialogs::favoriteFoldersFile(), QFile::ReadOwner);
    favorites().FavoriteFolders = {QStringLiteral("/new/")};
    favorites().FavoriteFolderCount = 1;
    dialogs::SaveFavoriteFolders();
    EXPECT_EQ(listBytes(), QByteArray("/new/\r\n"));
    EXPECT_TRUE(ts::prompts().shown().empty());
}

TEST(FavoriteFolders, AFailedSaveSaysSoAndLeavesTheListMarkedModified)
{
    // Pointing AppFolder at a missing folder makes the save fail; reading afterwards finds no file
    // there and gives zero entries.
    app::folders().AppFolder += QStringLiteral("no such folder/");
    auto& f = favorites();
    f.FavoriteFolders = {QStringLiteral("/new/")};
    f.FavoriteFolderCount = 1;
    f.FavoritesModified = -1;
    dialogs::SaveFavoriteFolders();
    EXPECT_EQ(f.FavoritesModified, -1);
    EXPECT_EQ(ts::prompts().shownTexts(), QStringList{QStringLiteral("SaveFavorite Folders")});
    dialogs::ReadFavoriteFolders();
    EXPECT_EQ(f.FavoriteFolderCount, 0);
}

TEST(FavoriteFolders, TheDialogBoxShowsTheListWithTheLastEntryAsItsText)
{
    dialogs::FrmFile form;
    form.LoadFavoriteFolders();
    EXPECT_EQ(form.cmbFavorites->count(), 0);
    // With no entries, the combo box is empty and shows the placeholder as its text and tooltip.
    EXPECT_EQ(form.cmbFavorites->currentText(), QStringLiteral("No Favorite Folders Exist"));
    EXPECT_EQ(form.cmbFavorites->toolTip(), QStringLiteral("No Favorite Folders Exist"));

    favorites().FavoriteFolders = {QStringLiteral("/a/"), QStringLiteral("/b/")};
    favorites().FavoriteFolderCount = 2;
    form.LoadFavoriteFolders();
    EXPECT_EQ(form.cmbFavorites->count(), 2);
    // The last entry, not the first, becomes the current text and tooltip.
    EXPECT_EQ(form.cmbFavorites->currentText(), QStringLiteral("/b/"));
    EXPECT_EQ(form.cmbFavorites->toolTip(), QStringLiteral("/b/"));
}

}  // namespace
