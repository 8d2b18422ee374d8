// The tool option panels and the text box on the real main window, and the
// faults mended in them: edits the original left unmarked now mark the
// drawing changed, and indexes that name nothing do nothing.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt_access.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using mainwindow::FrmVTTestAccess;
using mainwindow::tool;

namespace {

class CanvasPanelsTest : public testsupport::CanvasTest {
protected:
    // A line and a circle, both selected.
    void lineAndCircleSelected()
    {
        arm(QStringLiteral("Line"));
        clickAt(1.0f, 1.0f);
        clickAt(2.0f, 1.0f);
        arm(QStringLiteral("Small Circle"));
        clickAt(3.0f, 3.0f);
        form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
        d().DrawingChanged = model::False;
    }
};

TEST_F(CanvasPanelsTest, LineWeightRewritesTheSelectedStylesAndMarksTheDrawingChanged)
{
    lineAndCircleSelected();
    (*form->cmdDrawWidth)(0)->click();
    EXPECT_EQ(tool().HeavyLines, -1);
    EXPECT_EQ(d().DeviceText[0], QStringLiteral("DrawWidth=2"));
    EXPECT_EQ(d().DeviceText[1], QString());  // thick symbols are off
    EXPECT_EQ(d().DrawingChanged, -1);
    (*form->cmdDrawWidth)(1)->click();
    EXPECT_EQ(d().DeviceText[0], QString());
}

TEST_F(CanvasPanelsTest, TheRadiusPanelsOkAppliesToTheSelectionAndMarksTheDrawingChanged)
{
    lineAndCircleSelected();
    form->txtRadius->setText(QStringLiteral("0.3"));
    form->cmdCircle->click();
    EXPECT_FLOAT_EQ(d().DeviceRadius[1], 0.3f);
    EXPECT_EQ(d().DrawingChanged, -1);
    // A text that is not a number falls back to the default radii.
    testsupport::prompts().setAcceptOkOnly(true);
    form->txtRadius->setText(QStringLiteral("x"));
    form->cmdCircle->click();
    EXPECT_FLOAT_EQ(d().DeviceRadius[1], 0.0375f);
    EXPECT_EQ(form->txtRadius->text(), QStringLiteral("0.0375"));
}

// A new line weight or radius is one undo step, as any other change to the
// drawing: Ctrl+Z takes back that alone (the circle placed before stays), and
// Ctrl+R brings it back; the crash copy follows each.
TEST_F(CanvasPanelsTest, ANewLineWeightOrRadiusIsOneUndoStep)
{
    // The crash copy of the line from (1, 1) to (2, 1) and the circle at
    // (3, 3), with the line's text and the circle's radius given.
    const auto copy = [](const char* lineText, const char* radius) {
        return QByteArray("8.5x11Portrait\r\n\r\nInsertSavedLine\xff" "1\xff" "1\xff" "2\xff" "1\xff" "0\xff") +
               lineText + "\r\nInsertCircle\xff" "3\xff" "3\xff" + radius + "\xff" "0\xff\xff" "1\r\n\r\n";
    };
    struct Row {
        const char* what;
        std::function<void()> apply;
        QByteArray applied;
    } rows[] = {
        {"Heavy Lines", [&] { (*form->cmdDrawWidth)(0)->click(); }, copy("DrawWidth=2", "0.0375")},
        {"radius 0.3, OK",
         [&] {
             form->txtRadius->setText(QStringLiteral("0.3"));
             form->cmdCircle->click();
         },
         copy("", "0.3")},
    };
    // The crash copy and the drawing shown hold exactly these bytes.
    const auto expectCopy = [](const QByteArray& bytes) {
        using testsupport::noTextAsEmpty;
        EXPECT_EQ(noTextAsEmpty(testsupport::crashCopyBytes()), noTextAsEmpty(bytes));
        EXPECT_EQ(noTextAsEmpty(testsupport::drawingAsCrashCopy()), noTextAsEmpty(bytes)) << "the drawing shown";
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (&r != rows) {
            TearDown();
            SetUp();
        }
        (*form->cmdDrawWidth)(1)->click();  // thin lines, with nothing drawn yet
        lineAndCircleSelected();
        r.apply();
        settle();
        expectCopy(r.applied);
        form->picVT->setFocus();
        QTest::keyClick(form->picVT, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(d().DeviceCount, 2);
        expectCopy(copy("", "0.0375"));
        QTest::keyClick(form->picVT, Qt::Key_R, Qt::ControlModifier);
        expectCopy(r.applied);
    }
}

// Select All leaves the option fields as selecting each element in turn
// does: with something selected before, they follow the selection while it
// is of one kind, and once it is mixed they stay as they are.
TEST_F(CanvasPanelsTest, SelectAllLeavesTheOptionFieldsAsEachElementSelectedInTurnDoes)
{
    struct Case {
        bool circleFirst;
        bool circleSelectedBefore;
        bool radiusShown;
        const char* radius;
    };
    for (const Case c : {Case{true, false, false, "0.125"}, Case{false, false, false, "0.125"},
                         Case{true, true, true, "0.2"}, Case{false, true, false, "0.125"}}) {
        SCOPED_TRACE(testing::Message() << c.circleFirst << c.circleSelectedBefore);
        form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
        form->mnu(QStringLiteral("mnuEditDelete"))->trigger();
        form->cmdReset->click();
        const auto circle = [this] {
            arm(QStringLiteral("Large Circle"));
            form->txtRadius->setText(QStringLiteral("0.2"));
            clickAt(4.0f, 4.0f);
            form->txtRadius->setText(QStringLiteral("0.125"));
        };
        if (c.circleFirst) circle();
        arm(QStringLiteral("Line"));
        clickAt(1.0f, 1.0f);
        clickAt(2.0f, 1.0f);
        if (!c.circleFirst) circle();
        form->cmdReset->click();
        ASSERT_EQ(d().DeviceCount, 2);
        if (c.circleSelectedBefore) {
            press(3.5f, 3.5f);
            move(4.5f, 4.5f, Qt::LeftButton);
            release(4.5f, 4.5f);
            ASSERT_EQ(d().SelectedCount, 1);
        }
        form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
        EXPECT_EQ(d().SelectedCount, 2);
        EXPECT_EQ(!FrmVTTestAccess::picRadius(*form)->isHidden(), c.radiusShown);
        EXPECT_EQ(form->txtRadius->text(), QLatin1String(c.radius));
    }
}

TEST_F(CanvasPanelsTest, AnEmptyRadiusIsReportedAndAPointAloneIsNot)
{
    arm(QStringLiteral("Small Circle"));
    testsupport::prompts().clearShown();
    form->txtRadius->setText(QStringLiteral("."));
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    form->txtRadius->setText(QString());
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_FLOAT_EQ(model::editState().CircleRadius, 0.0375f);
}

TEST_F(CanvasPanelsTest, EnterOnALabelEditStoresItAndMarksTheDrawingChanged)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    ASSERT_EQ(d().LabelCount, 1);
    d().DrawingChanged = model::False;
    const int undo = d().UndoTop;
    form->txtEdit->setText(QStringLiteral("CR12"));
    EXPECT_EQ((*form->lbl)(0)->text(), QStringLiteral("CR12"));
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("CR"));  // only the control changes while typing
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("CR12"));
    EXPECT_EQ(d().DrawingChanged, -1);
    // The device just placed keeps its tool; the label's colour step takes
    // no second snapshot of the same drawing.
    EXPECT_EQ(d().UndoTop, undo + 1);
    EXPECT_EQ(model::editState().SelectedButton, indexOf(QStringLiteral("Normally Open Contact")));
}

