#include "render/canvas_view.h"

#include "render/page_view.h"

#include <memory>

namespace render {

void CanvasView::setBarGeometry(ScrollBar which, float left, float top, float width, float height)
{
    ScrollBarState& s = state(which);
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
}

void CanvasView::setBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange)
{
    ScrollBarState& s = state(which);
    s.Max = max;
    s.LargeChange = largeChange;
    s.SmallChange = smallChange;
    // A bar whose maximum drops below its value moves to the maximum, and
    // its change handler runs.
    if (s.Value > max) setBarValue(which, max);
}

void CanvasView::setBarValue(ScrollBar which, std::int32_t value)
{
    ScrollBarState& s = state(which);
    if (s.Value == value) return;
    s.Value = value;
    scrollBarChanged(which);
}

void CanvasView::scrollBarChanged(ScrollBar which)
{
    const float inches = static_cast<float>(bar(which).Value) / 100.0f;
    if (which == ScrollBar::Horizontal) setScaleLeft(inches);
    else setScaleTop(inches);
    redraw();
}

void CanvasView::drawGrid()
{
    // The grid of the canvas is drawn by the main window's canvas once it is
    // connected; the in-memory view only counts the requests.
    ++grids_;
}

void CanvasView::redraw()
{
    // The main window's canvas redraws the whole drawing here; the in-memory
    // view counts the redraws. Either way the zoom learns that one was done.
    ++redraws_;
    pageView().RedrawDone = -1;
}

namespace {
CanvasView* installed = nullptr;
std::unique_ptr<CanvasView>& builtIn()
{
    static std::unique_ptr<CanvasView> view = std::make_unique<CanvasView>();
    return view;
}
}  // namespace

CanvasView& canvasView() { return installed ? *installed : *builtIn(); }

void setCanvasView(CanvasView* view) { installed = view; }

void resetCanvasView()
{
    installed = nullptr;
    builtIn() = std::make_unique<CanvasView>();
}

}  // namespace render
