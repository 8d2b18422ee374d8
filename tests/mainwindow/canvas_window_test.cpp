// The canvas of the real main window driven by synthesised mouse and key
// events: placing devices, lines, squares, circles, arcs and text, selecting
// with a band, deleting, undoing and redoing.
#include "mainwindow/canvas_fixture.h"
#include "app/folders.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "render/zoom.h"
#include "support/scripted_prompts.h"
#include "mainwindow/frm_vt_access.h"
#include "mainwindow/symbol_design.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using mainwindow::FrmVTTestAccess;

using mainwindow::tool;

namespace {

class CanvasWindowTest : public testsupport::CanvasTest {};

TEST_F(CanvasWindowTest, AContactLandsOnTheSnapPointWithItsLabelAndOneSnapshot)
{
    arm(QStringLiteral("Normally Open Contact"));
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertContactNO"));
    const int before = d().UndoTop;
    clickAt(2.04f, 2.97f);  // near the snap point (2, 3)
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertContactNO"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("CR"));
    EXPECT_EQ(d().UndoTop, before + 1);
    // The tool stays armed: a second click places again.
    clickAt(3.0f, 3.0f);
    EXPECT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(model::editState().SelectedButton, indexOf(QStringLiteral("Normally Open Contact")));
}

// A press snaps its own point when no move reached it first, as the window
// system may send none after the pointer comes from the palette.
TEST_F(CanvasWindowTest, APressWithoutAMoveBeforeItPlacesAtItsOwnSnapPoint)
{
    struct Case {
        const char* what;
        QPointF moveTo;  // (-1, -1): no move before the press
        QPointF pressAt;
        QPointF placed;
    } cases[] = {
        {"no move at all", {-1, -1}, {3.02, 2.04}, {3, 2}},
        {"the last move elsewhere", {1, 1}, {3.02, 2.04}, {3, 2}},
        {"the last move between snap points", {1.1, 1.1}, {4.24, 5.01}, {4.25, 5.0}},
        {"a move to the press's own point", {6.03, 4.01}, {6.03, 4.01}, {6, 4}},
    };
    arm(QStringLiteral("Normally Open Contact"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = d().DeviceCount;
        if (c.moveTo.x() >= 0) move(float(c.moveTo.x()), float(c.moveTo.y()));
        press(float(c.pressAt.x()), float(c.pressAt.y()));
        release(float(c.pressAt.x()), float(c.pressAt.y()));
        ASSERT_EQ(d().DeviceCount, before + 1);
        EXPECT_FLOAT_EQ(d().DeviceX[static_cast<std::size_t>(before)], float(c.placed.x()));
        EXPECT_FLOAT_EQ(d().DeviceY[static_cast<std::size_t>(before)], float(c.placed.y()));
    }
    // The press shows the cross-hair of its snap point, as a move does.
    EXPECT_TRUE(form->LineV->isVisibleTo(form->picVT));
}

// A press uses the last snap point only while it lies within a snap step of
// the pointer, as it does while the pointer glides; after a jump (a tap, a
// flick) an axis left behind takes the grid line nearest the pointer.
TEST_F(CanvasWindowTest, APressNeverUsesASnapPointMoreThanAStepFromThePointer)
{
    model::EditState& edit = model::editState();
    // The pointer's path in hundredths of an inch, the press at its end.
    auto glide = [](QPointF from, QPointF to, double step = 0.01) {
        std::vector<QPointF> path;
        const int n = int(std::lround(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / step));
        for (int i = 0; i <= n; ++i) path.push_back(from + (to - from) * (double(i) / n));
        return path;
    };
    auto lastDevice = [this] {
        const std::size_t n = static_cast<std::size_t>(d().DeviceCount - 1);
        return QPointF(d().DeviceX[n], d().DeviceY[n]);
    };
    auto armAt = [&](const char* caption) { return [&, caption] { arm(QString::fromLatin1(caption)); }; };
    int moved = -1;
    struct Row {
        const char* what;
        std::function<void()> before;
        std::vector<QPointF> path;
        QPointF press;
        std::function<QPointF()> used;  // the point the press placed at
        QPointF expected;
    } rows[] = {
        // The pointer glides: the last snap value stays, though another grid
        // line is nearer.
        {"glide right between grid lines", armAt("Normally Open Contact"), glide({2, 2}, {2.15, 2}), {2.15, 2},
         lastDevice, {2, 2}},
        {"glide down between grid lines", armAt("Normally Open Contact"), glide({3, 3}, {3, 3.17}), {3, 3.17},
         lastDevice, {3, 3}},
        // The pointer jumps.
        {"a flick leaves Y behind", armAt("Bridge Rectifier"), {{1, 1}, {5, 6.15}}, {5, 6.15}, lastDevice, {5, 6.25}},
        {"a tap with no move before it", armAt("Normally Open Contact"), {{1, 1}}, {6.1, 7.15}, lastDevice,
         {6, 7.25}},
        {"a tap before any snap: never X = 0",
         [&] {
             arm(QStringLiteral("Normally Open Contact"));
             edit.SnapX = edit.SnapY = 0.0f;
         },
         {}, {3.1, 4.1}, lastDevice, {3, 4}},
        {"a line does not start at the page corner",
         [&] {
             arm(QStringLiteral("Line"));
             edit.SnapX = edit.SnapY = 0.0f;
         },
         {}, {3.1, 4.1}, [&] { return QPointF(edit.LineStartX, edit.LineStartY); }, {3, 4}},
        {"a square's second corner after a flick",
         [&] {
             arm(QStringLiteral("Square"));
             clickAt(1, 1);
         },
         {{1.5, 1.5}, {4, 2.9}}, {4, 2.9},
         [this] {
             const std::size_t n = static_cast<std::size_t>(d().DeviceCount - 1);
             return QPointF(d().DeviceX2[n], d().DeviceY2[n]);
         },
         {4, 3}},
        {"a circle after a flick", armAt("Small Circle"), {{1, 1}, {2.15, 5}}, {2.15, 5}, lastDevice, {2.25, 5}},
        {"an arc after a tap", armAt("Arc Up"), {{1, 1}}, {7.1, 8.2}, lastDevice, {7, 8.25}},
        {"the points of a move, each after a tap",
         [&] {
             arm(QStringLiteral("Normally Open Contact"));
             clickAt(2, 2);
             moved = d().DeviceCount - 1;
             mainwindow::cmdReset_Click(*form);
             mainwindow::mnuEditSelectAll_Click(*form);
             mainwindow::mnuEditMove_Click(*form);
             move(1, 1);
             press(2.1f, 2);
             release(2.1f, 2);
         },
         {}, {6.1, 5},
         [&] {
             const auto i = static_cast<std::size_t>(moved);
             return QPointF(d().DeviceX[i], d().DeviceY[i]);
         },
         {6, 5}},
        {"zoomed in twice",
         [&] {
             mainwindow::mnuEditZoomIn_Click(*form);
             mainwindow::mnuEditZoomIn_Click(*form);
             arm(QStringLiteral("Normally Open Contact"));
         },
         {{1, 1}, {3, 4.15}}, {3, 4.15}, lastDevice, {3, 4.25}},
        // Symbol design snaps to 0.0125 within 0.005.
        {"symbol design: a glide between its grid lines",
         [&] {
             ASSERT_TRUE(mainwindow::EnterSymbolDesignMode(*form));
             arm(QStringLiteral("Normally Open Contact"));
         },
         glide({1, 1}, {1, 1.019}, 0.001), {1, 1.019}, lastDevice, {1, 1.0125}},
        {"symbol design: a flick", armAt("Normally Open Contact"), {{0.5, 0.5}, {1, 1.0055}}, {1, 1.0055},
         lastDevice, {1, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        mainwindow::cmdReset_Click(*form);
        r.before();
        for (const QPointF& p : r.path) move(float(p.x()), float(p.y()));
        press(float(r.press.x()), float(r.press.y()));
        release(float(r.press.x()), float(r.press.y()));
        const QPointF used = r.used();
        EXPECT_NEAR(used.x(), r.expected.x(), 1e-4);
        EXPECT_NEAR(used.y(), r.expected.y(), 1e-4);
    }
    mainwindow::ExitSymbolDesignMode(*form);
    EXPECT_TRUE(testsupport::prompts().shownTexts().isEmpty()) << testsupport::prompts().shownTexts().join('|').toStdString();
}

TEST_F(CanvasWindowTest, AClickOutsideThePagePlacesNothingAndSaysWhy)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(8.5f, 3.0f);  // on the page's right edge
    ASSERT_EQ(d().DeviceCount, 1);
    const int undo = d().UndoTop;
    // Beyond the edge and below the page: the last snap point is (8.5, 3).
    for (const QPointF p : {QPointF(10.0, 3.0), QPointF(8.5, 11.5), QPointF(-1.0, -1.0)}) {
        clickAt(float(p.x()), float(p.y()));
        EXPECT_EQ(d().DeviceCount, 1) << p.x() << ", " << p.y();
        EXPECT_EQ(form->lblMessage->text(), mainwindow::NoSnapPointStatus());
    }
    EXPECT_EQ(d().UndoTop, undo);
    // Within the snap tolerance of the edge a click still places.
    clickAt(8.55f, 3.0f);
    EXPECT_EQ(d().DeviceCount, 2);
}

TEST_F(CanvasWindowTest, ADashedLineFromTheOriginToTwoOneIsEightDashesAndOneSnapshot)
{
    arm(QStringLiteral("Dashed Line"));
    const int before = d().UndoTop;
    clickAt(0.0f, 0.0f);
    EXPECT_EQ(d().DeviceCount, 0);  // the first click only gives the start
    clickAt(2.0f, 1.0f);
    ASSERT_EQ(d().DeviceCount, 8);
    EXPECT_EQ(d().UndoTop, before + 1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d().DeviceKind[i], QStringLiteral("InsertSavedLine"));
        EXPECT_FLOAT_EQ(d().DeviceX1[i], 0.25f * i);
        EXPECT_FLOAT_EQ(d().DeviceY1[i], 0.125f * i);
    }
    EXPECT_FLOAT_EQ(d().DeviceX2[7], 1.875f);
    EXPECT_FLOAT_EQ(d().DeviceY2[7], 0.9375f);
    EXPECT_EQ(model::editState().DashedLine, 1);
}

TEST_F(CanvasWindowTest, AChainOfThreeClicksGivesTwoLinesAndTwoSnapshots)
{
    arm(QStringLiteral("Line"));
    const int before = d().UndoTop;
    clickAt(1.0f, 1.0f);
    clickAt(3.0f, 1.0f);
    clickAt(3.0f, 2.0f);
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(d().UndoTop, before + 2);
    EXPECT_FLOAT_EQ(d().DeviceX1[0], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceX2[0], 3.0f);
    EXPECT_FLOAT_EQ(d().DeviceY1[1], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceY2[1], 2.0f);
    EXPECT_EQ(form->lblMessage->text(),
              QStringLiteral("Continuing with Line Control. Click again for next point. Double-Click for end point. "
                             "Press ESC when finished with this device."));
}

TEST_F(CanvasWindowTest, ADoubleClickEndsThePolylineWithoutASecondPoint)
{
    arm(QStringLiteral("Dashed Line"));
    clickAt(1.0f, 1.0f);
    doubleClickAt(2.0f, 1.0f);  // its first press places the end; the double click does not place again
    EXPECT_EQ(d().DeviceCount, 4);
    EXPECT_EQ(model::editState().SelectedButton, 2);  // the dashed-line tool again, with no start point
    EXPECT_EQ(model::editState().LineStartX, -1.0f);
    clickAt(3.0f, 1.0f);
    EXPECT_EQ(d().DeviceCount, 4);
}

TEST_F(CanvasWindowTest, SquareCircleAndArcTakeTheRadiusPanelsValues)
{
    arm(QStringLiteral("Square"));
    clickAt(1.0f, 1.0f);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Continuing with Square. Move mouse and click end point. Press "
                                                        "ESC when finished with this device."));
    clickAt(2.0f, 1.5f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertSavedSquare"));
    EXPECT_FLOAT_EQ(d().DeviceX2[0], 2.0f);

    arm(QStringLiteral("Large Circle"));
    EXPECT_FALSE(FrmVTTestAccess::picRadius(*form)->isHidden());
    EXPECT_EQ(form->txtRadius->text(), QStringLiteral("0.125"));
    form->txtRadius->setText(QStringLiteral("0.2"));
    clickAt(4.0f, 4.0f);
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(d().DeviceKind[1], QStringLiteral("InsertCircle"));
    EXPECT_FLOAT_EQ(d().DeviceRadius[1], 0.2f);
    EXPECT_FLOAT_EQ(tool().SavedLargeCircleRadius, 0.2f);

    arm(QStringLiteral("Arc Up"));
    EXPECT_EQ(form->txtCircleStart->text(), QStringLiteral("360.0"));
    EXPECT_EQ(form->txtCircleEnd->text(), QStringLiteral("180.0"));
    form->txtRadius->setText(QStringLiteral("0.5"));
    form->txtCircleStart->setText(QStringLiteral("90"));
    clickAt(5.0f, 5.0f);
    ASSERT_EQ(d().DeviceCount, 3);
    EXPECT_EQ(d().DeviceKind[2], QStringLiteral("InsertArc"));
    EXPECT_FLOAT_EQ(d().DeviceRadius[2], 0.5f);
    EXPECT_FLOAT_EQ(d().DeviceStartAngle[2], static_cast<float>(90 / 57.29577951));

    // Large Circle again presets the radius typed for it last.
    arm(QStringLiteral("Large Circle"));
    EXPECT_EQ(form->txtRadius->text(), QStringLiteral("0.2"));
    arm(QStringLiteral("Connection Point"));
    EXPECT_EQ(form->txtRadius->text(), QStringLiteral("0.025"));
}

TEST_F(CanvasWindowTest, TheTextToolCommitsALabelOnEnter)
{
    arm(QStringLiteral("Text"));
    move(3.0f, 4.0f);
    EXPECT_EQ(model::editState().NewTextPending, -1);
    EXPECT_EQ(form->txtEdit->text(), QStringLiteral("Type New Text"));
    form->txtEdit->setText(QStringLiteral("R1"));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("R1"));
    // Centred on the last preview point, then the drawing is reset.
    EXPECT_LT(d().LabelX[0], 3.0f);
    EXPECT_LT(d().LabelY[0], 4.0f);
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
}

