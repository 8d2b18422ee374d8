/*
 * Keeps the scroll bars and the canvas origin in step: a bar's value, in hundredths of an inch,
 * becomes the scale's left or top in inches, then the window redraws.
 */
#include "render/scroll_bars.h"

namespace render {

void SetScrollBarValue(ScrollBar which, std::int32_t value)
{
    model::Window& w = model::window();
    // An unchanged value returns early, so no origin change or redraw happens.
    if (w.bar(which).Value == value) return;
    w.setBarValue(which, value);
    ScrollBarChanged(which);
}

void SetScrollBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange)
{
    model::Window& w = model::window();
    w.setBarRange(which, max, largeChange, smallChange);
    // A new maximum below the current value pulls the value down to it, which moves the origin and
    // redraws.
    if (w.bar(which).Value > max) SetScrollBarValue(which, max);
}

void ScrollBarChanged(ScrollBar which)
{
    model::Window& w = model::window();
    // For example, a value of 250 puts the left or top edge at 2.5 inches.
    const float inches = static_cast<float>(w.bar(which).Value) / 100.0f;
    if (which == ScrollBar::Horizontal) w.setScaleLeft(inches);
    else w.setScaleTop(inches);
    w.redraw();
}

}  // namespace render
