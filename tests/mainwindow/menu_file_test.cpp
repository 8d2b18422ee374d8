/*
 * Exercises the main window's File menu and the demonstration drawings: New, Open, Save, Save As,
 * Restore from crash and Save Image as Bitmap. Each test fires a menu action by its object name
 * through `form->mnu`, with message box and input box answers queued in advance through
 * `prompts()`. It then checks the global `drawing()` model, the files written in the application
 * folders and the single file dialog that `dialogs::frmFile()` returns. The pending flags
 * (`NewPending`, `OpenPending`, `SaveAsPending`) link a save question to the command that waits on
 * it, and several tests check that Cancel or a closed dialog clears them. Answers must be queued
 * before the trigger that asks, because the prompts are shown while the action runs.
 */
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/form_fixture.h"
#include "model/drawing_files.h"
#include "model/temp_drawing.h"
#include "platform/desktop.h"
#include "platform/screen.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace ts = testsupport;
using model::drawing;
using testsupport::prompts;

// A drawing file holding one `InsertContactNO` device; the restore test reads its X back as 2.5.
// The literal is split after each `\xff` so that the escape ends there and does not take in the
// hex-looking characters that follow.
const QByteArray Contact = QByteArray(
    "8.5x11Portrait\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n");

// Fails the calling test, through the assertion, when the file cannot be created; otherwise it
// writes the bytes and closes the file when `f` goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expected content.
QByteArray bytesOfFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture loads the main window for every test and records, in `opened`, each file the program
// asks the desktop to show, instead of launching a viewer.
class MenuFileTest : public ts::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
        platform::setDesktopOpener([this](const QString& path) {
            opened.push_back(path);
            return true;
        });
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing in C++, so this is harmless when no file dialog is
        // open. The posted deferred deletes are flushed before the base teardown destroys the
        // form.
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormTest::TearDown();
    }
    // Fires one menu action, lets queued events run, and then destroys any dialog the action
    // closed through `deleteLater`. Without that last step `dialogs::frmFile()` could still see a
    // dialog that is already closed.
    void trigger(const char* item)
    {
        form->mnu(QString::fromLatin1(item))->trigger();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A changed drawing holding one contact.
    static void changeDrawing() { ts::addElement(ts::device("InsertContactNO", 2, 2)); }

    // Paths passed to the desktop opener, in call order; the bitmap tests compare it with the one
    // path they expect, or check that it is empty.
    std::vector<QString> opened;
};

// The exact text of the save question that New, Open, Restore, the demo items and closing all show
// for a changed drawing.
const QString SaveQuestion = QStringLiteral("The current file has been changed. Do you want to save those changes?");

// An unchanged drawing gets no question. Cancel keeps the one device and leaves neither a pending
// New nor a cancelled close; No discards the device.
TEST_F(MenuFileTest, NewDrawingAsksOnlyForAChangedDrawingAndCancelKeepsIt)
{
    trigger("mnuFileNew");
    EXPECT_TRUE(prompts().shown().empty());

    changeDrawing();
    prompts().answerMsgBox(platform::vbCancel);
    trigger("mnuFileNew");
    EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    EXPECT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(drawing().NewPending, 0);
    EXPECT_EQ(drawing().CloseCancelled, 0);

    prompts().answerMsgBox(platform::vbNo);
    trigger("mnuFileNew");
    EXPECT_EQ(drawing().DeviceCount, 0);
}

// An untitled drawing has no file to save to, so Yes opens the Save As dialog in the current
// folder. The New completes only after that save, which is why the device count stays at 1 until
// the click.
TEST_F(MenuFileTest, NewDrawingOnAChangedUntitledDrawingSavesAsFirst)
{
    changeDrawing();
    drawing().CurrentFolder = app::folders().DrawingsFolder;
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuFileNew");
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("File Path = ") + app::folders().DrawingsFolder);
    EXPECT_EQ(drawing().DeviceCount, 1);
    f->txtSaveAs->setText(QStringLiteral("First"));
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    settle();
    EXPECT_TRUE(QFile::exists(app::folders().DrawingsFolder + "First.vtd"));
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_EQ(drawing().CurrentFile, QString());
}

