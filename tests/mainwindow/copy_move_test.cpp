// Copy, move and paste on the real main window: a band selection copied and
// pasted at three points, a move undone and redone, and what the Edit menu's
// three commands say when there is nothing to act on.
#include "mainwindow/canvas_fixture.h"
#include "model/copy_buffer.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::prompts;

namespace {

class CopyMoveTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        model::EmptyCopyBuffer();
        mainwindow::tool().CopyHintShown = model::False;
        mainwindow::tool().PasteHintShown = model::False;
    }
    void TearDown() override
    {
        model::EmptyCopyBuffer();
        CanvasTest::TearDown();
    }
    // Two contacts with their labels at (1, 1) and (2, 1), then no tool.
    void twoContacts()
    {
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(1.0f, 1.0f);
        clickAt(2.0f, 1.0f);
        form->cmdReset->click();
    }
    void band(float x0, float y0, float x1, float y1)
    {
        press(x0, y0);
        move((x0 + x1) / 2, (y0 + y1) / 2, Qt::LeftButton);
        move(x1, y1, Qt::LeftButton);
        release(x1, y1);
    }
    void menu(const char* name) { form->mnu(QString::fromLatin1(name))->trigger(); }
};

TEST_F(CopyMoveTest, ACopyPastesAtThreePointsEachFromTheFirstPoint)
{
    twoContacts();
    band(0.5f, 0.5f, 2.6f, 1.6f);
    ASSERT_EQ(d().SelectedCount, 4);  // two contacts and their labels
    menu("mnuEditCopy");
    ASSERT_EQ(prompts().shown().size(), 1u);  // the instructions, once
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QStringLiteral("Please select a copy start point.")));
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("4 devices have been copied. Select copy start point."));
    EXPECT_FALSE(form->mnu(QStringLiteral("mnuEditSelectAll"))->isEnabled());

    clickAt(1.0f, 1.0f);  // the first point
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("First point found. Select new insertion point."));
    EXPECT_EQ(model::copyBuffer().CopyDeviceCount, 2);
    EXPECT_EQ(model::copyBuffer().CopyLabelCount, 2);
    EXPECT_EQ(d().DeviceCount, 2);

    const int undo = d().UndoTop;
    const struct {
        float x, y;
    } points[] = {{1.0f, 3.0f}, {1.0f, 5.0f}, {4.0f, 3.0f}};
    int n = 2;
    for (const auto& p : points) {
        clickAt(p.x, p.y);
        n += 2;
        ASSERT_EQ(d().DeviceCount, n);
        EXPECT_FLOAT_EQ(d().DeviceX[n - 2], p.x);
        EXPECT_FLOAT_EQ(d().DeviceY[n - 2], p.y);
        EXPECT_FLOAT_EQ(d().DeviceX[n - 1], p.x + 1.0f);
        EXPECT_EQ(d().DeviceSelected[n - 1], 0);
    }
    EXPECT_EQ(d().LabelCount, 8);
    EXPECT_EQ(d().UndoTop, undo + 3);
    EXPECT_EQ(d().DeviceSelected[0], -1);  // the copied items stay selected
    EXPECT_TRUE((*form->lbl)(7)->isVisible());
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Select another insertion point or press ESC to end."));

    // Esc ends the copy; the buffer stays and Paste is offered.
    QTest::keyClick(form->picVT, Qt::Key_Escape);
    EXPECT_EQ(model::editState().CopyMoveState, 0);
    EXPECT_EQ(d().DeviceSelected[0], 0);
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditPaste"))->isEnabled());
    clickAt(6.0f, 6.0f);
    EXPECT_EQ(d().DeviceCount, 8);

    // One paste is one undo step.
    menu("mnuEditUndo");
    EXPECT_EQ(d().DeviceCount, 6);
    EXPECT_EQ(d().LabelCount, 6);
}

TEST_F(CopyMoveTest, AMoveIsOneUndoStepAndRedoMovesAgain)
{
    twoContacts();
    arm(QStringLiteral("Line"));
    clickAt(3.0f, 2.0f);
    clickAt(5.0f, 2.0f);
    form->cmdReset->click();
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    ASSERT_EQ(d().SelectedCount, 5);
    menu("mnuEditMove");
    EXPECT_EQ(form->lblMessage->text(),
              QStringLiteral("5 devices have been selected for moving. Select first move point (FROM)."));
    clickAt(1.0f, 1.0f);
    EXPECT_EQ(model::copyBuffer().CopyDeviceCount, 0);  // a move copies nothing
    const int undo = d().UndoTop;
    clickAt(2.0f, 3.0f);  // moves everything by (1, 2)
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    EXPECT_FLOAT_EQ(d().DeviceX1[2], 4.0f);
    EXPECT_FLOAT_EQ(d().DeviceY2[2], 4.0f);
    EXPECT_FLOAT_EQ(d().LabelY[0], model::drawing().LabelY[1]);
    EXPECT_EQ(d().UndoTop, undo + 1);
    EXPECT_EQ(model::editState().CopyMoveState, 0);
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));

    menu("mnuEditUndo");
    EXPECT_FLOAT_EQ(d().DeviceX[0], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceX1[2], 3.0f);
    menu("mnuEditRedo");
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY1[2], 4.0f);
}

TEST_F(CopyMoveTest, TheFirstPointOfAMoveAlsoStartsABand)
{
    twoContacts();
    band(0.5f, 0.5f, 1.5f, 1.6f);  // the first contact and its label
    ASSERT_EQ(d().SelectedCount, 2);
    menu("mnuEditMove");
    // The first point's press starts a band that adds the second contact.
    move(1.5f, 0.5f);
    band(1.5f, 0.5f, 2.6f, 1.6f);
    EXPECT_EQ(d().DeviceSelected[1], -1);
    clickAt(2.0f, 1.0f);  // from (1.5, 0.5): both move by (0.5, 0.5)
    EXPECT_FLOAT_EQ(d().DeviceX[0], 1.5f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 1.5f);
    EXPECT_FLOAT_EQ(d().DeviceX[1], 2.5f);
}

TEST_F(CopyMoveTest, WithNothingToActOnTheCommandsOnlySaySo)
{
    // The items are disabled then; their handlers still say why.
    mainwindow::mnuEditCopy_Click(*form);
    mainwindow::mnuEditMove_Click(*form);
    mainwindow::mnuEditPaste_Click(*form);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList({QStringLiteral("Nothing has been selected to copy."),
                           QStringLiteral("No devices have been selected."), QStringLiteral("Nothing has been copied.")}));
    EXPECT_EQ(model::editState().CopyMoveActive, 0);

    // While a copy waits for paste points the hint shows, until OK is given.
    twoContacts();
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    menu("mnuEditCopy");
    clickAt(1.0f, 1.0f);
    prompts().clearShown();
    prompts().answerMsgBox(platform::vbCancel);
    mainwindow::mnuEditPaste_Click(*form);
    prompts().answerMsgBox(platform::vbOK);
    mainwindow::mnuEditPaste_Click(*form);
    mainwindow::mnuEditPaste_Click(*form);
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Pasting Devices"));
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Please click on the desired paste point (X, Y coordinates)."));
    EXPECT_EQ(d().DeviceCount, 2);
}

}  // namespace