// The preview of a new text is the label to come: typed without a move, it
// is measured on the text as typed and centred as the label will be, so the
// label lands on it exactly, at 100 % and at 80 %, placed by a click or by
// Enter. Beside a snap point (the cross-hair showing) both centre on the
// snap point, where a click places the label.
TEST_F(CanvasWindowTest, ANewTextLandsExactlyWhereItsPreviewStood)
{
    struct Case {
        const char* name;
        bool zoomedOut;
        float x, y;
        bool enter;
    };
    // The cases at 100 % come first: the zoom goes out once, for the rest.
    const Case cases[] = {
        {"100 %, click", false, 3.1f, 4.1f, false},
        {"100 %, click beside a snap point", false, 5.04f, 2.96f, false},
        {"80 %, click", true, 3.1f, 4.1f, false},
        {"80 %, Enter", true, 5.1f, 2.1f, true},
        {"80 %, Enter beside a snap point", true, 2.04f, 6.05f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.zoomedOut && model::pageView().ZoomFactor == 1.0f) {
            mainwindow::mnuEditZoomOut_Click(*form);
            form->cmdReset->click();
        }
        ASSERT_FLOAT_EQ(model::pageView().ZoomFactor, c.zoomedOut ? 0.8f : 1.0f);
        const int n = d().LabelCount;
        arm(QStringLiteral("Text"));
        move(c.x, c.y);
        ASSERT_EQ(form->txtEdit->selectedText(), QStringLiteral("Type New Text"));
        QTest::keyClicks(form->txtEdit, QStringLiteral("TEST"));  // over the selected text
        ASSERT_EQ(model::editState().TextToolText, QStringLiteral("TEST"));
        const QRect preview = testsupport::inkAdded(form->picVT->image(), form->picVT->composited());
        ASSERT_FALSE(preview.isEmpty());
        const float previewX = tool().TextPreviewX, previewY = tool().TextPreviewY;
        if (c.enter) {
            QTest::keyClick(form->txtEdit, Qt::Key_Return);
        } else {
            press(c.x, c.y);
            release(c.x, c.y);
        }
        ASSERT_EQ(d().LabelCount, n + 1);
        EXPECT_EQ(d().LabelCaption[n], QStringLiteral("TEST"));
        EXPECT_FLOAT_EQ(d().LabelX[n], previewX);
        EXPECT_FLOAT_EQ(d().LabelY[n], previewY);
        // What the label shows covers what the preview showed, to the pixel.
        const QRect label = testsupport::labelInk((*form->lbl)(n));
        EXPECT_NEAR(label.left(), preview.left(), 1);
        EXPECT_NEAR(label.right(), preview.right(), 1);
        EXPECT_NEAR(label.top(), preview.top(), 1);
        EXPECT_NEAR(label.bottom(), preview.bottom(), 1);
        form->cmdReset->click();
    }
}

