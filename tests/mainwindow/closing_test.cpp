#include "form_fixture.h"

#include "dialogs/frm_file.h"
#include "help/help_fixture.h"
#include "model/drawing_files.h"
#include "platform/prompts.h"
#include "support/file_bytes.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::prompts;

class ClosingTest : public testsupport::FormTest {
protected:
    void TearDown() override
    {
        delete dialogs::frmFile();
        delete help::frmHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormTest::TearDown();
    }
    void trigger(const char* item)
    {
        form->mnu(QString::fromLatin1(item))->trigger();
        settle();
    }
    // Types the name into the Save As dialog now showing and saves.
    static void saveAsInDialog(const QString& name)
    {
        dialogs::FrmFile* f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        f->txtSaveAs->setText(name);
        QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
        settle();
    }
    static void addContact() { testsupport::addElement(testsupport::device("InsertContactNO", 2, 2)); }
    static int contactsIn(const QString& file)
    {
        return int(testsupport::readBytes(app::folders().DrawingsFolder + file).count("InsertContactNO"));
    }
};

TEST_F(ClosingTest, AnUnchangedDrawingClosesWithoutAQuestion)
{
    load();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(model::drawing().Closing, -1);
}

TEST_F(ClosingTest, CancelOnTheSaveQuestionKeepsTheWindowOpen)
{
    load();
    model::drawing().DrawingChanged = mainwindow::True;
    prompts().answerMsgBox(platform::vbCancel);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("The current file has been changed. Do you want to save those changes?"));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Has Changed"));
    EXPECT_EQ(prompts().shown()[0].buttons & 7, platform::vbYesNoCancel);
    EXPECT_EQ(model::drawing().CloseCancelled, 0);
    EXPECT_EQ(model::drawing().Closing, 0);
}

TEST_F(ClosingTest, NoOnTheSaveQuestionEndsTheProgram)
{
    load();
    model::drawing().DrawingChanged = mainwindow::True;
    prompts().answerMsgBox(platform::vbNo);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts().scriptUsedUp());
}

TEST_F(ClosingTest, ExitIsTheSameAsClosingTheWindow)
{
    load();
    model::drawing().DrawingChanged = mainwindow::True;
    prompts().answerMsgBox(platform::vbCancel);
    prompts().answerMsgBox(platform::vbNo);
    form->mnu(QStringLiteral("mnuExit"))->trigger();
    EXPECT_TRUE(form->isVisible());
    form->mnu(QStringLiteral("mnuExit"))->trigger();  // the drawing is still changed: asked again
    EXPECT_EQ(prompts().shown().size(), 2u);
    EXPECT_FALSE(form->isVisible());
}

// A save ends the program only when it is the save the close asked for:
// the Save As of an untitled drawing answered Yes. A close called off, or
// one that saved a named drawing and left the program running, leaves no
// trace in later saves, whether by Save or by Save As.
TEST_F(ClosingTest, OnlyTheSaveAsAskedForByTheCloseEndsTheProgram)
{
    struct Case {
        const char* name;
        bool named;
        int answer;
        bool completeSaveAs;  // untitled, Yes: the Save As dialog's answer
    };
    const Case cases[] = {
        {"named, Cancel", true, platform::vbCancel, false},
        {"named, Yes", true, platform::vbYes, false},
        {"untitled, Cancel", false, platform::vbCancel, false},
        {"untitled, Yes, Save As cancelled", false, platform::vbYes, false},
        {"untitled, Yes, Save As completed", false, platform::vbYes, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        load();
        prompts().clearShown();
        const QString plant = QStringLiteral("Plant%1").arg(++n);
        const QString other = QStringLiteral("Other%1").arg(n);
        addContact();
        if (c.named) model::SaveSchematicAs(app::folders().DrawingsFolder, plant + QStringLiteral(".vtd"));
        addContact();
        prompts().answerMsgBox(c.answer);
        EXPECT_FALSE(form->close());
        settle();
        if (!c.named && c.answer == platform::vbYes) {
            ASSERT_NE(dialogs::frmFile(), nullptr);
            if (c.completeSaveAs) {
                saveAsInDialog(plant);
                EXPECT_FALSE(form->isVisible()) << "the close's own Save As ends the program";
                EXPECT_EQ(contactsIn(plant + QStringLiteral(".vtd")), 2);
                TearDown();
                continue;
            }
            QTest::mouseClick(dialogs::frmFile()->cmdOpenCancel, Qt::LeftButton);
            settle();
        }
        ASSERT_TRUE(form->isVisible());
        EXPECT_EQ(model::drawing().Closing, 0);
        const bool savedAtClose = c.named && c.answer == platform::vbYes;
        EXPECT_EQ(contactsIn(plant + QStringLiteral(".vtd")), savedAtClose ? 2 : c.named ? 1 : 0);

        // A later change saved with Ctrl+S: the program goes on.
        addContact();
        trigger("mnuFileSave");
        if (!c.named) saveAsInDialog(plant);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(contactsIn(plant + QStringLiteral(".vtd")), 3);

        // And one saved with File > Save As.
        addContact();
        trigger("mnuFileSaveAs");
        saveAsInDialog(other);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(contactsIn(other + QStringLiteral(".vtd")), 4);
        EXPECT_TRUE(prompts().scriptUsedUp());
        TearDown();
    }
}

// A window that calls its close off while the program ends keeps the
// program running with that window and its edit; the main window's drawing
// stays changed, so the next close asks about it again. Yes and No end it.
TEST_F(ClosingTest, AWindowThatCallsItsCloseOffStopsTheEnd)
{
    const testsupport::Topics topics = {{QStringLiteral("Alpha"), QStringLiteral("First.")}};
    for (const int helpAnswer : {platform::vbCancel, platform::vbYes, platform::vbNo}) {
        SCOPED_TRACE(helpAnswer);
        SetUp();
        load();
        prompts().clearShown();
        help::helpStore() = help::HelpStore{};
        testsupport::writeHelpFile(topics);
        const QByteArray helpBefore = testsupport::helpFileBytes();
        help::showFrmHelp();
        settle();
        help::FrmHelp* frm = help::frmHelp();
        ASSERT_NE(frm, nullptr);
        QTest::keyClicks(frm->txtHelp, QStringLiteral("Edited "));
        const QString edited = frm->helpText();
        addContact();

        prompts().answerMsgBox(platform::vbNo);  // the drawing's question
        prompts().answerMsgBox(helpAnswer);      // the help file's
        trigger("mnuExit");
        ASSERT_GE(prompts().shown().size(), 2u);  // a Yes is told "Help File Saved." too
        EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Help File has been Modified."));
        if (helpAnswer == platform::vbCancel) {
            EXPECT_TRUE(form->isVisible());
            ASSERT_EQ(help::frmHelp(), frm);
            EXPECT_TRUE(frm->isVisible());
            EXPECT_EQ(frm->helpText(), edited);
            EXPECT_EQ(testsupport::helpFileBytes(), helpBefore);
            EXPECT_EQ(model::drawing().DrawingChanged, -1);
            EXPECT_EQ(model::drawing().DeviceCount, 1);
            EXPECT_EQ(model::drawing().Closing, 0);
        } else {
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(testsupport::helpFileBytes() != helpBefore, helpAnswer == platform::vbYes);
        }
        TearDown();
    }
}

}  // namespace
