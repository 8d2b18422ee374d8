#pragma once
// The page frame's scroll bars HScroll1 and VScroll1 as the page layout, zoom
// and scroll routines drive them through the window (model/window.h): giving
// a bar a value it does not hold runs its change handler, as the window
// system does. Opening a drawing and each zoom fit them to the page.
#include "model/window.h"

#include <QString>

#include <cstdint>

namespace model {

void SetScrollBarValue(ScrollBar which, std::int32_t value);
// A bar whose maximum drops below its value moves to the maximum, and its
// change handler runs.
void SetScrollBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange);
// The change handler (HScroll1_Change, VScroll1_Change): the canvas's left or
// top scale follows the bar's value in hundredths of an inch, the drawing is
// redrawn and the canvas gets the focus. In simulation mode it does nothing.
void ScrollBarChanged(ScrollBar which);

// Fits the scroll bars to the visible part of the page and hands them the
// scroll values the last zoom computed.
void UpdateScrollBars();

// ViewWidth and ViewHeight: the page frame's inner size in page inches at the
// current zoom, what the frame shows of the page; or at the zoom given, for
// a view about to take that zoom.
void MeasureView();
void MeasureView(float zoom);

// Sizes the canvas for the page at the present zoom, each way on its own. At
// 100 % and zoomed out the canvas is the page's size at 100 %, as it always
// was (zoomed out, its scale spans more than the page). Zoomed in, a canvas
// of that size would show only part of what the scroll bars reach, and leave
// the frame grey where the page goes on: the canvas grows as far as the
// enlarged page covers the frame, and its scale grows with it, so that a page
// inch stays ZoomFactor inches on the screen. The scale is CanvasScaleWidth
// and CanvasScaleHeight, the page-sized canvas's, times that growth.
void FitCanvasToView();
// The same after the page or the window changed: the page-sized canvas's
// scale is the page at the present zoom, which at 100 % is the page's size.
void FitCanvasToPage();

// "Current Scale = 156.25%": the zoom as the status line shows it.
QString currentScaleText();


// While one lives, the change handler moves the canvas's origin but leaves
// the redraw to its holder: a zoom gives both bars their values and then
// redraws once, not once for each bar.
class ScrollRedrawHold {
public:
    ScrollRedrawHold();
    ~ScrollRedrawHold();
    ScrollRedrawHold(const ScrollRedrawHold&) = delete;
    ScrollRedrawHold& operator=(const ScrollRedrawHold&) = delete;
};

}  // namespace model