TEST_F(CanvasWindowTest, TypingACharacterTheFileCannotKeepSaysSoAtOnce)
{
    arm(QStringLiteral("Text"));
    move(3.0f, 4.0f);
    form->txtEdit->setText(QStringLiteral("10k\u00b5"));
    EXPECT_EQ(form->lblMessage->text().contains(QStringLiteral("cannot keep")), false);
    form->txtEdit->setText(QStringLiteral("10k\u03a9 \u00ff"));
    EXPECT_EQ(form->lblMessage->text(), mainwindow::NotKeptStatus(QStringLiteral("\u03a9\u00ff")));
}

TEST_F(CanvasWindowTest, ATextClickOnASnapPointPlacesTheLabelThere)
{
    arm(QStringLiteral("Text"));
    form->txtEdit->setText(QStringLiteral("K1"));
    clickAt(2.0f, 2.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("K1"));
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Continuing with Text Selection - Press ESC to reset."));
}

TEST_F(CanvasWindowTest, BandSelectionDeleteUndoAndRedo)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 1.0f);
    clickAt(5.0f, 5.0f);
    ASSERT_EQ(d().DeviceCount, 3);
    ASSERT_EQ(d().LabelCount, 3);
    form->cmdReset->click();
    EXPECT_EQ(model::editState().SelectedButton, -1);

    // A band round the first two devices and their labels.
    press(0.5f, 0.5f);
    move(1.5f, 1.2f, Qt::LeftButton);
    move(2.6f, 1.6f, Qt::LeftButton);
    EXPECT_TRUE(form->shpSelect->isVisible());
    release(2.6f, 1.6f);
    EXPECT_FALSE(form->shpSelect->isVisible());
    EXPECT_EQ(d().DeviceSelected[0], -1);
    EXPECT_EQ(d().DeviceSelected[1], -1);
    EXPECT_EQ(d().DeviceSelected[2], 0);
    EXPECT_GE(model::drawing().SelectedCount, 2);
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditDelete"))->isEnabled());

    const int undoBefore = d().UndoTop;
    form->mnu(QStringLiteral("mnuEditDelete"))->trigger();
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_FLOAT_EQ(d().DeviceX[0], 5.0f);

    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(d().DeviceCount, 3);
    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    EXPECT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().UndoTop, undoBefore + 1);
}