// Cancelling the Save As that Yes opened must also clear `NewPending`. Otherwise the later Ctrl+S
// at 454 would carry out the deferred New and clear the canvas.
TEST_F(MenuFileTest, ANewDrawingWaitingForSaveAsIsCalledOffWithTheDialog)
{
    changeDrawing();
    drawing().CurrentFolder = app::folders().DrawingsFolder;
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuFileNew");
    ASSERT_NE(dialogs::frmFile(), nullptr);
    QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    EXPECT_EQ(drawing().NewPending, 0);
    // A later save keeps the drawing on the canvas.
    drawing().CurrentFile = QStringLiteral("Kept.vtd");
    trigger("mnuFileSave");
    EXPECT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(dialogs::frmFile(), nullptr);
}

// A named drawing saved once, so it has a caption and a file on disk to compare against after the
// failed Save As.
TEST_F(MenuFileTest, AFailedSaveAsLeavesTheDrawingNamedAsBeforeAndTheNextSaveWritesIt)
{
    const QString folder = app::folders().DrawingsFolder;
    const QString old = folder + "Old.vtd";
    changeDrawing();
    drawing().CurrentFolder = folder;
    drawing().CurrentFile = QStringLiteral("Old.vtd");
    trigger("mnuFileSave");
    ASSERT_TRUE(QFile::exists(old));
    EXPECT_EQ(drawing().CaptionMode, 1);
    const QString caption = form->windowTitle();
    ASSERT_TRUE(caption.endsWith(old));
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("File saved."));

    // A name the file system refuses.
    ts::addElement(ts::device("InsertContactNC", 4, 4));
    trigger("mnuFileSaveAs");
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    // A 260-character name, which the save refuses; the expected report carries error number 75.
    f->txtSaveAs->setText(QString(260, QLatin1Char('x')));
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    settle();
    // Exactly one prompt, the error report; an explicit Save As asks no save question.
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Save Schematic\r\nError Number: 75")))
        << prompts().shown()[0].prompt.toStdString();
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Old.vtd"));
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_NE(form->lblMessage->text(), QStringLiteral("File saved."));
    EXPECT_EQ(drawing().DrawingChanged, model::True);
    QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Ctrl+S writes the file the caption names.
    prompts().clearShown();
    // A snapshot of the file before the save, to prove that the next Ctrl+S rewrites the file with
    // the device added since.
    const QByteArray before = bytesOfFile(old);
    trigger("mnuFileSave");
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_NE(bytesOfFile(old), before);
    EXPECT_TRUE(bytesOfFile(old).contains("InsertContactNC"));
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("File saved."));
    EXPECT_EQ(drawing().DrawingChanged, model::False);
}

// Cancel on the question opens no dialog and leaves no pending open. No opens the dialog in mode
// 0.
TEST_F(MenuFileTest, OpenAnsweredCancelLeavesTheDrawingAndNoDialog)
{
    changeDrawing();
    prompts().answerMsgBox(platform::vbCancel);
    trigger("mnuFileOpen");
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    EXPECT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(drawing().OpenPending, 0);

    prompts().answerMsgBox(platform::vbNo);
    trigger("mnuFileOpen");
    ASSERT_NE(dialogs::frmFile(), nullptr);
    // After No the dialog itself performs the open, so `OpenPending` stays 0.
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);
    // The open is the dialog's: nothing waits for a later save.
    EXPECT_EQ(drawing().OpenPending, 0);
}

