#pragma once
// More checks of a device routine's drawing beside the stroke expectations:
// filled boxes, a routine call's own point and scales, the set of lines drawn
// whatever their order, and ink on the real canvas.
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/stroke_expectations.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace testsupport {

inline Stroke filledBox(double a1, double b1, double a2, double b2)
{
    return {"FilledBox", a1, b1, a2, b2, 0, {}, {}};
}

// A call at that point, otherwise as RoutineCall's defaults.
inline RoutineCall callAt(float x, float y)
{
    RoutineCall c;
    c.X = x;
    c.Y = y;
    return c;
}

// Expects exactly these strokes in this order, in the call's colour, at the
// call's point and scales (or unscaled, for a fixed-size kind).
inline void expectStrokes(const std::vector<platform::SurfaceCall>& drawn, const std::vector<Stroke>& expected,
                          const RoutineCall& c, bool fixedSize, const std::string& what)
{
    const Placement at{c.X, c.Y, fixedSize ? 1.0 : c.scaleX, fixedSize ? 1.0 : c.scaleY};
    expectStrokes(drawn, expected, at, c.colour, what);
}

// The lines drawn, each with its ends in a fixed order and rounded to a
// ten-thousandth, sorted: what the picture shows whatever the drawing order.
inline std::vector<std::tuple<long, long, long, long>> lineSet(const std::vector<platform::SurfaceCall>& drawn)
{
    std::vector<std::tuple<long, long, long, long>> out;
    const auto q = [](float v) { return std::lround(double(v) * 10000.0); };
    for (const platform::SurfaceCall& d : drawn) {
        auto p1 = std::make_pair(q(d.x1), q(d.y1));
        auto p2 = std::make_pair(q(d.x2), q(d.y2));
        if (p2 < p1) std::swap(p1, p2);
        out.emplace_back(p1.first, p1.second, p2.first, p2.second);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace testsupport

#include <QColor>
#include <QImage>

namespace testsupport {

// Whether a pixel within one pixel of (x, y) is drawn in that colour.
inline bool inkNear(const QImage& image, double x, double y, QColor colour = Qt::black)
{
    const int cx = int(std::lround(x));
    const int cy = int(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(cx + dx, cy + dy) && QColor(image.pixel(cx + dx, cy + dy)) == colour) return true;
    return false;
}

}  // namespace testsupport
