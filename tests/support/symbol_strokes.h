#pragma once
// Checking a device routine's drawing against its figure: the strokes it is
// expected to make, as offsets in inches from the insertion point, compared
// call by call with what a RecordingSurface wrote down.
#include "platform/surface_recording.h"
#include "support/model_helpers.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace testsupport {

struct Stroke {
    enum Op { Line, FilledBox, Circle, Arc } op;
    double a1, b1, a2 = 0, b2 = 0;  // Circle, Arc: the centre in a1, b1
    double r = 0;
    float start = 0, end = 0;
};
inline Stroke line(double a1, double b1, double a2, double b2) { return {Stroke::Line, a1, b1, a2, b2}; }
inline Stroke filledBox(double a1, double b1, double a2, double b2) { return {Stroke::FilledBox, a1, b1, a2, b2}; }
inline Stroke circle(double a, double b, double r) { return {Stroke::Circle, a, b, 0, 0, r}; }
inline Stroke arc(double a, double b, double r, float start, float end)
{
    return {Stroke::Arc, a, b, 0, 0, r, start, end};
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
    const double sx = fixedSize ? 1.0 : c.scaleX;
    const double sy = fixedSize ? 1.0 : c.scaleY;
    ASSERT_EQ(drawn.size(), expected.size()) << what;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const platform::SurfaceCall& d = drawn[i];
        const Stroke& e = expected[i];
        const std::string at = what + ", stroke " + std::to_string(i + 1);
        static const char* const ops[] = {"Line", "FilledBox", "Circle", "Circle"};
        EXPECT_EQ(d.op, QLatin1String(ops[e.op])) << at;
        EXPECT_EQ(d.color, c.colour) << at;
        EXPECT_FLOAT_EQ(d.x1, float(c.X + e.a1 * sx)) << at;
        EXPECT_FLOAT_EQ(d.y1, float(c.Y + e.b1 * sy)) << at;
        if (e.op == Stroke::Line || e.op == Stroke::FilledBox) {
            EXPECT_FLOAT_EQ(d.x2, float(c.X + e.a2 * sx)) << at;
            EXPECT_FLOAT_EQ(d.y2, float(c.Y + e.b2 * sy)) << at;
            continue;
        }
        EXPECT_FLOAT_EQ(d.radius, float(e.r * sx)) << at;
        EXPECT_EQ(d.start.has_value(), e.op == Stroke::Arc) << at;
        if (e.op == Stroke::Arc && d.start && d.end) {
            EXPECT_EQ(*d.start, e.start) << at;
            EXPECT_EQ(*d.end, e.end) << at;
        }
    }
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
