// A click sequence begun on one drawing never reaches the next. Whatever
// replaces the drawing (New, Open, Open this File, a demonstration drawing,
// Restore File from Crash, a simulation, symbol design) ends a line's first
// point, the text tool's text waiting for its click, a selection band, a
// copy or move waiting for its first point and a move waiting for its
// second; the armed tool stays armed, and a copy whose first point is taken
// goes on pasting into the drawing that came in. New refuses a copy waiting
// for its first point before it asks anything. Change Selection Color ends
// whenever its palette hides.
#include "simulation/simulation_fixture.h"

#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/colour_palette.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/file_commands_fixture.h"
#include "mainwindow/file_dialog_choice.h"
#include "model/copy_buffer.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "platform/control_array.h"
#include "platform/prompts.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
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

const QString NewRefused = QStringLiteral("New drawing not possible. Copy point not selected.\r\n"
                                          "Please select a copy start point then select New\r\n"
                                          "- or - press the ESC key to abort the copy process.");

class ReplacedDrawingTest : public testsupport::WithFileCommands<testsupport::SimulationWindow> {
protected:
    void SetUp() override
    {
        WithFileCommands::SetUp();
        model::EmptyCopyBuffer();
        mainwindow::tool().CopyHintShown = model::True;
        prompts().clearShown();
    }
    void TearDown() override
    {
        model::EmptyCopyBuffer();
        WithFileCommands::TearDown();
    }
    using WithFileCommands::trigger;
    void trigger(const char* item) { trigger(QLatin1String(item)); }
    void placeContact(float x, float y)
    {
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(x, y);
    }
    void chooseAndOpen(const QString& name)
    {
        testsupport::chooseInFileDialog(name);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString drawings() { return app::folders().DrawingsFolder; }
    static QString tempDrawing() { return app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"); }
    static void writeDemo() { writeBytes(app::folders().AppFolder + QStringLiteral("Demo1.vtd"), OneLamp); }
    static model::EditState& edit() { return model::editState(); }
    void escape()
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, Qt::Key_Escape);
    }
    // A contact and its label at (2, 2) selected, then Edit > Copy or Move:
    // the copy or move waits for its first point.
    void copyOrMoveWaiting(const char* item)
    {
        placeContact(2.0f, 2.0f);
        form->cmdReset->click();
        trigger("mnuEditSelectAll");
        ASSERT_GT(d().SelectedCount, 0);
        trigger(item);
        ASSERT_EQ(edit().CopyMoveState, 1);
    }
};

