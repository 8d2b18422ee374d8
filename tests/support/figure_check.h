#pragma once
// Checks a device routine's figure, record and label against a table written
// out in inches relative to the insertion point: the figure drawn during a
// redraw at scale 2 by 0.5 (so that a scaled and a fixed term, and a radius
// that wrongly took the vertical scale, all show), then a placement on the
// canvas with "Attach Labels for Popular Devices" on.
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "symbols/device_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// One primitive as the routine must draw it.
struct Stroke {
    enum Op { Line, FilledBox, Circle, Arc, Dot } op;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;  // Circle, Arc, Dot: the centre in a1, b1
    double r = 0;
    float start = 0, end = 0;
    bool fixed = false;  // offsets and radius in inches whatever the scale
};

inline Stroke L(double a1, double b1, double a2, double b2) { return {Stroke::Line, a1, b1, a2, b2}; }
inline Stroke LF(double a1, double b1, double a2, double b2)
{
    return {Stroke::Line, a1, b1, a2, b2, 0, 0, 0, true};
}
inline Stroke FB(double a1, double b1, double a2, double b2) { return {Stroke::FilledBox, a1, b1, a2, b2}; }
inline Stroke C(double a, double b, double r) { return {Stroke::Circle, a, b, 0, 0, r}; }
inline Stroke CF(double a, double b, double r) { return {Stroke::Circle, a, b, 0, 0, r, 0, 0, true}; }
inline Stroke A(double a, double b, double r, float s, float e) { return {Stroke::Arc, a, b, 0, 0, r, s, e}; }
inline Stroke AF(double a, double b, double r, float s, float e)
{
    return {Stroke::Arc, a, b, 0, 0, r, s, e, true};
}
// A terminal dot: scaled centre, radius 0.025 inch, filled solid in the stroke colour.
inline Stroke Dot(double a, double b) { return {Stroke::Dot, a, b, 0, 0, 0.025}; }

// A polyline as its single lines.
inline std::vector<Stroke> Poly(std::initializer_list<symbols::Point> points, bool fixed = false)
{
    std::vector<Stroke> out;
    const symbols::Point* prev = nullptr;
    for (const symbols::Point& p : points) {
        if (prev) out.push_back({Stroke::Line, prev->a, prev->b, p.a, p.b, 0, 0, 0, fixed});
        prev = &p;
    }
    return out;
}

inline std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A kind's case: what one call draws and records.
struct KindCase {
    symbols::DeviceSymbolRoutine routine;
    const char* key;
    std::int16_t rotation;
    const char* label;  // nullptr: an unlabelled kind
    symbols::Point labelPoint;
    bool labelFixed;
    std::vector<Stroke> figure;
};

constexpr double kSX = 2.0;
constexpr double kSY = 0.5;

inline void expectStroke(const platform::SurfaceCall& got, const Stroke& want, const std::string& where)
{
    const double sx = want.fixed ? 1.0 : kSX;
    const double sy = want.fixed ? 1.0 : kSY;
    const auto x = [&](double a) { return float(1.0 + a * sx); };
    const auto y = [&](double b) { return float(2.0 + b * sy); };
    static const char* const ops[] = {"Line", "FilledBox", "Circle", "Circle", "Circle"};
    EXPECT_EQ(got.op, QLatin1String(ops[want.op])) << where;
    EXPECT_EQ(got.color, 16711680) << where;
    EXPECT_FLOAT_EQ(got.x1, x(want.a1)) << where;
    EXPECT_FLOAT_EQ(got.y1, y(want.b1)) << where;
    if (want.op == Stroke::Line || want.op == Stroke::FilledBox) {
        EXPECT_FLOAT_EQ(got.x2, x(want.a2)) << where;
        EXPECT_FLOAT_EQ(got.y2, y(want.b2)) << where;
        return;
    }
    EXPECT_FLOAT_EQ(got.radius, want.op == Stroke::Dot ? float(want.r) : float(want.r * sx)) << where;
    EXPECT_EQ(got.aspect, 1.0f) << where;
    if (want.op == Stroke::Arc) {
        EXPECT_EQ(got.start, std::optional<float>(want.start)) << where;
        EXPECT_EQ(got.end, std::optional<float>(want.end)) << where;
    } else {
        EXPECT_FALSE(got.start.has_value()) << where;
    }
    if (want.op == Stroke::Dot) {
        EXPECT_EQ(got.fillStyle, platform::FillSolid) << where;
        EXPECT_EQ(got.fillColor, 16711680) << where;
    }
}

