/*
 * Opening, saving and previewing of drawing files, tested end to end. Golden files are copied into
 * the drawings folder with a chosen modification date, opened through the fixture, which sets the
 * drawing's folder, file and pending-open flag before calling the model's open routine, and saved
 * again so the written bytes can be compared with the golden ones. All cases share global state
 * (drawing(), fileState(), pageView(), prompts(), fakeWindow()), so many of them reset the file
 * state or clear the shown prompts first, because an earlier open or save leaves values the next
 * one reads. Failures are detected through the scripted prompts: a "Program Error" box that names
 * the failing routine. The last test repeats the round trip with a recording canvas attached, so
 * the redraw after each open also rebuilds the section texts.
 */
#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "model/labels.h"
#include "model/parsers.h"
#include "model/section_texts.h"
#include "model/temp_drawing.h"
#include "render/file_previews.h"
#include "support/fake_window.h"
#include "platform/surface_recording.h"
#include "render/primitives.h"
#include "platform/text_codec.h"
#include "support/fake_label_controls.h"
#include "support/file_bytes.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "model/drawing_file_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using model::drawing;
using model::fileState;
using testsupport::prompts;
namespace ts = testsupport;

bool reported(const QString& title)
{
    for (const ts::ShownPrompt& p : prompts().shown())
        if (p.title == QLatin1String("Program Error") && p.prompt.contains(title + QStringLiteral("\r\n"))) return true;
    return false;
}

// Callers append file names directly to this string, so it is used as a folder path that already
// ends in a separator.
QString drawingsFolder() { return app::folders().DrawingsFolder; }

// Every current-form golden file must come back byte for byte after an open and a plain save, with
// no prompt shown and the drawing marked unchanged.
TEST(DrawingFiles, CurrentFormatFilesOpenAndSaveUnchanged)
{
    for (const char* name : {"empty.vtd", "devices_only.vtd", "labels_only.vtd", "devices_and_labels.vtd",
                             "template.tpl", "pictures.vtd"}) {
        SCOPED_TRACE(name);
        const QString file = QLatin1String(name);
        const QString folder = ts::installGolden(file);
        // The pictures drawing looks for its pictures in a folder named after the drawing; without
        // it the open would report missing pictures and the empty-prompt check would fail.
        if (file == QLatin1String("pictures.vtd")) ts::installGoldenPictures(QStringLiteral("pictures"));
        // A fresh file state for each file, because template.tpl loads a template that would
        // otherwise be merged into the next drawing opened.
        fileState() = model::FileState{};
        prompts().clearShown();

        ts::openDrawing(folder, file);
        // On failure, every prompt text is joined into the message, so it shows what was said.
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(drawing().CaptionMode, 1);
        EXPECT_EQ(drawing().DrawingChanged, 0);

        // SaveSchematic writes under the current folder and file, with no dialog, because the
        // drawing has a name.
        model::SaveSchematic();
        EXPECT_EQ(ts::fileBytes(folder + file), ts::goldenBytes(file));
        EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("File saved."));
    }
}

TEST(DrawingFiles, OpenFillsTheListsAndThePage)
{
    // Label controls must exist for the open to create one per label; two labels give an upper
    // bound of 1, checked below.
    testsupport::FakeLabelControls fakeLabels;
    const QString folder = ts::installGolden(QStringLiteral("devices_and_labels.vtd"));
    ts::openDrawing(folder, QStringLiteral("devices_and_labels.vtd"));
    const model::Drawing& d = drawing();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("297x420Landscape"));
    EXPECT_EQ(model::pageView().PageWidth, 16.54f);
    ASSERT_EQ(d.DeviceCount, 8);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertContactNO"));
    EXPECT_EQ(d.DeviceX[0], 2.5f);
    EXPECT_EQ(d.DeviceColor[4], 16711680);
    EXPECT_EQ(d.DeviceText[2], QString());                   // a line with an empty text
    EXPECT_EQ(d.DeviceText[3], QStringLiteral("DrawWidth=2"));
    EXPECT_EQ(d.DeviceAspect[1], 0.0f);                      // circle aspects are not read
    EXPECT_EQ(d.DeviceEndAngle[5], 1.570796f);
    EXPECT_EQ(d.DeviceDirection[6], 2);
    EXPECT_EQ(d.DeviceScaleX[7], 1.5f);
    EXPECT_EQ(d.DeviceRotation[7], 1);
    EXPECT_EQ(d.DeviceFlag[7], -1);
    ASSERT_EQ(d.LabelCount, 2);
    EXPECT_EQ(d.LabelCaption[1], QStringLiteral("Motor Starter \u00e9"));
    EXPECT_EQ(d.LabelFont[1], QStringLiteral("Times New Roman"));
    EXPECT_EQ(d.LabelFontSize[1], 10.5f);
    EXPECT_EQ(d.LabelBold[1], -1);
    EXPECT_EQ(d.LabelItalic[1], -1);
    EXPECT_EQ(model::labelControlsUbound(), 1);
    // The first undo state is the drawing as opened: the device section, a blank line, then the
    // label section.
    EXPECT_EQ(d.UndoStates[0].text(), d.DeviceStrings.toString() + QStringLiteral("\r\n\r\n") + d.LabelStrings.toString());
}

