/*
 * Exercises the crash copy of the drawing and the file preview against files on disk.
 * SaveTemporaryDrawing writes the page layout, the devices and the labels to one fixed file in the
 * temp drawing folder. RestoreTemporaryDrawing reads that file back into the shared drawing, and
 * the file's modification time decides whether its page layout is applied. Tests shape the file
 * with writeTemp, swap the writer through setDrawingFileWriter, and read the results through
 * drawing(), pageView(), the undo ring and the scripted prompts. PreviewDrawing reads a drawing
 * into filePreview()'s own model and leaves the open drawing and page as they were.
 */
#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/labels.h"
#include "model/temp_drawing.h"
#include "render/file_previews.h"
#include "model/undo_restore.h"
#include "render/page_layout.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "model/drawing_file_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using model::drawing;
using testsupport::prompts;
namespace ts = testsupport;

// The crash copy always has this fixed name inside the temp drawing folder, and the refusal prompt
// below quotes only the name.
QString tempPath() { return app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"); }

// The default modification time is recent enough for a restore to take the page layout from the
// file; AnOldCrashCopyLeavesThePage passes an older time so the file's layout is not applied.
void writeTemp(const QByteArray& bytes, const QDateTime& when = ts::dayTime(2026, 3, 1))
{
    QFile f(tempPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The time is set after the close, because writing and closing through QFile would otherwise
    // update it again.
    ts::setModified(tempPath(), when);
}

TEST(TempDrawing, IsTheDrawingWithoutPictures)
{
    model::Drawing& d = drawing();
    model::pageView().PageLayout = QStringLiteral("10x14Landscape");
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    model::AddLabel(QStringLiteral("CR 1"), 2.3f, 2.85f, 0, QStringLiteral("Arial"), 8, 0, 0);
    // A picture is present so that the expected bytes can show that pictures never reach the crash
    // copy.
    d.PictureCount = 1;
    d.Pictures[0].FileName = QStringLiteral("logo.png");
    // SaveAsPending starts set so the test can show that saving the crash copy resets it to 0.
    d.SaveAsPending = -1;
    model::SaveTemporaryDrawing();
    // The expected file holds the page layout line, a blank line, one record per device, a blank
    // line, then one record per label. Fields are separated by the byte 0xFF and flags are written
    // as False, and the picture's file name appears nowhere.
    EXPECT_EQ(ts::fileBytes(tempPath()),
              QByteArray("10x14Landscape\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff"
                         "False\r\n\r\nCR 1\xff" "2.3\xff" "2.85\xff" "0\xff" "Arial\xff" "8\xff" "False\xff" "False\r\n"));
    EXPECT_EQ(d.SaveAsPending, 0);
}

TEST(TempDrawing, AFailedWriteKeepsThePreviousCrashCopy)
{
    writeTemp("8.5x11Portrait\r\n\r\n\r\nold\r\n");
    // Every write now raises an error, so the save must leave the earlier file exactly as it was
    // and leave CaptionMode at 0.
    model::setDrawingFileWriter([](const QString&, const QByteArray&) { platform::raiseError(75); });
    model::SaveTemporaryDrawing();
    EXPECT_EQ(ts::fileBytes(tempPath()), QByteArray("8.5x11Portrait\r\n\r\n\r\nold\r\n"));
    EXPECT_EQ(drawing().CaptionMode, 0);
}

// A placement right after a change finds the crash copy holding the drawing
// already: it is written once per change, not twice.
TEST(TempDrawing, AnUnchangedCrashCopyIsNotWrittenAgain)
{
    // This add already writes the crash copy, before the counting writer is installed.
    ts::addElement(ts::device("InsertLamp", 1, 1));
    int writes = 0;
    model::setDrawingFileWriter([&](const QString& path, const QByteArray& bytes) {
        ++writes;
        platform::replaceFile(path, bytes);
    });
    // Nothing has changed since the add, so no write is counted.
    model::SaveTemporaryDrawing();
    EXPECT_EQ(writes, 0);
    // A new change writes exactly once.
    ts::addElement(ts::device("InsertLamp", 2, 1));
    EXPECT_EQ(writes, 1);
    // With the file gone, the same drawing is written again, so skipping a write depends on the
    // file still being on disk.
    QFile::remove(tempPath());
    model::SaveTemporaryDrawing();
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(ts::fileBytes(tempPath()).contains("InsertLamp\xff" "2"));
}

TEST(TempDrawing, RestoringWithoutACrashCopyLeavesAnEmptyUntitledDrawing)
{
    ts::addElement(ts::device("InsertLamp", 1, 1));
    // No crash copy exists, even though UseTempDrawing asks for one.
    QFile::remove(tempPath());
    drawing().CurrentFile = QStringLiteral("Plant.vtd");
    model::fileState().UseTempDrawing = true;
    // Restoring then starts an empty, untitled drawing without any prompt, clears UseTempDrawing
    // and leaves no redraw in progress.
    model::RestoreTemporaryDrawing();
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_TRUE(drawing().CurrentFile.isEmpty());
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(model::editState().RedrawInProgress, 0);
    EXPECT_FALSE(model::fileState().UseTempDrawing);
    ts::addElement(ts::device("InsertLamp", 1, 1));  // recorded as usual
    EXPECT_EQ(drawing().DeviceCount, 1);
}

TEST(TempDrawing, ACrashCopyComesBackChangedAndStaysForTheNextCrash)
{
    // The layout is changed so the test can see the file's own layout applied; a PageHeight of 14
    // follows from it.
    const QByteArray copy = ts::goldenBytes(QStringLiteral("labels_only.vtd")).replace("8.5x11Portrait", "8.5x14Portrait");
    writeTemp(copy);
    model::RestoreTemporaryDrawing();
    const model::Drawing& d = drawing();
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 2);
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x14Portrait"));
    EXPECT_EQ(model::pageView().PageHeight, 14.0f);
    // Unsaved work again: closing must ask, and the crash copy holds it.
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_EQ(ts::fileBytes(tempPath()), copy);
    // The first undo entry is the restored drawing: an empty device section, the two line ends
    // that join the sections, then the labels.
    EXPECT_EQ(d.UndoStates[0].text(), QStringLiteral("\r\n\r\n") + d.LabelStrings.toString());
}

// A crash copy that is no drawing (here a letter) is refused by name like
// any such file, and the drawing stays as it was.
TEST(TempDrawing, ACrashCopyThatIsNoDrawingIsRefusedAndTheDrawingStays)
{
    ts::addElement(ts::device("InsertLamp", 1, 1));
    drawing().CurrentFile = QStringLiteral("Plant.vtd");
    const QByteArray letter("Dear Ann,\r\n\r\nthe panel is wired.\r\n");
    writeTemp(letter);
    // The letter fails the drawing check, so the drawing, its file name and the crash copy on disk
    // all stay, and no redraw is left running.
    model::RestoreTemporaryDrawing();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("The file \"Temp_Drawing.vtd\" is not a drawing and was not opened.")});
    EXPECT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(model::editState().RedrawInProgress, 0);
    EXPECT_EQ(ts::fileBytes(tempPath()), letter);
}

