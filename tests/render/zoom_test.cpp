#include "mainwindow/tool_state.h"
#include "model/window_link.h"
#include "render/canvas_view.h"
#include "render/page_view.h"
#include "render/zoom.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using render::canvasView;
using render::pageView;
using render::ScrollBar;
using testsupport::prompts;

class Zoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A frame of 6 by 4 inches showing the 8.5 x 11 page from (0, 0).
        canvasView().setFrameInnerSize(8640.0f, 5760.0f);
        tool().ZoomPointX = 3.0f;
        tool().ZoomPointY = 2.0f;
    }
};

TEST_F(Zoom, ZoomingInKeepsTheZoomPointAtItsPlaceInTheView)
{
    render::ZoomIn();
    EXPECT_EQ(tool().ZoomStep, 1);
    EXPECT_EQ(tool().ZoomFactor, 1.25f);
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioX, 0.5f);
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioY, 0.5f);
    EXPECT_FLOAT_EQ(tool().ViewWidth, 4.8f);
    EXPECT_FLOAT_EQ(tool().ViewHeight, 3.2f);
    EXPECT_EQ(pageView().HScrollValue, 60);
    EXPECT_EQ(pageView().VScrollValue, 40);
    EXPECT_FLOAT_EQ(canvasView().scaleWidth(), 6.8f);
    EXPECT_FLOAT_EQ(canvasView().scaleHeight(), 8.8f);
    // The bars moved, their handlers moved the origin and redrew; the zoom added none.
    EXPECT_EQ(canvasView().bar(ScrollBar::Horizontal).Value, 60);
    EXPECT_EQ(canvasView().bar(ScrollBar::Vertical).Value, 40);
    EXPECT_FLOAT_EQ(canvasView().scaleLeft(), 0.6f);
    EXPECT_FLOAT_EQ(canvasView().scaleTop(), 0.4f);
    EXPECT_EQ(canvasView().redrawCount(), 2);
    // Both bars show and leave the corner free.
    const render::ScrollBarState& v = canvasView().bar(ScrollBar::Vertical);
    const render::ScrollBarState& h = canvasView().bar(ScrollBar::Horizontal);
    EXPECT_TRUE(v.Visible);
    EXPECT_TRUE(h.Visible);
    EXPECT_EQ(v.Height, 5760.0f - 300.0f);
    EXPECT_EQ(v.Left, 8640.0f - 300.0f);
    EXPECT_EQ(h.Width, 8640.0f - 300.0f);
    EXPECT_EQ(h.Top, 5760.0f - 300.0f);
    // The ranges end at the page's edges: what shows beside the other bar
    // is (5760 - 300) / 1440 / 1.25 = 3.03 inches down, 4.63 across.
    EXPECT_EQ(v.Max, 797);
    EXPECT_EQ(v.LargeChange, 303);
    EXPECT_EQ(v.SmallChange, 30);
    EXPECT_EQ(h.Max, 387);
}

TEST_F(Zoom, ASecondZoomReusesTheFirstAnchor)
{
    render::ZoomIn();
    tool().ZoomPointX = 5.0f;
    tool().ZoomPointY = 5.0f;
    render::ZoomIn();
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioX, 0.5f);
    EXPECT_FLOAT_EQ(tool().ViewWidth, 3.84f);
    EXPECT_EQ(pageView().HScrollValue, 308);  // (5 - 3.84 x 0.5) x 100
    EXPECT_EQ(pageView().VScrollValue, 372);  // (5 - 2.56 x 0.5) x 100
}

TEST_F(Zoom, TheStepsAreBounded)
{
    tool().ZoomStep = 10;
    render::ZoomIn();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot zoom in further.")});
    EXPECT_EQ(tool().ZoomStep, 10);
    EXPECT_EQ(tool().ZoomFactor, 1.0f);
    prompts().clearShown();
    tool().ZoomStep = -5;
    render::ZoomOut();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot zoom out further.")});
    EXPECT_EQ(tool().ZoomStep, -5);
    EXPECT_EQ(canvasView().redrawCount(), 0);
}

