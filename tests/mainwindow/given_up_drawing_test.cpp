// A No to the save question gives a changed drawing up only for the drawing
// that replaces it. When the command that asked ends with that drawing still
// on the canvas (the open dialog closed with nothing opened, a file that
// could not be read, a demonstration drawing or crash copy that could not be
// opened, a simulation whose first frame is missing), the drawing is marked
// changed again: File > New asks about it, and its Yes saves it. Once another
// drawing has been opened in its place, nothing of it is asked about.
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
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::OneLamp;
using testsupport::prompts;
using testsupport::readBytes;
using testsupport::SaveQuestion;
using testsupport::writeBytes;

class GivenUpDrawingTest : public testsupport::WithFileCommands<testsupport::CanvasTest> {
protected:
    static QString drawings() { return app::folders().DrawingsFolder; }
    static QString mine() { return drawings() + QStringLiteral("Mine.vtd"); }
    static QString crashCopy() { return app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"); }

    // "Mine.vtd" (one lamp) opened and a contact placed on it: a changed
    // drawing with a name, which a Yes saves without a dialog.
    void changedNamedDrawing()
    {
        writeBytes(mine(), OneLamp);
        writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
        model::Drawing& d = model::drawing();
        d.CurrentFolder = drawings();
        d.CurrentFile = QStringLiteral("Mine.vtd");
        d.OpenPending = model::True;
        ASSERT_TRUE(model::OpenDrawing());
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(2.0f, 2.0f);
        ASSERT_EQ(d.DeviceCount, 2);
        ASSERT_NE(d.DrawingChanged, model::False);
        prompts().clearShown();
    }
    // That drawing given up by the No to File > Open's question: the open
    // dialog shows, and the drawing is no longer marked changed.
    void giveUpForOpen(QByteArray& shown)
    {
        changedNamedDrawing();
        shown = drawingBytes();
        answered(platform::vbNo, "mnuFileOpen");
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
        ASSERT_NE(dialogs::frmFile(), nullptr);
        ASSERT_FALSE(dialogs::frmFile()->savesDrawingAs());
        EXPECT_EQ(model::drawing().DrawingChanged, model::False);
    }
    void answered(int answer, const char* item)
    {
        prompts().answerMsgBox(answer);
        trigger(QLatin1String(item));
    }
    static void settleDialogs()
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A click on a file's name in the open dialog: its preview.
    static void pick(dialogs::FrmFile& f, const QString& name)
    {
        const QList<QListWidgetItem*> items = f.FileList1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(f.FileList1->viewport(), Qt::LeftButton, {}, f.FileList1->visualItemRect(items.first()).center());
        ASSERT_TRUE(f.cmdOpenOK->isEnabled());
    }
    // What the canvas holds, as its file holds it.
    static QByteArray drawingBytes()
    {
        const model::Drawing& d = model::drawing();
        return (model::pageView().PageLayout + QStringLiteral("\r\n\r\n") + d.DeviceStrings.toString() +
                QStringLiteral("\r\n") + d.LabelStrings.toString())
            .toLatin1();
    }
    // The drawing given up is still on the canvas, changed: File > New asks
    // about it, and its Yes writes it to its own file before the canvas
    // empties.
    void newAsksAndYesSaves(const QByteArray& shown)
    {
        model::Drawing& d = model::drawing();
        EXPECT_EQ(d.CurrentFile, QStringLiteral("Mine.vtd"));
        EXPECT_EQ(drawingBytes(), shown);
        EXPECT_NE(d.DrawingChanged, model::False);
        prompts().clearShown();
        answered(platform::vbYes, "mnuFileNew");
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
        EXPECT_EQ(readBytes(mine()), shown);
        EXPECT_TRUE(readBytes(mine()).contains("InsertContactNO"));
        EXPECT_EQ(d.DeviceCount, 0);
        EXPECT_EQ(d.CurrentFile, QString());
        EXPECT_EQ(dialogs::frmFile(), nullptr);
    }
};

// Every way the open dialog that File > Open showed after its question's No
// ends with nothing opened: the drawing stays, marked changed again.
TEST_F(GivenUpDrawingTest, TheOpenDialogClosedWithNothingOpenedLeavesTheDrawingChanged)
{
    struct Case {
        const char* what;
        std::function<void(dialogs::FrmFile&)> close;
    };
    const auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    const Case cases[] = {
        {"Cancel/Exit", [&](dialogs::FrmFile& f) { click(f.cmdOpenCancel); }},
        {"Esc", [](dialogs::FrmFile& f) { testsupport::pressInWindow(f, Qt::Key_Escape); }},
        {"its close box", [](dialogs::FrmFile& f) { ASSERT_TRUE(f.windowHandle()->close()); }},
        // Previewed as a drawing, then overwritten before "Open this File".
        {"Open this File on a file that is no drawing by then",
         [&](dialogs::FrmFile& f) {
             pick(f, QStringLiteral("Other.vtd"));
             writeBytes(drawings() + QStringLiteral("Other.vtd"), QByteArray("Dear Sir,\r\nno drawing here.\r\n"));
             click(f.cmdOpenOK);
         }},
        {"Open this File on a file deleted since its preview",
         [&](dialogs::FrmFile& f) {
             pick(f, QStringLiteral("Other.vtd"));
             ASSERT_TRUE(QFile::remove(drawings() + QStringLiteral("Other.vtd")));
             click(f.cmdOpenOK);
         }},
        {"Ctrl+O again, then Cancel/Exit",
         [&](dialogs::FrmFile&) {
             trigger(QStringLiteral("mnuFileOpen"));
             ASSERT_NE(dialogs::frmFile(), nullptr);
             click(dialogs::frmFile()->cmdOpenCancel);
         }},
        {"Insert > Picture File in its place, then Cancel/Exit",
         [&](dialogs::FrmFile&) {
             trigger(QStringLiteral("mnuInsertPicture"));
             ASSERT_NE(dialogs::frmFile(), nullptr);
             click(dialogs::frmFile()->cmdOpenCancel);
         }},
        {"Design Symbol, then Exit Design",
         [&](dialogs::FrmFile&) {
             form->cmdDesignSymbol->click();
             settleDialogs();
             ASSERT_NE(model::editState().DesignSymbolMode, 0);
             form->cmdDesignSymbol->click();
             settleDialogs();
             ASSERT_EQ(model::editState().DesignSymbolMode, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QByteArray shown;
        giveUpForOpen(shown);
        c.close(*dialogs::frmFile());
        settleDialogs();
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        newAsksAndYesSaves(shown);
        TearDown();
    }
}

// An untitled drawing given up the same way: New asks again, and its Yes
// goes through the Save As to the new drawing.
TEST_F(GivenUpDrawingTest, AnUntitledDrawingLeftByTheOpenDialogIsAskedAboutAgain)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    const QByteArray shown = drawingBytes();
    answered(platform::vbNo, "mnuFileOpen");
    ASSERT_NE(dialogs::frmFile(), nullptr);
    QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
    settleDialogs();
    EXPECT_NE(model::drawing().DrawingChanged, model::False);
    prompts().clearShown();
    answered(platform::vbYes, "mnuFileNew");
    EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    answerSaveAs(QStringLiteral("Kept"));
    EXPECT_EQ(readBytes(drawings() + QStringLiteral("Kept.vtd")), shown);
    EXPECT_EQ(model::drawing().DeviceCount, 0);
    EXPECT_EQ(model::drawing().CurrentFile, QString());
}

// Where another drawing took the place of the one given up, or the one
// given up was saved meanwhile, nothing is asked: New empties the canvas at
// once, and the file of the drawing given up keeps what it held.
TEST_F(GivenUpDrawingTest, NothingIsAskedOnceTheDrawingWasReplacedOrSaved)
{
    struct Case {
        const char* what;
        std::function<void()> then;
        const char* file;  // the drawing on the canvas before New
        bool saved;        // Mine.vtd holds the changed drawing
    };
    const Case cases[] = {
        {"another drawing opened", [] { testsupport::chooseInFileDialog(QStringLiteral("Other.vtd")); }, "Other.vtd",
         false},
        {"New while the dialog is open, then Cancel/Exit",
         [&] {
             trigger(QStringLiteral("mnuFileNew"));
             QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
         },
         "", false},
        // The save closes the dialog, as every save does.
        {"Ctrl+S while the dialog is open", [&] { trigger(QStringLiteral("mnuFileSave")); },
         "Mine.vtd", true},
        {"changed again, Open this File answered No, another drawing opened",
         [&] {
             clickAt(4.0f, 2.0f);
             prompts().answerMsgBox(platform::vbNo);
             testsupport::chooseInFileDialog(QStringLiteral("Other.vtd"));
         },
         "Other.vtd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QByteArray shown;
        giveUpForOpen(shown);
        c.then();
        settleDialogs();
        model::Drawing& d = model::drawing();
        EXPECT_EQ(dialogs::frmFile(), nullptr);
        EXPECT_EQ(d.CurrentFile, QLatin1String(c.file));
        EXPECT_EQ(d.DrawingChanged, model::False);
        prompts().clearShown();
        trigger(QStringLiteral("mnuFileNew"));
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_EQ(d.DeviceCount, 0);
        EXPECT_EQ(readBytes(mine()), c.saved ? shown : OneLamp);
        TearDown();
    }
}

// The other commands that ask the question and then may leave the drawing
// where it was: a demonstration drawing not found, a crash copy that is no
// drawing, a simulation whose first frame is missing. Their No gives the
// drawing up for nothing: it stays, changed, under its own name.
TEST_F(GivenUpDrawingTest, ACommandThatDidNotReplaceTheDrawingLeavesItChanged)
{
    struct Case {
        const char* what;
        const char* item;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"a demonstration drawing not found", "mnuHelpDemo1",
         [] { QFile::remove(app::folders().AppFolder + QStringLiteral("Demo1.vtd")); }},
        {"a crash copy that is no drawing", "mnuFileRestore",
         [] { writeBytes(crashCopy(), QByteArray("Dear Sir,\r\nno drawing here.\r\n")); }},
        {"a simulation without its frames", "mnuSimCircuit(0)",
         [] { QDir(simulation::SimulationFolder()).removeRecursively(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        changedNamedDrawing();
        c.prepare();
        const QByteArray shown = drawingBytes();
        // Insert and Manage stay out of the menu bar until a simulation ends.
        const bool insertShown = form->mnu(QStringLiteral("mnuInsert"))->isVisible();
        prompts().clearShown();
        answered(platform::vbNo, c.item);
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().front().prompt, SaveQuestion);
        EXPECT_EQ(prompts().shown().size(), 2u) << "and the reason nothing opened";
        EXPECT_EQ(model::editState().SimulationMode, model::False);
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuFile"))->isVisible());
        EXPECT_EQ(form->mnu(QStringLiteral("mnuInsert"))->isVisible(), insertShown);
        EXPECT_EQ(form->mnu(QStringLiteral("mnuManage"))->isVisible(), insertShown);
        newAsksAndYesSaves(shown);
        TearDown();
    }
}

}  // namespace