// A drawing never opened is written as the layout key, CR LF, a blank line, the device lines, CR
// LF, then the label lines; with no devices and no labels this is exactly the 20 bytes checked
// first.
TEST(DrawingFiles, NewDrawingsAreWrittenInTheirExactForm)
{
    model::Drawing& d = drawing();
    const QString folder = drawingsFolder();
    ts::saveDrawingAs(folder, QStringLiteral("Empty.vtd"));
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Empty.vtd")), QByteArray("8.5x11Portrait\r\n\r\n\r\n"));

    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    ts::saveDrawingAs(folder, QStringLiteral("Devices.vtd"));
    // One device line: its fields are divided by the 0xFF byte, booleans are written as False, and
    // the line ends with CR LF like every record.
    QByteArray contact("InsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n");
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Devices.vtd")), "8.5x11Portrait\r\n\r\n" + contact + "\r\n");

    // A new drawing, so the labels file holds no device from the previous step.
    d = model::Drawing{};
    model::AddLabel(QStringLiteral("CR 1"), 2.3f, 2.85f, 0, QStringLiteral("Arial"), 8, 0, 0);
    ts::saveDrawingAs(folder, QStringLiteral("Labels.vtd"));
    const QByteArray golden = ts::goldenBytes(QStringLiteral("labels_only.vtd"));  // its first label is this one
    // The search starts at offset 20, just past the 20 bytes of "8.5x11Portrait\r\n\r\n\r\n" that
    // come before the labels of a drawing with no devices, so the first CR LF found ends the first
    // label line and left() keeps that line with its CR LF.
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Labels.vtd")), golden.left(golden.indexOf("\r\n", 20) + 2));
}

TEST(DrawingFiles, OldLayoutFilesOpenOnTheLetterPageAndSaveWithAKey)
{
    // A different page set beforehand proves the old file sets the letter page rather than keeping
    // whatever page was open.
    model::pageView().PageLayout = QStringLiteral("17x22Landscape");
    // Dated before LayoutLineDay, the day from which files start with a layout line, so the file
    // is read in the old form.
    const QString folder = ts::installGolden(QStringLiteral("old_layout.vtd"), ts::dayTime(2011, 1, 9, 23));
    ts::openDrawing(folder, QStringLiteral("old_layout.vtd"));
    const model::Drawing& d = drawing();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Portrait"));
    EXPECT_EQ(model::pageView().PageWidth, 8.5f);
    EXPECT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.LabelCount, 1);
    EXPECT_LT(d.DrawingFileDate, model::LayoutLineDay);
    // The old form has no layout line; the save writes the current form, which is the old bytes
    // with the layout key and a blank line in front.
    model::SaveSchematic();
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("old_layout.vtd")),
              "8.5x11Portrait\r\n\r\n" + ts::goldenBytes(QStringLiteral("old_layout.vtd")));
}

// splitDrawingText gets the text and the file's date as a number, and the date alone decides
// whether the first line is a layout key.
TEST(DrawingFiles, SplittingFollowsTheFileDate)
{
    using model::splitDrawingText;
    // A current-layout text without CR LF CR LF keeps the page and has no sections.
    auto parts = splitDrawingText(QStringLiteral("8.5x14Portrait\r\nInsertLamp"), 45000);
    EXPECT_FALSE(parts.layoutKey);
    EXPECT_TRUE(parts.devices.isEmpty());
    EXPECT_TRUE(parts.remainder.isEmpty());
    // Here the key comes first, and the empty device section is followed directly by the remainder
    // holding the labels.
    parts = splitDrawingText(QStringLiteral("10x14Portrait\r\n\r\n\r\nL1\r\n"), 45000);
    EXPECT_EQ(*parts.layoutKey, QStringLiteral("10x14Portrait"));
    EXPECT_TRUE(parts.devices.isEmpty());
    EXPECT_EQ(parts.remainder, QStringLiteral("L1\r\n"));
    // With this earlier date the text is read in the old form: the device section is everything
    // before the first blank line, and the key comes back as the letter page.
    parts = splitDrawingText(QStringLiteral("D1\r\n\r\nL1\r\n"), 40552.99f);
    EXPECT_EQ(*parts.layoutKey, QStringLiteral("8.5x11Portrait"));
    EXPECT_EQ(parts.devices, QStringLiteral("D1\r\n"));
    EXPECT_EQ(parts.remainder, QStringLiteral("L1\r\n"));
    // An old-form text with no blank line yields neither section.
    parts = splitDrawingText(QStringLiteral("D1"), 40000);
    EXPECT_TRUE(parts.devices.isEmpty());
    EXPECT_TRUE(parts.remainder.isEmpty());
}

TEST(DrawingFiles, PicturesTravelInTheFolderNamedAfterTheDrawing)
{
    const QString folder = ts::installGolden(QStringLiteral("pictures.vtd"));
    ts::installGoldenPictures(QStringLiteral("pictures"));
    ts::openDrawing(folder, QStringLiteral("pictures.vtd"));
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.PictureCount, 2);
    EXPECT_EQ(d.Pictures[0].FileName, QStringLiteral("logo.png"));
    // Each picture is read from the folder named after the drawing without its extension.
    EXPECT_EQ(d.Pictures[0].SourcePath, folder + QStringLiteral("pictures/logo.png"));
    // The picture itself was loaded, not only its name.
    EXPECT_EQ(d.Pictures[0].Picture.width(), 4);
    EXPECT_EQ(d.Pictures[1].X, 4.0f);
    EXPECT_EQ(d.Pictures[1].Height, 1.0f);
    EXPECT_EQ(testsupport::fakeWindow().pictureControlsUbound(), 1);

    // Save As under a new name makes the new folder and copies each picture.
    ts::saveDrawingAs(folder, QStringLiteral("Plant.vtd"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("Plant/logo.png")).isFile());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("Plant/Photo.PNG")).isFile());
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Plant.vtd")), ts::goldenBytes(QStringLiteral("pictures.vtd")));

    // A drawing without pictures opened next has none.
    ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(folder, QStringLiteral("devices_only.vtd"));
    EXPECT_EQ(drawing().PictureCount, 0);
    EXPECT_EQ(testsupport::fakeWindow().pictureControlsUbound(), 0);
}

