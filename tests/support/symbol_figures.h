#pragma once
// A device kind checked the way its callers use it: drawn again, placed with
// its label, placed without labels; and placed through the real window.
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// The terminal pair of the horizontal NEMA switches.
inline const Stroke kLeftTerminalCircle = C(0.0375, 0, 0.0375);
inline const Stroke kRightTerminalCircle = C(0.4625, 0, 0.0375);

// How a kind's drawing and label point follow the scales.
enum class Size {
    Scaled,      // both scale
    FixedLabel,  // the drawing scales, the label point is in plain inches
    Fixed,       // neither scales
};

// One kind of one figure as its table gives it.
struct SymbolCase {
    const char* key;
    symbols::DeviceSymbolRoutine routine;
    const char* label;  // nullptr: the kind has none
    symbols::Point labelPoint;
    Size size;
    std::vector<Stroke> strokes;
};

class SymbolTest : public SymbolRoutineTest {
protected:
    // What a routine draws when it places at `at`, blue, as a click does.
    std::vector<platform::SurfaceCall> placed(symbols::DeviceSymbolRoutine routine, const Placement& at)
    {
        canvas.clearLog();
        d.LabelFollows = model::False;
        RoutineCall call;
        call.X = float(at.X), call.Y = float(at.Y), call.scaleX = float(at.scaleX), call.scaleY = float(at.scaleY);
        run(routine, canvas, call);
        EXPECT_EQ(call.X, float(at.X)) << "the caller's point stays";
        EXPECT_EQ(call.Y, float(at.Y)) << "the caller's point stays";
        return canvas.drawing();
    }

    // Checks a kind as each caller uses it, at (1, 2): drawn again with the
    // scales 2 and 0.5, whatever the rotation (every x offset and radius
    // doubles, every y offset halves, nothing is recorded); placed with the
    // scales 1 and 2 and the rotation 3 (the same figure so scaled, the
    // device recorded with the values given, its label at its point: one
    // undo step); placed with attached labels off (the device alone, with
    // its own snapshot).
    void expectSymbol(const SymbolCase& s)
    {
        SCOPED_TRACE(s.key);
        const bool fixed = s.size == Size::Fixed;
        const int n = d.DeviceCount;
        const int labelsBefore = d.LabelCount;
        const Placement redraw{1, 2, 2, 0.5};
        const Placement asDrawn = fixed ? Placement{1, 2, 1, 1} : redraw;
        for (std::int16_t rotation : {0, 1, 3, -1})
            expectStrokes(drawn(s.routine, rotation, redraw), s.strokes, asDrawn, 16711680,
                          std::string(s.key) + " rotation " + std::to_string(rotation));
        ASSERT_EQ(d.DeviceCount, n);

        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        int top = d.UndoTop;
        RoutineCall place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(s.routine, canvas, place);
        expectStrokes(canvas.drawing(), s.strokes, {1, 2, 1, fixed ? 1.0 : 2}, 16711680, s.key);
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

        model::editState().AttachLabels = mainwindow::False;
        d.LabelFollows = model::False;
        top = d.UndoTop;
        const int labelsNow = d.LabelCount;
        run(s.routine, canvas, RoutineCall{});
        model::editState().AttachLabels = mainwindow::True;
        EXPECT_EQ(d.DeviceCount, n + 2);
        EXPECT_EQ(d.LabelCount, labelsNow);
        EXPECT_EQ(d.LabelFollows, model::False);
        EXPECT_EQ(d.UndoTop, top + 1);
    }
};

struct WindowPlacement {
    const char* caption;  // of the palette button
    const char* key;
    const char* label;
    QPointF click;  // page inches, near the grid point snap
    QPointF snap;
    QPointF ink;  // a point of the symbol off the grid, blank before
};

class SymbolWindowTest : public SymbolPlacementTest {
protected:
    // Whether the canvas image holds black within a pixel of a page point:
    // a thin stroke lands on one side or the other of a rounded point.
    bool inkNear(QPointF page) const
    {
        const QImage image = form->picVT->image();
        const QPoint c = at(float(page.x()), float(page.y())).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = c + QPoint(dx, dy);
                if (image.valid(q) && image.pixel(q) == qRgb(0, 0, 0)) return true;
            }
        return false;
    }

    // Places one symbol: recorded at the snap point with its label as one
    // undo step, and drawn on the canvas in the drawing colour (black).
    void expectPlaced(const WindowPlacement& p)
    {
        ASSERT_FALSE(inkNear(p.ink));
        const int before = d().UndoTop;
        armVariant(QLatin1String(p.caption), 0);
        EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String(p.key));
        clickAt(float(p.click.x()), float(p.click.y()));
        ASSERT_EQ(d().DeviceCount, 1);
        EXPECT_EQ(d().DeviceKind[0], QLatin1String(p.key));
        EXPECT_FLOAT_EQ(d().DeviceX[0], float(p.snap.x()));
        EXPECT_FLOAT_EQ(d().DeviceY[0], float(p.snap.y()));
        ASSERT_EQ(d().LabelCount, 1);
        EXPECT_EQ(d().LabelCaption[0], QLatin1String(p.label));
        EXPECT_EQ(d().UndoTop, before + 1);
        EXPECT_TRUE(inkNear(p.ink));
    }
};

}  // namespace testsupport
