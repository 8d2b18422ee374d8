/*
 * Checks the resistor and varistor routines in horizontal and vertical forms. They draw the same
 * figure whatever the rotation and record without a label. A second test normalises each stroke
 * into a set of segments to prove that each vertical form is its horizontal twin turned a quarter
 * turn. A placement test confirms no label is attached through the window either.
 */
#include "symbols/resistors.h"

#include "support/figure_check.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

#include <QPair>
#include <QSet>

#include <cmath>

using namespace symbols;
using namespace testsupport;

namespace {

class Resistors : public SymbolRoutineTest {};

TEST_F(Resistors, DrawAndRecordWithoutALabelWhateverTheRotation)
{
    // The zigzag spans 0.5: leads run 0 to 0.1 and 0.4 to 0.5, with peaks alternating at ±0.075
    // every 0.05 along x.
    const std::vector<Stroke> resistor =
        Poly({{0, 0}, {0.1, 0}, {0.125, -0.075}, {0.175, 0.075}, {0.225, -0.075}, {0.275, 0.075}, {0.325, -0.075},
              {0.375, 0.075}, {0.4, 0}, {0.5, 0}});
    // The vertical zigzag alternates between x ±0.075 as y steps by 0.05.
    const std::vector<Stroke> resistor90 =
        Poly({{0, 0}, {0, 0.1}, {0.075, 0.125}, {-0.075, 0.175}, {0.075, 0.225}, {-0.075, 0.275}, {0.075, 0.325},
              {-0.075, 0.375}, {0, 0.4}, {0, 0.5}});
    // Rotation 3 gives the same resistor strokes as rotation 0, and every row has a null label, so
    // none of these kinds attaches a label.
    expectKinds(
        {
            {InsertResistor, "InsertResistor", 0, nullptr, {}, false, resistor},
            {InsertResistor, "InsertResistor", 3, nullptr, {}, false, resistor},
            {InsertResistor90, "InsertResistor90", 0, nullptr, {}, false, resistor90},
            {InsertVaristor, "InsertVaristor", 0, nullptr, {}, false,
             {L(0, 0, 0.0625, 0), L(0.0625, -0.0625, 0.4375, -0.0625), L(0.4375, -0.0625, 0.4375, 0.0625),
              L(0.0625, 0.0625, 0.4375, 0.0625), L(0.0625, -0.0625, 0.0625, 0.0625), L(0.3125, -0.1, 0.4375, -0.1),
              L(0.3125, -0.1, 0.1875, 0.1), L(0.0625, 0.1, 0.1875, 0.1), L(0.4375, 0, 0.5, 0)}},
            {InsertVaristor90, "InsertVaristor90", 1, nullptr, {}, false,
             {L(0, 0, 0, 0.0625), L(-0.0625, 0.0625, 0.0625, 0.0625), L(0.0625, 0.0625, 0.0625, 0.4375),
              L(-0.0625, 0.4375, 0.0625, 0.4375), L(-0.0625, 0.0625, -0.0625, 0.4375), L(0.1, 0.3125, 0.1, 0.4375),
              L(0.1, 0.3125, -0.1, 0.1875), L(-0.1, 0.0625, -0.1, 0.1875), L(0, 0.4375, 0, 0.5)}},
        },
        canvas);
}

// Each vertical form is its horizontal twin turned a quarter turn clockwise:
// the same segments with (a, b) carried to (-b, a).
TEST_F(Resistors, EachVerticalFormIsItsTwinTurnedAQuarterTurn)
{
    using Seg = QPair<QPair<int, int>, QPair<int, int>>;
    // Each call clears the log, marks a redraw in progress and draws at the origin, then returns
    // the drawn segments as an unordered set.
    const auto segments = [&](DeviceSymbolRoutine routine, bool turn) {
        canvas.clearLog();
        model::editState().RedrawInProgress = mainwindow::True;
        RoutineCall call;
        call.X = 0.0f;
        call.Y = 0.0f;
        run(routine, canvas, call);
        QSet<Seg> out;
        // Rounds to ten-thousandths as integers so that float error cannot split equal points. For
        // example, 0.075 becomes 750.
        const auto q = [](float v) { return static_cast<int>(std::lround(v * 10000.0f)); };
        for (const platform::SurfaceCall& c : canvas.drawing()) {
            QPair<int, int> p1{q(c.x1), q(c.y1)}, p2{q(c.x2), q(c.y2)};
            if (turn) {
                // Maps (a, b) to (−b, a). For example, the resistor point (1250, −750) becomes
                // (750, 1250), which is the vertical form's (0.075, 0.125).
                p1 = {-p1.second, p1.first};
                p2 = {-p2.second, p2.first};
            }
            // Storing the smaller endpoint first makes a segment equal whichever way it was drawn,
            // and the set ignores stroke order.
            out.insert(p1 < p2 ? Seg{p1, p2} : Seg{p2, p1});
        }
        return out;
    };
    EXPECT_EQ(segments(InsertResistor, true), segments(InsertResistor90, false));
    EXPECT_EQ(segments(InsertVaristor, true), segments(InsertVaristor90, false));
}

class ResistorPlacement : public PlacementTest {};

TEST_F(ResistorPlacement, AResistorIsPlacedWithoutALabelEvenWithLabelsAttached)
{
    // Even when placed through the window, the vertical resistor records no label.
    place(QStringLiteral("Resistor, Vertical"), 2.0f, 3.0f);
    expectPlaced("InsertResistor90", nullptr);
}

}  // namespace