// A template that has been opened is merged ahead of the next drawing opened, and then no longer
// counts as loaded.
TEST(DrawingFiles, ATemplateStartsTheNextDrawingOpened)
{
    const QString folder = ts::installGolden(QStringLiteral("template.tpl"));
    ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(folder, QStringLiteral("template.tpl"));
    EXPECT_TRUE(fileState().TemplateLoaded);
    ts::openDrawing(folder, QStringLiteral("devices_only.vtd"));
    const model::Drawing& d = drawing();
    EXPECT_FALSE(fileState().TemplateLoaded);
    // 9 is the template's devices placed ahead of the 8 devices of devices_only.vtd, with the
    // template's relay coil first.
    ASSERT_EQ(d.DeviceCount, 9);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertRelayCoil"));
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertContactNO"));
    EXPECT_EQ(d.LabelCount, 1);
    // The merged drawing takes the name of the drawing opened, not of the template.
    EXPECT_EQ(d.CurrentFile, QStringLiteral("devices_only.vtd"));

    // Saving as a template loads it as the template.
    ts::saveDrawingAs(folder, QStringLiteral("Form.tpl"));
    EXPECT_TRUE(fileState().TemplateLoaded);
    // Saving under a .tpl name loads the drawing just saved as the template, keeping its device
    // section for the next open.
    EXPECT_EQ(fileState().TemplateDevices, d.DeviceStrings.toString());
}

TEST(DrawingFiles, EveryOpenEndsTheCrashCopyAndTheMotorDrawingsSwitchTheStyle)
{
    const QString app = app::folders().AppFolder;
    // An empty file stands where the crash copy is kept; any open must remove it.
    const QString crashCopy = app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd");
    QFile temp(crashCopy);
    ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
    temp.close();
    const QString motor = QStringLiteral("Motor Forward Power And Logic.vtd");
    // A motor drawing beside the program switches to the illustration style when opened from
    // there.
    QFile::copy(ts::goldenPath(QStringLiteral("devices_only.vtd")), app + motor);
    ts::openDrawing(app, motor);
    EXPECT_FALSE(QFileInfo::exists(crashCopy));
    EXPECT_TRUE(testsupport::fakeWindow().illustrationStyle());

    // A fresh window, so the style checked next does not carry over from the first open.
    testsupport::FakeWindow freshWindow(testsupport::FakeWindow::Measure::Fonts);
    // The same name in the drawings folder: opened from there, the style is not switched, so the
    // folder counts as well as the name.
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"), ts::dayTime(2026, 3, 1), motor);
    ts::openDrawing(folder, motor);
    EXPECT_FALSE(testsupport::fakeWindow().illustrationStyle());
}

TEST(DrawingFiles, UntitledAndDemoDrawingsAreNotWritten)
{
    model::Drawing& d = drawing();
    d.CurrentFolder = drawingsFolder();
    // With no file name a plain save asks for a name instead: the Save As dialog is shown once,
    // the pending flag is set and no file is written.
    model::SaveSchematic();
    EXPECT_EQ(d.SaveAsPending, -1);
    EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), 1);
    EXPECT_TRUE(QDir(drawingsFolder()).entryList(QDir::Files).isEmpty());

    // The demonstration names are refused outright, with a message and no file.
    for (const char* demo : {"Demo1.vtd", "Demo2.vtd"}) {
        prompts().clearShown();
        ts::saveDrawingAs(drawingsFolder(), QLatin1String(demo));
        EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Could not save the demo. You are not logged in.")});
        EXPECT_FALSE(QFileInfo::exists(drawingsFolder() + QLatin1String(demo)));
    }
}

// The file system finds "Demo2.vtd" under any spelling of its name, so every
// spelling is refused, in "Drawings" and beside the program alike, and the
// drawing keeps the name it had.
TEST(DrawingFiles, EverySpellingOfADemonstrationNameIsRefused)
{
    // The empty-drawing form, written under both demonstration names in both folders, so that any
    // write over them changes these bytes.
    const QByteArray demoBytes("8.5x11Portrait\r\n\r\n\r\n");
    const QString folders[] = {drawingsFolder(), app::folders().AppFolder};
    for (const QString& folder : folders)
        for (const char* demo : {"Demo1.vtd", "Demo2.vtd"}) ts::writeBytes(folder + QLatin1String(demo), demoBytes);
    // The drawing is first given a name of its own and then changed, so each refusal below must
    // leave that name, and the change, in place.
    ts::saveDrawingAs(drawingsFolder(), QStringLiteral("Mine.vtd"));
    ts::addElement(ts::device("InsertContactNO", 2, 2));

    for (const QString& folder : folders) {
        for (const char* spelling : {"demo1.vtd", "DEMO2.VTD", "Demo2.VTD", "dEmO1.vtd"}) {
            SCOPED_TRACE((folder + QLatin1String(spelling)).toStdString());
            prompts().clearShown();
            ts::saveDrawingAs(folder, QLatin1String(spelling));
            EXPECT_EQ(prompts().shownTexts(),
                      QStringList{QStringLiteral("Could not save the demo. You are not logged in.")});
            EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Demo1.vtd")), demoBytes);
            EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Demo2.vtd")), demoBytes);
            // Only the files written above may exist: Demo1, Demo2 and Mine.vtd make 3 in the
            // drawings folder, and Demo1 and Demo2 make 2 beside the program.
            EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.vtd"), QStringLiteral("*.VTD")}, QDir::Files).size(),
                      folder == drawingsFolder() ? 3 : 2);
            EXPECT_EQ(drawing().CurrentFolder, drawingsFolder());
            EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Mine.vtd"));
            EXPECT_NE(drawing().DrawingChanged, 0);
        }
    }
}

