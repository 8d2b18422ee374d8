#pragma once
// Checks a device routine against its table of strokes
// (support/stroke_expectations.h) and its record and label: the figure drawn
// during a redraw at scale 2 by 0.5 (so that a scaled and a fixed term, and a
// radius that wrongly took the vertical scale, all show), then a placement on
// the canvas with "Attach Labels for Popular Devices" on.
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/stroke_expectations.h"
#include "symbols/device_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// A polyline as its single lines.
inline std::vector<Stroke> Poly(std::initializer_list<symbols::Point> points, bool fixed = false)
{
    std::vector<Stroke> out;
    const symbols::Point* prev = nullptr;
    for (const symbols::Point& p : points) {
        if (prev) out.push_back(fixed ? LF(prev->a, prev->b, p.a, p.b) : L(prev->a, prev->b, p.a, p.b));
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

// Draws the case during a redraw at (1, 2), scale 2 by 0.5, and compares
// every primitive in order; nothing may be recorded.
inline void expectFigure(const KindCase& c, platform::RecordingSurface& canvas)
{
    const std::string name = std::string(c.key) + " rotation " + std::to_string(c.rotation);
    canvas.clearLog();
    model::editState().RedrawInProgress = mainwindow::True;
    const int devices = model::drawing().DeviceCount;
    RoutineCall call;
    call.scaleX = float(kSX);
    call.scaleY = float(kSY);
    call.rotation = c.rotation;
    run(c.routine, canvas, call);
    model::editState().RedrawInProgress = mainwindow::False;
    expectStrokes(canvas.drawing(), c.figure, Placement{1, 2, kSX, kSY}, 16711680, name);
    EXPECT_EQ(model::drawing().DeviceCount, devices) << name;
}

// Places the case on the canvas with labels attached, at (1, 2) and scale 2
// by 0.5: one device record (text and flag passed through), its label at the
// label point, and one undo snapshot for both.
inline void expectPlacement(const KindCase& c, platform::RecordingSurface& canvas)
{
    const std::string name = std::string(c.key) + " rotation " + std::to_string(c.rotation);
    model::Drawing& d = model::drawing();
    model::editState().AttachLabels = mainwindow::True;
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
    model::editState().AttachLabels = mainwindow::False;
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
    model::editState().AttachLabels = mainwindow::True;
}

// A palette button picture: the routine drawn in black on the unit box at
// (x, y) and the palette's scale, as the palette loaders do while they draw
// button pictures (nothing may be recorded).
inline std::vector<platform::SurfaceCall> drawButtonPicture(symbols::DeviceSymbolRoutine routine, float x, float y,
                                                           float scale, std::int16_t variant)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    model::editState().DrawingButtonImages = mainwindow::True;
    RoutineCall call;
    call.X = x;
    call.Y = y;
    call.colour = 0;
    call.scaleX = call.scaleY = scale;
    call.rotation = variant;
    run(routine, box, call);
    model::editState().DrawingButtonImages = mainwindow::False;
    return box.drawing();
}

inline void expectKinds(const std::vector<KindCase>& cases, platform::RecordingSurface& canvas)
{
    for (const KindCase& c : cases) {
        expectFigure(c, canvas);
        expectPlacement(c, canvas);
    }
}

}  // namespace testsupport