// A band counts its items as counting the whole drawing after each toggle
// does: the counts and the status line at the end, and the label being
// edited is the one that was selected alone on the way.
TEST_F(CanvasWindowTest, ABandCountsAsACountAfterEachToggleWould)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 1.0f);
    clickAt(4.0f, 1.0f);
    form->cmdReset->click();
    ASSERT_EQ(d().LabelCount, 3);
    ASSERT_LT(d().LabelX[1], 3.0f);
    ASSERT_GT(d().LabelX[2], 3.0f);
    ASSERT_EQ(d().EditedLabel, 2);

    const auto band = [this](float x0, float y0, float x1, float y1) {
        press(x0, y0);
        move(x1, y1, Qt::LeftButton);
        release(x1, y1);
    };
    // Everything: label 0 was the one selected label on the way.
    band(0.1f, 0.1f, 8.0f, 10.0f);
    EXPECT_EQ(d().SelectedCount, 6);
    EXPECT_EQ(model::selection().SelectedLabelCount, 3);
    EXPECT_EQ(d().EditedLabel, 0);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("6 devices have been selected for Move, Copy or Delete."));
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditText"))->isEnabled());

    // The first two devices and labels toggled off: label 2 is left alone.
    band(0.1f, 0.1f, 3.0f, 10.0f);
    EXPECT_EQ(d().SelectedCount, 2);
    EXPECT_EQ(model::selection().SelectedLabelCount, 1);
    EXPECT_EQ(d().EditedLabel, 2);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("2 devices have been selected for Move, Copy or Delete."));
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditDelete"))->isEnabled());
}

