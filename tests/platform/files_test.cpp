/*
 * Checks the file helpers, all inside the per-test root. Whole-file replacement must keep the old
 * file when it fails and leave no temporary behind. Append, copy, delete and read must match paths
 * whatever their case. Temporary leftovers of a replacement are recognised by their exact mark and
 * are then removed or put back. The tests also cover case resolution, special folders and the
 * single-instance lock.
 */
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "support/error_helpers.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {


// A missing or unreadable file gives the "<missing>" marker, so it compares unequal to any
// expected contents.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(Files, WholeFileWritesKeepTheOldFileWhenTheyFail)
{
    const QString root = testsupport::testRoot();
    const QString path = root + QStringLiteral("Prefs.upf");
    replaceFile(path, "one\r\n");
    // A path that differs only in case writes the existing file, and no second file appears.
    replaceFile(root + QStringLiteral("PREFS.UPF"), "two\r\n");  // same file in another case
    EXPECT_EQ(contents(path), QByteArray("two\r\n"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("PREFS.UPF")));

    // The folder is left readable and enterable but not writable, so the replacement fails with 75
    // and the old contents stay. Permissions are restored before the checks so later steps can
    // write there.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const int failed = testsupport::errorNumberOf([&] { replaceFile(path, "three\r\n"); });
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {  // root writes anywhere; the check means nothing then
        EXPECT_EQ(failed, 75);
        EXPECT_EQ(contents(path), QByteArray("two\r\n"));
    }
    // Writing into a folder that does not exist gives 76.
    EXPECT_EQ(testsupport::errorNumberOf([&] { replaceFile(root + QStringLiteral("none/x.txt"), "x"); }), 76);
}

TEST(Files, AWholeFileWriteCutShortByAFullDiskKeepsTheOldFile)
{
    const QString path = testsupport::testRoot() + QStringLiteral("Drawing.vtd");
    replaceFile(path, "old\r\n");
    const QByteArray longer(4096, 'x');
    int replaced = 0;
    int appended = 0;
    {
        // Inside this scope files are capped at 100 bytes, so both 4096-byte writes fail with 75.
        // Only the first five bytes are checked afterwards, and the folder must hold the one file
        // with no temporary beside it.
        const testsupport::FileSizeLimit diskFull(100);
        replaced = testsupport::errorNumberOf([&] { replaceFile(path, longer); });
        appended = testsupport::errorNumberOf([&] { appendToFile(path, longer); });
    }
    EXPECT_EQ(replaced, 75);
    EXPECT_EQ(appended, 75);
    EXPECT_EQ(contents(path).left(5), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(testsupport::testRoot()).entryList(QDir::Files), QStringList{QStringLiteral("Drawing.vtd")});
}

TEST(Files, AppendCopyDeleteAndRead)
{
    const QString root = testsupport::testRoot();
    appendToFile(root + QStringLiteral("log.txt"), "a");
    appendToFile(root + QStringLiteral("log.txt"), "bc");
    // Appends accumulate, and reading finds the file under another case.
    EXPECT_EQ(readWholeFile(root + QStringLiteral("LOG.txt")), QByteArray("abc"));
    copyFileOverwrite(root + QStringLiteral("log.txt"), root + QStringLiteral("copy.txt"));
    // The second copy overwrites the first without error.
    copyFileOverwrite(root + QStringLiteral("log.txt"), root + QStringLiteral("copy.txt"));
    EXPECT_EQ(contents(root + QStringLiteral("copy.txt")), QByteArray("abc"));
    deleteFile(root + QStringLiteral("Copy.TXT"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("copy.txt")));
    // Deleting, reading or copying a file that is not there gives 53.
    EXPECT_EQ(testsupport::errorNumberOf([&] { deleteFile(root + QStringLiteral("copy.txt")); }), 53);
    EXPECT_EQ(testsupport::errorNumberOf([&] { readWholeFile(root + QStringLiteral("none.txt")); }), 53);
    EXPECT_EQ(testsupport::errorNumberOf([&] { copyFileOverwrite(root + QStringLiteral("none.txt"), root + QStringLiteral("x")); }), 53);
}

TEST(Files, AWholeFileWriteKeepsPermissionsAndLinksAndLeavesNothingBeside)
{
    const QString root = testsupport::testRoot();
    const QString path = root + QStringLiteral("Shared.vtd");
    replaceFile(path, "one");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QFileDevice::Permissions shared = QFile::permissions(path);
    // Replacing through a symbolic link keeps the link and writes its target, keeps the target's
    // permissions and leaves no file beside them, hidden or not.
    ASSERT_TRUE(QFile::link(path, root + QStringLiteral("Link.vtd")));
    replaceFile(root + QStringLiteral("Link.vtd"), "two");
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("Link.vtd")).isSymLink());
    EXPECT_EQ(contents(path), QByteArray("two"));
    EXPECT_EQ(QFile::permissions(path), shared);
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList({QStringLiteral("Link.vtd"), QStringLiteral("Shared.vtd")}));
    // A read-only file is refused, as it was before the copies beside it.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (::geteuid() != 0) {
        EXPECT_EQ(testsupport::errorNumberOf([&] { replaceFile(path, "three"); }), 75);
        EXPECT_EQ(contents(path), QByteArray("two"));
    }
}

