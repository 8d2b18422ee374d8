#include "form_fixture.h"

#include "platform/prompts.h"
#include <QAction>
#include "support/scripted_prompts.h"

namespace {

using testsupport::prompts;

class ClosingTest : public testsupport::FormTest {};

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
    EXPECT_EQ(model::drawing().Closing, -1);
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

}  // namespace
