/*
 * Tests ZoomIn and ZoomOut against the shared page view and a fake window. Each step scales the
 * factor by 1.25 or 0.8 within bounded steps and shrinks the view in inches. It sets the scroll
 * bars so the zoom point keeps its ratio across the view, then redraws once. Sizes are in twips,
 * 1440 to the inch, and scroll values are hundredths of an inch. Other tests cover the armed zoom
 * tool's status text, a palette tool's reset, simulation mode and a value above a bar's maximum.
 */
#include "mainwindow/tool_state.h"
#include "support/fake_window.h"
#include "model/page_view.h"
#include "render/zoom.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using testsupport::fakeWindow;
using model::pageView;
using model::ScrollBar;
using testsupport::prompts;

class Zoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A frame of 6 by 4 inches showing the 8.5 x 11 page from (0, 0).
        fakeWindow().setFrameInnerSize(8640.0f, 5760.0f);
        // The zoom point is in inches on the page: the middle of the 6 by 4 inch frame.
        model::pageView().ZoomPointX = 3.0f;
        model::pageView().ZoomPointY = 2.0f;
    }
};

TEST_F(Zoom, ZoomingInKeepsTheZoomPointAtItsPlaceInTheView)
{
    render::ZoomIn();
    EXPECT_EQ(model::pageView().ZoomStep, 1);
    EXPECT_EQ(model::pageView().ZoomFactor, 1.25f);
    // 3 of 6 inches across and 2 of 4 down are both halfway, so the anchor ratios are 0.5.
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioX, 0.5f);
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioY, 0.5f);
    // 6 / 1.25 = 4.8 and 4 / 1.25 = 3.2 inches stay in view.
    EXPECT_FLOAT_EQ(model::pageView().ViewWidth, 4.8f);
    EXPECT_FLOAT_EQ(model::pageView().ViewHeight, 3.2f);
    // (3 - 4.8 x 0.5) x 100 = 60 and (2 - 3.2 x 0.5) x 100 = 40, so the zoom point keeps its place
    // mid-view.
    EXPECT_EQ(pageView().HScrollValue, 60);
    EXPECT_EQ(pageView().VScrollValue, 40);
    // The scale spans the 8.5 by 11 page divided by the factor: 8.5 / 1.25 = 6.8, 11 / 1.25 = 8.8.
    EXPECT_FLOAT_EQ(fakeWindow().scaleWidth(), 6.8f);
    EXPECT_FLOAT_EQ(fakeWindow().scaleHeight(), 8.8f);
    // The bars moved and their handlers moved the origin; the zoom redrew
    // once, after both, and not once for each bar.
    EXPECT_EQ(fakeWindow().bar(ScrollBar::Horizontal).Value, 60);
    EXPECT_EQ(fakeWindow().bar(ScrollBar::Vertical).Value, 40);
    // The origin is the bar value in inches: 60 / 100 = 0.6, 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(fakeWindow().scaleLeft(), 0.6f);
    EXPECT_FLOAT_EQ(fakeWindow().scaleTop(), 0.4f);
    EXPECT_EQ(fakeWindow().redrawCount(), 1);
    // Both bars show and leave the corner free.
    const model::ScrollBarState& v = fakeWindow().bar(ScrollBar::Vertical);
    const model::ScrollBarState& h = fakeWindow().bar(ScrollBar::Horizontal);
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
    model::pageView().ZoomPointX = 5.0f;
    model::pageView().ZoomPointY = 5.0f;
    render::ZoomIn();
    // The ratio stays 0.5 from the first zoom and is not taken afresh from the point (5, 5); the
    // view shrinks again, 4.8 / 1.25 = 3.84.
    EXPECT_FLOAT_EQ(pageView().ZoomAnchorRatioX, 0.5f);
    EXPECT_FLOAT_EQ(model::pageView().ViewWidth, 3.84f);
    EXPECT_EQ(pageView().HScrollValue, 308);  // (5 - 3.84 x 0.5) x 100
    EXPECT_EQ(pageView().VScrollValue, 372);  // (5 - 2.56 x 0.5) x 100
}

TEST_F(Zoom, TheStepsAreBounded)
{
    // Step 10 is the top and -5 the bottom; at either end the call only prompts, leaving the step
    // and factor and drawing nothing.
    model::pageView().ZoomStep = 10;
    render::ZoomIn();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot zoom in further.")});
    EXPECT_EQ(model::pageView().ZoomStep, 10);
    EXPECT_EQ(model::pageView().ZoomFactor, 1.0f);
    prompts().clearShown();
    model::pageView().ZoomStep = -5;
    render::ZoomOut();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Cannot zoom out further.")});
    EXPECT_EQ(model::pageView().ZoomStep, -5);
    EXPECT_EQ(fakeWindow().redrawCount(), 0);
}

