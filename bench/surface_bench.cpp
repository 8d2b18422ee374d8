// Drawing through the canvas surface against drawing straight onto an image
// with QPainter: 10 000 lines and 10 000 circles on a canvas of the same
// size. The surface's overhead is the ratio of the two times.
#include "platform/surface_canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int Side = 1000;      // pixels
constexpr float Units = 10.0f;  // user units across (100 pixels to the unit)
constexpr int Count = 10000;

struct Shapes {
    std::vector<QLineF> lines;
    std::vector<QPointF> centres;
    std::vector<double> radii;
    std::vector<QColor> colors;
};

const Shapes& shapes()
{
    static const Shapes s = [] {
        Shapes out;
        std::mt19937 random(42);
        std::uniform_real_distribution<double> coord(0.0, Side);
        std::uniform_real_distribution<double> radius(2.0, 40.0);
        for (int i = 0; i < Count; ++i) {
            out.lines.emplace_back(coord(random), coord(random), coord(random), coord(random));
            out.centres.emplace_back(coord(random), coord(random));
            out.radii.push_back(radius(random));
            out.colors.push_back(QColor::fromRgb(random() & 0xFFFFFF));
        }
        return out;
    }();
    return s;
}

void DirectQPainter(benchmark::State& state)
{
    const Shapes& s = shapes();
    QImage image(Side, Side, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        for (int i = 0; i < Count; ++i) {
            p.setPen(s.colors[i]);
            p.drawLine(s.lines[i]);
        }
        for (int i = 0; i < Count; ++i) {
            p.setPen(s.colors[i]);
            p.drawEllipse(s.centres[i], s.radii[i], s.radii[i]);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void ThroughCanvasSurface(benchmark::State& state)
{
    const Shapes& s = shapes();
    // The same shapes in user units, converted before the clock runs.
    const float k = Units / Side;
    std::vector<platform::Color> colors;
    for (const QColor& c : s.colors) colors.push_back(platform::fromQColor(c));
    platform::CanvasSurface canvas;
    canvas.resize(Side, Side);
    canvas.Scale(0, 0, Units, Units);
    for (auto _ : state) {
        canvas.Cls();
        for (int i = 0; i < Count; ++i) {
            const QLineF& l = s.lines[i];
            canvas.Line(float(l.x1()) * k, float(l.y1()) * k, float(l.x2()) * k, float(l.y2()) * k, colors[i]);
        }
        for (int i = 0; i < Count; ++i)
            canvas.Circle(float(s.centres[i].x()) * k, float(s.centres[i].y()) * k, float(s.radii[i]) * k,
                          colors[i]);
        const QImage image = canvas.image();  // ends the drawing, as a repaint does
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(DirectQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughCanvasSurface)->Unit(benchmark::kMillisecond);

}  // namespace