TEST_F(Zoom, TheArmedZoomToolShowsTheScaleOfEveryStep)
{
    tool().ZoomInClick = -1;
    const char* in[] = {"125", "156.25", "195.3125", "244.1406", "305.1758", "381.4697",
                        "476.8372", "596.0464", "745.0581", "931.3226"};
    for (const char* expected : in) {
        render::ZoomIn();
        EXPECT_EQ(model::windowLink().status(), QStringLiteral("Current Scale = %1%").arg(QLatin1String(expected)));
    }
    tool() = mainwindow::ToolState{};
    tool().ZoomOutClick = -1;
    for (const char* expected : {"80", "64", "51.2", "40.96", "32.768"}) {
        render::ZoomOut();
        EXPECT_EQ(model::windowLink().status(), QStringLiteral("Current Scale = %1%").arg(QLatin1String(expected)));
    }
}

TEST_F(Zoom, WithoutAnArmedToolTheStatusIsLeftAlone)
{
    model::windowLink().setStatus(QStringLiteral("before"));
    render::ZoomIn();
    EXPECT_EQ(model::windowLink().status(), QStringLiteral("before"));
}

TEST_F(Zoom, ZoomingOutAndInAgainDriftsInTheLastBit)
{
    render::ZoomOut();
    render::ZoomOut();
    render::ZoomIn();
    render::ZoomIn();
    EXPECT_EQ(tool().ZoomStep, 0);
    EXPECT_EQ(tool().ZoomFactor, 0.99999994f);
}

TEST_F(Zoom, WhenThePageFitsTheBarsHideAndTheValuesAreZero)
{
    canvasView().setFrameInnerSize(20000.0f, 20000.0f);
    tool().ZoomPointX = 8.0f;
    tool().ZoomPointY = 10.0f;
    render::ZoomOut();
    EXPECT_EQ(pageView().HScrollValue, 0);
    EXPECT_EQ(pageView().VScrollValue, 0);
    EXPECT_FALSE(canvasView().bar(ScrollBar::Horizontal).Visible);
    EXPECT_FALSE(canvasView().bar(ScrollBar::Vertical).Visible);
    EXPECT_TRUE(canvasView().canvasVisible());
    // No bar changed its value, so the zoom redrew once itself.
    EXPECT_EQ(canvasView().redrawCount(), 1);
}

TEST_F(Zoom, AChosenPaletteToolIsResetFirst)
{
    tool().SelectedButton = 7;
    tool().ZoomInClick = -1;
    render::ZoomIn();
    EXPECT_EQ(tool().SelectedButton, -1);
    EXPECT_EQ(tool().ZoomInClick, 0);
    EXPECT_EQ(model::windowLink().status(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
    EXPECT_EQ(tool().ZoomFactor, 1.25f);
}

TEST_F(Zoom, SimulationModeHidesTheBarsAndSetsNoValues)
{
    canvasView().setBarVisible(ScrollBar::Horizontal, true);
    canvasView().setBarVisible(ScrollBar::Vertical, true);
    tool().SimulationMode = -1;
    render::ZoomIn();
    EXPECT_FALSE(canvasView().bar(ScrollBar::Horizontal).Visible);
    EXPECT_FALSE(canvasView().bar(ScrollBar::Vertical).Visible);
    EXPECT_EQ(canvasView().bar(ScrollBar::Horizontal).Value, 0);
    EXPECT_EQ(canvasView().redrawCount(), 1);
}

TEST_F(Zoom, AValueAboveTheBarsMaximumIsNotApplied)
{
    // At 125 % with an anchor at the left edge, a zoom point far right asks
    // for more than the bar can give.
    tool().ZoomFactor = 1.25f;
    tool().ZoomStep = 1;
    pageView().ZoomAnchorRatioX = 0.0f;
    tool().ZoomPointX = 8.4f;
    render::ZoomIn();
    EXPECT_EQ(pageView().HScrollValue, 840);
    EXPECT_EQ(canvasView().bar(ScrollBar::Horizontal).Max, 479);
    EXPECT_EQ(canvasView().bar(ScrollBar::Horizontal).Value, 0);
}

}  // namespace
