#pragma once
// Zoom and scrolling of the canvas. The canvas keeps its size on the screen;
// a zoom changes how many page inches its user scale spans, by 1.25 a step
// from -5 to +10 steps, about the zoom point, and asks the scroll bars for
// the origin that keeps the zoom point where it stood in the visible area
// (model/scroll_bars.h fits the bars).

namespace render {

void ZoomIn();
void ZoomOut();

}  // namespace render
