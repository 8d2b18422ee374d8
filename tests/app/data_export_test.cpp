/*
 * Checks the export of old data into the documents folder. ExportDrawings copies drawings and
 * bitmaps; ExportUserSymbols copies symbol files and pictures and lists new symbols in the
 * installed library. Each run reports its counts in one message per kind. Files are written into
 * the old data folder and the documents folder, and then the shown messages and the copied bytes
 * are compared.
 */
#include "app/data_export.h"
#include "app/folders.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using testsupport::prompts;

// Missing parent folders are created first, so a test can write into folders that SetUp did not
// make, such as the old data folder.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    // A missing file reads as a marker text, so a failed comparison shows that the file is absent
    // rather than empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class DataExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp creates only the new subfolders. The old folder therefore exists only once a test
        // writes into it.
        old = platform::specialFolder(28) + "Voltrane/";
        docs = app::folders().MyDocumentsPath + "Voltrane/";
        for (const char* sub : {"Drawings", "Bitmaps", "User Symbols"}) QDir().mkpath(docs + sub);
    }
    QString old;
    QString docs;
};

TEST_F(DataExport, DrawingsAndBitmapsAreCopiedOnceAndDuplicatesCountedInAnyCase)
{
    write(old + "Drawings/One.vtd", "one");
    write(old + "Drawings/Two.VTD", "two");
    write(old + "Drawings/Three.vtd", "three");
    // Neither the text file nor the hidden drawing enters either count: only One and Two are
    // expected as exported.
    write(old + "Drawings/notes.txt", "x");
    write(old + "Drawings/.hidden.vtd", "h");
    // The existing THREE.vtd makes Three.vtd a duplicate even though the letter case differs.
    write(docs + "Drawings/THREE.vtd", "mine");
    write(old + "Bitmaps/Panel.bmp", "bm");

    app::ExportDrawings();
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{QStringLiteral("2 Drawings were successfully exported.\r\n1 Duplicate drawings were not exported."),
                           QStringLiteral("1 Bitmaps were successfully exported.\r\n0 Duplicate bitmaps were not exported.")}));
    EXPECT_EQ(read(docs + "Drawings/One.vtd"), QByteArray("one"));
    EXPECT_EQ(read(docs + "Drawings/Two.VTD"), QByteArray("two"));
    EXPECT_EQ(read(docs + "Drawings/THREE.vtd"), QByteArray("mine"));
    // The destination keeps its own spelling, and no second file in the source's case appears
    // beside it.
    EXPECT_FALSE(QFile::exists(docs + "Drawings/Three.vtd"));
    EXPECT_FALSE(QFile::exists(docs + "Drawings/notes.txt"));
    EXPECT_EQ(read(docs + "Bitmaps/Panel.bmp"), QByteArray("bm"));

    // A second run finds every file there already.
    prompts().clearShown();
    app::ExportDrawings();
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{QStringLiteral("0 Drawings were successfully exported.\r\n3 Duplicate drawings were not exported."),
                           QStringLiteral("0 Bitmaps were successfully exported.\r\n1 Duplicate bitmaps were not exported.")}));
}

TEST_F(DataExport, WithoutAnOldDataFolderTheUserIsToldOnce)
{
    app::ExportDrawings();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Unable to find old drawings.")});

    prompts().clearShown();
    app::ExportUserSymbols();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot find User Symbol Library.")});

    // Only the list that start-up installs counts, not the shipped one's name.
    prompts().clearShown();
    // A file with the shipped library's name does not count. Only "User Symbols.lib" in the data
    // folder lets the export go on, and it then fails on the missing old folder.
    write(app::folders().DataFolder + "Default User Symbols.lib", "");
    app::ExportUserSymbols();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot find User Symbol Library.")});

    prompts().clearShown();
    write(app::folders().DataFolder + "User Symbols.lib", "");
    app::ExportUserSymbols();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Unable to find old drawings.")});

    // An old folder without drawings still gives its bitmaps.
    prompts().clearShown();
    write(old + "Bitmaps/Panel.bmp", "bm");
    app::ExportDrawings();
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{QStringLiteral("0 Drawings were successfully exported.\r\n0 Duplicate drawings were not exported."),
                           QStringLiteral("1 Bitmaps were successfully exported.\r\n0 Duplicate bitmaps were not exported.")}));
}

TEST_F(DataExport, UserSymbolsAreListedInTheDefaultLibrary)
{
    const QString library = app::folders().DataFolder + "User Symbols.lib";
    // The expected list shows a CR LF added after "Relay" before "Motor", so the appended name
    // does not join the last line.
    write(library, "Relay");  // its last line lacks the line end
    write(old + "User Symbols/Motor.uds", "m");
    write(old + "User Symbols/Valve.uds", "v");
    // This name counts among the two exported symbols, but it is not added to the list.
    write(old + "User Symbols/Bad\nName.uds", "b");
    write(docs + "User Symbols/valve.UDS", "mine");
    write(old + "User Buttons/Motor.bmp", "p");
    write(old + "User Buttons/Motor_Cyan.bmp", "c");

    app::ExportUserSymbols();
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{QStringLiteral("2 Symbols were successfully exported.\r\n1 Duplicate symbols were not exported."),
                           QStringLiteral("2 Bitmaps were successfully exported.\r\n0 Duplicate bitmaps were not exported.")}));
    // A name that cannot stay one line of the list is not listed.
    EXPECT_EQ(read(library), QByteArray("Relay\r\nMotor\r\n"));
    EXPECT_EQ(read(docs + "User Symbols/Motor.uds"), QByteArray("m"));
    EXPECT_EQ(read(docs + "User Symbols/valve.UDS"), QByteArray("mine"));
    // The cyan picture is expected in the documents' User Symbols folder, beside the definitions.
    EXPECT_EQ(read(docs + "User Symbols/Motor_Cyan.bmp"), QByteArray("c"));
}

}  // namespace
