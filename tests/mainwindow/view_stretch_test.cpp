// The drawing-window stretch on the real main window: the menu command, a
// drag in the page frame's right strip and its limits, and the mouse-up.
#include "mainwindow/form_fixture.h"

#include "mainwindow/view_stretch.h"
#include "model/page_view.h"
#include "model/window.h"
#include "platform/screen.h"
#include "platform/twips_geometry.h"
#include "render/redraw.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

using mainwindow::stretchState;

class Stretch : public testsupport::FormTest {
protected:
    // Page view and stretch state are reset after the form fixture starts and before load(), so no
    // test inherits a drag from another.
    void SetUp() override
    {
        FormTest::SetUp();
        model::pageView() = model::PageView{};
        stretchState() = mainwindow::StretchState{};
        load();
    }
    double frameWidth() const { return platform::twips::Width(form->picFrame); }
    double canvasWidth() const { return platform::twips::Width(form->picVT); }
    void stretchCommand() { form->mnu(QStringLiteral("mnuEditStretch"))->trigger(); }
    // A mouse event on the frame at x twips from its left edge.
    void send(QEvent::Type type, double x, Qt::MouseButtons buttons)
    {
        // The height is fixed at 600 twips, and x is converted to pixels relative to picFrame.
        // Moves carry NoButton as the changing button, while press and release report the left
        // button.
        const QPointF p(platform::twipsToPixelsX(x), platform::twipsToPixelsY(600));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ev(type, p, form->picFrame->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(form->picFrame, &ev);
    }
    void press(double x) { send(QEvent::MouseButtonPress, x, Qt::LeftButton); }
    void drag(double x) { send(QEvent::MouseMove, x, Qt::LeftButton); }
    void release(double x) { send(QEvent::MouseButtonRelease, x, Qt::NoButton); }
};

TEST_F(Stretch, TheCommandFreesTheStripAndShowsItsHintOnce)
{
    // The frame starts as an 8.5-inch page (12240 twips) plus the 300-twip scroll strip, 12540 in
    // all.
    ASSERT_DOUBLE_EQ(frameWidth(), 8.5 * 1440 + 300);
    stretchCommand();
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_EQ(testsupport::prompts().shown()[0].prompt,
              QStringLiteral("Place the mouse inside the vertical scroll bar area\r\n"
                             "and click and drag the window to desired width."));
    EXPECT_EQ(stretchState().StretchEnabled, -1);
    // Hiding VScroll1 frees the strip for dragging, and the canvas stays 300 twips narrower than
    // the frame.
    EXPECT_TRUE(form->VScroll1->isHidden());
    EXPECT_DOUBLE_EQ(canvasWidth(), frameWidth() - 300);
    // The release ends the stretch, and the second command must not show its hint again.
    release(frameWidth() - 150);
    stretchCommand();
    EXPECT_EQ(testsupport::prompts().shown().size(), 1u);
}

TEST_F(Stretch, ADragWidensAndNarrowsTheFrameByThePointersMovement)
{
    stretchCommand();
    const double start = frameWidth();
    // 150 twips in from the right edge is the middle of the 300-twip strip.
    const double x0 = start - 150;
    press(x0);
    EXPECT_EQ(stretchState().StretchDragging, -1);
    EXPECT_EQ(form->picFrame->cursor().shape(), Qt::ArrowCursor);
    drag(x0 + 1440);
    // The frame follows the pointer to within 15 twips, one pixel at 15 twips per pixel.
    EXPECT_NEAR(frameWidth(), start + 1440, 15);
    EXPECT_NEAR(canvasWidth(), frameWidth() - 300, 0.01);
    EXPECT_EQ(form->picFrame->cursor().shape(), Qt::SizeHorCursor);
    const model::PageView& view = model::pageView();
    // ViewWidth is the frame's scale width in inches: twips divided by 1440.
    EXPECT_FLOAT_EQ(view.ViewWidth, static_cast<float>(platform::twips::ScaleWidth(form->picFrame)) / 1440.0f);
    drag(x0 + 720);
    EXPECT_NEAR(frameWidth(), start + 720, 15);
    drag(x0 + 720);  // no movement, no change
    EXPECT_NEAR(frameWidth(), start + 720, 15);

    // RedrawDone is cleared first so the release's redraw can be seen setting it to -1.
    render::redrawState().RedrawDone = model::False;
    release(x0 + 720);
    EXPECT_EQ(stretchState().StretchEnabled, 0);
    EXPECT_EQ(stretchState().StretchDragging, 0);
    EXPECT_NEAR(frameWidth(), start + 720, 15);  // the frame keeps its width
    // On release the canvas returns to the 8.5-inch page while the frame keeps its dragged width.
    EXPECT_DOUBLE_EQ(canvasWidth(), 8.5 * 1440);
    EXPECT_EQ(render::redrawState().RedrawDone, -1);
    EXPECT_EQ(form->picFrame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Stretch, TheFrameKeepsAnInchOfCanvasAndStaysInsideTheWindow)
{
    stretchCommand();
    const double x0 = frameWidth() - 150;
    press(x0);
    // A drag far to the left stops at MinimumStretchFrameWidth, which leaves one inch of canvas. A
    // drag far to the right stops at the window's scale width.
    drag(-50000);
    EXPECT_NEAR(frameWidth(), mainwindow::MinimumStretchFrameWidth, 15);
    EXPECT_NEAR(canvasWidth(), 1440, 15);
    drag(90000);
    EXPECT_NEAR(platform::twips::Left(form->picFrame) + frameWidth(), form->ScaleWidth(), 15);
    EXPECT_GT(canvasWidth(), 0);
    release(0);
}

TEST_F(Stretch, WithoutTheCommandADragChangesNothingButTheMouseUpSetsThePageBack)
{
    const double start = frameWidth();
    form->mnu(QStringLiteral("mnuLayoutLargeLandscape"))->trigger();
    // Narrowing the canvas to 2000 twips puts x = 5000 on the frame's own area. The drag then
    // changes nothing, because the stretch command was never given.
    model::window().setCanvasWidth(2000.0f);  // the frame's own area shows right of it
    press(5000);
    drag(9000);
    EXPECT_DOUBLE_EQ(frameWidth(), start);
    release(9000);
    // The mouse-up still resets the page: the large landscape canvas is 17 inches (24480 twips),
    // and the vertical scroll bar shows again.
    EXPECT_DOUBLE_EQ(canvasWidth(), 17.0 * 1440);
    EXPECT_TRUE(model::window().bar(model::ScrollBar::Vertical).Visible);
}

}  // namespace