// The open dialog left open while the drawing changes: its "Open this File"
// asks about those changes as Ctrl+O does, whatever the drawing was when the
// dialog opened. Cancel leaves the drawing and the dialog as they were; No
// drops the changes; Yes saves a named drawing and opens the file, and for
// an untitled drawing asks for a name, after which the open dialog comes
// back, as after Ctrl+O.
TEST_F(MenuFileTest, OpenThisFileAsksAboutChangesMadeSinceTheDialogOpened)
{
    // One row per scenario: whether the drawing has a file name, whether a device is added while
    // the dialog is open, and the scripted answer.
    struct Case {
        const char* what;
        bool named;
        bool changed;  // a device placed while the dialog was open
        int answer;
    };
    // An answer of 0 queues nothing, for the one case where no question is expected;
    // `scriptUsedUp` at 572 then shows that every queued answer was consumed.
    const Case cases[] = {
        {"named, unchanged", true, false, 0},
        {"named, Cancel", true, true, platform::vbCancel},
        {"named, No", true, true, platform::vbNo},
        {"named, Yes", true, true, platform::vbYes},
        {"untitled, Cancel", false, true, platform::vbCancel},
        {"untitled, No", false, true, platform::vbNo},
        {"untitled, Yes", false, true, platform::vbYes},
    };
    const QString folder = app::folders().DrawingsFolder;
    // The file to be opened differs from `Contact` only in its device kind, so `DeviceKind[0]` at
    // 610 tells which drawing ended up loaded.
    QByteArray other = Contact;
    other.replace("InsertContactNO", "InsertContactNC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case restarts the fixture, so the form, the dialog and the desktop opener left by
        // the previous case do not carry over.
        TearDown();
        SetUp();
        prompts().clearShown();
        for (const char* name : {"Named.vtd", "Saved.vtd"}) QFile::remove(folder + QLatin1String(name));
        writeFile(folder + "Other.vtd", other);
        if (c.named) {
            writeFile(folder + "Named.vtd", Contact);
            drawing().CurrentFolder = folder;
            drawing().CurrentFile = QStringLiteral("Named.vtd");
            // The named cases load Named.vtd through `model::OpenDrawing`, so the drawing starts
            // unchanged with one `InsertContactNO` device.
            drawing().OpenPending = model::True;
            ASSERT_TRUE(model::OpenDrawing());
        } else {
            drawing().CurrentFolder = folder;
        }
        trigger("mnuFileOpen");
        dialogs::FrmFile* f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(prompts().shown().empty());
        if (c.changed) changeDrawing();
        // The answer is queued before the dialog's choice triggers the question.
        if (c.answer) prompts().answerMsgBox(c.answer);
        ts::chooseInFileDialog(QStringLiteral("Other.vtd"));
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The question appears only when the drawing changed after the dialog opened, whatever its
        // state when the dialog was opened.
        EXPECT_EQ(prompts().shownTexts(), c.changed ? QStringList{SaveQuestion} : QStringList{});
        EXPECT_TRUE(prompts().scriptUsedUp());
        // No answer ever writes to the file being opened.
        EXPECT_EQ(bytesOfFile(folder + "Other.vtd"), other);

        // Cancel keeps the same dialog object with its selection. For example, the named case has
        // 2 devices (1 loaded plus 1 added), the untitled case 1, and Named.vtd keeps its bytes.
        if (c.answer == platform::vbCancel) {
            ASSERT_EQ(dialogs::frmFile(), f);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Open... Other.vtd"));
            EXPECT_TRUE(f->cmdOpenOK->isEnabled());
            EXPECT_EQ(drawing().DeviceCount, c.named ? 2 : 1);
            EXPECT_EQ(drawing().DrawingChanged, model::True);
            EXPECT_EQ(drawing().CurrentFile, c.named ? QStringLiteral("Named.vtd") : QString());
            if (c.named) {
                EXPECT_EQ(bytesOfFile(folder + "Named.vtd"), Contact);
            }
            continue;
        }
        // For an untitled drawing Yes first needs a name. Return in the name box confirms the Save
        // As, and Saved.vtd then holds the single added contact.
        if (!c.named && c.answer == platform::vbYes) {
            // The Save As the Yes opened, then the open dialog again.
            f = dialogs::frmFile();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->savesDrawingAs());
            EXPECT_EQ(drawing().DeviceCount, 1);
            f->txtSaveAs->setText(QStringLiteral("Saved"));
            QTest::keyClick(f->txtSaveAs, Qt::Key_Return);
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(bytesOfFile(folder + "Saved.vtd").count("InsertContactNO"), 1);
            f = dialogs::frmFile();
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->savesDrawingAs());
            EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 0);
            EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Saved.vtd"));
            ts::chooseInFileDialog(QStringLiteral("Other.vtd"));
            settle();
            // The list still holds only the first question: the drawing was saved, so choosing
            // Other.vtd again asks nothing more.
            EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
        }
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Other.vtd"));
        ASSERT_EQ(drawing().DeviceCount, 1);
        EXPECT_EQ(drawing().DeviceKind[0], QStringLiteral("InsertContactNC"));
        EXPECT_EQ(drawing().DrawingChanged, model::False);
        if (c.named) {
            const QByteArray named = bytesOfFile(folder + "Named.vtd");
            // Named.vtd gains the second contact only on Yes; No and the unchanged case leave the
            // one it was loaded with.
            EXPECT_EQ(named.count("InsertContactNO"), c.answer == platform::vbYes ? 2 : 1);
        }
    }
}

