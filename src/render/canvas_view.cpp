#include "render/canvas_view.h"

#include "render/grid.h"
#include "render/page_view.h"
#include "render/primitives.h"
#include "render/redraw.h"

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

namespace {
// The canvas frmVT.picVT once the main window has made it.
platform::Surface* connectedCanvas()
{
    const auto& hook = primitiveHooks().canvas;
    return hook ? hook() : nullptr;
}
}  // namespace

void CanvasView::drawGrid()
{
    ++grids_;
    if (platform::Surface* canvas = connectedCanvas()) DrawGrid(*canvas);
}

void CanvasView::clearCanvas()
{
    if (platform::Surface* canvas = connectedCanvas()) canvas->Cls();
}

void CanvasView::redraw()
{
    ++redraws_;
    // Without a canvas there is nothing to draw on; the zoom still learns
    // that the redraw it asked for is done.
    if (connectedCanvas()) RedrawCircuit();
    else redrawState().RedrawDone = model::True;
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
