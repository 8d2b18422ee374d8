#include "render/zoom.h"

#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "render/scroll_bars.h"
#include "render/redraw.h"

namespace render {

namespace {

constexpr float ZoomStepFactor = 1.25f;
constexpr std::int16_t MaxZoomStep = 10;
constexpr std::int16_t MinZoomStep = -5;

// The part of a zoom that both directions share, after the step check:
// drop a chosen palette tool, measure the view at the old factor and take
// the anchor when the zoom starts from 100 %.
void beginZoom()
{
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    if (t.SelectedButton != -1) model::ResetDrawing();
    redrawState().RedrawDone = model::False;
    model::Window& canvas = model::window();
    const float left = canvas.scaleLeft();
    const float top = canvas.scaleTop();
    view.ViewHeight = canvas.frameInnerHeight() / 1440.0f / view.ZoomFactor;
    view.ViewWidth = canvas.frameInnerWidth() / 1440.0f / view.ZoomFactor;
    if (view.ZoomFactor == 1.0f) {
        view.ZoomAnchorRatioY = (view.ZoomPointY - top) / view.ViewHeight;
        view.ZoomAnchorRatioX = (view.ZoomPointX - left) / view.ViewWidth;
    }
}

// The new scale and the scroll values that keep the zoom point at its anchor.
void finishZoomScale()
{
    model::PageView& view = model::pageView();
    model::Window& canvas = model::window();
    canvas.setScaleHeight(view.CanvasScaleHeight);
    canvas.setScaleWidth(view.CanvasScaleWidth);
    view.HScrollValue = platform::CInt((view.ZoomPointX - view.ViewWidth * view.ZoomAnchorRatioX) * 100.0f);
    view.VScrollValue = platform::CInt((view.ZoomPointY - view.ViewHeight * view.ZoomAnchorRatioY) * 100.0f);
}

void fitBar(ScrollBar which, float page, float visible, std::int16_t& value)
{
    model::Window& canvas = model::window();
    if (page >= visible) {
        const std::int32_t max = platform::CInt((page - visible) * 100.0f);
        SetScrollBarRange(which, max, platform::CInt(visible * 100.0f), platform::CInt(visible * 10.0f));
        if (value < 0) value = 0;
        if (canvas.bar(which).Max >= value) SetScrollBarValue(which, value);
    } else {
        SetScrollBarValue(which, 0);
    }
}

}  // namespace

QString currentScaleText()
{
    const double percent = static_cast<double>(model::pageView().ZoomFactor) * 100.0;
    const auto rounded = static_cast<float>(platform::RoundHalfEven(percent, 4));
    return QStringLiteral("Current Scale = ") + platform::SingleToText(rounded) + QLatin1Char('%');
}

void ZoomIn()
{
    model::PageView& view = model::pageView();
    ++view.ZoomStep;
    if (view.ZoomStep > MaxZoomStep) {
        platform::MsgBox(QStringLiteral("Cannot zoom in further."), platform::vbOKOnly);
        --view.ZoomStep;
        return;
    }
    beginZoom();
    view.ZoomFactor *= ZoomStepFactor;
    view.ViewHeight /= ZoomStepFactor;
    view.ViewWidth /= ZoomStepFactor;
    view.CanvasScaleWidth /= ZoomStepFactor;
    view.CanvasScaleHeight /= ZoomStepFactor;
    finishZoomScale();
    UpdateScrollBars();
    if (!redrawState().RedrawDone) model::window().redraw();
}

void ZoomOut()
{
    model::PageView& view = model::pageView();
    --view.ZoomStep;
    if (view.ZoomStep < MinZoomStep) {
        platform::MsgBox(QStringLiteral("Cannot zoom out further."), platform::vbOKOnly);
        ++view.ZoomStep;
        return;
    }
    beginZoom();
    view.ZoomFactor /= ZoomStepFactor;
    view.ViewHeight *= ZoomStepFactor;
    view.ViewWidth *= ZoomStepFactor;
    view.CanvasScaleWidth *= ZoomStepFactor;
    view.CanvasScaleHeight *= ZoomStepFactor;
    finishZoomScale();
    model::Window& canvas = model::window();
    canvas.setCanvasVisible(false);
    UpdateScrollBars();
    if (!redrawState().RedrawDone) canvas.redraw();
    canvas.setCanvasVisible(true);
    canvas.focusCanvas();
}

void UpdateScrollBars()
{
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    model::Window& canvas = model::window();
    if (view.ZoomInClick || view.ZoomOutClick) model::window().setStatus(currentScaleText());
    if (t.SimulationMode) {
        canvas.setBarVisible(ScrollBar::Horizontal, false);
        canvas.setBarVisible(ScrollBar::Vertical, false);
        return;
    }
    // What the frame shows now, in page inches, less the room a bar takes
    // from the other direction: a page that fits shows no bar, and a bar
    // never scrolls past the page's end.
    const float frameWidth = canvas.frameInnerWidth();
    const float frameHeight = canvas.frameInnerHeight();
    const auto inches = [&](float twips) { return twips / 1440.0f / view.ZoomFactor; };
    bool hNeeded = view.PageWidth > inches(frameWidth);
    bool vNeeded = view.PageHeight > inches(frameHeight);
    for (int round = 0; round < 2; ++round) {
        hNeeded = view.PageWidth > inches(frameWidth - (vNeeded ? ScrollBarThickness : 0.0f));
        vNeeded = view.PageHeight > inches(frameHeight - (hNeeded ? ScrollBarThickness : 0.0f));
    }
    if (!hNeeded) view.HScrollValue = 0;
    if (!vNeeded) view.VScrollValue = 0;

    view.FrameInnerHeight = frameHeight - (hNeeded ? ScrollBarThickness : 0.0f);
    view.FrameInnerWidth = frameWidth - (vNeeded ? ScrollBarThickness : 0.0f);
    if (view.FrameInnerHeight > 0.0f && view.FrameInnerWidth > 0.0f) {
        const ScrollBarState& v = canvas.bar(ScrollBar::Vertical);
        canvas.setBarGeometry(ScrollBar::Vertical, frameWidth - ScrollBarThickness, v.Top, v.Width,
                              view.FrameInnerHeight);
        fitBar(ScrollBar::Vertical, view.PageHeight, inches(view.FrameInnerHeight), view.VScrollValue);
        const ScrollBarState& h = canvas.bar(ScrollBar::Horizontal);
        canvas.setBarGeometry(ScrollBar::Horizontal, h.Left, frameHeight - h.Height, view.FrameInnerWidth, h.Height);
        fitBar(ScrollBar::Horizontal, view.PageWidth, inches(view.FrameInnerWidth), view.HScrollValue);
    }
    canvas.setBarVisible(ScrollBar::Vertical, vNeeded);
    canvas.setBarVisible(ScrollBar::Horizontal, hNeeded);
}

}  // namespace render
