#include "app/error_report.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using app::folders;
using app::preferences;

const QString FileName = QStringLiteral("UserPreferences.upf");

// A preferences file of `count` lines: line 0 the first-start mark, the
// others "Reserve Bit NN:", with the given values of lines 22 to 24.
QByteArray preferencesFile(const QString& mark, const QString& line22, const QString& line23, const QString& line24,
                           int count = 25)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QString line;
        if (i == 0) line = QStringLiteral("First Start:   ") + mark;
        else line = QStringLiteral("Reserve Bit %1:").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 22) line += line22;
        if (i == 23) line += line23;
        if (i == 24) line += line24;
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) { platform::replaceFile(path, bytes); }

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are shared globals that reading and saving change, so each test starts from their
        // defaults.
        preferences() = app::Preferences{};
        app::screenTwips() = app::ScreenTwips{};
    }
    QString appFile() const { return folders().AppFolder + FileName; }
    QString dataFile() const { return folders().DataFilesFolder + FileName; }
    bool errorLogged() const { return QFile::exists(folders().DataFilesFolder + QStringLiteral("Error Log.txt")); }
};

struct GoodCase {
    const char* line22;
    const char* line23;
    const char* line24;
    const char* printer;
    int option;
    int weight;
};

TEST_F(PreferencesTest, ReadsTheValuesOfLines22To24)
{
    const GoodCase cases[] = {
        {"", "", "", "", 0, 2},             // empty weight means 2
        {"", "", "5", "", 0, 5},
        {"HP LaserJet 4", "3", "1", "HP LaserJet 4", 3, 1},
        {" spaced name ", "-7", " 6 ", " spaced name ", -7, 6},  // the value is all that follows the label
    };
    // Each case resets the preferences, so values from one case cannot carry into the next.
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.line22);
        preferences() = app::Preferences{};
        write(dataFile(), preferencesFile(QStringLiteral("0"), QString::fromLatin1(c.line22),
                                          QString::fromLatin1(c.line23), QString::fromLatin1(c.line24)));
        app::ReadUserPreferences();
        EXPECT_EQ(preferences().PrinterName, QString::fromLatin1(c.printer));
        EXPECT_EQ(preferences().PrinterOption, c.option);
        EXPECT_EQ(preferences().SavedLineWeight, c.weight);
        EXPECT_EQ(preferences().PrintLineWeight, c.weight);
        // The count follows the file, which has 25 lines here.
        EXPECT_EQ(preferences().PreferenceLineCount, 25);
        EXPECT_EQ(preferences().PreferencesFolder, folders().DataFilesFolder);
        // A printer that is not installed leaves the current one, silently.
        EXPECT_TRUE(preferences().CurrentPrinter.isEmpty());
    }
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    EXPECT_FALSE(errorLogged());
}

struct BadCase {
    const char* what;
    QByteArray file;
    const char* printerAfter;  // what reading took before it stopped
    int weightAfter;
};

TEST_F(PreferencesTest, ABadFileIsReportedAndReadingStops)
{
    QByteArray shortLine22 = preferencesFile(QStringLiteral("0"), {}, {}, QStringLiteral("4"));
    shortLine22.replace("Reserve Bit 22:", "Reserve 22");
    // In each case the printer, read first, is kept, and the weight stays at its default 2. The
    // value 40000 counts as beyond 16 bits.
    const BadCase cases[] = {
        {"fewer than 25 lines", preferencesFile(QStringLiteral("0"), QStringLiteral("P"), {}, {}, 24), "P", 2},
        {"line 22 shorter than its label", shortLine22, "", 2},
        {"option not a number", preferencesFile(QStringLiteral("0"), QStringLiteral("P"), QStringLiteral("x1"), {}),
         "P", 2},
        {"weight beyond 16 bits", preferencesFile(QStringLiteral("0"), QStringLiteral("P"), {}, QStringLiteral("40000")),
         "P", 2},
        {"empty file", QByteArray(), "", 2},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        preferences() = app::Preferences{};
        testsupport::prompts().clearShown();
        // The log and the last title are cleared so that every case logs again and shows its box;
        // an unchanged title would show no box.
        QFile::remove(folders().DataFilesFolder + QStringLiteral("Error Log.txt"));
        app::errorReporter().LastErrorTitle.clear();
        write(dataFile(), c.file);
        app::ReadUserPreferences();
        ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
        EXPECT_EQ(testsupport::prompts().shown()[0].title, QStringLiteral("Program Error"));
        EXPECT_TRUE(testsupport::prompts().shown()[0].prompt.contains(QStringLiteral("ReadUserPreferences")));
        EXPECT_TRUE(errorLogged());
        EXPECT_EQ(preferences().PrinterName, QString::fromLatin1(c.printerAfter));
        EXPECT_EQ(preferences().PrintLineWeight, c.weightAfter);
    }
}

