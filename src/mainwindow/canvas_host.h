#pragma once
// The canvas picVT as the main window uses it: what widget it is, and the few
// canvas properties and operations the window's start-up, layout and view
// options need. This is the one place that knows the canvas's type.
#include "platform/surface_canvas.h"

#include <cstdint>

class QWidget;

namespace mainwindow {

using CanvasWidget = platform::CanvasSurface;

CanvasWidget* makeCanvas(QWidget* parent);

// The user scale in inches of the page.
float canvasScaleLeft(const CanvasWidget* canvas);
float canvasScaleTop(const CanvasWidget* canvas);
float canvasScaleWidth(const CanvasWidget* canvas);
float canvasScaleHeight(const CanvasWidget* canvas);

// Colours as the files store them (r + 256*g + 65536*b).
std::int32_t canvasBackColor(const CanvasWidget* canvas);
void setCanvasBackColor(CanvasWidget* canvas, std::int32_t color);
int canvasDrawWidth(const CanvasWidget* canvas);
void setCanvasDrawWidth(CanvasWidget* canvas, int width);

// Cls: fills the persistent image with the background colour.
void clearCanvas(CanvasWidget* canvas);
// The grid of the page, drawn by the renderer's grid routine.
void drawGridOnCanvas(CanvasWidget* canvas);

// How often the grid was drawn and the canvas cleared since the program
// started; the layout and option tests read them.
struct CanvasCallCounts {
    int GridDrawings = 0;
    int Clears = 0;
};
CanvasCallCounts& canvasCallCounts();

}  // namespace mainwindow
