// The crash copy on the real main window: after every completed change it
// holds the drawing as shown, so that a crash loses nothing; in symbol
// design mode it keeps the user's drawing put aside, untouched.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/crash_copy_bytes.h"
#include "dialogs/frm_file.h"
#include "mainwindow/symbol_design.h"
#include "app/folders.h"
#include "model/edit_state.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CrashCopyTest : public testsupport::CanvasTest {
protected:
    void TearDown() override
    {
        if (model::editState().DesignSymbolMode) mainwindow::ExitSymbolDesignMode(*form);
        CanvasTest::TearDown();
    }
    static QByteArray crashCopy() { return testsupport::crashCopyBytes(); }
    // The drawing as shown, in the crash copy's form.
    static QByteArray shown() { return testsupport::drawingAsCrashCopy(); }
    void trigger(const char* item) { form->mnu(QLatin1String(item))->trigger(); }
};

TEST_F(CrashCopyTest, FollowsEveryCompletedChange)
{
    // Two devices: the copy holds the second one too, not only what stood
    // before its placement.
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 1.0f);
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(crashCopy(), shown());
    form->cmdReset->click();

    arm(QStringLiteral("Line"));
    clickAt(1.0f, 3.0f);
    clickAt(3.0f, 3.0f);
    form->cmdReset->click();
    ASSERT_EQ(d().DeviceCount, 3);
    EXPECT_EQ(crashCopy(), shown());
    EXPECT_TRUE(crashCopy().contains("InsertSavedLine"));

    arm(QStringLiteral("Text"));
    form->txtEdit->setText(QStringLiteral("Motor 7"));
    clickAt(4.0f, 4.0f);
    form->cmdReset->click();
    EXPECT_EQ(crashCopy(), shown());
    EXPECT_TRUE(crashCopy().contains("Motor 7"));

    trigger("mnuEditSelectAll");
    trigger("mnuEditDelete");
    ASSERT_EQ(d().DeviceCount, 0);
    ASSERT_EQ(d().LabelCount, 0);
    EXPECT_EQ(crashCopy(), shown());

    trigger("mnuEditUndo");
    ASSERT_EQ(d().DeviceCount, 3);
    EXPECT_EQ(crashCopy(), shown());
}

TEST_F(CrashCopyTest, SymbolDesignLeavesTheUserDrawingPutAside)
{
    model::editState().UserButtonCapacity = 30;
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    form->cmdReset->click();
    const QByteArray userDrawing = shown();
    ASSERT_EQ(crashCopy(), userDrawing);

    form->cmdDesignSymbol->click();
    ASSERT_NE(model::editState().DesignSymbolMode, 0);
    arm(QStringLiteral("Line"));
    clickAt(0.5f, 0.5f);
    clickAt(1.0f, 0.5f);
    form->cmdReset->click();
    ASSERT_EQ(d().DeviceCount, 1);
    trigger("mnuEditUndo");
    EXPECT_EQ(crashCopy(), userDrawing);

    // Nor does Insert > Picture File, which the design area does not take.
    trigger("mnuInsertPicture");
    settle();
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    EXPECT_EQ(d().PictureCount, 0);
    EXPECT_EQ(crashCopy(), userDrawing);

    // Back from the mode the unsaved drawing has its crash copy again.
    form->cmdDesignSymbol->click();
    ASSERT_EQ(model::editState().DesignSymbolMode, 0);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(crashCopy(), userDrawing);
}

}  // namespace