TEST(DrawingFiles, SavingReplacesAReadOnlyFile)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"));
    const QString path = folder + QStringLiteral("devices_only.vtd");
    // The file is made readable only; the save must still replace it.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    ts::saveDrawingAs(folder, QStringLiteral("devices_only.vtd"));
    // No drawing was opened here, so what replaces the golden file is the empty-drawing form.
    EXPECT_EQ(ts::fileBytes(path), QByteArray("8.5x11Portrait\r\n\r\n\r\n"));
}

// A failing write keeps the old file's bytes, whatever failed.
TEST(DrawingFiles, AFailedSaveKeepsTheOldFile)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"));
    const QString path = folder + QStringLiteral("devices_only.vtd");
    const QByteArray before = ts::fileBytes(path);
    model::Drawing& d = drawing();

    // Every write of a drawing file now raises a file access error, as a failing disk would.
    model::setDrawingFileWriter([](const QString&, const QByteArray&) {
        platform::raiseError(platform::err::PathFileAccess);
    });
    ts::saveDrawingAs(folder, QStringLiteral("devices_only.vtd"));
    EXPECT_EQ(ts::fileBytes(path), before);
    EXPECT_TRUE(reported(QStringLiteral("Save Schematic")));
    // A failed save leaves the caption mode at 0, where a successful open sets it to 1.
    EXPECT_EQ(d.CaptionMode, 0);
    // The writer is restored before the next part, or every later save in the run would fail too.
    model::resetDrawingFileWriter();

    // A picture that cannot be copied stops the save before the file is touched.
    d.Pictures[0].FileName = QStringLiteral("gone.png");
    d.Pictures[0].SourcePath = folder + QStringLiteral("nowhere/gone.png");
    d.PictureCount = 1;
    ts::saveDrawingAs(folder, QStringLiteral("devices_only.vtd"));
    EXPECT_EQ(ts::fileBytes(path), before);
}

TEST(DrawingFiles, APictureNameIsNeverAPath)
{
    const QString folder = drawingsFolder();
    QDir().mkpath(folder + QStringLiteral("Plant"));
    // A file named x beside the drawings, whose bytes would change if a picture named "../x" were
    // copied out of the picture folder.
    QFile::copy(ts::goldenPath(QStringLiteral("pictures/logo.png")), folder + QStringLiteral("x"));
    model::Drawing& d = drawing();
    d.PictureCount = 1;
    d.Pictures[0].FileName = QStringLiteral("../x");
    d.Pictures[0].SourcePath = ts::goldenPath(QStringLiteral("pictures/logo.png"));
    ts::saveDrawingAs(folder, QStringLiteral("Plant.vtd"));
    EXPECT_TRUE(reported(QStringLiteral("Save Schematic")));
    // The save is refused as a whole: not even the drawing file is written.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Plant.vtd")));
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("x")), ts::goldenBytes(QStringLiteral("pictures/logo.png")));

    // Read from a file, such names count as missing pictures.
    for (const char* name : {"../x", "..", ".", "", "a/b.png", "a\\b.png", "c:x.png", "*.png"})
        EXPECT_FALSE(model::isPlainFileName(QLatin1String(name))) << name;
    EXPECT_TRUE(model::isPlainFileName(QStringLiteral("logo.png")));
    // A hand-made file whose only picture record names "../x"; on opening it must be dropped and
    // counted as missing.
    const QByteArray crafted = "8.5x11Portrait\r\n\r\n\r\n///Picture Files///\r\n../x\xff" "1\xff" "1\xff" "1\xff" "1\r\n";
    QFile f(folder + QStringLiteral("Plant.vtd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(crafted);
    f.close();
    prompts().clearShown();
    ts::openDrawing(folder, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(d.PictureCount, 0);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("1 picture could not be found.")});
}

TEST(DrawingFiles, AFailedOpenLeavesTheOpenDrawingAsItWas)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(folder, QStringLiteral("devices_only.vtd"));
    model::Drawing& d = drawing();
    // Marked changed, so the check below shows a failed open does not clear the flag.
    d.DrawingChanged = -1;
    const QString devices = d.DeviceStrings.toString();

    ts::openDrawing(folder, QStringLiteral("missing.vtd"));
    EXPECT_TRUE(reported(QStringLiteral("Open Drawing")));
    EXPECT_EQ(d.DeviceCount, 8);
    EXPECT_EQ(d.DeviceStrings.toString(), devices);
    EXPECT_EQ(d.CurrentFile, QStringLiteral("devices_only.vtd"));
    EXPECT_EQ(d.DrawingChanged, -1);
    // The fixture set OpenPending to -1 before opening; a failed open still clears it.
    EXPECT_EQ(d.OpenPending, 0);
    EXPECT_FALSE(fileState().UseTempDrawing);
}

