// What follows a save on the real main window: a new drawing only when File >
// New (or a demonstration drawing) asked for it and its own question's Yes
// led to the save, the open dialog only when Open did; after any other save
// the drawing stays on the canvas under the name it was just saved as, and
// the caption names that file. An untitled drawing's Save As opens in
// "Drawings".
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/file_commands_fixture.h"
#include "mainwindow/file_dialog_choice.h"
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "platform/prompts.h"
#include "simulation/simulation.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/window_keys.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::prompts;
using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::OneLamp;
using testsupport::SaveQuestion;

class SaveFollowUpTest : public testsupport::WithFileCommands<testsupport::CanvasTest> {
protected:
    void placeContact(float x)
    {
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(x, 2.0f);
    }
    void closeFileDialog()
    {
        ASSERT_NE(dialogs::frmFile(), nullptr);
        QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(dialogs::frmFile(), nullptr);
    }
    static void copyFrames()
    {
        const QString from = QStringLiteral(VOLTRANE_SHIPPED_DATA "/Simulation Files/");
        const QString to = simulation::SimulationFolder();
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + name, to + name);
    }
    static QString drawings() { return app::folders().DrawingsFolder; }
    QString captionNaming(const QString& path) const { return QStringLiteral(" - File Name: ") + path; }
    // What the canvas holds, as its file holds it.
    static QByteArray drawingBytes()
    {
        const model::Drawing& d = model::drawing();
        return (model::pageView().PageLayout + QStringLiteral("\r\n\r\n") + d.DeviceStrings.toString() +
                QStringLiteral("\r\n") + d.LabelStrings.toString())
            .toLatin1();
    }
};