// Draws the case during a redraw at (1, 2), scale 2 by 0.5, and compares
// every primitive in order; nothing may be recorded.
inline void expectFigure(const KindCase& c, platform::RecordingSurface& canvas)
{
    const std::string name = std::string(c.key) + " rotation " + std::to_string(c.rotation);
    canvas.clearLog();
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    const int devices = model::drawing().DeviceCount;
    RoutineCall call;
    call.scaleX = float(kSX);
    call.scaleY = float(kSY);
    call.rotation = c.rotation;
    run(c.routine, canvas, call);
    mainwindow::tool().RedrawInProgress = mainwindow::False;
    const std::vector<platform::SurfaceCall> drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), c.figure.size()) << name;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        expectStroke(drawn[i], c.figure[i], name + " primitive " + std::to_string(i + 1));
    EXPECT_EQ(model::drawing().DeviceCount, devices) << name;
}

// Places the case on the canvas with labels attached, at (1, 2) and scale 2
// by 0.5: one device record (text and flag passed through), its label at the
// label point, and one undo snapshot for both.
inline void expectPlacement(const KindCase& c, platform::RecordingSurface& canvas)
{
    const std::string name = std::string(c.key) + " rotation " + std::to_string(c.rotation);
    model::Drawing& d = model::drawing();
    mainwindow::tool().AttachLabels = mainwindow::True;
    d.LabelFollows = model::False;  // as the canvas click does
    const int devices = d.DeviceCount;
    const int labels = d.LabelCount;
    const int top = d.UndoTop;
    RoutineCall call;
    call.scaleX = float(kSX);
    call.scaleY = float(kSY);
    call.rotation = c.rotation;
    call.text = QStringLiteral("T1");
    call.flag = -1;
    run(c.routine, canvas, call);
    ASSERT_EQ(d.DeviceCount, devices + 1) << name;
    EXPECT_EQ(bars(d.DeviceRecord[devices]),
              QLatin1String(c.key) + QStringLiteral("|1|2|16711680|T1|2|0.5|") + QString::number(c.rotation) +
                  QStringLiteral("|True"))
        << name;
    EXPECT_EQ(d.UndoTop, top + 1) << name;
    EXPECT_EQ(call.X, 1.0f) << name;
    EXPECT_EQ(call.Y, 2.0f) << name;
    if (!c.label) {
        EXPECT_EQ(d.LabelCount, labels) << name;
        EXPECT_EQ(d.LabelFollows, model::False) << name;
        return;
    }
    ASSERT_EQ(d.LabelCount, labels + 1) << name;
    EXPECT_EQ(d.LabelCaption[labels], QLatin1String(c.label)) << name;
    const double sx = c.labelFixed ? 1.0 : kSX;
    const double sy = c.labelFixed ? 1.0 : kSY;
    EXPECT_FLOAT_EQ(d.LabelX[labels], float(1.0 + c.labelPoint.a * sx)) << name;
    EXPECT_FLOAT_EQ(d.LabelY[labels], float(2.0 + c.labelPoint.b * sy)) << name;
    EXPECT_EQ(d.LabelColor[labels], 0) << name;
}

// Places the kind with every point lower than b = 0.41 beyond the largest single:
// a kind that passes errors over skips those strokes and is still recorded;
// any other stops at the first of them and records nothing.
inline void expectErrorHandling(symbols::DeviceSymbolRoutine routine, bool passesErrorsOver, const char* key,
                                platform::RecordingSurface& canvas)
{
    model::Drawing& d = model::drawing();
    mainwindow::tool().AttachLabels = mainwindow::False;
    const int devices = d.DeviceCount;
    RoutineCall call;
    call.Y = 3.0e38f;
    call.scaleY = 1.0e38f;
    if (passesErrorsOver) {
        EXPECT_NO_THROW(run(routine, canvas, call)) << key;
        EXPECT_EQ(d.DeviceCount, devices + 1) << key;
    } else {
        EXPECT_THROW(run(routine, canvas, call), platform::RuntimeError) << key;
        EXPECT_EQ(d.DeviceCount, devices) << key;
    }
    mainwindow::tool().AttachLabels = mainwindow::True;
}

// A palette button picture: the routine drawn in black on the unit box at
// (x, y) and the palette's scale, as the palette loaders do while they draw
// button pictures (nothing may be recorded).
inline std::vector<platform::SurfaceCall> drawButtonPicture(symbols::DeviceSymbolRoutine routine, float x, float y,
                                                           float scale, std::int16_t variant)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    mainwindow::tool().DrawingButtonImages = mainwindow::True;
    RoutineCall call;
    call.X = x;
    call.Y = y;
    call.colour = 0;
    call.scaleX = call.scaleY = scale;
    call.rotation = variant;
    run(routine, box, call);
    mainwindow::tool().DrawingButtonImages = mainwindow::False;
    return box.drawing();
}

// A canvas to record on, and labels that measure nothing, so that a label
// is centred exactly on its point.
class SymbolTest : public ::testing::Test {
protected:
    SymbolTest()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    FakeLabelControls labels;
    platform::RecordingSurface canvas;
};

inline void expectKinds(const std::vector<KindCase>& cases, platform::RecordingSurface& canvas)
{
    for (const KindCase& c : cases) {
        expectFigure(c, canvas);
        expectPlacement(c, canvas);
    }
}

}  // namespace testsupport