// A command called off stays called off: a Cancel on its save question
// leaves nothing for a later save to carry out, whatever file dialog is
// open meanwhile, and so does a dialog that another command closes. Only
// the Save As that the command's own Yes opened goes on with it.
TEST_F(MenuFileTest, ACommandCalledOffLeavesNothingForALaterSave)
{
    // Nine pairs of an open file dialog and a command answered Cancel. The null command instead
    // closes an open-file dialog by opening the library dialog.
    struct Case {
        const char* dialog;  // the file dialog left open
        const char* command;  // answered Cancel; none: the dialog is closed by Ctrl+L
    };
    const Case cases[] = {
        {"mnuLibOpen", "mnuHelpDemo1"},      {"mnuLibOpen", "mnuFileNew"},      {"mnuLibOpen", "mnuFileOpen"},
        {"mnuInsertPicture", "mnuHelpDemo1"}, {"mnuInsertPicture", "mnuFileNew"}, {"mnuFileOpen", "mnuHelpDemo1"},
        {"mnuFileOpen", "mnuFileNew"},       {"mnuFileOpen", "mnuFileOpen"},    {"mnuFileOpen", nullptr},
    };
    const QString folder = app::folders().DrawingsFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + ", " + (c.command ? c.command : "closed by Ctrl+L"));
        TearDown();
        SetUp();
        prompts().clearShown();
        // Demo1.vtd must exist so that `mnuHelpDemo1` gets as far as the save question; 669 checks
        // that it is never written.
        writeFile(app::folders().AppFolder + "Demo1.vtd", Contact);
        changeDrawing();
        // Saving under named1.vtd gives the drawing a name and clears the changed flag. The change
        // at 646 then makes it 2 devices against 1 on disk.
        model::SaveSchematicAs(folder, QStringLiteral("named1.vtd"));
        ASSERT_EQ(drawing().DrawingChanged, model::False);
        trigger(c.dialog);
        ASSERT_NE(dialogs::frmFile(), nullptr);
        changeDrawing();
        if (c.command) {
            prompts().answerMsgBox(platform::vbCancel);
            trigger(c.command);
            EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
            EXPECT_NE(dialogs::frmFile(), nullptr);
        } else {
            // Opening the library dialog replaces the open-file dialog; mode 4 is the one this
            // menu item sets.
            trigger("mnuLibOpen");
            ASSERT_NE(dialogs::frmFile(), nullptr);
            EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 4);
        }
        EXPECT_EQ(drawing().NewPending, 0);
        EXPECT_EQ(drawing().OpenPending, 0);

        // Ctrl+S saves named1 and does nothing more.
        prompts().clearShown();
        trigger("mnuFileSave");
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        // Two contacts in named1.vtd show that Ctrl+S wrote the current drawing. The checks below
        // show that no called-off New or Open followed it.
        EXPECT_EQ(bytesOfFile(folder + "named1.vtd").count("InsertContactNO"), 2);
        EXPECT_EQ(drawing().CurrentFile, QStringLiteral("named1.vtd"));
        EXPECT_EQ(drawing().DeviceCount, 2);
        EXPECT_EQ(drawing().DrawingChanged, model::False);
        EXPECT_EQ(dialogs::frmFile(), nullptr) << "no open dialog follows the save";
        EXPECT_EQ(bytesOfFile(app::folders().AppFolder + "Demo1.vtd"), Contact);
    }
}

// The crash copy is the user's own, in "Data Files"; one beside the program
// is not read.
TEST_F(MenuFileTest, RestoreFromCrashAsksFirstAndStopsOnCancel)
{
    // Two devices, so that a restore to the crash copy's single device is visible in the count.
    changeDrawing();
    changeDrawing();
    const QString crashCopy = app::folders().DataFilesFolder + "Temp_Drawing.vtd";
    writeFile(crashCopy, Contact);
    // A copy beside the program holding no devices. The restored count of 1 with X = 2.5 shows
    // that the copy in Data Files was read instead.
    writeFile(app::folders().AppFolder + "Temp_Drawing.vtd", QByteArray("8.5x11Portrait\r\n\r\n\r\n"));
    prompts().answerMsgBox(platform::vbCancel);
    trigger("mnuFileRestore");
    // Cancel leaves both devices and does not consume or change the crash copy.
    EXPECT_EQ(drawing().DeviceCount, 2);
    EXPECT_EQ(bytesOfFile(crashCopy), Contact);

    prompts().answerMsgBox(platform::vbNo);
    trigger("mnuFileRestore");
    EXPECT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(drawing().DeviceX[0], 2.5f);
}