TEST_F(PreferencesTest, WithoutAReadableFileTheDecimalCommaTestDoesNotRun)
{
    platform::setNumberLocale({QLatin1Char(','), QStringLiteral("d.M.yyyy"), QStringLiteral("HH:mm:ss")});
    app::ReadUserPreferences();  // no file in either folder
    // The locale uses a comma but no file exists, so the flag stays 0 and only the error box
    // appears.
    EXPECT_EQ(preferences().DecimalComma, 0);
    EXPECT_EQ(testsupport::prompts().shown().size(), 1u);
}

TEST_F(PreferencesTest, ADecimalCommaLocaleSetsTheFlagAndAPointLocaleNeverClearsIt)
{
    write(dataFile(), preferencesFile(QStringLiteral("0"), {}, {}, {}));
    app::ReadUserPreferences();
    EXPECT_EQ(preferences().DecimalComma, 0);

    platform::setNumberLocale({QLatin1Char(','), QStringLiteral("d.M.yyyy"), QStringLiteral("HH:mm:ss")});
    app::ReadUserPreferences();
    EXPECT_NE(preferences().DecimalComma, 0);

    platform::resetNumberLocale();
    app::ReadUserPreferences();
    // Going back to a point locale leaves the flag that the previous read set.
    EXPECT_NE(preferences().DecimalComma, 0);
}

TEST_F(PreferencesTest, AFileOnlyInTheApplicationFolderIsReadAndSavedThere)
{
    QDir(folders().DataFilesFolder).removeRecursively();
    // The data files folder is deleted and pointed at a missing path, so only the application
    // folder's copy can be read and saving goes there too.
    folders().DataFilesFolder = folders().DataFolder + QStringLiteral("Data Files/");  // missing
    write(appFile(), preferencesFile(QStringLiteral("0"), QStringLiteral("Old"), {}, {}));
    app::ReadUserPreferences();
    EXPECT_EQ(preferences().PreferencesFolder, folders().AppFolder);

    preferences().PreferenceLines[22] = QStringLiteral("Reserve Bit 22:New");
    app::SaveUserPreferences();
    EXPECT_EQ(read(appFile()), preferencesFile(QStringLiteral("0"), QStringLiteral("New"), {}, {}));
    // No "Temp_" copy may remain in the application folder after a successful save.
    EXPECT_FALSE(QFile::exists(folders().AppFolder + QStringLiteral("Temp_") + FileName));
}

TEST_F(PreferencesTest, TheFirstStartSeedsDataFilesOnceAndLeavesTheInstalledFile)
{
    const QByteArray installed = preferencesFile(QStringLiteral("1"), {}, {}, QStringLiteral("2"));
    write(appFile(), installed);

    app::ReadUserPreferences();
    // The seeded copy carries mark 0 and keeps the installed lines, while the installed file, with
    // mark 1, stays as it was.
    EXPECT_EQ(read(dataFile()), preferencesFile(QStringLiteral("0"), {}, {}, QStringLiteral("2")));
    EXPECT_EQ(read(appFile()), installed);
    EXPECT_EQ(preferences().PreferencesFolder, folders().DataFilesFolder);

    // The user's printer in "Data Files" survives every later start.
    preferences().PreferenceLines[22] = QStringLiteral("Reserve Bit 22:Office");
    app::SaveUserPreferences();
    // Each later start reads the data files copy, whose mark is 0, so the installed file never
    // replaces the saved printer.
    for (int start = 0; start < 2; ++start) {
        preferences() = app::Preferences{};
        app::ReadUserPreferences();
        EXPECT_EQ(preferences().PrinterName, QStringLiteral("Office"));
    }
    EXPECT_EQ(read(appFile()), installed);
    EXPECT_FALSE(QFile::exists(folders().AppFolder + QStringLiteral("Temp_") + FileName));
}

