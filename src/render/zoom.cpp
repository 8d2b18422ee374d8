#include "render/zoom.h"

#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/scroll_bars.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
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
    model::MeasureView();
    if (view.ZoomFactor == 1.0f) {
        view.ZoomAnchorRatioY = (view.ZoomPointY - top) / view.ViewHeight;
        view.ZoomAnchorRatioX = (view.ZoomPointX - left) / view.ViewWidth;
    }
}

// The new scale and the scroll values that keep the zoom point at its anchor.
void finishZoomScale()
{
    model::PageView& view = model::pageView();
    model::FitCanvasToView();
    view.HScrollValue = platform::CInt((view.ZoomPointX - view.ViewWidth * view.ZoomAnchorRatioX) * 100.0f);
    view.VScrollValue = platform::CInt((view.ZoomPointY - view.ViewHeight * view.ZoomAnchorRatioY) * 100.0f);
}

// The bars fitted to the new view; the zoom redraws once afterwards.
void updateScrollBarsWithoutRedraw()
{
    const model::ScrollRedrawHold oneRedraw;
    model::UpdateScrollBars();
}

}  // namespace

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
    updateScrollBarsWithoutRedraw();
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
    updateScrollBarsWithoutRedraw();
    if (!redrawState().RedrawDone) canvas.redraw();
    canvas.setCanvasVisible(true);
    canvas.focusCanvas();
}

}  // namespace render