TEST(TempDrawing, LeavingSymbolDesignKeepsTheUnsavedState)
{
    writeTemp(ts::goldenBytes(QStringLiteral("devices_only.vtd")));
    // Coming back from symbol design reads the same file but leaves DrawingChanged at 0, where a
    // plain restore sets it to -1.
    model::RestoreTemporaryDrawing(model::TempRestore::SymbolDesign);
    EXPECT_EQ(drawing().DeviceCount, 8);
    EXPECT_EQ(drawing().DrawingChanged, 0);
}

TEST(TempDrawing, AnOldCrashCopyLeavesThePage)
{
    model::pageView().PageLayout = QStringLiteral("11x17Portrait");
    // The old modification time makes the restore keep the current page layout while it still
    // reads the devices and labels.
    writeTemp(ts::goldenBytes(QStringLiteral("old_layout.vtd")), ts::dayTime(2010, 6, 1));
    model::RestoreTemporaryDrawing();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("11x17Portrait"));
    EXPECT_EQ(drawing().DeviceCount, 2);
    EXPECT_EQ(drawing().LabelCount, 1);
}

TEST(TempDrawing, UndoAfterARestoreGivesTheRestoredDrawing)
{
    writeTemp(ts::goldenBytes(QStringLiteral("devices_only.vtd")));
    // The restore enters the restored drawing in the undo ring, so one undo after an add returns
    // to its eight devices.
    model::RestoreTemporaryDrawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    EXPECT_EQ(drawing().DeviceCount, 9);
    --drawing().UndoPosition;
    model::RestoreUndoState();
    EXPECT_EQ(drawing().DeviceCount, 8);
}