TEST(Files, OnlyTheProgramsOwnTemporaryNamesAreTakenForLeftovers)
{
    struct Case {
        const char* name;
        const char* file;  // whose leftover it is; null when it is none
    };
    const Case cases[] = {
        {"Help_Topics.vht.voltrane-writing-0123abcd", "Help_Topics.vht"},
        {"Help_Topics.vht.voltrane-written-ffff0000", "Help_Topics.vht"},
        {"User Symbols.lib.voltrane-written-9a8b7c6d", "User Symbols.lib"},
        // What users name their copies, and the six letters that an older
        // version's temporary files had, are never taken.
        {"UserPreferences.upf.BackUp", nullptr}, {"User Symbols.lib.MyCopy", nullptr},
        {"Help_Topics.vht.OldVer", nullptr}, {"Motor.uds.TheOld", nullptr}, {"Help_Topics.vht.JqLKsR", nullptr},
        {"Help_Topics.vht.backup", nullptr},
        // The mark and its digits exactly.
        {"Help_Topics.vht.voltrane-written-0123ABCD", nullptr}, {"Help_Topics.vht.voltrane-written-0123abc", nullptr},
        {"Help_Topics.vht.voltrane-written-0123abcde", nullptr}, {"Help_Topics.vht.Voltrane-written-0123abcd", nullptr},
        {"Help_Topics.vht.voltrane-done-0123abcd", nullptr}, {".voltrane-written-0123abcd", nullptr},
        {"Help_Topics.vht", nullptr},
    };
    // replacementTargetOf gives the name of the file a leftover belongs to, or nothing. Only the
    // writing or written mark followed by exactly eight lowercase hex digits counts.
    for (const Case& c : cases) {
        const std::optional<QString> file = replacementTargetOf(QString::fromUtf8(c.name));
        if (c.file) {
            EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.name;
        } else {
            EXPECT_FALSE(file) << c.name;
        }
    }
}

TEST(Files, LeftoversOfAReplacementGoOrPutBackTheNewestWholeCopy)
{
    const QString root = testsupport::testRoot();
    // A failed ASSERT inside this void lambda returns from the lambda only, not from the test.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The file is there: its leftovers go, whole or not; the user's own copies stay.
    const QString favourites = root + "Favorite Folders.vfl";
    write(favourites, "kept\r\n");
    write(favourites + ".voltrane-writing-00000001", "cut");
    write(favourites + ".voltrane-written-00000002", "whole");
    write(favourites + ".BackUp", "mine");
    write(favourites + ".QwErTy", "mine too");
    // With the file present, both marked leftovers are removed, whole or cut, while the user's own
    // copies and the file's contents stay.
    recoverReplacement(favourites);
    EXPECT_EQ(QDir(root).entryList({"Favorite Folders.vfl*"}, QDir::Files),
              QStringList({"Favorite Folders.vfl", "Favorite Folders.vfl.BackUp", "Favorite Folders.vfl.QwErTy"}));
    EXPECT_EQ(contents(favourites), QByteArray("kept\r\n"));

    // The file is missing: the newest whole copy takes its place; a copy cut
    // short while written never does, nor does a user's.
    const QString prefs = root + "UserPreferences.upf";
    write(prefs + ".voltrane-written-0000000a", "older");
    QFile older(prefs + ".voltrane-written-0000000a");
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    // The "a" copy is dated a minute back so that "b" is the newest whole copy. The writing copy
    // is newer still but was cut short, so it is removed rather than used.
    older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    older.close();
    write(prefs + ".voltrane-written-0000000b", "newest");
    write(prefs + ".voltrane-writing-0000000c", "cut, and newer still");
    write(prefs + ".BackUp", "mine");
    recoverReplacement(prefs);
    EXPECT_EQ(contents(prefs), QByteArray("newest"));
    EXPECT_EQ(QDir(root).entryList({"UserPreferences.upf*"}, QDir::Files),
              QStringList({"UserPreferences.upf", "UserPreferences.upf.BackUp"}));

    // Only a user's copy beside a missing file: nothing happens.
    write(root + "Missing.upf.BackUp", "mine");
    write(root + "Missing.upf.voltrane-writing-0000000d", "cut");
    // A cut copy alone never becomes the file: it is removed and nothing is created.
    recoverReplacement(root + "Missing.upf");
    EXPECT_EQ(QDir(root).entryList({"Missing.upf*"}, QDir::Files), QStringList({"Missing.upf.BackUp"}));
}

TEST(Files, ResolveCaseFindsEachPartAsOnDisk)
{
    const QString root = testsupport::testRoot();
    QDir().mkpath(root + QStringLiteral("Data Files/Sub"));
    // Each existing part is matched to its name on disk whatever the case. The new last part stays
    // as given, and a trailing slash is kept.
    EXPECT_EQ(resolveCase(root + QStringLiteral("data files/SUB/new.txt")), root + QStringLiteral("Data Files/Sub/new.txt"));
    EXPECT_EQ(resolveCase(root + QStringLiteral("DATA FILES/")), root + QStringLiteral("Data Files/"));
}

TEST(Files, SpecialFoldersAndTheSingleInstanceCheck)
{
    // Folder 5 ends in Documents/, 12 gives the same folder, 26 is some folder, and an unknown
    // number gives an empty string.
    EXPECT_TRUE(specialFolder(5).endsWith(QStringLiteral("Documents/")));
    EXPECT_EQ(specialFolder(12), specialFolder(5));
    EXPECT_FALSE(specialFolder(26).isEmpty());
    EXPECT_EQ(specialFolder(99), QString());

    const QString lock = testsupport::testRoot() + QStringLiteral("voltrane.lock");
    // While the first guard holds the lock file, a second guard on the same path sees another
    // instance running.
    SingleInstanceGuard first(lock);
    EXPECT_FALSE(first.anotherInstanceRunning());
    SingleInstanceGuard second(lock);
    EXPECT_TRUE(second.anotherInstanceRunning());
}

}  // namespace