TEST_F(PreferencesTest, AMarkedFileAlreadyInDataFilesKeepsItsLines)
{
    write(appFile(), preferencesFile(QStringLiteral("1"), {}, {}, {}));
    write(dataFile(), preferencesFile(QStringLiteral("1"), QStringLiteral("Mine"), QStringLiteral("4"), QStringLiteral("3")));
    app::ReadUserPreferences();
    // A marked file already in data files is not replaced by the installed one; only its mark
    // becomes 0.
    EXPECT_EQ(read(dataFile()),
              preferencesFile(QStringLiteral("0"), QStringLiteral("Mine"), QStringLiteral("4"), QStringLiteral("3")));
    EXPECT_EQ(preferences().PrinterName, QStringLiteral("Mine"));
    EXPECT_EQ(preferences().PrintLineWeight, 3);
}

TEST_F(PreferencesTest, TheLargeFontWarningComesOnTheFirstStartOnly)
{
    // With 12 twips per pixel the first read warns. The second read finds the data files copy
    // marked 0 and shows nothing.
    app::screenTwips() = app::ScreenTwips{12.0f, 12.0f};
    write(appFile(), preferencesFile(QStringLiteral("1"), {}, {}, {}));
    app::ReadUserPreferences();
    app::ReadUserPreferences();
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_EQ(testsupport::prompts().shown()[0].prompt,
              QStringLiteral("Your computer font size is set to a value larger than Normal.\r\n"
                             "Some of the program features may not be displayed in this mode.\r\n"
                             "Search the internet for instructions on changing the font size."));
}

TEST_F(PreferencesTest, SavingWritesEveryLineWithCrLf)
{
    preferences().PreferencesFolder = folders().DataFilesFolder;
    preferences().PreferenceLines = {QStringLiteral("a"), QStringLiteral("Reserve Bit 01:\u00e9")};
    preferences().PreferenceLineCount = 2;
    app::SaveUserPreferences();
    // é is saved as the single byte 0xE9, so lines are written as Latin-1.
    EXPECT_EQ(read(dataFile()), QByteArray("a\r\nReserve Bit 01:\xe9\r\n"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndLeavesNoBackup)
{
    // A missing folder makes the save fail. The report names SaveUserPreferences, and no backup
    // remains.
    preferences().PreferencesFolder = folders().DataFolder + QStringLiteral("Missing/");
    preferences().PreferenceLines = {QStringLiteral("a")};
    preferences().PreferenceLineCount = 1;
    app::SaveUserPreferences();
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_TRUE(testsupport::prompts().shown()[0].prompt.contains(QStringLiteral("SaveUserPreferences")));
    EXPECT_FALSE(QFile::exists(folders().AppFolder + QStringLiteral("Temp_") + FileName));
}

TEST_F(PreferencesTest, AFailedSaveNeverPutsAStaleBackupInPlaceOfTheGoodFile)
{
    // A killed save left a small stale "Temp_" copy; the good file and the
    // new text are both too big for the disk that is left.
    const QByteArray good = preferencesFile(QStringLiteral("0"), QStringLiteral("Good Printer"), QStringLiteral("1"),
                                            QStringLiteral("3"));
    write(dataFile(), good);
    write(folders().AppFolder + QStringLiteral("Temp_") + FileName, "stale\r\n");
    preferences().PreferencesFolder = folders().DataFilesFolder;
    preferences().PreferencesFile = FileName;
    for (int i = 0; i < 40; ++i) preferences().PreferenceLines << QStringLiteral("Reserve Bit %1:").arg(i);
    preferences().PreferenceLineCount = 40;
    bool saved = true;
    {
        // The size limit holds only inside this block, so the checks after it can read the files
        // freely.
        const testsupport::FileSizeLimit diskFull(64);
        saved = app::SaveUserPreferences();
    }
    EXPECT_FALSE(saved);
    // The good file is expected unchanged byte for byte and the stale copy gone, so a failed save
    // never puts the stale copy in its place.
    EXPECT_EQ(read(dataFile()), good);
    EXPECT_FALSE(QFile::exists(folders().AppFolder + QStringLiteral("Temp_") + FileName));
}

TEST_F(PreferencesTest, TheShippedFileIsAFirstStartFile)
{
    platform::copyFileOverwrite(QStringLiteral(VOLTRANE_SHIPPED_DATA) + QStringLiteral("/") + FileName, appFile());
    app::ReadUserPreferences();
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    EXPECT_TRUE(QFile::exists(dataFile()));
    EXPECT_EQ(preferences().PrintLineWeight, 2);
    EXPECT_EQ(preferences().PreferenceLines[0], QStringLiteral("First Start:   0"));
}

}  // namespace
