#include "model/scroll_bars.h"

#include "model/edit_state.h"
#include "model/page_view.h"
#include "platform/numbers.h"

namespace model {

namespace {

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

}  // namespace

void SetScrollBarValue(ScrollBar which, std::int32_t value)
{
    Window& w = window();
    if (w.bar(which).Value == value) return;
    w.setBarValue(which, value);
    ScrollBarChanged(which);
}

void SetScrollBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange)
{
    Window& w = window();
    w.setBarRange(which, max, largeChange, smallChange);
    if (w.bar(which).Value > max) SetScrollBarValue(which, max);
}

void ScrollBarChanged(ScrollBar which)
{
    Window& w = window();
    const float inches = static_cast<float>(w.bar(which).Value) / 100.0f;
    if (which == ScrollBar::Horizontal) w.setScaleLeft(inches);
    else w.setScaleTop(inches);
    w.redraw();
}

QString currentScaleText()
{
    const double percent = static_cast<double>(pageView().ZoomFactor) * 100.0;
    const auto rounded = static_cast<float>(platform::RoundHalfEven(percent, 4));
    return QStringLiteral("Current Scale = ") + platform::SingleToText(rounded) + QLatin1Char('%');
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
    const bool hNeeded = view.PageWidth > view.ViewWidth;
    if (!hNeeded) view.HScrollValue = 0;
    const bool vNeeded = view.PageHeight > view.ViewHeight;
    if (!vNeeded) view.VScrollValue = 0;

    view.FrameInnerHeight = canvas.frameInnerHeight() - (hNeeded ? ScrollBarThickness : 0.0f);
    view.FrameInnerWidth = canvas.frameInnerWidth() - (vNeeded ? ScrollBarThickness : 0.0f);
    if (view.FrameInnerHeight > 0.0f && view.FrameInnerWidth > 0.0f) {
        const ScrollBarState& v = canvas.bar(ScrollBar::Vertical);
        canvas.setBarGeometry(ScrollBar::Vertical, canvas.frameInnerWidth() - ScrollBarThickness, v.Top, v.Width,
                              view.FrameInnerHeight);
        fitBar(ScrollBar::Vertical, view.PageHeight, view.ViewHeight, view.VScrollValue);
        const ScrollBarState& h = canvas.bar(ScrollBar::Horizontal);
        canvas.setBarGeometry(ScrollBar::Horizontal, h.Left, canvas.frameInnerHeight() - h.Height,
                              view.FrameInnerWidth, h.Height);
        fitBar(ScrollBar::Horizontal, view.PageWidth, view.ViewWidth, view.HScrollValue);
    }
    canvas.setBarVisible(ScrollBar::Vertical, vNeeded);
    canvas.setBarVisible(ScrollBar::Horizontal, hNeeded);
}

}  // namespace model