TEST(DrawingFiles, AFailedOpenOfAnUntitledDrawingKeepsItUntitled)
{
    model::Drawing& d = drawing();
    // An untitled drawing with one device and unsaved changes, which a failed open must not touch.
    ts::addElement(ts::device("InsertLamp", 1, 1));
    ts::openDrawing(drawingsFolder(), QStringLiteral("missing.vtd"));
    EXPECT_TRUE(d.CurrentFile.isEmpty());
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.DrawingChanged, -1);
}

// The peak resident memory in MB since the last reset.
long peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}
// On Linux, writing "5" to clear_refs resets the peak resident size, so the next reading covers
// only what follows.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

TEST(DrawingFiles, AFileLargerThanAnyDrawingIsRefusedUnreadAndPreviewsAsNothing)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(folder, QStringLiteral("devices_only.vtd"));
    {
        QFile huge(folder + QStringLiteral("Huge.vtd"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("8.5x11Portrait\r\n\r\n");
        // A drawing header followed by 100 MB of zero bytes.
        ASSERT_TRUE(huge.resize(100 * 1024 * 1024));  // sparse: written in no time
    }
    prompts().clearShown();
    resetPeakMemory();
    // The peak is taken after the reset, so the difference measures only the open and the preview
    // below.
    const long before = peakMegabytes();
    QElapsedTimer clock;
    clock.start();
    ts::openDrawing(folder, QStringLiteral("Huge.vtd"));
    render::PreviewDrawing(folder, QStringLiteral("Huge.vtd"));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_LT(peakMegabytes() - before, 20);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("The file \"Huge.vtd\" is too large to be a drawing and was not opened.")});
    // The drawing open before the refused file is still the one in memory.
    EXPECT_EQ(drawing().DeviceCount, 8);
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("devices_only.vtd"));
    EXPECT_TRUE(model::filePreview().boxCleared);
}

// Pictures and other binary files named ".vtd" hold NUL bytes, which no
// drawing file does: they are refused by name, the open drawing stays as it
// was (so the next save cannot write over them) and their preview is empty.
// A file of no bytes at all is still an empty drawing.
TEST(DrawingFiles, AFileThatIsNotADrawingIsRefusedByNameAndPreviewsAsNothing)
{
    const QString folder = ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(folder, QStringLiteral("devices_only.vtd"));
    // A changed drawing with one device added to the 8 it had, so the checks below show the
    // refused opens leave its 9 devices and its changed flag alone.
    ts::addElement(ts::device("InsertLamp", 1, 1));
    ASSERT_EQ(drawing().DrawingChanged, -1);
    const QByteArray png = ts::literalBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff" "a");
    const QByteArray elf = ts::literalBytes("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0");
    // A drawing text with one NUL in a label: the test is the byte, wherever it stands.
    const QByteArray textWithNul = ts::literalBytes("8.5x11Portrait\r\n\r\n\r\nK\0" "1\xff" "1\xff" "1\xff" "0\r\n");
    // Text, and nothing in it a drawing's.
    const QByteArray letter("Dear Ann,\r\n\r\nInsert the card, then wait.\r\nRelays, 4, contacts, 12.\r\n\r\nBob");
    // Each foreign file with the name it is saved under; the .tpl name shows that templates are
    // refused the same way.
    const struct {
        const char* name;
        QByteArray bytes;
    } foreign[] = {{"Picture.vtd", png}, {"Program.vtd", elf}, {"Nul.tpl", textWithNul}, {"Letter.vtd", letter}};
    for (const auto& c : foreign) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        // Each foreign file is written under a drawing name in the same folder as the open
        // drawing.
        platform::replaceFile(folder + name, c.bytes);
        prompts().clearShown();
        ts::openDrawing(folder, name);
        EXPECT_EQ(prompts().shownTexts(),
                  QStringList{QStringLiteral("The file \"") + name + QStringLiteral("\" is not a drawing and was not opened.")});
        EXPECT_EQ(drawing().DeviceCount, 9);
        EXPECT_EQ(drawing().CurrentFile, QStringLiteral("devices_only.vtd"));
        EXPECT_EQ(drawing().DrawingChanged, -1);
        // A refused .tpl file is not loaded as a template.
        EXPECT_FALSE(model::fileState().TemplateLoaded);

        // A preview of a drawing, then of the foreign file: nothing, without a word.
        render::PreviewDrawing(folder, QStringLiteral("devices_only.vtd"));
        // A real drawing's preview leaves the box drawn, so the cleared box seen next comes from
        // the foreign file.
        ASSERT_FALSE(model::filePreview().boxCleared);
        prompts().clearShown();
        render::PreviewDrawing(folder, name);
        EXPECT_TRUE(model::filePreview().boxCleared);
        EXPECT_TRUE(prompts().shown().empty());
    }
    // The next save writes the drawing that stayed open, nothing else.
    model::SaveSchematic();
    // The save wrote only devices_only.vtd: each foreign file still holds its own bytes.
    for (const auto& c : foreign) EXPECT_EQ(ts::fileBytes(folder + QLatin1String(c.name)), c.bytes) << c.name;

    // A file of no bytes is not refused: it opens as an empty drawing and takes its name.
    platform::replaceFile(folder + QStringLiteral("Empty.vtd"), QByteArray());
    prompts().clearShown();
    ts::openDrawing(folder, QStringLiteral("Empty.vtd"));
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Empty.vtd"));
}