TEST_F(MenuFileTest, TheDemonstrationDrawingsOpenFromTheApplicationFolder)
{
    trigger("mnuHelpDemo2");
    // Demo2.vtd does not exist yet, so the item only reports the missing file; the drawing is
    // unchanged, so no save question comes first.
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Demo file not found")});

    writeFile(app::folders().AppFolder + "Demo1.vtd", Contact);
    changeDrawing();
    changeDrawing();
    prompts().clearShown();
    prompts().answerMsgBox(platform::vbCancel);
    trigger("mnuHelpDemo1");
    EXPECT_EQ(drawing().DeviceCount, 2);

    prompts().answerMsgBox(platform::vbNo);
    trigger("mnuHelpDemo1");
    EXPECT_EQ(drawing().DeviceCount, 1);
    // A demonstration drawing opens from the application folder, and the model records that folder
    // as the drawing's own.
    EXPECT_EQ(drawing().CurrentFolder, app::folders().AppFolder);
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Demo1.vtd"));

}

// A changed demonstration drawing gets the save question as any other, and
// its Yes, like File > Save (Ctrl+S), asks for a new name in "Drawings": the
// shipped file and the user's copy in "Drawings" alike keep their bytes, and
// no save is ever made under their names.
TEST_F(MenuFileTest, AChangedDemonstrationDrawingIsAskedAboutAndSavedOnlyUnderANewName)
{
    // The same bytes shipped beside the program and copied into Drawings; both must keep them
    // through every save below.
    const QString shipped = app::folders().AppFolder + "Demo1.vtd";
    const QString copy = app::folders().DrawingsFolder + "Demo1.vtd";
    writeFile(shipped, Contact);
    writeFile(copy, Contact);
    const QString mine = app::folders().DrawingsFolder + "Mine.vtd";

    // The shipped drawing: the question on New, Cancel keeps the changes,
    // Yes asks for a name and the new drawing follows that save.
    trigger("mnuHelpDemo1");
    changeDrawing();
    prompts().answerMsgBox(platform::vbCancel);
    trigger("mnuFileNew");
    EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    EXPECT_EQ(drawing().DeviceCount, 2);
    prompts().clearShown();
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuFileNew");
    EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    // The pending Save As that follows Yes; its dialog opens in Drawings with an empty name, never
    // the shipped folder.
    EXPECT_EQ(drawing().SaveAsPending, -1);
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, app::folders().DrawingsFolder);
    EXPECT_TRUE(f->txtSaveAs->text().isEmpty());
    f->txtSaveAs->setText(QStringLiteral("Mine"));
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    settle();
    // Mine.vtd receives both contacts, the loaded one and the added one. The New then runs and
    // clears the canvas and the file name.
    EXPECT_EQ(bytesOfFile(mine).count("InsertContactNO"), 2);
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_TRUE(drawing().CurrentFile.isEmpty());

    // The user's copy in "Drawings": Ctrl+S asks for a name there; the name
    // of a demonstration drawing is refused, another one is saved.
    drawing().CurrentFolder = app::folders().DrawingsFolder;
    drawing().CurrentFile = QStringLiteral("Demo1.vtd");
    drawing().OpenPending = -1;
    model::OpenDrawing();
    changeDrawing();
    prompts().clearShown();
    trigger("mnuFileSave");  // Ctrl+S
    f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(drawing().SaveAsPending, -1);
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, app::folders().DrawingsFolder);
    EXPECT_TRUE(f->txtSaveAs->text().isEmpty());
    f->txtSaveAs->setText(QStringLiteral("Demo1"));
    // The overwrite answer is queued in advance, yet the save is still refused with the message
    // below. No `settle` is needed because the message comes within the click.
    prompts().answerMsgBox(platform::vbYes);  // overwrite the copy?
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    EXPECT_EQ(prompts().shownTexts().last(), QStringLiteral("Could not save the demo. You are not logged in."));
    EXPECT_EQ(bytesOfFile(copy), Contact);
    f->txtSaveAs->setText(QStringLiteral("Copy"));
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    settle();
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Copy.vtd"));
    EXPECT_EQ(bytesOfFile(app::folders().DrawingsFolder + "Copy.vtd").count("InsertContactNO"), 2);
    EXPECT_EQ(bytesOfFile(copy), Contact);
    EXPECT_EQ(bytesOfFile(shipped), Contact);

    // Closing with changes asks too; Cancel keeps the window open.
    changeDrawing();
    prompts().clearShown();
    prompts().answerMsgBox(platform::vbCancel);
    // `QWidget::close` returns false when the close event is ignored, which is how Cancel keeps
    // the window open.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
}

