#pragma once
// Checking device routines against their figures, given as tables of
// primitives in inches from the insertion point, call by call; and each kind
// the way its callers use it: drawn again, placed, placed without labels.
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "symbols/device_frame.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Prim {
    enum Kind { L, C, A };  // line, circle, arc
    Kind kind;
    double a1, b1;  // a line's first end; a circle's or an arc's centre
    double a2, b2;  // a line's second end; a2: the radius
    float start = 0.0f, end = 0.0f;
};

// The terminal pair of the horizontal NEMA switches.
inline const Prim kLeftTerminalCircle{Prim::C, 0.0375, 0, 0.0375, 0};
inline const Prim kRightTerminalCircle{Prim::C, 0.4625, 0, 0.0375, 0};

// Expects exactly the primitives of want, in order and in colour, drawn for
// the insertion point (X, Y) with the scales sx and sy (x offsets and radii
// by sx, y offsets by sy).
inline void expectFigure(const std::vector<platform::SurfaceCall>& drawn, const std::vector<Prim>& want, double X,
                         double Y, double sx, double sy, std::int32_t colour, const std::string& what)
{
    ASSERT_EQ(drawn.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(what + " primitive " + std::to_string(i + 1));
        const Prim& p = want[i];
        const platform::SurfaceCall& c = drawn[i];
        EXPECT_EQ(c.color, colour);
        EXPECT_FLOAT_EQ(c.x1, float(X + sx * p.a1));
        EXPECT_FLOAT_EQ(c.y1, float(Y + sy * p.b1));
        if (p.kind == Prim::L) {
            EXPECT_EQ(c.op, QStringLiteral("Line"));
            EXPECT_FLOAT_EQ(c.x2, float(X + sx * p.a2));
            EXPECT_FLOAT_EQ(c.y2, float(Y + sy * p.b2));
            continue;
        }
        EXPECT_EQ(c.op, QStringLiteral("Circle"));
        EXPECT_FLOAT_EQ(c.radius, float(sx * p.a2));
        EXPECT_FLOAT_EQ(c.aspect, 1.0f);
        if (p.kind == Prim::C) {
            EXPECT_FALSE(c.start.has_value());
            EXPECT_FALSE(c.end.has_value());
        } else {
            ASSERT_TRUE(c.start.has_value() && c.end.has_value());
            EXPECT_EQ(*c.start, p.start);
            EXPECT_EQ(*c.end, p.end);
        }
    }
}

// How a kind's drawing and label point follow the scales.
enum class Size {
    Scaled,      // both scale
    FixedLabel,  // the drawing scales, the label point is in plain inches
    Fixed,       // neither scales
};

// One kind as its table gives it.
struct SymbolCase {
    const char* key;
    symbols::DeviceSymbolRoutine routine;
    const char* label;  // nullptr: the kind has none
    symbols::Point labelPoint;
    Size size;
    std::vector<Prim> figure;
};

// Device routines on a recording canvas, with label texts that measure
// nothing, so that a label is centred exactly on its point.
class SymbolTest : public ::testing::Test {
protected:
    SymbolTest()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }

    // What a routine draws at (X, Y), blue, as a redraw does: nothing recorded.
    std::vector<platform::SurfaceCall> shown(symbols::DeviceSymbolRoutine routine, float X = 0.0f, float Y = 0.0f,
                                             float sx = 1.0f, float sy = 1.0f)
    {
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        RoutineCall call;
        call.X = X, call.Y = Y, call.scaleX = sx, call.scaleY = sy;
        run(routine, canvas, call);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        return canvas.drawing();
    }
    // What a routine draws when it places at (X, Y), blue, as a click does.
    std::vector<platform::SurfaceCall> placed(symbols::DeviceSymbolRoutine routine, float X, float Y,
                                              float sx = 1.0f, float sy = 1.0f)
    {
        canvas.clearLog();
        d.LabelFollows = model::False;
        RoutineCall call;
        call.X = X, call.Y = Y, call.scaleX = sx, call.scaleY = sy;
        run(routine, canvas, call);
        EXPECT_EQ(call.X, X) << "the caller's point stays";
        EXPECT_EQ(call.Y, Y) << "the caller's point stays";
        return canvas.drawing();
    }

    // Checks a kind as each caller uses it, at (1, 2): drawn again with the
    // scales 2 and 0.5 (every x offset and radius doubles, every y offset
    // halves, nothing is recorded); placed with the scales 1 and 2 and the
    // rotation 3 (the same figure so scaled, the device recorded with the
    // values given, its label at its point: one undo step); placed with
    // attached labels off (the device alone, with its own snapshot).
    void expectSymbol(const SymbolCase& s)
    {
        SCOPED_TRACE(s.key);
        const bool fixed = s.size == Size::Fixed;
        const int n = d.DeviceCount;
        const int labelsBefore = d.LabelCount;
        expectFigure(shown(s.routine, 1.0f, 2.0f, 2.0f, 0.5f), s.figure, 1, 2, fixed ? 1 : 2, fixed ? 1 : 0.5,
                     16711680, s.key);
        ASSERT_EQ(d.DeviceCount, n);

        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        int top = d.UndoTop;
        RoutineCall place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(s.routine, canvas, place);
        expectFigure(canvas.drawing(), s.figure, 1, 2, 1, fixed ? 1 : 2, 16711680, s.key);
        ASSERT_EQ(d.DeviceCount, n + 1);
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(s.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        EXPECT_EQ(d.UndoTop, top + 1);
        if (s.label) {
            ASSERT_EQ(d.LabelCount, labelsBefore + 1);
            EXPECT_EQ(d.LabelCaption[labelsBefore], QLatin1String(s.label));
            const double labelScale = s.size == Size::Scaled ? 2.0 : 1.0;
            EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], float(1.0 + s.labelPoint.a));
            EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], float(2.0 + labelScale * s.labelPoint.b));
            EXPECT_EQ(d.LabelColor[labelsBefore], 0) << "labels are black";
        } else {
            EXPECT_EQ(d.LabelCount, labelsBefore);
        }

        mainwindow::tool().AttachLabels = mainwindow::False;
        d.LabelFollows = model::False;
        top = d.UndoTop;
        const int labelsNow = d.LabelCount;
        run(s.routine, canvas, RoutineCall{});
        mainwindow::tool().AttachLabels = mainwindow::True;
        EXPECT_EQ(d.DeviceCount, n + 2);
        EXPECT_EQ(d.LabelCount, labelsNow);
        EXPECT_EQ(d.LabelFollows, model::False);
        EXPECT_EQ(d.UndoTop, top + 1);
    }

    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = model::drawing();
};

// Whether the picture holds a pixel of that colour within a pixel of p: a
// thin stroke lands on one side or the other of a rounded point.
inline bool inkNear(const QImage& picture, QPointF p, QRgb colour = qRgb(0, 0, 0))
{
    const QPoint c = p.toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = c + QPoint(dx, dy);
            if (picture.valid(q) && picture.pixel(q) == colour) return true;
        }
    return false;
}

}  // namespace testsupport
