/*
 * Tests how user symbol libraries are found, loaded, renamed, rewritten and first installed from
 * the data and application folders. The fixture resets the library and error reporter states and
 * points the current library at "User Symbols" in the data folder. Helpers write a symbol's plain
 * picture, "_Cyan" picture and definition, write the list file, and reload through
 * ReadLibraryStructure and then LoadUserSymbols. The tests cover which list lines load, which are
 * skipped silently or with one report, and when the list file is left alone.
 */
#include "usersymbols/libraries.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "usersymbols/library_state.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace usersymbols;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT here only returns from this helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A missing file reads as "<missing>", which no expected content equals, so it cannot pass for
    // an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QImage picture(QRgb colour)
{
    // 29 by 29 pixels of one colour, so any pixel, such as (3, 3), tells which picture was loaded.
    QImage image(29, 29, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class UserLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        library() = LibraryState{};
        app::errorReporter() = app::ErrorReporterState{};
        data = app::folders().DataFolder;
        LibraryState& lib = library();
        lib.CurrentLibraryName = QStringLiteral("User Symbols");
        lib.LibraryFolder = data;
        lib.CurrentLibraryFolder = data + QStringLiteral("User Symbols/");
        lib.CurrentLibraryFile = QStringLiteral("User Symbols.lib");
    }
    // A symbol with the files asked for in the default library's folder.
    void symbol(const QString& name, bool plain = true, bool cyan = true, bool definition = true)
    {
        const QString folder = library().CurrentLibraryFolder;
        QDir().mkpath(folder);
        if (plain) {
            ASSERT_TRUE(picture(qRgb(200, 200, 200)).save(folder + name + ".bmp", "BMP"));
        }
        if (cyan) {
            ASSERT_TRUE(picture(qRgb(0, 255, 255)).save(folder + name + "_Cyan.bmp", "BMP"));
        }
        // The definition holds the symbol's name, so a loaded definition shows which file it came
        // from.
        if (definition) writeBytes(folder + name + ".uds", ("Line:0:0:" + name + "\r\n").toLatin1());
    }
    void list(const QByteArray& lines) { writeBytes(data + "User Symbols.lib", lines); }
    void reload()
    {
        ReadLibraryStructure();
        LoadUserSymbols();
    }

    QString data;
};

TEST_F(UserLibraries, ListFilesAreListedWithoutRegardToCase)
{
    // notes.txt is left out; the .lib files come back sorted regardless of letter case, A before
    // b.
    for (const char* name : {"b.lib", "A.lib", "c.lib", "notes.txt"}) writeBytes(data + name, "");
    ListUserLibraries();
    EXPECT_EQ(library().LibraryList, QStringList({"A.lib", "b.lib", "c.lib"}));
    EXPECT_EQ(library().LibraryCount, 3);
    for (const char* name : {"b.lib", "A.lib", "c.lib"}) QFile::remove(data + name);
    ListUserLibraries();
    EXPECT_EQ(library().LibraryCount, 0);
    EXPECT_EQ(library().LibraryList.size(), 3);  // kept as it was
}

TEST_F(UserLibraries, OnlySymbolsWithAllThreeFilesLoadInListOrder)
{
    symbol("Motor");
    symbol("Horn", true, false);        // no pressed picture
    symbol("Heater", true, true, false);  // no definition
    symbol("Ground");
    // Of the five lines, Horn lacks its pressed picture and Heater its definition, so both are
    // skipped without a prompt. Ground, listed twice, loads twice. MOTOR finds the files written
    // as Motor, so the lookup ignores letter case, while the recorded file name keeps the list's
    // spelling.
    list("Ground\r\nHorn\r\nMOTOR\r\nHeater\r\nGround");
    reload();
    const LibraryState& lib = library();
    EXPECT_EQ(lib.NoUserLibrary, model::False);
    EXPECT_EQ(lib.LibraryEntryCount, 5);  // the last line without CR LF counts
    ASSERT_EQ(lib.UserSymbolCount, 3);
    EXPECT_EQ(lib.UserSymbolNames, QStringList({"Ground", "MOTOR", "Ground"}));
    EXPECT_EQ(lib.UserSymbolFiles[1], QLatin1String("MOTOR.uds"));
    EXPECT_EQ(lib.UserSymbolDefinitions[1], QLatin1String("Line:0:0:Motor\r\n"));
    EXPECT_EQ(lib.UserSymbolImages[0].pixelColor(3, 3), QColor(200, 200, 200));
    EXPECT_EQ(lib.UserSymbolImagesSelected[0].pixelColor(3, 3), QColor(0, 255, 255));
    EXPECT_TRUE(testsupport::prompts().shownTexts().isEmpty());  // missing files pass in silence
}

