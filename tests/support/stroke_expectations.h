#pragma once
// Expected strokes of a device symbol, in inches from its insertion point as
// the symbol tables give them, checked against what a routine drew on a
// RecordingSurface: the kind of call, every point, the radius, the arc's
// angles and the colour, in drawing order.
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/runtime_error.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

struct Stroke {
    const char* op;  // "Line", "Box", "FilledBox" or "Circle"
    double a1, b1, a2, b2;
    double r;
    std::optional<float> start, end;
    bool fixed = false;   // offsets and radius in inches whatever the scales
    bool filled = false;  // a dot: radius 0.025 inch, filled solid in the stroke colour
};

inline Stroke L(double a1, double b1, double a2, double b2) { return {"Line", a1, b1, a2, b2, 0, {}, {}}; }
inline Stroke B(double a1, double b1, double a2, double b2) { return {"Box", a1, b1, a2, b2, 0, {}, {}}; }
inline Stroke C(double a, double b, double r) { return {"Circle", a, b, 0, 0, r, {}, {}}; }
inline Stroke A(double a, double b, double r, float start, float end) { return {"Circle", a, b, 0, 0, r, start, end}; }
inline Stroke FB(double a1, double b1, double a2, double b2) { return {"FilledBox", a1, b1, a2, b2, 0, {}, {}}; }
inline Stroke LF(double a1, double b1, double a2, double b2) { return {"Line", a1, b1, a2, b2, 0, {}, {}, true}; }
inline Stroke CF(double a, double b, double r) { return {"Circle", a, b, 0, 0, r, {}, {}, true}; }
inline Stroke AF(double a, double b, double r, float start, float end)
{
    return {"Circle", a, b, 0, 0, r, start, end, true};
}
// A terminal dot: its centre scaled, its radius 0.025 inch.
inline Stroke Dot(double a, double b) { return {"Circle", a, b, 0, 0, 0.025, {}, {}, false, true}; }

// Where the strokes are placed: x = X + a·scaleX, y = Y + b·scaleY, radius
// r·scaleX. Origin {0, 0, 1, 1} reads the strokes as page inches.
struct Placement {
    double X = 0, Y = 0, scaleX = 1, scaleY = 1;
};

inline void expectStrokes(const std::vector<platform::SurfaceCall>& drawn, const std::vector<Stroke>& expected,
                          const Placement& at, platform::Color colour, const std::string& what)
{
    ASSERT_EQ(drawn.size(), expected.size()) << what;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const platform::SurfaceCall& c = drawn[i];
        const Stroke& s = expected[i];
        const std::string where = what + ", primitive " + std::to_string(i + 1);
        const double sx = s.fixed ? 1.0 : at.scaleX;
        const double sy = s.fixed ? 1.0 : at.scaleY;
        EXPECT_EQ(c.op, QLatin1String(s.op)) << where;
        EXPECT_FLOAT_EQ(c.x1, float(at.X + s.a1 * sx)) << where;
        EXPECT_FLOAT_EQ(c.y1, float(at.Y + s.b1 * sy)) << where;
        if (c.op == QLatin1String("Circle")) {
            EXPECT_FLOAT_EQ(c.radius, float(s.r * (s.filled ? 1.0 : sx))) << where;
            EXPECT_EQ(c.start, s.start) << where;
            EXPECT_EQ(c.end, s.end) << where;
        } else {
            EXPECT_FLOAT_EQ(c.x2, float(at.X + s.a2 * sx)) << where;
            EXPECT_FLOAT_EQ(c.y2, float(at.Y + s.b2 * sy)) << where;
        }
        EXPECT_EQ(c.color, colour) << where;
        if (s.filled) {
            EXPECT_EQ(c.fillStyle, 0) << where << ": a dot is filled solid";
            EXPECT_EQ(c.fillColor, colour) << where;
        } else {
            EXPECT_EQ(c.fillStyle, 1) << where << ": no fill requested";
        }
    }
}

// One variant of a kind and the strokes its table gives, in drawing order.
struct VariantCase {
    symbols::DeviceSymbolRoutine routine;
    const char* key;
    std::int16_t rotation;
    std::vector<Stroke> strokes;
};

// A recording canvas on which one drawing call, the failAt-th line, box or
// circle, fails with error 5 instead of drawing.
class FailingCanvas : public platform::RecordingSurface {
public:
    explicit FailingCanvas(int failAt) : failAt_(failAt) {}

protected:
    void doLine(float x1, float y1, float x2, float y2, platform::Color color, platform::LineForm form) override
    {
        count();
        platform::RecordingSurface::doLine(x1, y1, x2, y2, color, form);
    }
    void doCircle(float x, float y, float radius, platform::Color color, std::optional<float> start,
                  std::optional<float> end, float aspect) override
    {
        count();
        platform::RecordingSurface::doCircle(x, y, radius, color, start, end, aspect);
    }

private:
    void count()
    {
        if (++calls_ == failAt_) platform::raiseError(platform::err::InvalidCall);
    }
    int failAt_;
    int calls_ = 0;
};

// A routine run on a recording canvas, with labels centred on their point
// exactly (texts measure nothing).
class SymbolRoutineTest : public ::testing::Test {
protected:
    SymbolRoutineTest()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    // What the routine draws at `at` with that rotation, in blue, recording
    // nothing (as in a redraw).
    std::vector<platform::SurfaceCall> drawn(symbols::DeviceSymbolRoutine routine, std::int16_t rotation,
                                             const Placement& at)
    {
        canvas.clearLog();
        model::editState().RedrawInProgress = mainwindow::True;
        RoutineCall call;
        call.X = float(at.X);
        call.Y = float(at.Y);
        call.scaleX = float(at.scaleX);
        call.scaleY = float(at.scaleY);
        call.rotation = rotation;
        run(routine, canvas, call);
        model::editState().RedrawInProgress = mainwindow::False;
        return canvas.drawing();
    }

    // Each case drawn at (1, 2) with the scales 2 and 0.5, against its table.
    void expectEachVariant(std::span<const VariantCase> cases)
    {
        const Placement at{1, 2, 2, 0.5};
        for (const VariantCase& c : cases)
            expectStrokes(drawn(c.routine, c.rotation, at), c.strokes, at, 16711680,
                          std::string(c.key) + " rotation " + std::to_string(c.rotation));
    }

    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = model::drawing();
};

}  // namespace testsupport
