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
// current zoom, what the frame shows of the page.
void MeasureView();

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