// A line's first point and the text tool's text are the two click
// sequences each command is tried with: after it, the next clicks start a
// new line (or place the tool's fresh text) in the drawing that came in,
// and nothing of the one before; the crash copy holds the drawing shown.
TEST_F(ReplacedDrawingTest, ALineStartOrATextWaitingStaysWithTheDrawingItWasBegunOn)
{
    // The commands that replace the drawing, each after what it needs first.
    struct Replacement {
        const char* what;
        std::function<void()> before;   // run before the click sequence begins
        std::function<void()> replace;  // the command, with its answers
        bool armed;                     // the tool is still armed afterwards
    };
    const auto none = [] {};
    const auto changeDrawing = [this] { placeContact(2.0f, 2.0f); };
    const auto answer = [this](int a, const char* item) {
        prompts().answerMsgBox(a);
        trigger(item);
        EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
    };
    const auto openOther = [this] { chooseAndOpen(QStringLiteral("Other.vtd")); };
    const Replacement replacements[] = {
        {"New on an unchanged drawing", none, [this] { trigger("mnuFileNew"); }, true},
        {"New answered No", changeDrawing, [&] { answer(platform::vbNo, "mnuFileNew"); }, true},
        {"New answered Yes and saved", changeDrawing,
         [&] {
             answer(platform::vbYes, "mnuFileNew");
             answerSaveAs(QStringLiteral("Before"));
         },
         true},
        {"Ctrl+O and a drawing", none,
         [&] {
             trigger("mnuFileOpen");
             openOther();
         },
         true},
        {"Open this File in a dialog left open", [this] { trigger("mnuFileOpen"); }, openOther, true},
        {"Open this File answered No",
         [&] {
             trigger("mnuFileOpen");
             changeDrawing();
         },
         [&] {
             prompts().answerMsgBox(platform::vbNo);
             openOther();
         },
         true},
        // A template open: the drawing opened next is merged into it.
        {"a drawing merged into a template",
         [&] {
             writeBytes(drawings() + QStringLiteral("Frame.tpl"), OneLamp);
             trigger("mnuFileOpen");
             chooseAndOpen(QStringLiteral("Frame.tpl"));
             ASSERT_TRUE(model::fileState().TemplateLoaded);
         },
         [&] {
             trigger("mnuFileOpen");
             openOther();
             ASSERT_EQ(d().DeviceCount, 2);
         },
         true},
        {"a demonstration drawing", none, [this] { trigger("mnuHelpDemo1"); }, true},
        {"Restore File from Crash", none,
         [this] {
             writeBytes(tempDrawing(), OneLamp);
             trigger("mnuFileRestore");
         },
         true},
        {"a simulation and back to drawing", none,
         [this] {
             start(0);
             ASSERT_NE(edit().SimulationMode, 0);
             end();
             ASSERT_EQ(edit().SimulationMode, 0);
         },
         true},
        // The Design Symbol button resets the tools on its way in and out.
        {"Design Symbol in and out", none,
         [this] {
             form->cmdDesignSymbol->click();
             settle();
             ASSERT_NE(edit().DesignSymbolMode, 0);
             form->cmdDesignSymbol->click();
             settle();
             ASSERT_EQ(edit().DesignSymbolMode, 0);
         },
         false},
    };
    struct Begun {
        const char* what;
        bool line;  // else the text tool's text
        std::function<void()> begin;
        std::function<void()> next;  // the clicks on the drawing that came in
    };
    const Begun begun[] = {
        {"a line's first point", true,
         [this] {
             arm(QStringLiteral("Line"));
             clickAt(1.0f, 6.0f);
             ASSERT_EQ(edit().LineStartX, 1.0f);
         },
         [this] {
             clickAt(3.0f, 8.0f);
             clickAt(5.0f, 8.0f);
         }},
        {"the text tool's text", false,
         [this] {
             arm(QStringLiteral("Text"));
             move(1.0f, 6.0f);
             form->txtEdit->setText(QStringLiteral("OLD"));
             ASSERT_NE(edit().NewTextPending, 0);
         },
         [this] {
             move(3.0f, 8.0f);
             clickAt(3.0f, 8.0f);
         }},
    };
    for (const Replacement& r : replacements) {
        for (const Begun& b : begun) {
            SCOPED_TRACE(testing::Message() << b.what << ", " << r.what);
            SetUp();
            writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
            QFile::remove(drawings() + QStringLiteral("Before.vtd"));
            writeDemo();
            r.before();
            b.begin();
            prompts().clearShown();
            r.replace();
            settle();
            ASSERT_EQ(dialogs::frmFile(), nullptr);
            const QString devices = d().DeviceStrings.toString();
            const int labels = d().LabelCount;
            EXPECT_EQ(edit().SelectedButton != -1, r.armed);
            EXPECT_FALSE(form->picText->isVisible());

            b.next();
            if (r.armed) {
                // The tool goes on in the drawing that came in.
                if (b.line) {
                    EXPECT_EQ(d().DeviceStrings.toString(),
                              devices + QStringLiteral("InsertSavedLine\xff" "3\xff" "8\xff" "5\xff" "8\xff" "0\xff" "0\r\n"));
                } else {
                    EXPECT_EQ(d().DeviceStrings.toString(), devices);
                    ASSERT_EQ(d().LabelCount, labels + 1);
                    EXPECT_EQ(d().LabelCaption[labels], QStringLiteral("Type New Text"));
                }
                EXPECT_EQ(testsupport::crashCopyBytes(), testsupport::drawingAsCrashCopy());
            } else {
                EXPECT_EQ(d().DeviceStrings.toString(), devices);
                EXPECT_EQ(d().LabelCount, labels);
            }
            EXPECT_FALSE(d().DeviceStrings.toString().contains(QStringLiteral("\xff" "1\xff" "6\xff")));
            EXPECT_FALSE(d().LabelStrings.toString().contains(QStringLiteral("OLD")));
            EXPECT_FALSE(testsupport::crashCopyBytes().contains("OLD"));
            TearDown();
        }
    }
}