// Everything shipped beside the program, every file it writes and every
// older form it reads opens whole, without a word, previews, and is saved
// again under its own name without a question.
TEST(DrawingFiles, ShippedDrawingsAndOlderFormsOpenWholeAndSaveUnderTheirOwnName)
{
    struct Form {
        QString name;
        QByteArray bytes;
        QDateTime modified;
    };
    // Files dated with this day are read in the current form; those dated with the old day are
    // read in the form without a layout line.
    const QDateTime current = ts::dayTime(2026, 3, 1);
    const QDateTime old = ts::dayTime(2010, 6, 1);
    std::vector<Form> forms;
    // The demonstration drawings are never saved under their own names.
    for (const char* sub : {"", "Simulation Files/"}) {
        const QDir dir(QStringLiteral(VOLTRANE_SHIPPED_DATA "/") + QLatin1String(sub));
        for (const QString& name : dir.entryList({QStringLiteral("*.vtd"), QStringLiteral("*.tpl")}, QDir::Files))
            forms.push_back({QStringLiteral("Shipped ") + name, ts::fileBytes(dir.filePath(name)), current});
    }
    // More than 40 shipped files must be found, so a wrong data folder cannot leave the loop with
    // nothing to check.
    ASSERT_GT(forms.size(), 40u);
    const QDir golden(ts::goldenPath(QString()));
    for (const QString& name : golden.entryList({QStringLiteral("*.vtd"), QStringLiteral("*.tpl")}, QDir::Files))
        forms.push_back({name, ts::goldenBytes(name), name == QLatin1String("old_layout.vtd") ? old : current});
    const QByteArray label = "CR 1\xff" "2.3\xff" "2.85\xff" "0\xff" "Arial\xff" "8\xff" "False\xff" "False\r\n";
    const Form older[] = {
        {"Old labels only.vtd", "\r\n" + label, old},
        {"Old empty.vtd", "\r\n", old},
        {"Old comma labels.vtd", "\r\nStart, 1.5, 2, 255\r\n", old},
        {"Old short records.vtd", "InsertLamp, 4, 5, 255, DrawWidth=2\r\nInsertTransformer2, 1, 1, 0, 1\r\n\r\n", old},
        {"No bytes.vtd", "", current},
        {"Blank.vtd", "\r\n", current},
    };
    forms.insert(forms.end(), std::begin(older), std::end(older));

    // pictures.vtd, one of the golden files, needs its picture folder, or its open would report
    // missing pictures.
    ts::installGoldenPictures(QStringLiteral("pictures"));
    const QString folder = drawingsFolder();
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name.toStdString());
        platform::replaceFile(folder + f.name, f.bytes);
        ts::setModified(folder + f.name, f.modified);
        // A fresh file state, because .tpl files among the forms would otherwise merge a template
        // into the next file opened.
        fileState() = model::FileState{};
        prompts().clearShown();
        render::PreviewDrawing(folder, f.name);
        EXPECT_FALSE(model::filePreview().boxCleared);
        ts::openDrawing(folder, f.name);
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(drawing().CurrentFile, f.name);
        // Read whole: nothing reported, skipped or left out, so the plain save below may write
        // under the file's own name.
        EXPECT_FALSE(fileState().PartlyRead);

        const int asked = testsupport::fakeWindow().saveAsShownCount();
        // The status is emptied so that "File saved." must come from this save.
        testsupport::fakeWindow().setStatus(QString());
        model::SaveSchematic();
        EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), asked);
        EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("File saved."));
        // Whatever form was read, the save writes the current form, starting with the page in use
        // and a blank line.
        EXPECT_TRUE(ts::fileBytes(folder + f.name).startsWith(model::pageView().PageLayout.toLatin1() + "\r\n\r\n"));
    }
}

// A drawing not read whole from its file (a line reported or skipped, or
// text left out) is saved only under a name the user gives, also after
// symbol design mode has put it aside and brought it back.
TEST(DrawingFiles, APartlyReadDrawingIsSavedOnlyUnderANameTheUserGives)
{
    const QString folder = drawingsFolder();
    // A device line, then a label line, then text with no closing CR LF: that text is left out
    // when read, which marks the drawing as partly read without any prompt.
    const QByteArray partly("8.5x11Portrait\r\n\r\nInsertLamp\xff" "1\xff" "1\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff"
                            "False\r\n\r\nnote\xff" "1\xff" "1\xff" "0\r\nnot ended");
    platform::replaceFile(folder + QStringLiteral("Plant.vtd"), partly);
    ts::openDrawing(folder, QStringLiteral("Plant.vtd"));
    EXPECT_TRUE(prompts().shown().empty());
    ASSERT_TRUE(fileState().PartlyRead);

    // The drawing is put aside in the temporary drawing and brought back from it, as symbol design
    // mode does; the partly-read mark must survive.
    model::SaveTemporaryDrawing();
    fileState().UseTempDrawing = true;
    ts::openDrawing(folder, QStringLiteral("Plant.vtd"));
    EXPECT_TRUE(fileState().PartlyRead);
    // A plain save asks for a name instead of writing, so the file keeps its bytes.
    model::SaveSchematic();
    EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), 1);
    EXPECT_EQ(ts::fileBytes(folder + QStringLiteral("Plant.vtd")), partly);

    // The dialog's Save As under that very name writes it.
    testsupport::fakeWindow().setStatus(QString());
    // A name chosen in the dialog, even the same one, counts as given by the user: the file is
    // written and the mark cleared.
    model::SaveSchematicAs(folder, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("File saved."));
    EXPECT_FALSE(fileState().PartlyRead);
    model::SaveSchematic();
    // The Save As count is still the 1 from before, so the next plain save writes without asking.
    EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), 1);

    // A whole drawing stays whole through the reload.
    const QString whole = ts::installGolden(QStringLiteral("devices_only.vtd"));
    ts::openDrawing(whole, QStringLiteral("devices_only.vtd"));
    model::SaveTemporaryDrawing();
    fileState().UseTempDrawing = true;
    ts::openDrawing(whole, QStringLiteral("devices_only.vtd"));
    EXPECT_FALSE(fileState().PartlyRead);
}