// Label controls brought back by an undo are shown without any widget left
// holding the mouse; a widget that holds it while a redraw shows them keeps it.
TEST_F(CanvasWindowTest, ShowingLabelControlsLeavesTheMouseAsItWas)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 1.0f);
    form->cmdReset->click();
    ASSERT_EQ(d().LabelCount, 2);
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->mnu(QStringLiteral("mnuEditDelete"))->trigger();
    ASSERT_EQ(d().LabelCount, 0);
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    ASSERT_EQ(d().LabelCount, 2);
    EXPECT_TRUE((*form->lbl)(0)->isVisible());
    EXPECT_TRUE((*form->lbl)(1)->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    (*form->lbl)(1)->hide();
    form->txtEdit->grabMouse();
    model::window().redraw();
    EXPECT_TRUE((*form->lbl)(1)->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), form->txtEdit);
    form->txtEdit->releaseMouse();
}

TEST_F(CanvasWindowTest, NoLabelControlShowsOnceTheLastLabelIsDeletedOrUndone)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    ASSERT_EQ(d().LabelCount, 1);
    ASSERT_TRUE((*form->lbl)(0)->isVisible());
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_FALSE((*form->lbl)(0)->isVisible());

    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    ASSERT_TRUE((*form->lbl)(0)->isVisible());
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->mnu(QStringLiteral("mnuEditDelete"))->trigger();
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_FALSE((*form->lbl)(0)->isVisible());
}

// Undo and redo bring the label controls exactly into step with the labels
// they restore; none is left showing a label that is gone, not even after a
// zoom redraws the canvas.
TEST_F(CanvasWindowTest, RedoOfADeletionLeavesNoLabelOnTheCanvas)
{
    const auto shownLabels = [this] {
        int shown = 0;
        form->lbl->forEach([&](int, QLabel* l) { shown += l->isVisible() ? 1 : 0; });
        return shown;
    };
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 2.0f);
    clickAt(3.0f, 3.0f);
    form->cmdReset->click();
    ASSERT_EQ(d().LabelCount, 3);
    ASSERT_EQ(shownLabels(), 3);

    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->mnu(QStringLiteral("mnuEditDelete"))->trigger();
    ASSERT_EQ(d().LabelCount, 0);
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    ASSERT_EQ(d().LabelCount, 3);
    EXPECT_EQ(shownLabels(), 3);
    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_EQ(form->lbl->count(), 1);
    EXPECT_EQ(shownLabels(), 0);
    mainwindow::mnuEditZoomIn_Click(*form);
    form->cmdReset->click();
    EXPECT_EQ(shownLabels(), 0);

    // Back through the deletion to two devices: two controls, two labels.
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    ASSERT_EQ(d().LabelCount, 2);
    EXPECT_EQ(form->lbl->count(), 2);
    EXPECT_EQ(shownLabels(), 2);
}