// A band being dragged when the drawing is replaced ends unapplied: it
// hides, and the release selects nothing of the drawing that came in.
TEST_F(ReplacedDrawingTest, ABandDraggedAcrossAReplacedDrawingSelectsNothing)
{
    struct Case {
        const char* what;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"New", [this] { trigger("mnuFileNew"); }},
        {"a demonstration drawing", [this] { trigger("mnuHelpDemo1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeDemo();
        press(0.5f, 0.5f);
        move(1.0f, 1.0f, Qt::LeftButton);
        move(3.0f, 3.0f, Qt::LeftButton);
        ASSERT_TRUE(form->shpSelect->isVisible());
        c.replace();
        EXPECT_FALSE(form->shpSelect->isVisible());
        release(3.0f, 3.0f);
        EXPECT_EQ(d().SelectedCount, 0);
        for (int i = 0; i < d().DeviceCount; ++i) EXPECT_EQ(d().DeviceSelected[i], 0) << i;
        TearDown();
    }
}

// A copy or move waiting for its first point, and a move waiting for its
// second, point at items of the drawing that goes away: every command that
// replaces the drawing but New ends them, as Reset does, with no message. A
// copy whose first point is taken holds its items: it pastes into the
// drawing that came in.
TEST_F(ReplacedDrawingTest, OnlyACopyHoldingItsItemsGoesOnIntoTheDrawingThatCameIn)
{
    struct Case {
        const char* what;
        const char* item;       // Edit > Copy or Move
        bool firstPointTaken;   // the click at (2, 2) before the command
        std::function<void()> replace;
        bool goesOn;
    };
    const auto openOther = [this] {
        trigger("mnuFileOpen");
        chooseAndOpen(QStringLiteral("Other.vtd"));
    };
    const auto demo = [this] { trigger("mnuHelpDemo1"); };
    const auto restore = [this] {
        writeBytes(tempDrawing(), OneLamp);
        trigger("mnuFileRestore");
    };
    const auto simulate = [this] {
        start(0);
        end();
    };
    const auto newDrawing = [this] { trigger("mnuFileNew"); };
    const Case cases[] = {
        {"a copy waiting for its first point, Open", "mnuEditCopy", false, openOther, false},
        {"a copy waiting for its first point, a demonstration drawing", "mnuEditCopy", false, demo, false},
        {"a copy waiting for its first point, Restore", "mnuEditCopy", false, restore, false},
        {"a copy waiting for its first point, a simulation", "mnuEditCopy", false, simulate, false},
        {"a move waiting for its first point, Open", "mnuEditMove", false, openOther, false},
        {"a move waiting for its second point, New", "mnuEditMove", true, newDrawing, false},
        {"a move waiting for its second point, a demonstration drawing", "mnuEditMove", true, demo, false},
        {"a copy with its first point, New", "mnuEditCopy", true, newDrawing, true},
        {"a copy with its first point, Open", "mnuEditCopy", true, openOther, true},
        {"a copy with its first point, a demonstration drawing", "mnuEditCopy", true, demo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
        writeDemo();
        copyOrMoveWaiting(c.item);
        if (c.firstPointTaken) {
            clickAt(2.0f, 2.0f);
            ASSERT_EQ(edit().CopyMoveState, 2);
        }
        d().DrawingChanged = model::False;  // no save question in the way
        prompts().clearShown();
        c.replace();
        settle();
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_EQ(edit().CopyMoveState, c.goesOn ? 2 : 0);
        EXPECT_EQ(edit().CopyMoveActive != 0, c.goesOn);
        EXPECT_EQ(form->cmdReset->styleSheet().contains(QLatin1String("#00ffff")), c.goesOn);
        EXPECT_EQ(form->mnu(QStringLiteral("mnuEditSelectAll"))->isEnabled(), !c.goesOn);

        const QString devices = d().DeviceStrings.toString();
        const int labels = d().LabelCount;
        clickAt(4.0f, 5.0f);
        if (c.goesOn) {
            // The contact and its label pasted, 2 across and 3 down from where they were.
            ASSERT_EQ(d().DeviceCount, devices.count(QStringLiteral("\r\n")) + 1);
            EXPECT_TRUE(d().DeviceStrings.toString().startsWith(devices));
            EXPECT_FLOAT_EQ(d().DeviceX[d().DeviceCount - 1], 4.0f);
            EXPECT_FLOAT_EQ(d().DeviceY[d().DeviceCount - 1], 5.0f);
            EXPECT_EQ(d().LabelCount, labels + 1);
        } else {
            // No tool: the click only selects, and nothing is pasted.
            EXPECT_EQ(d().DeviceStrings.toString(), devices);
            EXPECT_EQ(d().LabelCount, labels);
            EXPECT_EQ(edit().CopyMoveState, 0);
        }
        TearDown();
    }
}

// New during a copy waiting for its first point is refused before the save
// question: one message, nothing saved, the name and the drawing kept. The
// commands that replace the drawing otherwise save when answered Yes and
// then go on, the copy ended with no message.
TEST_F(ReplacedDrawingTest, NewDuringACopyWaitingForItsPointIsRefusedBeforeItsQuestion)
{
    struct Case {
        const char* what;
        bool named;
        const char* item;
        bool refused;
    };
    const Case cases[] = {
        {"New, a named drawing", true, "mnuFileNew", true},
        {"New, an untitled drawing", false, "mnuFileNew", true},
        {"a demonstration drawing answered Yes, a named drawing", true, "mnuHelpDemo1", false},
        {"Open answered Yes, a named drawing", true, "mnuFileOpen", false},
    };
    const QString named = drawings() + QStringLiteral("Named.vtd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QFile::remove(named);
        writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
        writeDemo();
        if (c.named) {
            writeBytes(named, OneLamp);
            trigger("mnuFileOpen");
            chooseAndOpen(QStringLiteral("Named.vtd"));
            ASSERT_EQ(d().CurrentFile, QStringLiteral("Named.vtd"));
        }
        copyOrMoveWaiting("mnuEditCopy");
        ASSERT_NE(d().DrawingChanged, 0);
        const QString caption = form->windowTitle();
        const QByteArray shown = testsupport::drawingAsCrashCopy();
        prompts().clearShown();
        prompts().answerMsgBox(platform::vbYes);
        trigger(c.item);

        if (c.refused) {
            EXPECT_EQ(prompts().shownTexts(), QStringList{NewRefused});
            EXPECT_EQ(dialogs::frmFile(), nullptr) << "no Save As";
            if (c.named) EXPECT_EQ(readBytes(named), OneLamp);
            else EXPECT_FALSE(QFile::exists(named));
            EXPECT_EQ(d().CurrentFile, c.named ? QStringLiteral("Named.vtd") : QString());
            EXPECT_EQ(form->windowTitle(), caption);
            EXPECT_EQ(testsupport::drawingAsCrashCopy(), shown);
            EXPECT_EQ(edit().CopyMoveState, 1);
            EXPECT_NE(d().DrawingChanged, 0);
            // Esc ends the copy, and New goes on as ever.
            escape();
            prompts().clearShown();
            prompts().answerMsgBox(platform::vbNo);
            trigger("mnuFileNew");
            EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
            EXPECT_EQ(d().DeviceCount, 0);
        } else {
            EXPECT_EQ(prompts().shownTexts(), QStringList{SaveQuestion});
            EXPECT_EQ(readBytes(named), shown);
            if (QLatin1String(c.item) == QLatin1String("mnuFileOpen")) {
                // The open dialog comes back; the drawing opened there ends the copy.
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Named.vtd"));
                EXPECT_TRUE(form->windowTitle().endsWith(named)) << form->windowTitle().toStdString();
                prompts().clearShown();
                chooseAndOpen(QStringLiteral("Other.vtd"));
                EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Other.vtd"));
            } else {
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Demo1.vtd"));
            }
            EXPECT_EQ(edit().CopyMoveState, 0);
            EXPECT_EQ(edit().CopyMoveActive, 0);
        }
        TearDown();
    }
}

// Options > Change Selection Color lasts while its palette shows. Once the
// palette hides, by whatever route, a swatch sets the drawing colour again,
// and the next line is drawn in it.
TEST_F(ReplacedDrawingTest, ChangeSelectionColorEndsWhenItsPaletteHides)
{
    struct Case {
        const char* what;
        std::function<void()> hide;
        bool selectionColourChosen;
    };
    const Case cases[] = {
        {"a swatch at once", [] {}, true},
        {"Esc", [this] { escape(); }, false},
        {"RESET", [this] { form->cmdReset->click(); }, false},
        {"New", [this] { trigger("mnuFileNew"); }, false},
        {"a demonstration drawing", [this] { trigger("mnuHelpDemo1"); }, false},
    };
    const int red = 0;  // swatch 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeDemo();
        QLabel* swatch = (*mainwindow::colourPalette(*form).lblColor)(red);
        const std::int32_t selection = edit().SelectionColor;
        trigger("mnuOptChangeSelectionColor");
        ASSERT_TRUE(form->picColors->isVisible());
        c.hide();
        if (!c.selectionColourChosen) {
            EXPECT_FALSE(form->picColors->isVisible());
            form->cmdColors->click();  // the palette again, for the drawing colour
        }
        QTest::mouseClick(swatch, Qt::LeftButton);
        EXPECT_FALSE(form->picColors->isVisible());
        const std::int32_t chosen = model::RGB(255, 0, 0);
        EXPECT_EQ(edit().SelectionColor, c.selectionColourChosen ? chosen : selection);
        EXPECT_EQ(edit().DrawingColor, c.selectionColourChosen ? 0 : chosen);
        EXPECT_EQ(mainwindow::selectedColourBox(*form), c.selectionColourChosen ? 0 : chosen);

        arm(QStringLiteral("Line"));
        clickAt(1.0f, 1.0f);
        clickAt(3.0f, 1.0f);
        const QString colour = QString::number(c.selectionColourChosen ? 0 : chosen);
        EXPECT_TRUE(d().DeviceStrings.toString().endsWith(QStringLiteral("InsertSavedLine\xff" "1\xff" "1\xff" "3\xff" "1\xff") +
                                                          colour + QStringLiteral("\xff" "0\r\n")))
            << d().DeviceStrings.toString().toStdString();
        EXPECT_EQ(testsupport::crashCopyBytes(), testsupport::drawingAsCrashCopy());
        TearDown();
    }
}

}  // namespace