TEST(DrawingFiles, MillionsOfShortRecordsAreCutAtTheListLimitWithinAMemoryAndTimeBound)
{
    // 3.2 million records of five bytes, under the size limit: only as many
    // lines as a list can hold are ever cut out of the text.
    const int records = 3200 * 1000;
    // Each record "x\xff1\r\n" is 5 bytes, so the 3.2 million records make 16,000,000 bytes; the
    // reserve adds room for the header and the closing CR LF.
    QByteArray bytes("8.5x11Portrait\r\n\r\n");
    bytes.reserve(bytes.size() + records * 5 + 4);
    for (int i = 0; i < records; ++i) bytes += "x\xff" "1\r\n";
    bytes += "\r\n";
    ASSERT_LT(bytes.size(), model::MaxDrawingFileBytes);
    const QString folder = drawingsFolder();
    {
        QFile f(folder + QStringLiteral("Many.vtd"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The 16 MB buffer is freed before the peak is reset, so it is not part of the baseline.
    bytes = QByteArray();
    resetPeakMemory();
    const long before = peakMegabytes();
    QElapsedTimer clock;
    clock.start();
    ts::openDrawing(folder, QStringLiteral("Many.vtd"));
    const qint64 took = clock.elapsed();
    // Reading and decoding the 16 MB file and its section copies stay under
    // 200 MB; a string for every line took well over 400 MB. The time bound
    // only catches a hang: on a shared machine under the sanitizers times
    // vary too much to tell more.
    EXPECT_LT(peakMegabytes() - before, 200);
    EXPECT_LT(took, 60000);
    // More records than a list holds: reported as before, nothing placed.
    EXPECT_TRUE(reported(QStringLiteral("Parsing Device String: Line 1")));
    EXPECT_EQ(drawing().DeviceCount, 0);
}

// One case of the save question: whether the drawing is named, the scripted answer, whether the
// program is closing, and the expected effects: still changed, close cancelled, file written, Save
// As dialogs shown, program ended.
struct PromptCase {
    bool named;
    int answer;
    bool closing;
    bool changedAfter;
    bool closeCancelled;
    bool written;
    int saveAsShown;
    bool ended;
};

TEST(DrawingFiles, PromptSaveChangesAnswers)
{
    using platform::vbCancel;
    using platform::vbNo;
    using platform::vbYes;
    // Cancel keeps the changes and sets the close-cancelled flag even when not closing; No clears
    // the changed flag without writing; Yes on an untitled drawing shows Save As and keeps the
    // changes.
    const PromptCase cases[] = {
        {true, vbYes, false, false, false, true, 0, false},
        {true, vbNo, false, false, false, false, 0, false},
        {true, vbCancel, false, true, true, false, 0, false},
        {false, vbYes, false, true, false, false, 1, false},
        {false, vbNo, false, false, false, false, 0, false},
        {false, vbCancel, false, true, true, false, 0, false},
        // Closing: Yes on a named drawing saves and keeps the program running.
        {true, vbYes, true, false, true, true, 0, false},
        {false, vbYes, true, true, true, false, 1, false},
    };
    int n = 0;
    for (const PromptCase& c : cases) {
        // n++ traces the case index and leaves n one higher, so the first case's file is
        // Named1.vtd and each case checks only its own file.
        SCOPED_TRACE(n++);
        model::Drawing& d = drawing();
        d = model::Drawing{};
        fileState() = model::FileState{};
        // A new window per case, so the Save As count and the ended flag start from zero.
        testsupport::FakeWindow freshWindow(testsupport::FakeWindow::Measure::Fonts);
        const QString file = QStringLiteral("Named%1.vtd").arg(n);
        d.CurrentFolder = drawingsFolder();
        d.CurrentFile = c.named ? file : QString();
        d.DrawingChanged = -1;
        d.Closing = c.closing ? -1 : 0;
        prompts().clearShown();
        // The answer is scripted before the question, which is shown exactly once.
        prompts().answerMsgBox(c.answer);

        model::PromptSaveChanges();
        ASSERT_EQ(prompts().shown().size(), 1u);
        const ts::ShownPrompt& box = prompts().shown()[0];
        EXPECT_EQ(box.prompt, QStringLiteral("The current file has been changed. Do you want to save those changes?"));
        EXPECT_EQ(box.title, QStringLiteral("File Has Changed"));
        EXPECT_EQ(box.buttons, platform::vbYesNoCancel);
        EXPECT_EQ(d.DrawingChanged != 0, c.changedAfter);
        EXPECT_EQ(d.CloseCancelled != 0, c.closeCancelled);
        EXPECT_EQ(QFileInfo::exists(drawingsFolder() + file), c.written);
        EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), c.saveAsShown);
        EXPECT_EQ(testsupport::fakeWindow().ended(), c.ended);
    }
}

TEST(DrawingFiles, ClosingEndsAfterTheSaveAsOfAnUntitledDrawing)
{
    model::Drawing& d = drawing();
    // Closing is set before the Save As; once it has written the untitled drawing the program
    // ends.
    d.Closing = -1;
    ts::saveDrawingAs(drawingsFolder(), QStringLiteral("Named.vtd"));
    EXPECT_TRUE(testsupport::fakeWindow().ended());
}

// In symbol design mode the temporary drawing holds the user's drawing put
// aside, and the design area is saved nowhere: not over it, not over the
// drawing's file, not through Save As.
TEST(DrawingFiles, NothingIsSavedInSymbolDesignMode)
{
    model::Drawing& d = drawing();
    const QString temp = app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd");
    const QByteArray putAside("8.5x11Portrait\r\n\r\nInsertLamp\xff" "1\xff" "1\r\n\r\n");
    // Symbol design mode is on, and the temporary drawing holds the drawing put aside.
    model::editState().DesignSymbolMode = -1;
    ts::writeBytes(temp, putAside);
    ts::addElement(ts::device("InsertCircle", 1, 1));
    // A save under a name and one with no name must both do nothing: no write, no dialog, and the
    // changes kept.
    for (const char* file : {"Mine.vtd", ""}) {
        ts::saveDrawingAs(drawingsFolder(), QLatin1String(file));
        EXPECT_EQ(ts::fileBytes(temp), putAside);
        EXPECT_TRUE(QDir(drawingsFolder()).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), 0);
        EXPECT_EQ(d.DrawingChanged, -1);
    }
    // Design mode is turned off at the end, so the tests that follow are not run in it.
    model::editState().DesignSymbolMode = 0;
}