TEST_F(CanvasWindowTest, FiftyMouseMovesRecordNothing)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    const QString devices = d().DeviceStrings;
    const int count = d().DeviceCount, labels = d().LabelCount, undo = d().UndoTop;
    for (int i = 0; i < 50; ++i) move(0.5f + 0.07f * i, 2.0f + 0.05f * i);
    EXPECT_EQ(d().DeviceCount, count);
    EXPECT_EQ(d().LabelCount, labels);
    EXPECT_EQ(d().UndoTop, undo);
    EXPECT_EQ(QString(d().DeviceStrings), devices);
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
    EXPECT_TRUE(form->picVT->AutoRedraw());
}

TEST_F(CanvasWindowTest, ThePreviewIsBlueNearTheSnapPointAndRedFartherOut)
{
    arm(QStringLiteral("Normally Open Contact"));
    move(2.02f, 2.02f);  // within a snap step / 8 = 0.03125 on both axes
    EXPECT_EQ(render::currentElement().CurrentColor, 0xFF0000);
    move(2.05f, 2.0f);
    EXPECT_EQ(render::currentElement().CurrentColor, 255);
    EXPECT_NEAR(render::currentElement().CurrentX, 2.05f, 0.011f);  // the raw pointer, not the snap point
}

TEST_F(CanvasWindowTest, TheMoveShowsCoordinatesCrossHairAndGrip)
{
    move(1.3125f, 2.0f);
    EXPECT_EQ(form->lblCoords->text(), QStringLiteral("X = 1.3125, Y = 2"));
    EXPECT_FALSE(form->LineV->isVisible());  // no tool: no snapping

    arm(QStringLiteral("Normally Open Contact"));
    move(1.30f, 2.01f);
    EXPECT_EQ(form->lblCoords->text(), QStringLiteral("X = 1.25, Y = 2"));
    EXPECT_TRUE(form->LineV->isVisible());
    EXPECT_EQ(tool().PointerOnSnapPoint, -1);
    clickAt(1.25f, 2.0f);
    EXPECT_EQ(form->lblCoords->text(), QStringLiteral("1.25, 2"));  // the placing click shows the bare pair
    // The text tool keeps the raw coordinates.
    form->cmdReset->click();
    move(1.26f, 2.02f);
    EXPECT_TRUE(form->picGrip->isVisible());  // over the device's insertion point, no tool chosen
    move(3.0f, 3.0f);
    EXPECT_FALSE(form->picGrip->isVisible());
}

TEST_F(CanvasWindowTest, TheGripTogglesTheDeviceUnderIt)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    form->cmdReset->click();
    move(2.01f, 2.01f);
    ASSERT_TRUE(form->picGrip->isVisible());
    mainwindow::picGrip_Click(*form);
    EXPECT_EQ(d().DeviceSelected[0], -1);
    EXPECT_FALSE(form->picGrip->isVisible());
}

TEST_F(CanvasWindowTest, ClickingALineWithNoToolSelectsIt)
{
    arm(QStringLiteral("Line"));
    clickAt(1.0f, 1.0f);
    clickAt(1.0f, 3.0f);
    form->cmdReset->click();
    // Beside the vertical line: the first pass catches it, the second does not.
    clickAt(1.04f, 2.0f);
    EXPECT_EQ(d().DeviceSelected[0], -1);
    clickAt(1.04f, 2.0f);
    EXPECT_EQ(d().DeviceSelected[0], 0);
}

// A click exactly on a vertical or horizontal line is caught by both line
// passes, the hit box and the span of its ends; it still toggles the line
// once, and the next click there toggles it back. A slanting line is caught
// by its span alone.
TEST_F(CanvasWindowTest, AClickExactlyOnALineTogglesItOnce)
{
    struct Case {
        const char* name;
        float x1, y1, x2, y2;  // the line, drawn between snap points
        float x, y;            // the click, on it
    };
    const Case cases[] = {
        {"horizontal", 1.0f, 1.0f, 3.0f, 1.0f, 2.0f, 1.0f},
        {"vertical", 5.0f, 1.0f, 5.0f, 3.0f, 5.0f, 2.5f},
        {"slanting", 1.0f, 4.0f, 2.0f, 5.0f, 1.5f, 4.5f},
    };
    for (const Case& c : cases) {
        arm(QStringLiteral("Line"));
        clickAt(c.x1, c.y1);
        clickAt(c.x2, c.y2);
        form->cmdReset->click();
    }
    ASSERT_EQ(d().DeviceCount, 3);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The click reaches the handler exactly on the line.
        ASSERT_EQ(form->picVT->fromDeviceX(form->picVT->toDeviceX(c.x)), c.x);
        ASSERT_EQ(form->picVT->fromDeviceY(form->picVT->toDeviceY(c.y)), c.y);
        clickAt(c.x, c.y);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d().DeviceSelected[j], j == i ? -1 : 0) << j;
        EXPECT_EQ(d().SelectedCount, 1);
        clickAt(7.0f, 7.5f);  // away from every line: it toggles none
        EXPECT_EQ(d().SelectedCount, 1);
        clickAt(c.x, c.y);
        EXPECT_EQ(d().DeviceSelected[i], 0);
        EXPECT_EQ(d().SelectedCount, 0);
    }
}

