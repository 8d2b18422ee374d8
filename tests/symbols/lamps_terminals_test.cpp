/*
 * Checks the lamp, screw terminal and electronic switch routines: their figures during a redraw,
 * one worked lamp at scale two, what each records, and a palette placement in the real window. The
 * case table pairs each routine with its key and its unplaced strokes. at() turns a RoutineCall
 * into the Placement that expectStrokes uses to move and scale those strokes the way the routine
 * does. Redraw runs must record nothing, while a plain run records the device alone with one undo
 * snapshot.
 */
#include "symbols/lamps_terminals.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Carries the call's origin and both scales, so the expected strokes get the same offset and
// scaling as the drawn ones.
testsupport::Placement at(const RoutineCall& c) { return {c.X, c.Y, c.scaleX, c.scaleY}; }

// The filament's angles as the single-precision values passed.
constexpr float P7_6 = 3.6651917f, P11_6 = 5.7595868f, P5_3 = 5.2359877f, P1_3 = 1.0471976f, P2_3 = 2.0943952f,
                P4_3 = 4.1887903f;

struct LampCase {
    DeviceSymbolRoutine routine;
    const char* key;
    std::vector<Stroke> strokes;
};

// The normally open electronic switch; the closed one is this figure plus one slanted stroke
// across its two bars.
const std::vector<Stroke> kSwitchNO = {L(0.25, -0.25, 0.5, 0),     L(0.5, 0, 0.25, 0.25),
                                       L(0.25, 0.25, 0, 0),        L(0, 0, 0.25, -0.25),
                                       L(0, 0, 0.2, 0),            L(0.2, -0.0875, 0.2, 0.0875),
                                       L(0.3, -0.0875, 0.3, 0.0875), L(0.3, 0, 0.5, 0)};

std::vector<Stroke> switchNC()
{
    std::vector<Stroke> s = kSwitchNO;
    s.push_back(L(0.15, -0.0875, 0.35, 0.0875));
    return s;
}

const LampCase kCases[] = {
    {InsertIncadescentLamp, "InsertIncadescentLamp",
     {C(0.125, 0, 0.125), A(0.0875, -0.01875, 0.0438, P7_6, P11_6), A(0.1625, -0.01875, 0.0438, P7_6, P11_6),
      A(0.10625, -0.0375, 0.0438, P5_3, P1_3), A(0.14375, -0.0375, 0.0438, P2_3, P4_3), L(0, 0, 0.05, 0),
      L(0.2, 0, 0.25, 0)}},
    {InsertSimpleLamp, "InsertSimpleLamp",
     {C(0.125, 0, 0.125), L(0.0375, -0.0875, 0.2125, 0.0875), L(0.2125, -0.0875, 0.0375, 0.0875)}},
    {InsertScrewTerminal, "InsertScrewTerminal", {C(0, 0, 0.0625), L(0.05, -0.0375, -0.05, 0.0375)}},
    {InsertElectronicSwitchNO, "InsertElectronicSwitchNO", kSwitchNO},
    {InsertElectronicSwitchNC, "InsertElectronicSwitchNC", switchNC()},
};

class LampsTerminals : public SymbolRoutineTest {};

TEST_F(LampsTerminals, DrawTheirFiguresAtAnyRotationAndScale)
{
    // While a redraw is in progress the routines draw without recording, which the device count
    // checks at the end.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const LampCase& l : kCases) {
        // Rotations 0, 2 and 9 all expect the same strokes, so these figures do not turn.
        for (std::int16_t rotation : {0, 2, 9}) {
            for (const auto& [sx, sy] : {std::pair{2.0f, 2.0f}, std::pair{2.0f, 0.5f}}) {
                // Clears the log so each comparison sees only this run's strokes.
                canvas.clearLog();
                RoutineCall call;
                call.rotation = rotation;
                call.scaleX = sx;
                call.scaleY = sy;
                run(l.routine, canvas, call);
                expectStrokes(canvas.drawing(), l.strokes, at(call), call.colour,
                              std::string(l.key) + " " + std::to_string(rotation) + " " + std::to_string(sy));
            }
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

// At scale 2 the lamp's circle is 0.25 in radius about (X + 0.25, Y) and the
// filament arcs 0.0876.
TEST_F(LampsTerminals, ALampAtScaleTwo)
{
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call;
    call.scaleX = call.scaleY = 2.0f;
    run(InsertIncadescentLamp, canvas, call);
    const auto circles = canvas.of(QStringLiteral("Circle"));
    // The log lists the body circle and the four filament arcs under Circle, five in all.
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.25f);
    // The centre x is X 1 plus 0.125 scaled by 2, giving 1.25; y stays at Y 2.
    EXPECT_FLOAT_EQ(circles[0].x1, 1.25f);
    EXPECT_FLOAT_EQ(circles[0].y1, 2.0f);
    // The filament radius 0.0438 doubled.
    EXPECT_FLOAT_EQ(circles[1].radius, 0.0876f);
}

// Whatever the attach-labels option, the device alone is recorded, with its
// own snapshot.
TEST_F(LampsTerminals, RecordWithoutALabel)
{
    for (const LampCase& l : kCases) {
        SCOPED_TRACE(l.key);
        const int n = d.DeviceCount, top = d.UndoTop;
        RoutineCall call;
        call.rotation = 7;
        run(l.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, n + 1);
        // The record joins, with bars, the key, the position 1 and 2, the colour, an empty field,
        // both scales, rotation 7 and False.
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(l.key) + QStringLiteral("|1|2|16711680||1|1|7|False"));
        EXPECT_EQ(d.LabelCount, 0);
        EXPECT_EQ(d.LabelFollows, model::False);
        EXPECT_EQ(d.UndoTop, top + 1);
    }
}

class LampsTerminalsWindow : public SymbolPlacementTest {};

TEST_F(LampsTerminalsWindow, AnIncandescentLampPlacedFromThePalette)
{
    arm(QStringLiteral("Incadescent Lamp"));
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertIncadescentLamp"));
    const int top = d().UndoTop;
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertIncadescentLamp"));
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_EQ(d().UndoTop, top + 1);
    // The circle is centred at x 2.125 with radius 0.125, so its top lies at y 3 less 0.125.
    EXPECT_GT(inkAround(2.125f, 2.875f), 0) << "the top of the circle";
    // The first lead runs from x 2 to 2.05, and 2.025 is its middle.
    EXPECT_GT(inkAround(2.025f, 3.0f), 0) << "the first lead";
}

}  // namespace
