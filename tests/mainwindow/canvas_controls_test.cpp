// The controls over the canvas on the real main window: an inserted picture
// selected and dragged by its control, its "TempImage(" file, and labels
// clicked, dragged and opened for editing.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/file_dialog_choice.h"
#include "app/folders.h"
#include "dialogs/file_lists.h"
#include "dialogs/frm_file.h"
#include "model/window.h"
#include "render/redraw.h"
#include "platform/screen.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::prompts;

namespace {

class CanvasControlsTest : public testsupport::CanvasTest {
protected:
    // A 48 x 48 pixel picture (half an inch at zoom 1) at (x, y).
    void addPicture(float x, float y)
    {
        model::Drawing& m = d();
        const auto i = static_cast<std::size_t>(m.PictureCount);
        if (m.Pictures.size() <= i) m.Pictures.resize(i + 1);
        model::PictureItem& p = m.Pictures[i];
        p.Picture = QImage(48, 48, QImage::Format_RGB32);
        p.Picture.fill(Qt::red);
        p.X = x;
        p.Y = y;
        p.Width = p.Height = 0.5f;
        p.FileName = QStringLiteral("red.bmp");
        if (i > 0) model::window().loadPictureControl(static_cast<int>(i));
        model::window().showPictureControl(static_cast<int>(i), p.Picture, x, y);
        ++m.PictureCount;
    }
    // Mouse events on a control, at pixel positions within it.
    static void on(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held)
    {
        QMouseEvent ev(type, at, w->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }
    static void drag(QWidget* w, QPointF from, QPointF to, Qt::MouseButton b = Qt::LeftButton)
    {
        on(w, QEvent::MouseButtonPress, from, b, b);
        // The control follows the pointer: each move is given where the
        // pointer is over the control as it then stands.
        const QPoint start = w->pos();
        on(w, QEvent::MouseMove, to, Qt::NoButton, b);
        const QPointF moved = to - QPointF(w->pos() - start);
        on(w, QEvent::MouseButtonRelease, moved, b, Qt::NoButton);
    }
    static float pixelsToInches(double px) { return static_cast<float>(px * platform::screenMetrics().TwipsPerPixelX / 1440.0); }
};

TEST_F(CanvasControlsTest, APictureIsSelectedByAPressAndDraggedWithItsFile)
{
    addPicture(1.0f, 1.0f);
    QLabel* img = (*form->img)(0);
    // Half an inch to the right and a quarter down, at zoom 1.
    drag(img, {10, 10}, {10 + 48, 10 + 24});
    EXPECT_EQ(d().Pictures[0].Selected, -1);
    EXPECT_EQ(d().CurrentPicture, 0);
    EXPECT_NEAR(d().Pictures[0].X, 1.5f, 1e-4);
    EXPECT_NEAR(d().Pictures[0].Y, 1.25f, 1e-4);
    const QString file = app::folders().DrawingsFolder + QStringLiteral("TempImage(0)");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QImage(file, "BMP").size(), QSize(48, 48));
    EXPECT_EQ(d().SelectedCount, 1);