// The shipped file is never written: a save asks for a name as for an
// untitled drawing, among the user's drawings, while the caption keeps
// naming the demonstration drawing.
TEST_F(MenuFileTest, SavingADemonstrationDrawingAsksForANameAndKeepsTheShippedFile)
{
    const QString shipped = app::folders().AppFolder + "Demo2.vtd";
    writeFile(shipped, Contact);
    trigger("mnuHelpDemo2");
    ASSERT_EQ(drawing().CurrentFile, QStringLiteral("Demo2.vtd"));
    EXPECT_TRUE(form->windowTitle().endsWith(shipped));
    changeDrawing();
    trigger("mnuFileSave");
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    // The shipped drawing's Save asks for a name as an untitled one would, and the shipped file is
    // still unchanged before any name is given.
    EXPECT_EQ(drawing().SaveAsPending, -1);
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, app::folders().DrawingsFolder);
    EXPECT_TRUE(f->txtSaveAs->text().isEmpty());
    EXPECT_EQ(bytesOfFile(shipped), Contact);

    f->txtSaveAs->setText(QStringLiteral("My Demo"));
    QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
    settle();
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("My Demo.vtd"));
    EXPECT_EQ(drawing().DrawingChanged, 0);
    EXPECT_TRUE(QFile::exists(app::folders().DrawingsFolder + "My Demo.vtd"));
    EXPECT_EQ(bytesOfFile(shipped), Contact);
}

TEST_F(MenuFileTest, ALabelFarOffThePageOpensWithItsControlHeldAtTheWidgetLimit)
{
    // One label at X = 3E+7: its control's pixel position does not fit an
    // int, and the sanitizers stop on an overflowing conversion.
    const QByteArray farLabel("8.5x11Portrait\r\n\r\n\r\nlab\xff" "3E+7\xff" "1\xff" "0\r\n");
    // 14 bytes of layout name, three CR LF pairs, then "lab", three `\xff` separators, "3E+7",
    // "1", "0" and a final CR LF make 34. The count confirms that the literal holds exactly this
    // one label record.
    ASSERT_EQ(farLabel.size(), 34);
    writeFile(app::folders().AppFolder + "Demo1.vtd", farLabel);
    trigger("mnuHelpDemo1");
    ASSERT_EQ(drawing().LabelCount, 1);
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Demo1.vtd"));
    const QLabel* control = (*form->lbl)(0);
    // The label's pixel X is clamped to `platform::WidgetPixelLimit` rather than converted from
    // the out-of-range value.
    EXPECT_EQ(control->x(), platform::WidgetPixelLimit);
    EXPECT_GT(control->y(), 0);
}

