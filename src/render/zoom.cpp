#include "render/zoom.h"

#include "mainwindow/tool_state.h"
#include "model/selection_ops.h"
#include "model/window_link.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "render/canvas_view.h"
#include "render/page_view.h"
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
    mainwindow::ToolState& t = mainwindow::tool();
    if (t.SelectedButton != -1) model::ResetDrawing();
    PageView& view = pageView();
    redrawState().RedrawDone = model::False;
    CanvasView& canvas = canvasView();
    const float left = canvas.scaleLeft();
    const float top = canvas.scaleTop();
    t.ViewHeight = canvas.frameInnerHeight() / 1440.0f / t.ZoomFactor;
    t.ViewWidth = canvas.frameInnerWidth() / 1440.0f / t.ZoomFactor;
    if (t.ZoomFactor == 1.0f) {
        view.ZoomAnchorRatioY = (t.ZoomPointY - top) / t.ViewHeight;
        view.ZoomAnchorRatioX = (t.ZoomPointX - left) / t.ViewWidth;
    }
}

// The new scale and the scroll values that keep the zoom point at its anchor.
void finishZoomScale()
{
    const mainwindow::ToolState& t = mainwindow::tool();
    PageView& view = pageView();
    CanvasView& canvas = canvasView();
    canvas.setScaleHeight(view.CanvasScaleHeight);
    canvas.setScaleWidth(view.CanvasScaleWidth);
    view.HScrollValue = platform::CInt((t.ZoomPointX - t.ViewWidth * view.ZoomAnchorRatioX) * 100.0f);
    view.VScrollValue = platform::CInt((t.ZoomPointY - t.ViewHeight * view.ZoomAnchorRatioY) * 100.0f);
}

void fitBar(ScrollBar which, float page, float visible, std::int16_t& value)
{
    CanvasView& canvas = canvasView();
    if (page >= visible) {
        const std::int32_t max = platform::CInt((page - visible) * 100.0f);
        canvas.setBarRange(which, max, platform::CInt(visible * 100.0f), platform::CInt(visible * 10.0f));
        if (value < 0) value = 0;
        if (canvas.bar(which).Max >= value) canvas.setBarValue(which, value);
    } else {
        canvas.setBarValue(which, 0);
    }
}

}  // namespace

QString currentScaleText()
{
    const double percent = static_cast<double>(mainwindow::tool().ZoomFactor) * 100.0;
    const auto rounded = static_cast<float>(platform::RoundHalfEven(percent, 4));
    return QStringLiteral("Current Scale = ") + platform::SingleToText(rounded) + QLatin1Char('%');
}

void ZoomIn()
{
    mainwindow::ToolState& t = mainwindow::tool();
    ++t.ZoomStep;
    if (t.ZoomStep > MaxZoomStep) {
        platform::MsgBox(QStringLiteral("Cannot zoom in further."), platform::vbOKOnly);
        --t.ZoomStep;
        return;
    }
    beginZoom();
    PageView& view = pageView();
    t.ZoomFactor *= ZoomStepFactor;
    t.ViewHeight /= ZoomStepFactor;
    t.ViewWidth /= ZoomStepFactor;
    view.CanvasScaleWidth /= ZoomStepFactor;
    view.CanvasScaleHeight /= ZoomStepFactor;
    finishZoomScale();
    UpdateScrollBars();
    if (!redrawState().RedrawDone) canvasView().redraw();
}

void ZoomOut()
{
    mainwindow::ToolState& t = mainwindow::tool();
    --t.ZoomStep;
    if (t.ZoomStep < MinZoomStep) {
        platform::MsgBox(QStringLiteral("Cannot zoom out further."), platform::vbOKOnly);
        ++t.ZoomStep;
        return;
    }
    beginZoom();
    PageView& view = pageView();
    t.ZoomFactor /= ZoomStepFactor;
    t.ViewHeight *= ZoomStepFactor;
    t.ViewWidth *= ZoomStepFactor;
    view.CanvasScaleWidth *= ZoomStepFactor;
    view.CanvasScaleHeight *= ZoomStepFactor;
    finishZoomScale();
    CanvasView& canvas = canvasView();
    canvas.setCanvasVisible(false);
    UpdateScrollBars();
    if (!redrawState().RedrawDone) canvas.redraw();
    canvas.setCanvasVisible(true);
    canvas.focusCanvas();
}

void UpdateScrollBars()
{
    mainwindow::ToolState& t = mainwindow::tool();
    PageView& view = pageView();
    CanvasView& canvas = canvasView();
    if (t.ZoomInClick || t.ZoomOutClick) model::windowLink().setStatus(currentScaleText());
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
    const auto inches = [&](float twips) { return twips / 1440.0f / t.ZoomFactor; };
    bool hNeeded = t.PageWidth > inches(frameWidth);
    bool vNeeded = t.PageHeight > inches(frameHeight);
    for (int round = 0; round < 2; ++round) {
        hNeeded = t.PageWidth > inches(frameWidth - (vNeeded ? ScrollBarThickness : 0.0f));
        vNeeded = t.PageHeight > inches(frameHeight - (hNeeded ? ScrollBarThickness : 0.0f));
    }
    if (!hNeeded) view.HScrollValue = 0;
    if (!vNeeded) view.VScrollValue = 0;

    view.FrameInnerHeight = frameHeight - (hNeeded ? ScrollBarThickness : 0.0f);
    view.FrameInnerWidth = frameWidth - (vNeeded ? ScrollBarThickness : 0.0f);
    if (view.FrameInnerHeight > 0.0f && view.FrameInnerWidth > 0.0f) {
        const ScrollBarState& v = canvas.bar(ScrollBar::Vertical);
        canvas.setBarGeometry(ScrollBar::Vertical, frameWidth - ScrollBarThickness, v.Top, v.Width,
                              view.FrameInnerHeight);
        fitBar(ScrollBar::Vertical, t.PageHeight, inches(view.FrameInnerHeight), view.VScrollValue);
        const ScrollBarState& h = canvas.bar(ScrollBar::Horizontal);
        canvas.setBarGeometry(ScrollBar::Horizontal, h.Left, frameHeight - h.Height, view.FrameInnerWidth, h.Height);
        fitBar(ScrollBar::Horizontal, t.PageWidth, inches(view.FrameInnerWidth), view.HScrollValue);
    }
    canvas.setBarVisible(ScrollBar::Vertical, vNeeded);
    canvas.setBarVisible(ScrollBar::Horizontal, hNeeded);
}

}  // namespace render
