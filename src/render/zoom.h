#pragma once
// Zoom and scrolling of the canvas. The canvas keeps its size on the screen;
// a zoom changes how many page inches its user scale spans, by 1.25 a step
// from -5 to +10 steps, about the zoom point, and asks the scroll bars for
// the origin that keeps the zoom point where it stood in the visible area.
#include <QString>

namespace render {

void ZoomIn();
void ZoomOut();
// Fits the scroll bars to the visible part of the page and hands them the
// scroll values the last zoom computed.
void UpdateScrollBars();

// "Current Scale = 156.25%": the zoom as the status line shows it.
QString currentScaleText();

}  // namespace render