TEST_F(MenuFileTest, SaveImageAsBitmapWritesTheCanvasWithOrWithoutTheGrid)
{
    const QString bitmaps = app::folders().BitmapsFolder;
    model::editState().ShowGrid = model::True;
    prompts().answerMsgBox(platform::vbNo);
    prompts().answerInputBox(QStringLiteral("Temporary"));
    trigger("mnuFileSaveBitmap");
    // Two prompts in order: the grid question, answered No, and the name input. The drawing's own
    // `ShowGrid` setting is restored afterwards, as 841 checks.
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Image Shown With Grid"));
    EXPECT_EQ(prompts().shown()[1].prompt, QStringLiteral("Please enter a name for the image."));
    EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Saving Bitmap"));
    EXPECT_EQ(prompts().shown()[1].defaultText, QStringLiteral("Temporary"));
    EXPECT_EQ(model::editState().ShowGrid, model::True);
    ASSERT_EQ(opened, std::vector<QString>{bitmaps + "Temporary.bmp"});

    QImage plain(bitmaps + "Temporary.bmp", "BMP");
    ASSERT_FALSE(plain.isNull());
    // The saved file can be opened again for reading once the save is done.
    EXPECT_TRUE(QFile(bitmaps + "Temporary.bmp").open(QIODevice::ReadOnly));
    // Counts pixels that are not pure white; an empty drawing saved without its grid must give 0,
    // and the gridded save more than 0.
    auto nonWhite = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != Qt::white;
        return n;
    };
    EXPECT_EQ(nonWhite(plain), 0);

    prompts().answerMsgBox(platform::vbYes);
    prompts().answerInputBox(QStringLiteral("With Grid"));
    trigger("mnuFileSaveBitmap");
    QImage gridded(bitmaps + "With Grid.bmp", "BMP");
    ASSERT_FALSE(gridded.isNull());
    EXPECT_GT(nonWhite(gridded), 0);
}

TEST_F(MenuFileTest, ABitmapNameMustNameAFileInTheBitmapsFolder)
{
    model::editState().ShowGrid = model::False;
    const QString data = app::folders().DataFolder;
    // Each name is either empty, a dot name, or holds a tab or a path separator. All of them must
    // be refused: nothing is opened and the Bitmaps folder stays empty.
    for (const char* name : {"../Escaped", "", ".", "..", "...", "tab\there", "sub/dir"}) {
        prompts().answerInputBox(QString::fromLatin1(name));
        trigger("mnuFileSaveBitmap");
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(QDir(app::folders().BitmapsFolder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(data + "Escaped.bmp"));
    // Paths outside the Bitmaps folder that names such as "../Escaped" or an empty name could
    // reach.
    EXPECT_FALSE(QFile::exists(data + "Bitmaps.bmp"));
}

TEST_F(MenuFileTest, AnExistingBitmapIsOverwrittenOnlyWhenTheUserAgrees)
{
    model::editState().ShowGrid = model::False;
    const QString path = app::folders().BitmapsFolder + "Panel.bmp";
    // The lower-case name still counts as a duplicate of Panel.bmp, and the agreed overwrite at
    // 899 opens Panel.bmp itself.
    writeFile(path, "old");
    prompts().answerInputBox(QStringLiteral("panel"));
    prompts().answerMsgBox(platform::vbNo);
    trigger("mnuFileSaveBitmap");
    EXPECT_EQ(prompts().shown().back().prompt,
              QStringLiteral("A file with that name already exists. Do you want to overwrite it?"));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Duplicate File Name Exists"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    EXPECT_TRUE(opened.empty());

    prompts().answerInputBox(QStringLiteral("panel"));
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuFileSaveBitmap");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "BM" is the signature that begins every BMP file, so the old three bytes were replaced.
    EXPECT_TRUE(f.readAll().startsWith("BM"));
    EXPECT_EQ(opened, std::vector<QString>{path});
}

TEST_F(MenuFileTest, ABitmapNoProgramCanShowIsSavedAndSaysWhere)
{
    model::editState().ShowGrid = model::False;
    // An opener reporting failure makes the save tell the user where the bitmap went instead of
    // showing it.
    platform::setDesktopOpener([this](const QString& path) {
        opened.push_back(path);
        return false;
    });
    const QString path = app::folders().BitmapsFolder + "Panel.bmp";
    prompts().answerInputBox(QStringLiteral("Panel"));
    trigger("mnuFileSaveBitmap");
    EXPECT_EQ(opened, std::vector<QString>{path});
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[1].prompt, QStringLiteral("The bitmap was saved as \"") + path +
                                               QStringLiteral("\".\r\nNo program to show it was found."));
    EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Saving Bitmap"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("BM"));
}

TEST_F(MenuFileTest, AFailedBitmapSaveIsReportedAndNothingIsOpened)
{
    model::editState().ShowGrid = model::False;
    // Appending a folder that does not exist makes the write fail, so the error report is shown
    // and the opener is never called.
    app::folders().BitmapsFolder += QStringLiteral("missing/");
    prompts().answerInputBox(QStringLiteral("Temporary"));
    trigger("mnuFileSaveBitmap");
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_TRUE(prompts().shown().back().prompt.contains(QStringLiteral("Save Image as Bitmap")));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