// Every way of reaching an untitled drawing without asking for a new one:
// the save that names it (Ctrl+S, or File > Save As) keeps it on the canvas
// under that name, nothing opens after it, and the next Ctrl+S writes the
// same file. Each Save As opens in "Drawings".
TEST_F(SaveFollowUpTest, ASaveNobodyAskedANewDrawingForKeepsTheDrawing)
{
    struct Case {
        const char* what;
        std::function<void()> leadUp;
        const char* save;  // the command that opens the Save As
        const char* layout;  // the page the drawing is on
        int devices;
    };
    const QString landscape = QStringLiteral("mnuLayoutLandscape");
    const auto changeLayout = [&] { trigger(landscape); };
    const auto demo = [&] {
        writeBytes(app::folders().AppFolder + QStringLiteral("Demo1.vtd"), OneLamp);
        trigger(QStringLiteral("mnuHelpDemo1"));
        ASSERT_EQ(model::drawing().CurrentFile, QStringLiteral("Demo1.vtd"));
    };
    const auto simulate = [&] {
        copyFrames();
        trigger(QStringLiteral("mnuSimCircuit(0)"));
        ASSERT_NE(model::editState().SimulationMode, 0);
        trigger(QStringLiteral("mnuModeNormal"));
        ASSERT_EQ(model::editState().SimulationMode, 0);
    };
    const auto answered = [&](int answer, const char* item) {
        prompts().answerMsgBox(answer);
        trigger(QLatin1String(item));
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    };
    const auto crashCopy = [&] {
        writeBytes(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"), OneLamp);
        trigger(QStringLiteral("mnuFileRestore"));
    };
    const Case cases[] = {
        {"start-up, a layout change", changeLayout, "mnuFileSave", "8.5x11Landscape", 0},
        {"start-up, a simulation ended", simulate, "mnuFileSaveAs", "8.5x11Portrait", -1},
        {"a demonstration drawing, a simulation ended", [&] { demo(); simulate(); }, "mnuFileSave", "8.5x11Portrait", -1},
        {"New on an unchanged drawing, a layout change", [&] { trigger(QStringLiteral("mnuFileNew")); changeLayout(); },
         "mnuFileSave", "8.5x11Landscape", 0},
        {"New answered No, a layout change",
         [&] { placeContact(2.0f); answered(platform::vbNo, "mnuFileNew"); changeLayout(); }, "mnuFileSave",
         "8.5x11Landscape", 0},
        {"New answered Cancel", [&] { placeContact(2.0f); answered(platform::vbCancel, "mnuFileNew"); }, "mnuFileSave",
         "8.5x11Portrait", 1},
        {"New's Save As closed unsaved",
         [&] { placeContact(2.0f); answered(platform::vbYes, "mnuFileNew"); closeFileDialog(); }, "mnuFileSave",
         "8.5x11Portrait", 1},
        {"a demonstration drawing, New, a layout change",
         [&] { demo(); trigger(QStringLiteral("mnuFileNew")); changeLayout(); }, "mnuFileSave", "8.5x11Landscape", 0},
        {"a demonstration drawing answered Cancel",
         [&] { placeContact(2.0f); answered(platform::vbCancel, "mnuHelpDemo1"); }, "mnuFileSave", "8.5x11Portrait", 1},
        {"a demonstration drawing's Save As closed unsaved",
         [&] { writeBytes(app::folders().AppFolder + QStringLiteral("Demo1.vtd"), OneLamp); placeContact(2.0f);
               answered(platform::vbYes, "mnuHelpDemo1"); closeFileDialog(); },
         "mnuFileSave", "8.5x11Portrait", 1},
        {"Open answered Cancel", [&] { placeContact(2.0f); answered(platform::vbCancel, "mnuFileOpen"); },
         "mnuFileSave", "8.5x11Portrait", 1},
        {"Open's Save As closed unsaved",
         [&] { placeContact(2.0f); answered(platform::vbYes, "mnuFileOpen"); closeFileDialog(); }, "mnuFileSave",
         "8.5x11Portrait", 1},
        {"the open dialog closed, a layout change",
         [&] { trigger(QStringLiteral("mnuFileOpen")); closeFileDialog(); changeLayout(); }, "mnuFileSave",
         "8.5x11Landscape", 0},
        {"Restore File from Crash", crashCopy, "mnuFileSave", "8.5x11Portrait", 1},
        {"a demonstration drawing, Restore File from Crash", [&] { demo(); crashCopy(); }, "mnuFileSave",
         "8.5x11Portrait", 1},
        {"symbol design entered and left",
         [&] {
             placeContact(2.0f);
             form->cmdDesignSymbol->click();
             settle();
             ASSERT_NE(model::editState().DesignSymbolMode, 0);
             form->cmdDesignSymbol->click();
             settle();
             ASSERT_EQ(model::editState().DesignSymbolMode, 0);
         },
         "mnuFileSave", "8.5x11Portrait", 1},
        {"a drawing of another folder, New, a layout change",
         [&] {
             const QString elsewhere = QDir::cleanPath(drawings() + QStringLiteral("../Elsewhere")) + QLatin1Char('/');
             QDir().mkpath(elsewhere);
             writeBytes(elsewhere + QStringLiteral("There.vtd"), OneLamp);
             model::Drawing& d = model::drawing();
             d.CurrentFolder = elsewhere;
             d.CurrentFile = QStringLiteral("There.vtd");
             d.OpenPending = model::True;
             ASSERT_TRUE(model::OpenDrawing());
             trigger(QStringLiteral("mnuFileNew"));
             changeLayout();
         },
         "mnuFileSave", "8.5x11Landscape", 0},
    };
    const QString kept = drawings() + QStringLiteral("Kept.vtd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        prompts().clearShown();
        QFile::remove(kept);
        QFile::remove(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"));

        c.leadUp();
        settle();
        model::Drawing& d = model::drawing();
        ASSERT_EQ(dialogs::frmFile(), nullptr);
        ASSERT_EQ(d.CurrentFile, QString());
        // Nothing is left waiting for a save.
        EXPECT_EQ(d.NewPending, model::False);
        EXPECT_EQ(d.OpenPending, model::False);
        EXPECT_EQ(model::pageView().PageLayout, QLatin1String(c.layout));
        if (c.devices >= 0) {
            EXPECT_EQ(d.DeviceCount, c.devices);
        }
        const int devices = d.DeviceCount;
        const QByteArray before = drawingBytes();
        prompts().clearShown();

        trigger(QLatin1String(c.save));
        dialogs::FrmFile* saveAs = dialogs::frmFile();
        ASSERT_NE(saveAs, nullptr);
        EXPECT_EQ(saveAs->windowTitle(), QStringLiteral("File Path = ") + drawings());
        EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings());
        answerSaveAs(QStringLiteral("Kept"));

        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_EQ(readBytes(kept), before);
        EXPECT_TRUE(readBytes(kept).startsWith(QByteArray(c.layout) + "\r\n\r\n"));
        EXPECT_EQ(dialogs::frmFile(), nullptr) << "nothing opens after the save";
        EXPECT_EQ(d.CurrentFolder, drawings());
        EXPECT_EQ(d.CurrentFile, QStringLiteral("Kept.vtd"));
        EXPECT_TRUE(form->windowTitle().endsWith(captionNaming(kept))) << form->windowTitle().toStdString();
        EXPECT_EQ(form->lblMessage->text(), QStringLiteral("File saved."));
        EXPECT_EQ(d.DeviceCount, devices);
        EXPECT_EQ(model::pageView().PageLayout, QLatin1String(c.layout));
        EXPECT_EQ(drawingBytes(), before);
        EXPECT_EQ(d.DrawingChanged, model::False);

        // The drawing is Kept now: Ctrl+S writes it with no dialog.
        placeContact(4.0f);
        trigger(QStringLiteral("mnuFileSave"));
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_EQ(readBytes(kept), drawingBytes());
        EXPECT_EQ(d.DeviceCount, devices + 1);
        EXPECT_EQ(d.CurrentFile, QStringLiteral("Kept.vtd"));
        TearDown();
    }
}

// A Save As goes on only with the command it took over from its own save
// question: whatever an earlier command left in the drawing's pending flags,
// File > Save As keeps the drawing saved on the canvas.
TEST_F(SaveFollowUpTest, ASaveAsGoesOnOnlyWithTheCommandItCarries)
{
    const QString kept = drawings() + QStringLiteral("Kept.vtd");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "an open left waiting" : "a new drawing left waiting");
        SetUp();
        QFile::remove(kept);
        placeContact(2.0f);
        const QByteArray before = drawingBytes();
        model::Drawing& d = model::drawing();
        (open ? d.OpenPending : d.NewPending) = model::True;
        trigger(QStringLiteral("mnuFileSaveAs"));
        answerSaveAs(QStringLiteral("Kept"));
        EXPECT_EQ(readBytes(kept), before);
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        EXPECT_EQ(d.CurrentFile, QStringLiteral("Kept.vtd"));
        EXPECT_EQ(d.DeviceCount, 1);
        EXPECT_TRUE(form->windowTitle().endsWith(captionNaming(kept))) << form->windowTitle().toStdString();
        TearDown();
    }
}