TEST(TempDrawing, TheReloadAfterSymbolDesignReadsTheCrashCopyUnderTheDrawingsName)
{
    const QString folder = ts::installGolden(QStringLiteral("pictures.vtd"));
    ts::installGoldenPictures(QStringLiteral("pictures"));
    ts::openDrawing(folder, QStringLiteral("pictures.vtd"));
    model::Drawing& d = drawing();
    // Saving right after the open, and again after the add, leaves the crash copy holding the
    // drawing with the added lamp.
    model::SaveTemporaryDrawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    model::SaveTemporaryDrawing();
    // With the flag set, opening the drawing by name reads the crash copy instead of the file.
    model::fileState().UseTempDrawing = true;
    ts::openDrawing(folder, QStringLiteral("pictures.vtd"));
    EXPECT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.PictureCount, 2);  // the pictures as last opened
    // The reloaded drawing counts as changed, the flag is cleared, and the crash copy is deleted
    // once it has been read.
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_FALSE(model::fileState().UseTempDrawing);
    EXPECT_FALSE(QFileInfo::exists(tempPath()));

    // The next open reads the chosen file, not a crash copy.
    model::SaveTemporaryDrawing();
    // A fresh crash copy exists, yet with the flag clear the open reads empty.vtd itself.
    ts::installGolden(QStringLiteral("empty.vtd"));
    ts::openDrawing(folder, QStringLiteral("empty.vtd"));
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST(FilePreview, ReadsIntoAModelOfItsOwn)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_and_labels.vtd"));
    model::Drawing& d = drawing();
    // The open drawing gets a device and a file date so the test can show that the preview leaves
    // both of them alone.
    ts::addElement(ts::device("InsertLamp", 1, 1));
    d.DrawingFileDate = 45000;
    const QString before = d.DeviceStrings.toString();
    render::PreviewDrawing(folder, QStringLiteral("devices_and_labels.vtd"));
    const model::FilePreview& p = model::filePreview();
    EXPECT_EQ(p.model->DeviceCount, 8);
    EXPECT_EQ(p.layoutKey, QStringLiteral("297x420Landscape"));
    EXPECT_TRUE(p.openEnabled);
    EXPECT_EQ(p.caption, QStringLiteral("Drawing Preview"));
    // The preview width follows the preview file's layout, not the open page's 8.5x11Portrait
    // layout that is checked below.
    EXPECT_EQ(render::filePreviewLayout().previewWidth, 16.54f * 250.0f);
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.DeviceStrings.toString(), before);
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_EQ(d.DrawingFileDate, 45000.0f);
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Portrait"));
}

TEST(FilePreview, OldFilesPreviewOnTheLetterPageAndTransformersByTheirOwnDate)
{
    const QString folder = ts::installGolden(QStringLiteral("old_layout.vtd"), ts::dayTime(2010, 12, 1));
    model::pageView().PageLayout = QStringLiteral("17x22Portrait");
    model::pageView().PageWidth = 17;
    // The file's old date makes the preview use 8.5x11Portrait whatever the open page holds, so
    // the width becomes 8.5 × 250.
    render::PreviewDrawing(folder, QStringLiteral("old_layout.vtd"));
    EXPECT_EQ(model::filePreview().layoutKey, QStringLiteral("8.5x11Portrait"));
    EXPECT_EQ(render::filePreviewLayout().previewWidth, 8.5f * 250.0f);

    // A later-dated file in the same folder has its device rotation read by that file's own date.
    ts::installGolden(QStringLiteral("short_transformers.vtd"), ts::dayTime(2011, 2, 1));
    render::PreviewDrawing(folder, QStringLiteral("short_transformers.vtd"));
    EXPECT_EQ(model::filePreview().model->DeviceRotation[0], 2);
}

TEST(FilePreview, AVanishedFileShowsBadFileStructure)
{
    // Asking for a file that does not exist marks the preview as a structure failure and shows
    // exactly one prompt.
    render::PreviewDrawing(app::folders().DrawingsFolder, QStringLiteral("gone.vtd"));
    const model::FilePreview& p = model::filePreview();
    EXPECT_FALSE(p.openEnabled);
    EXPECT_TRUE(p.boxCleared);
    EXPECT_EQ(p.caption, QStringLiteral("Bad File Structure"));
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("File structure corrupted and cannot be read.")});
}

}  // namespace
