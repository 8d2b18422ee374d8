#pragma once
// Zoom and scrolling of the canvas. A zoom changes how many page inches the
// canvas's user scale spans, by 1.25 a step from -5 to +10 steps, about the
// zoom point, and asks the scroll bars for the origin that keeps the zoom
// point where it stood in the visible area. The canvas keeps the page's size
// on the screen, except that zoomed in it grows over as much of the frame as
// the enlarged page covers (model/scroll_bars.h fits the canvas and the bars).

namespace render {

void ZoomIn();
void ZoomOut();

}  // namespace render