// The Save As that a waiting Open carried names the drawing before the open
// dialog comes back: the caption names the file just saved, and once that
// dialog is closed Ctrl+S writes the same file with no dialog.
TEST_F(SaveFollowUpTest, TheCaptionNamesTheFileAWaitingOpenSaved)
{
    struct Case {
        const char* what;
        bool demo;         // a changed demonstration drawing in place of an untitled one
        bool openThisFile;  // Yes to the question of "Open this File" rather than Ctrl+O's
    };
    const Case cases[] = {
        {"Ctrl+O", false, false},
        {"Open this File", false, true},
        {"a demonstration drawing, Ctrl+O", true, false},
    };
    const QString saved = drawings() + QStringLiteral("C1.vtd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        prompts().clearShown();
        QFile::remove(saved);
        writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
        if (c.demo) {
            writeBytes(app::folders().AppFolder + QStringLiteral("Demo1.vtd"), OneLamp);
            trigger(QStringLiteral("mnuHelpDemo1"));
            ASSERT_EQ(model::drawing().CurrentFile, QStringLiteral("Demo1.vtd"));
        }
        if (c.openThisFile) trigger(QStringLiteral("mnuFileOpen"));
        placeContact(2.0f);
        const int devices = model::drawing().DeviceCount;
        prompts().answerMsgBox(platform::vbYes);
        if (c.openThisFile)
            testsupport::chooseInFileDialog(QStringLiteral("Other.vtd"));
        else
            trigger(QStringLiteral("mnuFileOpen"));
        settle();
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
        answerSaveAs(QStringLiteral("C1"));

        dialogs::FrmFile* open = dialogs::frmFile();
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(open->savesDrawingAs());
        EXPECT_TRUE(readBytes(saved).contains("InsertContactNO"));
        EXPECT_EQ(model::drawing().CurrentFile, QStringLiteral("C1.vtd"));
        EXPECT_EQ(model::drawing().DeviceCount, devices);
        EXPECT_TRUE(form->windowTitle().endsWith(captionNaming(saved))) << form->windowTitle().toStdString();

        closeFileDialog();
        EXPECT_TRUE(form->windowTitle().endsWith(captionNaming(saved))) << form->windowTitle().toStdString();
        placeContact(4.0f);
        prompts().clearShown();
        trigger(QStringLiteral("mnuFileSave"));
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        EXPECT_EQ(readBytes(saved), drawingBytes());
        EXPECT_EQ(readBytes(saved).count("InsertContactNO"), 2);
        EXPECT_EQ(readBytes(drawings() + QStringLiteral("Other.vtd")), OneLamp);
        TearDown();
    }
}