// The first Undo after a device is named takes the name back, the next one
// the device.
TEST_F(CanvasPanelsTest, EachUndoAfterNamingADeviceShowsAChange)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    ASSERT_EQ(d().LabelCount, 1);
    const QString placed = d().LabelCaption[0];
    QTest::keyClicks(form->txtEdit, QStringLiteral("7"));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    ASSERT_EQ(d().LabelCaption[0], placed + QStringLiteral("7"));
    form->cmdReset->click();

    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], placed);
    EXPECT_EQ((*form->lbl)(0)->text(), placed);
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().LabelCount, 0);
}

// An undo ends the text box's edit of a label, but leaves the radius panel
// of an armed circle tool as it was, with its box and the keyboard in it.
TEST_F(CanvasPanelsTest, AnUndoLeavesTheRadiusPanelOfAnArmedCircleTool)
{
    arm(QStringLiteral("Small Circle"));
    clickAt(3.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    ASSERT_TRUE(FrmVTTestAccess::picRadius(*form)->isVisible());
    form->activateWindow();
    form->txtRadius->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->txtRadius);
    const QString radius = form->txtRadius->text();

    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    ASSERT_EQ(d().DeviceCount, 0);
    EXPECT_TRUE(FrmVTTestAccess::picRadius(*form)->isVisible());
    EXPECT_EQ(form->txtRadius->text(), radius);
    EXPECT_EQ(QApplication::focusWidget(), form->txtRadius);
    EXPECT_EQ(model::editState().SelectedButton, indexOf(QStringLiteral("Small Circle")));
}

TEST_F(CanvasPanelsTest, TypingWithNoLabelToEditChangesNothing)
{
    d().EditedLabel = 0;  // a drawing without labels
    form->txtEdit->setText(QStringLiteral("abc"));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    d().EditedLabel = -1;
    form->txtEdit->setText(QStringLiteral("abcd"));
    EXPECT_EQ(model::editState().TextToolText, QStringLiteral("abcd"));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    EXPECT_EQ(d().LabelCount, 0);
}