    // A click without moving deselects it and still writes the file.
    QFile::remove(file);
    on(img, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    on(img, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(d().Pictures[0].Selected, 0);
    EXPECT_EQ(d().CurrentPicture, -1);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_NEAR(d().Pictures[0].X, 1.5f, 1e-4);
}

// Insert > Picture File (in the menu bar once a simulation has ended) opens the file
// dialog afresh in its picture mode, even over a dialog opened to open a
// drawing, and the chosen picture lands on the canvas.
TEST_F(CanvasControlsTest, InsertPictureFileOpensTheDialogForPicturesAndPlacesTheChoice)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(app::folders().DrawingsFolder + QStringLiteral("Logo.bmp")));
    dialogs::FileDialogState& s = dialogs::fileDialog();
    s.FileDialogMode = 0;
    dialogs::ShowFileDialog();
    form->mnu(QStringLiteral("mnuInsertPicture"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.FileDialogMode, 5);
    EXPECT_EQ(s.DialogPattern, QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.gif"));
    testsupport::chooseInFileDialog(QStringLiteral("Logo.bmp"));
    ASSERT_EQ(d().PictureCount, 1);
    EXPECT_EQ(d().Pictures[0].FileName, QStringLiteral("Logo.bmp"));
    EXPECT_FALSE((*form->img)(0)->isHidden());
    delete dialogs::frmFile();
}

TEST_F(CanvasControlsTest, ZoomedInTheGrabbedPointStaysUnderThePointer)
{
    addPicture(1.0f, 1.0f);
    mainwindow::mnuEditZoomIn_Click(*form);  // 1.25: 120 pixels to the inch
    ASSERT_FLOAT_EQ(model::pageView().ZoomFactor, 1.25f);
    form->cmdReset->click();  // the zoom tool, if one is left armed, ends
    model::window().showPictureControl(0, d().Pictures[0].Picture, 1.0f, 1.0f);
    QLabel* img = (*form->img)(0);
    drag(img, {4, 4}, {4 + 60, 4});
    EXPECT_NEAR(d().Pictures[0].X, 1.5f, 1e-4);
    EXPECT_NEAR(d().Pictures[0].Y, 1.0f, 1e-4);
}

TEST_F(CanvasControlsTest, AFailedPictureFileIsReportedAndThePictureStillMoves)
{
    addPicture(1.0f, 1.0f);
    addPicture(3.0f, 1.0f);
    d().Pictures[1].Selected = -1;
    // A folder where the file should go: it cannot be replaced.
    const QString file = app::folders().DrawingsFolder + QStringLiteral("TempImage(0)");
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    drag((*form->img)(0), {10, 10}, {10 + 48, 10});
    EXPECT_NEAR(d().Pictures[0].X, 1.5f, 1e-4);
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Program Error"));
    EXPECT_TRUE(prompts().shown().back().prompt.contains(QStringLiteral("Save Picture Position")));
    // Deselecting it makes the lowest selected picture current.
    on((*form->img)(0), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    on((*form->img)(0), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(d().CurrentPicture, 1);
    QDir(file).removeRecursively();
}

TEST_F(CanvasControlsTest, ClickingALabelSelectsItForEditingAndAgainDeselectsIt)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    form->cmdReset->click();
    QLabel* l = (*form->lbl)(0);
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(d().LabelSelected[0], -1);
    EXPECT_EQ(l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x8080FFu);
    EXPECT_FALSE(form->picText->isHidden());
    EXPECT_EQ(form->txtEdit->text(), d().LabelCaption[0]);
    EXPECT_EQ(form->txtEdit->selectedText(), d().LabelCaption[0]);
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(d().LabelSelected[0], 0);
    EXPECT_EQ(l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0u);
}

TEST_F(CanvasControlsTest, DraggingASelectedLabelMovesEverySelectedLabelAndTakesOneSnapshot)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    clickAt(1.0f, 3.0f);
    form->cmdReset->click();
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    const float x0 = d().LabelX[0], x1 = d().LabelX[1], y1 = d().LabelY[1];
    const QString record = d().LabelRecord[1];
    const int undo = d().UndoTop;
    QLabel* l = (*form->lbl)(0);
    drag(l, {3, 3}, {3 + 48, 3});  // 720 twips: half an inch
    EXPECT_NEAR(d().LabelX[0], x0 + 0.5f, 1e-4);
    EXPECT_NEAR(d().LabelX[1], x1 + 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(d().LabelY[1], y1);
    EXPECT_EQ(d().UndoTop, undo + 1);
    EXPECT_NE(d().LabelRecord[1], record);
    EXPECT_TRUE(QString(d().LabelStrings).contains(d().LabelRecord[1]));

    // The click that ends a drag only resets; a press without a move is a
    // plain click and takes no snapshot.
    EXPECT_EQ(d().LabelSelected[0], 0);
    EXPECT_EQ(d().SelectedCount, 0);
    on(l, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    on(l, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(d().UndoTop, undo + 1);
}

// At 80 % the grey copy that a press on a label leaves where the label
// stood, the outline of the drag, has the label's size and place at that
// zoom, not the size at 100 %; the label then moves away from it.
TEST_F(CanvasControlsTest, TheOutlineOfALabelDraggedAt80PercentHasTheLabelsSizeAndPlace)
{
    mainwindow::mnuEditZoomOut_Click(*form);
    form->cmdReset->click();
    ASSERT_FLOAT_EQ(model::pageView().ZoomFactor, 0.8f);
    arm(QStringLiteral("Text"));
    move(4.1f, 2.1f);
    form->txtEdit->setText(QStringLiteral("MOTOR CONTROL CIRCUIT OF THE MAIN CONVEYOR"));
    QTest::keyClick(form->txtEdit, Qt::Key_Return);
    ASSERT_EQ(d().LabelCount, 1);
    QLabel* l = (*form->lbl)(0);
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_EQ(d().LabelSelected[0], -1);
    // The selecting press left a copy too: the canvas is drawn afresh.
    render::RedrawCircuit();
    const QRect label = testsupport::labelInk(l);
    const QImage before = form->picVT->composited();
    on(l, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    const QRect copy = testsupport::inkAdded(before, form->picVT->composited());
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_NEAR(copy.left(), label.left(), 1);
    EXPECT_NEAR(copy.right(), label.right(), 1);
    EXPECT_NEAR(copy.top(), label.top(), 1);
    EXPECT_NEAR(copy.bottom(), label.bottom(), 1);
    // The label moves on; the copy stays where it stood.
    const float x = d().LabelX[0];
    on(l, QEvent::MouseMove, {3 + 48, 3}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(testsupport::inkAdded(before, form->picVT->composited()), copy);
    on(l, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(d().LabelX[0], x + pixelsToInches(48) / 0.8f, 1e-3f);
}

TEST_F(CanvasControlsTest, APressOnALabelDropsTheArmedToolAndARightPressSelectsIt)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 1.0f);
    const int contact = model::editState().SelectedButton;
    ASSERT_NE(contact, -1);
    QLabel* l = (*form->lbl)(0);
    on(l, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(model::editState().DeviceArmed, -1);  // the rest of the tool state stays
    on(l, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);

    form->cmdReset->click();
    on(l, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(d().LabelSelected[0], -1);
    EXPECT_EQ(mainwindow::canvasState().LabelPopupShown, -1);
    // The menu takes the right press's release: closing it ends the press,
    // whose release toggles nothing back.
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    popup->close();
    EXPECT_EQ(mainwindow::canvasState().LabelPopupShown, 0);
    on(l, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(d().LabelSelected[0], -1);
}

}  // namespace
