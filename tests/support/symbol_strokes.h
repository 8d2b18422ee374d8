#pragma once
// Expected strokes of a device symbol, written as offsets in inches from the
// insertion point, and a check of the calls a routine made on a
// RecordingSurface against them at a given point and scale.
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace testsupport {

struct Stroke {
    enum Op { Line, Circle, Arc } op;
    double a1, b1, a2, b2;  // a line's ends; a circle's or arc's centre in a1, b1, its radius in a2
    float start = 0.0f, end = 0.0f;
    bool fixed = false;  // offsets and radius in inches whatever the scale
};

constexpr Stroke L(double a1, double b1, double a2, double b2) { return {Stroke::Line, a1, b1, a2, b2}; }
constexpr Stroke C(double a, double b, double r) { return {Stroke::Circle, a, b, r, 0}; }
constexpr Stroke A(double a, double b, double r, float start, float end)
{
    return {Stroke::Arc, a, b, r, 0, start, end};
}
constexpr Stroke fixedSize(Stroke s)
{
    s.fixed = true;
    return s;
}

// Compares what was drawn, call by call, with the strokes placed at c's
// point and scales; every call in c's colour, circles and arcs round.
inline void expectStrokes(const std::vector<platform::SurfaceCall>& drawn, std::span<const Stroke> want,
                          const RoutineCall& c, const std::string& what)
{
    ASSERT_EQ(drawn.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Stroke& s = want[i];
        const platform::SurfaceCall& d = drawn[i];
        const std::string at = what + " stroke " + std::to_string(i + 1);
        const double sx = s.fixed ? 1.0 : double(c.scaleX), sy = s.fixed ? 1.0 : double(c.scaleY);
        const auto x = [&](double a) { return float(double(c.X) + a * sx); };
        const auto y = [&](double b) { return float(double(c.Y) + b * sy); };
        EXPECT_EQ(d.color, c.colour) << at;
        if (s.op == Stroke::Line) {
            EXPECT_EQ(d.op, QStringLiteral("Line")) << at;
            EXPECT_FLOAT_EQ(d.x1, x(s.a1)) << at;
            EXPECT_FLOAT_EQ(d.y1, y(s.b1)) << at;
            EXPECT_FLOAT_EQ(d.x2, x(s.a2)) << at;
            EXPECT_FLOAT_EQ(d.y2, y(s.b2)) << at;
            continue;
        }
        EXPECT_EQ(d.op, QStringLiteral("Circle")) << at;
        EXPECT_FLOAT_EQ(d.x1, x(s.a1)) << at;
        EXPECT_FLOAT_EQ(d.y1, y(s.b1)) << at;
        EXPECT_FLOAT_EQ(d.radius, float(s.a2 * sx)) << at;
        EXPECT_EQ(d.aspect, 1.0f) << at;
        if (s.op == Stroke::Circle) {
            EXPECT_FALSE(d.start.has_value()) << at;
            EXPECT_FALSE(d.end.has_value()) << at;
        } else {
            EXPECT_EQ(d.start, s.start) << at;
            EXPECT_EQ(d.end, s.end) << at;
        }
    }
}

// A canvas that records, and labels centred exactly on their point (texts
// measure nothing), for tests of device routines.
class SymbolTest : public ::testing::Test {
protected:
    SymbolTest()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = model::drawing();
};

}  // namespace testsupport
