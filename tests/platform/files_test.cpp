#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include "support/error_helpers.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {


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
    replaceFile(root + QStringLiteral("PREFS.UPF"), "two\r\n");  // same file in another case
    EXPECT_EQ(contents(path), QByteArray("two\r\n"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("PREFS.UPF")));

    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const int failed = testsupport::errorNumberOf([&] { replaceFile(path, "three\r\n"); });
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {  // root writes anywhere; the check means nothing then
        EXPECT_EQ(failed, 75);
        EXPECT_EQ(contents(path), QByteArray("two\r\n"));
    }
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
    EXPECT_EQ(readWholeFile(root + QStringLiteral("LOG.txt")), QByteArray("abc"));
    copyFileOverwrite(root + QStringLiteral("log.txt"), root + QStringLiteral("copy.txt"));
    copyFileOverwrite(root + QStringLiteral("log.txt"), root + QStringLiteral("copy.txt"));
    EXPECT_EQ(contents(root + QStringLiteral("copy.txt")), QByteArray("abc"));
    deleteFile(root + QStringLiteral("Copy.TXT"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("copy.txt")));
    EXPECT_EQ(testsupport::errorNumberOf([&] { deleteFile(root + QStringLiteral("copy.txt")); }), 53);
    EXPECT_EQ(testsupport::errorNumberOf([&] { readWholeFile(root + QStringLiteral("none.txt")); }), 53);
    EXPECT_EQ(testsupport::errorNumberOf([&] { copyFileOverwrite(root + QStringLiteral("none.txt"), root + QStringLiteral("x")); }), 53);
}

TEST(Files, OnlyTheRandomNamesOfAReplacementAreTakenForItsLeftovers)
{
    struct Case {
        const char* name;
        bool leftover;
    };
    const Case cases[] = {
        {"Help_Topics.vht.JqLKsR", true}, {"Help_Topics.vht.xYzqwE", true}, {"Help_Topics.vht.AbCdEF", true},
        {"Help_Topics.vht.backup", false},  // a word in one case, or capitalised, is the user's
        {"Help_Topics.vht.BACKUP", false},  {"Help_Topics.vht.Backup", false}, {"Help_Topics.vht.Ab1dEf", false},
        {"Help_Topics.vht.AbCdE", false},   {"Help_Topics.vht.AbCdEfG", false}, {"Help_Topics.vhtxAbCdEf", false},
        {"help_topics.vht.AbCdEf", false},  {"Help_Topics.vht", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isReplacementLeftover(QStringLiteral("Help_Topics.vht"), QLatin1String(c.name)), c.leftover) << c.name;
}

TEST(Files, LeftoversOfAReplacementGoOrPutBackTheOnlyCopy)
{
    const QString root = testsupport::testRoot();
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The file is there: its leftovers go, the user's own copies stay.
    write(root + "Favorite Folders.vfl", "kept\r\n");
    write(root + "Favorite Folders.vfl.QwErTy", "cut");
    write(root + "Favorite Folders.vfl.backup", "mine");
    recoverReplacement(root + "Favorite Folders.vfl");
    EXPECT_EQ(contents(root + "Favorite Folders.vfl"), QByteArray("kept\r\n"));
    EXPECT_FALSE(QFile::exists(root + "Favorite Folders.vfl.QwErTy"));
    EXPECT_EQ(contents(root + "Favorite Folders.vfl.backup"), QByteArray("mine"));

    // The file is gone: the newest leftover holds its only copy.
    const QString prefs = root + "UserPreferences.upf";
    write(prefs + ".oLdEst", "older");
    QFile older(prefs + ".oLdEst");
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    older.close();
    write(prefs + ".NeWest", "newest");
    recoverReplacement(prefs);
    EXPECT_EQ(contents(prefs), QByteArray("newest"));
    EXPECT_EQ(QDir(root).entryList({"UserPreferences.upf*"}, QDir::Files), QStringList{"UserPreferences.upf"});

    // Nothing beside it: nothing happens.
    recoverReplacement(root + "Missing.upf");
    EXPECT_FALSE(QFile::exists(root + "Missing.upf"));
}

TEST(Files, ResolveCaseFindsEachPartAsOnDisk)
{
    const QString root = testsupport::testRoot();
    QDir().mkpath(root + QStringLiteral("Data Files/Sub"));
    EXPECT_EQ(resolveCase(root + QStringLiteral("data files/SUB/new.txt")), root + QStringLiteral("Data Files/Sub/new.txt"));
    EXPECT_EQ(resolveCase(root + QStringLiteral("DATA FILES/")), root + QStringLiteral("Data Files/"));
}

TEST(Files, SpecialFoldersAndTheSingleInstanceCheck)
{
    EXPECT_TRUE(specialFolder(5).endsWith(QStringLiteral("Documents/")));
    EXPECT_EQ(specialFolder(12), specialFolder(5));
    EXPECT_FALSE(specialFolder(26).isEmpty());
    EXPECT_EQ(specialFolder(99), QString());

    const QString lock = testsupport::testRoot() + QStringLiteral("voltrane.lock");
    SingleInstanceGuard first(lock);
    EXPECT_FALSE(first.anotherInstanceRunning());
    SingleInstanceGuard second(lock);
    EXPECT_TRUE(second.anotherInstanceRunning());
}

}  // namespace