// The Save As that New, Open or the close's question opened, done wholly by
// the keyboard after Create New Folder (Ctrl+N, the folder's name, its
// Save): the typed name and Enter save the drawing into the new folder, and
// the command goes on: New empties the canvas, Open shows the open dialog,
// the close ends the program.
TEST_F(SaveFollowUpTest, ACommandsSaveAsIntoANewFolderByTheKeyboardSavesAndGoesOn)
{
    enum class Command { New, Open, Close };
    const struct {
        const char* what;
        Command command;
    } cases[] = {{"New", Command::New}, {"Open", Command::Open}, {"the close", Command::Close}};
    const QString saved = drawings() + QStringLiteral("Sub/Plan.vtd");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QDir(drawings() + QStringLiteral("Sub")).removeRecursively();
        prompts().clearShown();
        placeContact(2.0f);
        const QByteArray before = drawingBytes();
        prompts().answerMsgBox(platform::vbYes);
        if (c.command == Command::Close) {
            EXPECT_FALSE(form->close());
            settle();
        } else {
            trigger(QLatin1String(c.command == Command::New ? "mnuFileNew" : "mnuFileOpen"));
        }
        dialogs::FrmFile* f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->savesDrawingAs());
        testsupport::pressInWindow(*f, Qt::Key_N, Qt::ControlModifier);
        settle();
        testsupport::typeInWindow(*f, QStringLiteral("Sub"));
        QTest::mouseClick(f->cmdSaveNewFolder, Qt::LeftButton);
        settle();
        ASSERT_EQ(dialogs::frmFile(), f);
        testsupport::typeInWindow(*f, QStringLiteral("Plan"));
        testsupport::pressInWindow(*f, Qt::Key_Return);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(readBytes(saved), before);
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
        const model::Drawing& d = model::drawing();
        switch (c.command) {
        case Command::New:
            EXPECT_EQ(dialogs::frmFile(), nullptr);
            EXPECT_EQ(d.DeviceCount, 0);
            EXPECT_EQ(d.CurrentFile, QString());
            EXPECT_TRUE(form->isVisible());
            break;
        case Command::Open:
            ASSERT_NE(dialogs::frmFile(), nullptr);
            EXPECT_FALSE(dialogs::frmFile()->savesDrawingAs());
            EXPECT_EQ(d.CurrentFile, QStringLiteral("Plan.vtd"));
            EXPECT_TRUE(form->isVisible());
            break;
        case Command::Close:
            EXPECT_FALSE(form->isVisible());
            break;
        }
        TearDown();
    }
}

}  // namespace
