/*
 * Keeps the page frame's scroll bars and the canvas's size and scale in step with the page size
 * and zoom. UpdateScrollBars decides which bars the page needs, places them, and has fitBar set
 * each bar's range and value. SetScrollBarRange and SetScrollBarValue run ScrollBarChanged when a
 * value actually changes. That handler moves the canvas's left or top scale and redraws, unless a
 * ScrollRedrawHold is alive. Sizes come from frame twips at 1440 per inch divided by ZoomFactor.
 */
#include "model/scroll_bars.h"

#include "model/edit_state.h"
#include "model/page_view.h"
#include "platform/numbers.h"

#include <algorithm>

namespace model {

namespace {

// Bar units are hundredths of a page inch: page 11, visible 8 gives max 300, large change 800,
// small change 80. A negative value is clamped to 0 in the caller's own variable. It reaches the
// bar only if it is within the bar's maximum.
void fitBar(ScrollBar which, float page, float visible, std::int16_t& value)
{
    Window& canvas = window();
    if (page >= visible) {
        const std::int32_t max = platform::CInt((page - visible) * 100.0f);
        SetScrollBarRange(which, max, platform::CInt(visible * 100.0f), platform::CInt(visible * 10.0f));
        if (value < 0) value = 0;
        if (canvas.bar(which).Max >= value) SetScrollBarValue(which, value);
    } else {
        SetScrollBarValue(which, 0);
    }
}

// A count rather than a flag, so holds can nest and the redraw waits until the last one ends.
int& redrawsHeld()
{
    static int held = 0;
    return held;
}

}  // namespace

ScrollRedrawHold::ScrollRedrawHold() { ++redrawsHeld(); }
ScrollRedrawHold::~ScrollRedrawHold() { --redrawsHeld(); }

void SetScrollBarValue(ScrollBar which, std::int32_t value)
{
    Window& w = window();
    // Without this return, an unchanged value would still move the scale and redraw.
    if (w.bar(which).Value == value) return;
    w.setBarValue(which, value);
    ScrollBarChanged(which);
}

void SetScrollBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange)
{
    Window& w = window();
    w.setBarRange(which, max, largeChange, smallChange);
    // Shrinking the range clamps the value through SetScrollBarValue, so the handler still runs.
    if (w.bar(which).Value > max) SetScrollBarValue(which, max);
}

void ScrollBarChanged(ScrollBar which)
{
    // The simulation shows its frames where they stand; its bars are hidden.
    if (editState().SimulationMode) return;
    Window& w = window();
    // A value of 250 puts the canvas's edge at 2.5 page inches.
    const float inches = static_cast<float>(w.bar(which).Value) / 100.0f;
    if (which == ScrollBar::Horizontal) w.setScaleLeft(inches);
    else w.setScaleTop(inches);
    if (redrawsHeld() == 0) w.redraw();
    w.focusCanvas();
}

QString currentScaleText()
{
    const double percent = static_cast<double>(pageView().ZoomFactor) * 100.0;
    // Zoom 1.5625 gives 156.25, rounded to four places before it becomes text.
    const auto rounded = static_cast<float>(platform::RoundHalfEven(percent, 4));
    return QStringLiteral("Current Scale = ") + platform::SingleToText(rounded) + QLatin1Char('%');
}

void MeasureView() { MeasureView(pageView().ZoomFactor); }

void MeasureView(float zoom)
{
    PageView& view = pageView();
    const Window& canvas = window();
    // 11520 twips at zoom 2: 8 frame inches show 4 page inches.
    view.ViewHeight = canvas.frameInnerHeight() / 1440.0f / zoom;
    view.ViewWidth = canvas.frameInnerWidth() / 1440.0f / zoom;
}

namespace {

// One direction of the canvas: its size in twips and its user scale.
struct CanvasSpan {
    float twips;
    float scale;
};

CanvasSpan fitSpan(float page, float pageScale, float frameTwips, float zoom)
{
    const float pageTwips = page * 1440.0f;
    // Page 8.5 inches at zoom 2 is 24480 twips. A 9000-twip frame covers less than the page's
    // 12240, so the canvas keeps the page size. A 15000-twip frame grows it to 15000 and scales it
    // by 15000/12240. The negated test also keeps the page size for NaN.
    const float covered = std::min(frameTwips, pageTwips * zoom);
    if (!(covered > pageTwips)) return {pageTwips, pageScale};
    return {covered, pageScale * (covered / pageTwips)};
}

}  // namespace

void FitCanvasToView()
{
    const PageView& view = pageView();
    Window& canvas = window();
    const CanvasSpan across = fitSpan(view.PageWidth, view.CanvasScaleWidth, canvas.frameInnerWidth(), view.ZoomFactor);
    const CanvasSpan down = fitSpan(view.PageHeight, view.CanvasScaleHeight, canvas.frameInnerHeight(), view.ZoomFactor);
    canvas.setCanvasSize(across.twips, down.twips);
    canvas.setScaleWidth(across.scale);
    canvas.setScaleHeight(down.scale);
}

void FitCanvasToPage()
{
    PageView& view = pageView();
    // At zoom 1 the scale equals the page size.
    view.CanvasScaleHeight = view.PageHeight / view.ZoomFactor;
    view.CanvasScaleWidth = view.PageWidth / view.ZoomFactor;
    FitCanvasToView();
}

void UpdateScrollBars()
{
    EditState& t = editState();
    PageView& view = pageView();
    Window& canvas = window();
    if (view.ZoomInClick || view.ZoomOutClick) canvas.setStatus(currentScaleText());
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
    // A bar's thickness can make the other direction need a bar, so each round tests each bar
    // against the room the other leaves.
    for (int round = 0; round < 2; ++round) {
        hNeeded = view.PageWidth > inches(frameWidth - (vNeeded ? ScrollBarThickness : 0.0f));
        vNeeded = view.PageHeight > inches(frameHeight - (hNeeded ? ScrollBarThickness : 0.0f));
    }
    // A bar that is not needed has its value reset, so the page does not stay scrolled.
    if (!hNeeded) view.HScrollValue = 0;
    if (!vNeeded) view.VScrollValue = 0;

    view.FrameInnerHeight = frameHeight - (hNeeded ? ScrollBarThickness : 0.0f);
    view.FrameInnerWidth = frameWidth - (vNeeded ? ScrollBarThickness : 0.0f);
    // A frame with no room left gets no bar geometry or range, but the bars still get their
    // visibility.
    if (view.FrameInnerHeight > 0.0f && view.FrameInnerWidth > 0.0f) {
        const ScrollBarState& v = canvas.bar(ScrollBar::Vertical);
        // The vertical bar sits on the right edge, and it is only as tall as the room above the
        // horizontal bar.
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

}  // namespace model
