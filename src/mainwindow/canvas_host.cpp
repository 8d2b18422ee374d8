/*
 * Wraps the canvas surface for the main window. It creates the surface with strong focus, a white
 * background and one-pixel lines, and passes reads and writes of scale, colour and width straight
 * through. Each clear and grid drawing is counted in one shared tally before the call goes on.
 */
#include "mainwindow/canvas_host.h"

#include "render/grid.h"

#include <QWidget>

namespace mainwindow {

CanvasWidget* makeCanvas(QWidget* parent)
{
    auto* canvas = new CanvasWidget(parent);
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setBackColor(0xFFFFFF);
    canvas->setDrawWidth(1);
    return canvas;
}

float canvasScaleLeft(const CanvasWidget* canvas) { return canvas->ScaleLeft(); }
float canvasScaleTop(const CanvasWidget* canvas) { return canvas->ScaleTop(); }
float canvasScaleWidth(const CanvasWidget* canvas) { return canvas->ScaleWidth(); }
float canvasScaleHeight(const CanvasWidget* canvas) { return canvas->ScaleHeight(); }

std::int32_t canvasBackColor(const CanvasWidget* canvas) { return canvas->BackColor(); }
void setCanvasBackColor(CanvasWidget* canvas, std::int32_t color) { canvas->setBackColor(color); }
int canvasDrawWidth(const CanvasWidget* canvas) { return canvas->DrawWidth(); }
// The surface takes its width as a 16-bit value.
void setCanvasDrawWidth(CanvasWidget* canvas, int width) { canvas->setDrawWidth(static_cast<std::int16_t>(width)); }

void clearCanvas(CanvasWidget* canvas)
{
    // The count rises before the clear, so a clear that throws is still counted.
    ++canvasCallCounts().Clears;
    canvas->Cls();
}

void drawGridOnCanvas(CanvasWidget* canvas)
{
    ++canvasCallCounts().GridDrawings;
    render::DrawGrid(*canvas);
}

CanvasCallCounts& canvasCallCounts()
{
    // Made on the first call; every caller shares it for the rest of the program.
    static CanvasCallCounts counts;
    return counts;
}

}  // namespace mainwindow
