/*
 * Checks the error-log window. It loads the whole "Error Log.txt" from the data files folder into
 * a text box, and a second show only brings the open window forward. Its open item hands the log's
 * path to the desktop opener. Its export item copies the log, and the current drawing if one is
 * named, into the data folder, then shows one prompt. The prompts are captured by the scripted
 * prompts support, so each message is checked by its text and title.
 */
#include "app/folders.h"
#include "dialogs/frm_file_fixture.h"
#include "dialogs/frm_log.h"
#include "platform/desktop.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;
using testsupport::prompts;
using testsupport::settle;

// This is the live log that the window reads. Export copies it from here to the same name in
// DataFolder.
QString logPath() { return app::folders().DataFilesFolder + "Error Log.txt"; }

// Every success message starts with this text. The part after it names the drawing attached, and
// an empty drawing name leaves the two spaces seen in "file  to".
const QString Transferred = QStringLiteral("Error Log has been successfully exported to MyDocuments\\Voltrane\r\n");

TEST(FrmLog, ShowsTheWholeLogAsLoadedAndOpensItOnRequest)
{
    QByteArray log;
    // The 400 lines hold raw 0xE9 bytes and CRLF endings. The checks below expect each such byte
    // as U+00E9 and each CRLF as one newline, so the file is read one byte per character. "Entry
    // 399" must be present too, so the whole file is loaded, not just its start.
    for (int i = 0; i < 400; ++i) log += "Entry " + QByteArray::number(i) + " \xe9t\xe9\r\n";
    ts::writeFile(logPath(), log);
    dialogs::showFrmLog();
    settle();
    dialogs::FrmLog* form = dialogs::frmLog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Error Log"));
    EXPECT_TRUE(form->txtLog->toPlainText().startsWith(QStringLiteral("Entry 0 \u00e9t\u00e9\n")));
    EXPECT_TRUE(form->txtLog->toPlainText().contains(QStringLiteral("Entry 399 ")));
    // The scroll bar is always shown, even when the text would fit.
    EXPECT_EQ(form->txtLog->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Shown again while open: brought forward, not read again.
    ts::writeFile(logPath(), "new");
    // The file on disk now reads "new", but the same window comes back still starting with "Entry
    // 0", so showing an open window does not read the file again.
    dialogs::showFrmLog();
    settle();
    EXPECT_EQ(dialogs::frmLog(), form);
    EXPECT_TRUE(form->txtLog->toPlainText().startsWith(QStringLiteral("Entry 0")));

    QStringList opened;
    // The recorder keeps each path it is given and returns true as success, so triggering the menu
    // records the log's path without starting any program.
    platform::setDesktopOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    form->mnuFileOpen->trigger();
    EXPECT_EQ(opened, QStringList{logPath()});
    EXPECT_EQ(form->mnuFileOpen->text(), QStringLiteral("&Open in Notepad"));
}

TEST(FrmLog, WithoutALogTheBoxIsEmpty)
{
    // No log is written in this test, and opening then gives an empty box, not an error prompt.
    dialogs::showFrmLog();
    settle();
    ASSERT_NE(dialogs::frmLog(), nullptr);
    EXPECT_TRUE(dialogs::frmLog()->txtLog->toPlainText().isEmpty());
}

TEST(FrmLog, ExportCopiesTheLogAndTheOpenDrawingIntoTheDataFolder)
{
    const QString data = app::folders().DataFolder;
    ts::writeFile(logPath(), "log v2");
    // An older export already sits in DataFolder, and the trigger must replace it with the live
    // "log v2".
    ts::writeFile(data + "Error Log.txt", "log v1");
    // With no current file name, no drawing is copied, and the message names an empty file.
    model::drawing().CurrentFile.clear();
    dialogs::showFrmLog();
    settle();
    dialogs::frmLog()->mnuFileExport->trigger();
    EXPECT_EQ(ts::bytesOf(data + "Error Log.txt"), QByteArray("log v2"));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Error Log Transferred"));
    EXPECT_EQ(prompts().shown()[0].prompt,
              Transferred + QStringLiteral("Please attach the file  to your email for further evaluation."));

    // A titled drawing goes with it; an old copy is replaced only by a whole one.
    prompts().clearShown();
    const QString drawings = app::folders().DrawingsFolder;
    ts::writeFile(drawings + "Plant.vtd", ts::contactDrawing());
    // A stale "old" copy in DataFolder must end up byte for byte equal to the full drawing.
    ts::writeFile(data + "Plant.vtd", "old");
    model::drawing().CurrentFolder = drawings;
    model::drawing().CurrentFile = QStringLiteral("Plant.vtd");
    dialogs::frmLog()->mnuFileExport->trigger();
    EXPECT_EQ(ts::bytesOf(data + "Plant.vtd"), ts::contactDrawing());
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{Transferred + QStringLiteral("Please attach the file Plant.vtd to your email for further evaluation.")});

    // A copy that fails is skipped: the old files stay and the message comes.
    prompts().clearShown();
    // No such drawing exists in the drawings folder, so its copy fails. The log copy still runs
    // (log v3 arrives), no Missing.vtd appears in DataFolder, and exactly one prompt is shown.
    model::drawing().CurrentFile = QStringLiteral("Missing.vtd");
    ts::writeFile(logPath(), "log v3");
    dialogs::frmLog()->mnuFileExport->trigger();
    EXPECT_EQ(ts::bytesOf(data + "Error Log.txt"), QByteArray("log v3"));
    EXPECT_FALSE(QFile::exists(data + "Missing.vtd"));
    EXPECT_EQ(prompts().shown().size(), 1u);

    // No log to export: the user is told so, not that it was exported, and
    // the older exported copy is left as it was; nothing else is copied.
    prompts().clearShown();
    // With the live log gone, export shows only the "no error log" message. The newer Plant.vtd
    // then proves that the drawing copy is skipped as well.
    QFile::remove(logPath());
    model::drawing().CurrentFolder = drawings;
    model::drawing().CurrentFile = QStringLiteral("Plant.vtd");
    ts::writeFile(drawings + "Plant.vtd", "newer");
    dialogs::frmLog()->mnuFileExport->trigger();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("There is no error log to export: \"Data Files\" holds no \"Error Log.txt\"."));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Exporting Error Log"));
    EXPECT_EQ(ts::bytesOf(data + "Error Log.txt"), QByteArray("log v3"));
    EXPECT_EQ(ts::bytesOf(data + "Plant.vtd"), ts::contactDrawing());
    // The drawing and log are put back so that the last case starts from whole source files.
    ts::writeFile(drawings + "Plant.vtd", ts::contactDrawing());
    ts::writeFile(logPath(), "log v3");

    // A drawing that lies in the data folder itself stays there, whole.
    model::drawing().CurrentFolder = data;
    // Here the source and target are one file, and the copy must leave it whole rather than
    // emptied.
    model::drawing().CurrentFile = QStringLiteral("Plant.vtd");
    dialogs::frmLog()->mnuFileExport->trigger();
    EXPECT_EQ(ts::bytesOf(data + "Plant.vtd"), ts::contactDrawing());
}

}  // namespace