TEST_F(CanvasWindowTest, SelectAllThenPressingAButtonDropsTheSelection)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    EXPECT_EQ(d().DeviceSelected[0], -1);
    EXPECT_EQ(d().LabelSelected[0], -1);
    arm(QStringLiteral("Line"));
    EXPECT_EQ(d().DeviceSelected[0], 0);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Line Selected - Click a start point or press ESC to end."));
}

TEST_F(CanvasWindowTest, UndoAtTheOldestAndRedoAtTheNewestSnapshotSayWhy)
{
    testsupport::ScriptedPrompts& p = testsupport::prompts();
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_TRUE(p.shownTexts().contains(QStringLiteral("Nothing more can be undone.")));
    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    EXPECT_TRUE(p.shownTexts().contains(QStringLiteral("Nothing more can be re-done.")));
    EXPECT_EQ(d().DeviceCount, 0);
}

TEST_F(CanvasWindowTest, AClickWithNoToolWritesNoTemporaryDrawing)
{
    clickAt(2.0f, 2.0f);
    EXPECT_FALSE(QFile::exists(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd")));
    EXPECT_EQ(model::editState().MouseIsDown, 0);
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    EXPECT_TRUE(QFile::exists(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd")));
}

TEST_F(CanvasWindowTest, RepeatPreviousDeviceBeforeAnyPressArmsTheTextTool)
{
    form->mnu(QStringLiteral("mnuEditRepeat"))->trigger();
    EXPECT_EQ(model::editState().SelectedButton, 0);
    EXPECT_EQ(model::editState().SelectedTag, QStringLiteral("Text"));
}

TEST_F(CanvasWindowTest, AZoomClickZoomsAboutTheRawPointerAndStaysArmed)
{
    (*form->cmdZoomIn)(0)->click();
    EXPECT_EQ(model::pageView().ZoomInClick, -1);
    clickAt(2.03f, 3.01f);
    EXPECT_NEAR(model::pageView().ZoomPointX, 2.03f, 0.02f);
    EXPECT_EQ(model::pageView().ZoomStep, 1);
    EXPECT_EQ(model::editState().MouseIsDown, 0);
    EXPECT_EQ(model::pageView().ZoomInClick, -1);
}

TEST_F(CanvasWindowTest, ARightClickWithTheDashedLineToolResets)
{
    arm(QStringLiteral("Dashed Line"));
    clickAt(1.0f, 1.0f, Qt::RightButton);
    EXPECT_EQ(model::editState().SelectedButton, -1);
}

// What the canvas shows (the persistent image with the transient layer on
// top) at a point of the page.
QRgb shownAt(mainwindow::FrmVT& form, float x, float y)
{
    return form.picVT->composited().pixel(QPointF(form.picVT->toDeviceX(x), form.picVT->toDeviceY(y)).toPoint());
}

TEST_F(CanvasWindowTest, ALineOnAGridLineStaysInSightWhileATextIsTypedAndAfterEnter)
{
    arm(QStringLiteral("Line"));
    clickAt(1.0f, 1.0f);
    clickAt(3.0f, 1.0f);
    arm(QStringLiteral("Text"));
    move(2.0f, 5.0f);
    form->txtEdit->setText(QStringLiteral("A"));
    form->txtEdit->setText(QStringLiteral("AB"));
    EXPECT_EQ(shownAt(*form, 2.0f, 1.0f), qRgb(0, 0, 0));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    ASSERT_EQ(d().LabelCount, 1);
    move(6.0f, 6.0f);  // with no tool a move clears nothing
    EXPECT_EQ(shownAt(*form, 2.0f, 1.0f), qRgb(0, 0, 0));
}

// What the transient layer holds within a pixel of a point of the page: the
// colours that the persistent image does not show there.
std::vector<QRgb> transientAt(mainwindow::FrmVT& form, float x, float y)
{
    const QImage shown = form.picVT->composited();
    const QImage kept = form.picVT->image();
    const QPoint c = QPointF(form.picVT->toDeviceX(x), form.picVT->toDeviceY(y)).toPoint();
    std::vector<QRgb> found;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = c + QPoint(dx, dy);
            if (shown.pixel(p) != kept.pixel(p)) found.push_back(shown.pixel(p));
        }
    return found;
}

// A press after a jump snaps to the grid line nearest the pointer: the rubber
// line or box goes there with it at once, and nothing of it stays where the
// pointer was before the jump.
TEST_F(CanvasWindowTest, APressAfterAJumpLeavesNoRubberFigureBehind)
{
    struct Row {
        const char* what;
        const char* tool;
        std::vector<QPointF> path;  // the moves after the first click at (1, 1)
        QPointF press;
        QPointF stale;  // on the figure before the jump only
        QPointF fresh;  // on the figure to the press's snap point
    } rows[] = {
        {"a line, tapped far from the last move", "Line", {{2, 1}}, {5.02, 4.1}, {1.5, 1}, {3, 2.5}},
        {"a line, flicked to where the move finds no Y", "Line", {{2, 1}, {5, 6.15}}, {5, 6.15}, {3, 1},
         {3, 3.625}},
        {"a square, tapped far from the last move", "Square", {{2, 2}}, {5.02, 4.1}, {2, 1.5}, {5, 2.5}},
    };
    const QRgb magenta = qRgb(255, 0, 255);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        mainwindow::cmdReset_Click(*form);
        arm(QString::fromLatin1(r.tool));
        clickAt(1, 1);
        for (const QPointF& p : r.path) move(float(p.x()), float(p.y()));
        ASSERT_FALSE(transientAt(*form, float(r.stale.x()), float(r.stale.y())).empty());
        press(float(r.press.x()), float(r.press.y()));
        EXPECT_TRUE(transientAt(*form, float(r.stale.x()), float(r.stale.y())).empty());
        const std::vector<QRgb> fresh = transientAt(*form, float(r.fresh.x()), float(r.fresh.y()));
        EXPECT_NE(std::find(fresh.begin(), fresh.end(), magenta), fresh.end());
        release(float(r.press.x()), float(r.press.y()));
    }
}

// The grip over a device stays only where it still marks one: after the
// canvas is laid out anew or the design mode changes the drawing, it is
// gone, or over a device of what the canvas shows now.
TEST_F(CanvasWindowTest, NoGripStaysWhereTheCanvasNoLongerHasItsDevice)
{
    const auto gripMarksADevice = [this] {
        if (form->picGrip->isHidden()) return true;
        const QPointF centre = QRectF(form->picGrip->geometry()).center();
        for (int i = 0; i < d().DeviceCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (std::abs(form->picVT->toDeviceX(d().DeviceX[k]) - centre.x()) <= 1.0 &&
                std::abs(form->picVT->toDeviceY(d().DeviceY[k]) - centre.y()) <= 1.0 &&
                form->picGrip->width() == form->picGrip->height())
                return true;
        }
        return false;
    };
    const auto contactAt = [this](float x, float y) {
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(x, y);
        mainwindow::cmdReset_Click(*form);
    };
    struct Row {
        const char* what;
        std::function<void()> before;  // ends with the pointer over a device
        std::function<void()> event;
    } rows[] = {
        {"maximised while zoomed",
         [&] {
             form->showNormal();
             form->resize(1000, 560);
             settle();
             contactAt(3, 4);
             render::ZoomIn();
             render::ZoomIn();
             move(3.01f, 4.01f);
         },
         [&] {
             form->showMaximized();
             settle();
         }},
        {"entering symbol design", [&] { move(2.99f, 3.99f); }, [&] { form->cmdDesignSymbol->click(); }},
        {"leaving symbol design",
         [&] {
             contactAt(1, 1);
             move(1.001f, 1.001f);
         },
         [&] { form->cmdDesignSymbol->click(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.before();
        ASSERT_TRUE(form->picGrip->isVisibleTo(form->picVT));
        ASSERT_TRUE(gripMarksADevice());
        r.event();
        EXPECT_TRUE(gripMarksADevice());
    }
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
}

TEST_F(CanvasWindowTest, BothCrossHairLinesShowOnTheCanvas)
{
    arm(QStringLiteral("Normally Open Contact"));
    move(4.0f, 6.0f);
    const QImage shown = form->picVT->grab().toImage();
    const auto greyPixels = [&](QFrame* line) {
        int n = 0;
        const QRect g = line->geometry();
        for (int y = g.top(); y <= g.bottom(); ++y)
            for (int x = g.left(); x <= g.right(); ++x)
                if (shown.pixelColor(x, y) == QColor(0x80, 0x80, 0x80)) ++n;
        return n;
    };
    EXPECT_GT(greyPixels(form->LineV), 100);
    EXPECT_GT(greyPixels(form->LineH), 100);
}

}  // namespace