TEST_F(UserLibraries, NamesThatCouldLeaveTheSymbolFolderAreSkippedWithOneReport)
{
    symbol("Motor");
    // A symbol outside the folder that a bad name would reach.
    QDir().mkpath(data + "Other");
    for (const char* f : {"Other/Evil.bmp", "Other/Evil_Cyan.bmp"}) picture(qRgb(1, 2, 3)).save(data + f, "BMP");
    writeBytes(data + "Other/Evil.uds", "Line:0:0:1:1\r\n");
    // Parent-folder paths, a drive-style name, an empty line, a backslash, ".." and a name holding
    // a NUL byte are kept out. Only Motor loads, and the refusals share one report.
    list(QByteArray("../Other/Evil\r\nC:Evil\r\n\r\nMo\\tor\r\n..\r\nNul") + QByteArray(1, '\0') +
         "\r\nMotor\r\n");
    reload();
    EXPECT_EQ(library().UserSymbolNames, QStringList({"Motor"}));
    EXPECT_EQ(testsupport::prompts().shownTexts().size(), 1);
    EXPECT_FALSE(IsSafeSymbolName(QString()));
    EXPECT_TRUE(IsSafeSymbolName(QStringLiteral("Motor 3.5 kW")));
}

TEST_F(UserLibraries, APictureThatCannotBeLoadedEndsTheLoadWithAReport)
{
    symbol("Motor");
    symbol("Broken");
    symbol("Horn");
    // Broken's plain picture is not an image, so the load stops there. Horn after it is not loaded
    // either, and one report is shown.
    writeBytes(library().CurrentLibraryFolder + "Broken.bmp", "not a picture");
    list("Motor\r\nBroken\r\nHorn\r\n");
    reload();
    EXPECT_EQ(library().UserSymbolNames, QStringList({"Motor"}));
    EXPECT_EQ(testsupport::prompts().shownTexts().size(), 1);
}

TEST_F(UserLibraries, AMissingListOrFolderMeansNoUserLibrary)
{
    // Neither the list nor the symbol folder exists yet.
    reload();
    EXPECT_EQ(library().NoUserLibrary, model::True);
    EXPECT_EQ(library().UserSymbolCount, 0);
    // Cleared by hand, so the second reload has to set it again.
    library().NoUserLibrary = model::False;
    list("Motor\r\n");  // the list without its folder
    reload();
    EXPECT_EQ(library().NoUserLibrary, model::True);
}

TEST_F(UserLibraries, TheOldListNameIsGivenItsNewOneUnlessBothExist)
{
    symbol("Motor");
    // Only the old list name exists, so it is renamed to User Symbols.lib with its content
    // unchanged.
    writeBytes(data + "User Symbol Structure.txt", "Motor\r\n");
    reload();
    EXPECT_FALSE(QFile::exists(data + "User Symbol Structure.txt"));
    EXPECT_EQ(readBytes(data + "User Symbols.lib"), QByteArray("Motor\r\n"));
    EXPECT_EQ(library().UserSymbolCount, 1);
    // Now both names exist, and neither file is touched.
    writeBytes(data + "User Symbol Structure.txt", "Other\r\n");
    reload();
    EXPECT_EQ(readBytes(data + "User Symbol Structure.txt"), QByteArray("Other\r\n"));
    EXPECT_EQ(readBytes(data + "User Symbols.lib"), QByteArray("Motor\r\n"));
}

