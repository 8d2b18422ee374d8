// A start beside files of the user's own naming and the leftovers of the
// program's own writes that a crash cut short: the program's go, or put a
// whole copy back where its file is missing; the user's stay as they are.
#include "mainwindow/start.h"

#include "form_fixture.h"

#include "app/folders.h"
#include "support/file_bytes.h"
#include "usersymbols/library_state.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using testsupport::FormTest;
using testsupport::readBytes;
using testsupport::writeBytes;

enum class After { Kept, Gone, InPlace };

TEST_F(FormTest, AStartKeepsWhatTheUserNamedAndClearsOnlyItsOwnLeftovers)
{
    const app::AppFolders& f = app::folders();
    const QString symbols = f.DataFolder + "User Symbols/";
    QDir().mkpath(symbols);
    // Files in place: the preferences, the current list with its one symbol.
    writeBytes(f.DataFilesFolder + "UserPreferences.upf", "the preferences");
    writeBytes(f.DataFolder + "User Symbols.lib", "Motor\r\n");
    for (const char* ending : {".bmp", "_Cyan.bmp"}) {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(symbols + "Motor" + ending, "BMP"));
    }
    writeBytes(symbols + "Motor.uds", "Line:0:0:1:1\r\n");
    // Missing: the help topics, the favourite folders and another list.
    struct Case {
        QString path;
        After after;
    };
    const Case cases[] = {
        {f.DataFilesFolder + "UserPreferences.upf.BackUp", After::Kept},
        {f.DataFolder + "User Symbols.lib.MyCopy", After::Kept},
        {f.AppFolder + "Help_Topics.vht.OldVer", After::Kept},
        {symbols + "Motor.uds.TheOld", After::Kept},
        // Named as earlier versions staged a symbol's save: a commit marker
        // that would have put "Motor.uds.new" in place of the symbol's file.
        {symbols + "Motor.uds.new", After::Kept},
        {symbols + "Motor.commit", After::Kept},
        {symbols + "Motor.uds.replaced", After::Kept},
        {f.AppFolder + "Favorite Folders.vfl.BackUp", After::Kept},  // its file missing
        {f.DataFolder + "Other.lib.MyCopy", After::Kept},            // its file missing
        {f.DataFilesFolder + "UserPreferences.upf.JqLKsR", After::Kept},  // an older version's name
        {f.DataFilesFolder + "UserPreferences.upf.voltrane-writing-00c0ffee", After::Gone},
        {f.DataFilesFolder + "UserPreferences.upf.voltrane-written-00c0ffee", After::Gone},
        {f.DataFolder + "User Symbols.lib.voltrane-written-12345678", After::Gone},
        {symbols + "Motor.uds.voltrane-writing-12345678", After::Gone},
        {symbols + "Motor.uds.voltrane-staged.voltrane-written-12345678", After::Gone},
        {symbols + "Motor.bmp.voltrane-staged", After::Gone},  // a save that never committed
        {f.AppFolder + "Help_Topics.vht.voltrane-written-abcdef01", After::InPlace},
        {f.AppFolder + "Help_Topics.vht.voltrane-writing-abcdef02", After::Gone},
        {f.DataFolder + "Other.lib.voltrane-writing-abcdef03", After::Gone},
    };
    for (const Case& c : cases) writeBytes(c.path, c.path.toUtf8());

    mainwindow::RecoverInterruptedWrites();
    load();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString file = c.path.left(c.path.indexOf(".voltrane-"));
        switch (c.after) {
        case After::Kept: EXPECT_EQ(readBytes(c.path), c.path.toUtf8()); break;
        case After::Gone: EXPECT_FALSE(QFile::exists(c.path)); break;
        case After::InPlace:
            EXPECT_FALSE(QFile::exists(c.path));
            EXPECT_EQ(readBytes(file), c.path.toUtf8());
            break;
        }
    }
    // Nothing took the place of the files that are missing.
    EXPECT_FALSE(QFile::exists(f.AppFolder + "Favorite Folders.vfl"));
    EXPECT_FALSE(QFile::exists(f.DataFolder + "Other.lib"));
    EXPECT_EQ(readBytes(f.DataFilesFolder + "UserPreferences.upf"), QByteArray("the preferences"));
    EXPECT_EQ(readBytes(f.DataFolder + "User Symbols.lib"), QByteArray("Motor\r\n"));
    EXPECT_EQ(readBytes(symbols + "Motor.uds"), QByteArray("Line:0:0:1:1\r\n"));
    EXPECT_EQ(usersymbols::library().UserSymbolNames, QStringList{"Motor"});
}

}  // namespace