// Its Yes asks for a new name, as File > Save does for a drawing so named.
TEST(DrawingFiles, AChangedDemoDrawingGetsTheSaveQuestion)
{
    model::Drawing& d = drawing();
    d.CurrentFolder = drawingsFolder();
    d.CurrentFile = QStringLiteral("Demo2.vtd");
    d.DrawingChanged = -1;
    // Yes leads to a Save As with the pending flag set, exactly as a plain save of a demonstration
    // name does, and writes nothing.
    prompts().answerMsgBox(platform::vbYes);
    model::PromptSaveChanges();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("The current file has been changed. Do you want to save those changes?")});
    EXPECT_EQ(d.SaveAsPending, -1);
    EXPECT_EQ(testsupport::fakeWindow().saveAsShownCount(), 1);
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_TRUE(QDir(drawingsFolder()).entryList(QDir::Files).isEmpty());
}

TEST(DrawingFiles, APendingOpenOrNewFollowsTheSave)
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    // An open was waiting on this save; after the write the open dialog is shown and the flag
    // cleared, while the saved drawing stays in memory.
    d.OpenPending = -1;
    ts::saveDrawingAs(drawingsFolder(), QStringLiteral("A.vtd"));
    EXPECT_EQ(testsupport::fakeWindow().openShownCount(), 1);
    EXPECT_TRUE(testsupport::fakeWindow().fileDialogOpen());
    EXPECT_EQ(d.OpenPending, 0);
    EXPECT_EQ(d.DeviceCount, 1);

    // A new drawing was waiting instead: after the write the drawing is emptied and untitled, and
    // the open dialog is closed.
    d.NewPending = -1;
    ts::saveDrawingAs(drawingsFolder(), QStringLiteral("A.vtd"));
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_TRUE(d.CurrentFile.isEmpty());
    EXPECT_FALSE(testsupport::fakeWindow().fileDialogOpen());
}

}  // namespace

namespace {

// With the canvas connected, opening redraws and the redraw rebuilds the
// section texts from the lists: the files written by the program still come
// back byte for byte.
TEST(DrawingFilesWithCanvas, OpenRedrawSaveIsTheIdentity)
{
    platform::RecordingSurface canvas;
    // The open's redraw now draws on a recording surface.
    testsupport::fakeWindow().canvasSurface = &canvas;
    for (const char* name : {"empty.vtd", "devices_only.vtd", "labels_only.vtd", "devices_and_labels.vtd",
                             "template.tpl", "switches_to_fuses.vtd"}) {
        SCOPED_TRACE(name);
        const QString file = QLatin1String(name);
        const QString folder = ts::installGolden(file);
        fileState() = model::FileState{};
        prompts().clearShown();
        ts::openDrawing(folder, file);
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
        // The expected device count is the number of times "Insert" occurs in the golden bytes.
        EXPECT_EQ(drawing().DeviceCount, 0 + ts::goldenBytes(file).count("Insert"));
        model::SaveSchematic();
        EXPECT_EQ(ts::fileBytes(folder + file), ts::goldenBytes(file));
    }
}

}  // namespace