TEST_F(UserLibraries, TheListIsRewrittenFromTheLoadedNames)
{
    // No symbols loaded: the list file is not touched.
    list("Gone\r\n");
    QDir().mkpath(library().CurrentLibraryFolder);
    reload();
    // With nothing loaded, writing the structure leaves the old list as it was.
    WriteLibraryStructure();
    EXPECT_EQ(readBytes(data + "User Symbols.lib"), QByteArray("Gone\r\n"));
    symbol("Motor");
    symbol("Horn");
    list("Motor\r\nGone\r\nHorn\r\n");
    reload();
    // An emptied name is left out of the rewritten list, as is Gone, which never loaded. No other
    // file matching *.lib* is left beside the list.
    library().UserSymbolNames[1] = QString();
    WriteLibraryStructure();
    EXPECT_EQ(readBytes(data + "User Symbols.lib"), QByteArray("Motor\r\n"));
    EXPECT_EQ(QDir(data).entryList({"*.lib*"}, QDir::Files), QStringList({"User Symbols.lib"}));
}

TEST_F(UserLibraries, CountFileLinesCountsCrLfPairs)
{
    writeBytes(data + "Two.lib", "A\r\nB\r\n");
    writeBytes(data + "Open.lib", "A\r\nB");
    // Lines are counted by CR LF pairs, so an unterminated last line does not count. The file name
    // matches in any letter case, and a missing file counts 0.
    EXPECT_EQ(CountFileLines(data, QStringLiteral("two.LIB")), 2);
    EXPECT_EQ(CountFileLines(data, QStringLiteral("Open.lib")), 1);
    EXPECT_EQ(CountFileLines(data, QStringLiteral("Missing.lib")), 0);
}

TEST_F(UserLibraries, TheShippedLibraryIsCopiedOnTheFirstStartOnly)
{
    const QString app = app::folders().AppFolder;
    QDir().mkpath(app + "User Symbols");
    QDir().mkpath(app + "User Buttons");
    // The shipped list sits in the application folder, its definitions in "User Symbols" and its
    // pictures in "User Buttons".
    writeBytes(app + "Default User Symbols.lib", "Motor\r\n");
    writeBytes(app + "User Symbols/Motor.uds", "Circle:0:0:0.25:1\r\n");
    picture(qRgb(200, 200, 200)).save(app + "User Buttons/Motor.bmp", "BMP");
    picture(qRgb(0, 255, 255)).save(app + "User Buttons/Motor_Cyan.bmp", "BMP");
    UpdateOldUserSymbols();
    reload();
    EXPECT_EQ(library().UserSymbolNames, QStringList({"Motor"}));
    // A second start copies nothing over the user's own list.
    writeBytes(data + "User Symbols.lib", "Mine\r\n");
    UpdateOldUserSymbols();
    EXPECT_EQ(readBytes(data + "User Symbols.lib"), QByteArray("Mine\r\n"));
}

TEST_F(UserLibraries, TheShippedDefaultLibraryLoadsWhole)
{
    const QString shipped = QStringLiteral(VOLTRANE_SHIPPED_DATA "/");
    const QString app = app::folders().AppFolder;
    // Copies the real shipped files into the application folder, so this check depends on their
    // content.
    QFile::copy(shipped + "Default User Symbols.lib", app + "Default User Symbols.lib");
    for (const char* folder : {"User Symbols", "User Buttons"}) {
        QDir().mkpath(app + folder);
        for (const QString& name : QDir(shipped + folder).entryList(QDir::Files))
            QFile::copy(shipped + folder + "/" + name, app + folder + "/" + name);
    }
    UpdateOldUserSymbols();
    reload();
    const LibraryState& lib = library();
    // The seven shipped symbols load in list order, each with both pictures and a definition
    // ending in CR LF.
    EXPECT_EQ(lib.UserSymbolNames, QStringList({"Terminal Strip", "Motor", "Heater", "Horn", "Fused Disconnect",
                                                "Ground", "Buzzer"}));
    for (int i = 0; i < lib.UserSymbolCount; ++i) {
        EXPECT_FALSE(lib.UserSymbolImages[i].isNull());
        EXPECT_FALSE(lib.UserSymbolImagesSelected[i].isNull());
        EXPECT_TRUE(lib.UserSymbolDefinitions[i].endsWith(QLatin1String("\r\n")));
    }
}

}  // namespace