TEST_F(Zoom, TheArmedZoomToolShowsTheScaleOfEveryStep)
{
    // ZoomInClick set to -1 arms the zoom tool, so each of the ten steps up to the bound shows
    // 1.25 to the power n as a percentage, e.g. 1.25 cubed = 195.3125.
    model::pageView().ZoomInClick = -1;
    const char* in[] = {"125", "156.25", "195.3125", "244.1406", "305.1758", "381.4697",
                        "476.8372", "596.0464", "745.0581", "931.3226"};
    for (const char* expected : in) {
        render::ZoomIn();
        EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("Current Scale = %1%").arg(QLatin1String(expected)));
    }
    // Back to 100 %, with the page state a zoom does not own kept.
    const model::PageView fresh;
    model::PageView& view = model::pageView();
    view.ZoomFactor = fresh.ZoomFactor;
    view.ZoomStep = fresh.ZoomStep;
    view.ZoomInClick = fresh.ZoomInClick;
    view.ViewWidth = fresh.ViewWidth;
    view.ViewHeight = fresh.ViewHeight;
    // Arming zoom out, five steps of 0.8 reach the bottom step: 80, 64, 51.2, 40.96, 32.768.
    view.ZoomOutClick = -1;
    for (const char* expected : {"80", "64", "51.2", "40.96", "32.768"}) {
        render::ZoomOut();
        EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("Current Scale = %1%").arg(QLatin1String(expected)));
    }
}

TEST_F(Zoom, WithoutAnArmedToolTheStatusIsLeftAlone)
{
    // ZoomInClick is not armed here, so the zoom leaves the status text as it was.
    testsupport::fakeWindow().setStatus(QStringLiteral("before"));
    render::ZoomIn();
    EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("before"));
}

TEST_F(Zoom, ZoomingOutAndInAgainDriftsInTheLastBit)
{
    // The factor is multiplied at each step, not derived from the step: 0.8 x 0.8 x 1.25 x 1.25 in
    // float ends one bit under 1 though the step is back at 0.
    render::ZoomOut();
    render::ZoomOut();
    render::ZoomIn();
    render::ZoomIn();
    EXPECT_EQ(model::pageView().ZoomStep, 0);
    EXPECT_EQ(model::pageView().ZoomFactor, 0.99999994f);
}

TEST_F(Zoom, WhenThePageFitsTheBarsHideAndTheValuesAreZero)
{
    // At 80 % the frame shows 20000 / 1440 / 0.8 = 17.4 inches each way, more than the 8.5 by 11
    // page, so nothing scrolls.
    fakeWindow().setFrameInnerSize(20000.0f, 20000.0f);
    model::pageView().ZoomPointX = 8.0f;
    model::pageView().ZoomPointY = 10.0f;
    render::ZoomOut();
    EXPECT_EQ(pageView().HScrollValue, 0);
    EXPECT_EQ(pageView().VScrollValue, 0);
    EXPECT_FALSE(fakeWindow().bar(ScrollBar::Horizontal).Visible);
    EXPECT_FALSE(fakeWindow().bar(ScrollBar::Vertical).Visible);
    EXPECT_TRUE(fakeWindow().canvasVisible());
    // No bar changed its value, so the zoom redrew once itself.
    EXPECT_EQ(fakeWindow().redrawCount(), 1);
}

TEST_F(Zoom, AChosenPaletteToolIsResetFirst)
{
    // A chosen palette button is reset before zooming: the button goes to -1, the armed zoom tool
    // is cleared and the reset message shown, and the zoom still happens.
    model::editState().SelectedButton = 7;
    model::pageView().ZoomInClick = -1;
    render::ZoomIn();
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(model::pageView().ZoomInClick, 0);
    EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
    EXPECT_EQ(model::pageView().ZoomFactor, 1.25f);
}

TEST_F(Zoom, SimulationModeHidesTheBarsAndSetsNoValues)
{
    fakeWindow().setBarVisible(ScrollBar::Horizontal, true);
    fakeWindow().setBarVisible(ScrollBar::Vertical, true);
    // With simulation mode set the bars are hidden even when shown before and get no value, and
    // the zoom redraws once itself.
    model::editState().SimulationMode = -1;
    render::ZoomIn();
    EXPECT_FALSE(fakeWindow().bar(ScrollBar::Horizontal).Visible);
    EXPECT_FALSE(fakeWindow().bar(ScrollBar::Vertical).Visible);
    EXPECT_EQ(fakeWindow().bar(ScrollBar::Horizontal).Value, 0);
    EXPECT_EQ(fakeWindow().redrawCount(), 1);
}

TEST_F(Zoom, AValueAboveTheBarsMaximumIsNotApplied)
{
    // At 125 % with an anchor at the left edge, a zoom point far right asks
    // for more than the bar can give.
    model::pageView().ZoomFactor = 1.25f;
    model::pageView().ZoomStep = 1;
    pageView().ZoomAnchorRatioX = 0.0f;
    model::pageView().ZoomPointX = 8.4f;
    render::ZoomIn();
    // With ratio 0 the value is 8.4 x 100 = 840; at the new factor 1.5625 the bar ends at (8.5 -
    // 8340 / 1440 / 1.5625) x 100, about 479, so the bar keeps 0.
    EXPECT_EQ(pageView().HScrollValue, 840);
    EXPECT_EQ(fakeWindow().bar(ScrollBar::Horizontal).Max, 479);
    EXPECT_EQ(fakeWindow().bar(ScrollBar::Horizontal).Value, 0);
}

}  // namespace