TEST_F(CanvasPanelsTest, IndexesThatNameNothingDoNothing)
{
    model::editState().SelectedButton = -1;
    mainwindow::UpdateDispatchCaption(*form);  // keeps the caption
    mainwindow::cmdSym_Click(*form, -1);
    mainwindow::cmdSym_Click(*form, 30000);
    model::editState().SelectedButton = 500;  // no such button: the radius box has no tool to follow
    form->txtRadius->setText(QStringLiteral("0.5"));
    model::editState().SelectedButton = -1;
    move(2.0f, 2.0f);
    clickAt(2.0f, 2.0f);
    EXPECT_EQ(d().DeviceCount, 0);
}

TEST_F(CanvasPanelsTest, TheTextPreviewsFontFittingEndsAtAnyZoom)
{
    arm(QStringLiteral("Text"));
    for (float zoom : {0.0001f, 0.33f, 9.3f, 1000.0f}) {
        model::pageView().ZoomFactor = zoom;
        move(2.0f + zoom / 10000.0f, 2.0f);
        EXPECT_GE(form->picVT->FontSize(), 1.0f);
    }
    model::pageView().ZoomFactor = 1.0f;
}

TEST_F(CanvasPanelsTest, SnapByInputBoxButtonsAndRightClick)
{
    testsupport::ScriptedPrompts& p = testsupport::prompts();
    p.answerInputBox(QStringLiteral("abc"));
    form->cmdSnap->click();
    EXPECT_TRUE(p.shownTexts().contains(QStringLiteral("Expected a numeric value.")));
    EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
    p.answerInputBox(QStringLiteral("-0.5"));
    form->cmdSnap->click();
    EXPECT_FLOAT_EQ(model::editState().SnapValue, -0.5f);
    p.answerInputBox(QStringLiteral("0"));
    form->cmdSnap->click();
    EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
    for (int i = 0; i < 3; ++i) form->cmdSnapLower->click();
    EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.0312"));
    QTest::mouseClick(form->cmdSnap, Qt::RightButton);
    EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.25"));
    // A snap halved far past any use still lets the pointer move.
    for (int i = 0; i < 200; ++i) form->cmdSnapLower->click();
    arm(QStringLiteral("Normally Open Contact"));
    move(1.0f, 1.0f);
    move(1.1f, 1.1f);
    EXPECT_EQ(d().DeviceCount, 0);
}

TEST_F(CanvasPanelsTest, TheScaleListAndTheTypedScale)
{
    form->cmbScale->setCurrentText(QStringLiteral("2.00"));
    form->cmdScaleOK->click();
    EXPECT_FLOAT_EQ(model::editState().SymbolScaleX, 2.0f);
    EXPECT_FLOAT_EQ(model::editState().SymbolScaleY, 2.0f);
    form->cmbScale->setCurrentText(QStringLiteral("1..5"));
    form->cmdScaleOK->click();
    EXPECT_FLOAT_EQ(model::editState().SymbolScaleX, 2.0f);
}

// Typed into each number box of the tool bar as the hand types: only
// Backspace, the comma, the point and the digits get through.
TEST_F(CanvasPanelsTest, TheNumberBoxesTakeOnlyDigitsCommaPointAndBackspace)
{
    FrmVTTestAccess::picRadius(*form)->show();
    struct Key {
        char typed;
        bool passes;
    } keys[] = {{'a', false}, {'9', true},  {',', true},  {'.', true},  {'-', false}, {'+', false},
                {' ', false}, {'x', false}, {'0', true},  {'e', false}, {'/', false}, {'5', true}};
    QWidget* boxes[] = {form->cmbScale, form->txtRadius, form->txtCircleStart, form->txtCircleEnd};
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        auto* combo = qobject_cast<QComboBox*>(box);
        QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
        ASSERT_NE(line, nullptr);
        line->clear();
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        QString expected;
        for (const Key& k : keys) {
            SCOPED_TRACE(k.typed);
            QTest::keyClick(QApplication::focusWidget(), k.typed);
            if (k.passes) expected += QLatin1Char(k.typed);
            EXPECT_EQ(line->text().toStdString(), expected.toStdString());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        expected.chop(1);
        EXPECT_EQ(line->text().toStdString(), expected.toStdString());
        line->clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc-,.9x"));
        EXPECT_EQ(line->text().toStdString(), ",.9");
    }
}

TEST_F(CanvasPanelsTest, ZoomButtonsAndMenuItems)
{
    arm(QStringLiteral("Line"));
    (*form->cmdZoomIn)(0)->click();
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(model::pageView().ZoomInClick, -1);
    (*form->cmdZoomOut)(0)->click();
    EXPECT_EQ(model::pageView().ZoomInClick, 0);
    EXPECT_EQ(model::pageView().ZoomOutClick, -1);
    form->cmdReset->click();
    form->mnu(QStringLiteral("mnuEditZoomIn"))->trigger();
    EXPECT_EQ(model::pageView().ZoomStep, 1);
    EXPECT_EQ(model::pageView().ZoomInClick, -1);
}

}  // namespace
