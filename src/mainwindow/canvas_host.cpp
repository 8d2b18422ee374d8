#include "mainwindow/canvas_host.h"

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace mainwindow {
namespace {

QColor toQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// Until the drawing surface is merged the canvas is a plain white widget that
// keeps its scale, colours and line width as properties.
CanvasWidget* makeCanvas(QWidget* parent)
{
    auto* canvas = new QWidget(parent);
    canvas->setObjectName(QStringLiteral("picVT"));
    canvas->setAutoFillBackground(true);
    canvas->setFocusPolicy(Qt::StrongFocus);
    setCanvasBackColor(canvas, 0xFFFFFF);
    setCanvasDrawWidth(canvas, 1);
    return canvas;
}

float canvasScaleLeft(const CanvasWidget* canvas) { return canvas->property("vtScaleLeft").toFloat(); }
float canvasScaleTop(const CanvasWidget* canvas) { return canvas->property("vtScaleTop").toFloat(); }
float canvasScaleWidth(const CanvasWidget* canvas) { return canvas->property("vtScaleWidth").toFloat(); }
float canvasScaleHeight(const CanvasWidget* canvas) { return canvas->property("vtScaleHeight").toFloat(); }

void setCanvasScaleSize(CanvasWidget* canvas, float scaleWidth, float scaleHeight)
{
    canvas->setProperty("vtScaleWidth", scaleWidth);
    canvas->setProperty("vtScaleHeight", scaleHeight);
}

std::int32_t canvasBackColor(const CanvasWidget* canvas) { return canvas->property("vtBackColor").toInt(); }

void setCanvasBackColor(CanvasWidget* canvas, std::int32_t color)
{
    canvas->setProperty("vtBackColor", color);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, toQColor(color));
    canvas->setPalette(pal);
}

int canvasDrawWidth(const CanvasWidget* canvas) { return canvas->property("vtDrawWidth").toInt(); }
void setCanvasDrawWidth(CanvasWidget* canvas, int width) { canvas->setProperty("vtDrawWidth", width); }

void clearCanvas(CanvasWidget* canvas)
{
    ++canvasCallCounts().Clears;
    canvas->update();
}

// Placeholder until the renderer's grid routine is merged: counts only.
void drawGridOnCanvas(CanvasWidget* canvas)
{
    ++canvasCallCounts().GridDrawings;
    canvas->update();
}

CanvasCallCounts& canvasCallCounts()
{
    static CanvasCallCounts counts;
    return counts;
}

}  // namespace mainwindow
