/*
 * Tests the thermal overload and thermal switch symbol routines against a table that gives, for
 * each routine, its palette key, its label caption, the label's offset in symbol units and the
 * strokes it must draw in unit coordinates. The routine tests call each routine through `run` on a
 * recording canvas. They compare the logged calls with those strokes, moved by the call's origin
 * and scaled by its scale. They also read the device, label and undo counters left in `d`. The
 * window test arms the palette entry, clicks near a grid point and checks the snapped record and
 * the ink painted there.
 */
#include "symbols/thermal_overloads.h"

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

// Turns a call's origin and per-axis scale into the placement that expectStrokes applies to
// unit-coordinate strokes.
testsupport::Placement at(const RoutineCall& c) { return {c.X, c.Y, c.scaleX, c.scaleY}; }

// Angles in radians, named by how far round the turn they are, used as the start and end of the
// loop strokes.
constexpr float Up = 1.570796f, HalfTurn = 3.141593f, Down = 4.712389f, FullTurn = 6.283185f;

// One row per routine. labelPoint is in unit symbol coordinates, so the expected label lies at the
// call's origin plus the call's scale times this offset.
struct ThermalCase {
    DeviceSymbolRoutine routine;
    const char* key;
    const char* label;
    Point labelPoint;
    std::vector<Stroke> strokes;
};

// Both overload forms share the caption "OL" but put the label on opposite sides of the axis. Both
// switch forms share "TS" and the same offset.
const ThermalCase kThermal[] = {
    {InsertThermalOverload, "InsertThermalOverload", "OL", {0.25, -0.25},
     {L(0, 0, 0.1, 0), L(0.4, 0, 0.5, 0), A(0.175, 0, 0.075, Down, HalfTurn), A(0.325, 0, 0.075, Up, FullTurn)}},
    {InsertThermalOverload90, "InsertThermalOverload90", "OL", {0.25, 0.25},
     {A(0, 0.175, 0.075, HalfTurn, Up), A(0, 0.325, 0.075, FullTurn, Down), L(0, 0, 0, 0.1), L(0, 0.4, 0, 0.5)}},
    {InsertThermalSwitchNC, "InsertThermalSwitchNC", "TS", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, -0.0375), L(0.25, -0.0125, 0.25, 0.0875),
      L(0.25, 0.0875, 0.325, 0.0875), L(0.325, 0.0875, 0.325, 0.1625), L(0.175, 0.1625, 0.325, 0.1625),
      L(0.175, 0.1625, 0.175, 0.2375), L(0.175, 0.2375, 0.25, 0.2375), L(0.25, 0.2375, 0.25, 0.325)}},
    {InsertThermalSwitchNO, "InsertThermalSwitchNO", "TS", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.25, 0.05, 0.25, 0.15), L(0.25, 0.15, 0.325, 0.15),
      L(0.325, 0.15, 0.325, 0.225), L(0.175, 0.225, 0.325, 0.225), L(0.175, 0.225, 0.175, 0.3),
      L(0.175, 0.3, 0.25, 0.3), L(0.25, 0.3, 0.25, 0.3875), L(0.075, 0, 0.5, 0.125)}},
};

class ThermalDevices : public SymbolRoutineTest {};

// Any rotation draws the one figure; the loops keep the radius of the
// horizontal scale.
TEST_F(ThermalDevices, DrawTheirFiguresAtAnyRotationAndScale)
{
    // With RedrawInProgress set the routine only draws. The final check relies on this, expecting
    // DeviceCount to stay 0 after twelve runs.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const ThermalCase& t : kThermal) {
        // 3 and -7 are rotations no table row is written for, yet every rotation must give the
        // same strokes as 0.
        for (std::int16_t rotation : {0, 3, -7}) {
            // The log is cleared before each run, so each comparison sees only that run's strokes.
            canvas.clearLog();
            RoutineCall call;
            call.rotation = rotation;
            // Unequal scales of 2 and 0.5 make it visible whether the loops follow the horizontal
            // scale rather than the vertical one.
            call.scaleX = 2.0f;
            call.scaleY = 0.5f;
            run(t.routine, canvas, call);
            expectStrokes(canvas.drawing(), t.strokes, at(call), call.colour,
                          std::string(t.key) + " " + std::to_string(rotation));
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST_F(ThermalDevices, RecordThemselvesWithTheirLabelAsOneUndoStep)
{
    for (const ThermalCase& t : kThermal) {
        SCOPED_TRACE(t.key);
        // LabelFollows is reset before each routine, so every run starts from the same flag
        // whatever the previous run left in it.
        d.LabelFollows = model::False;
        // The four cases add to one drawing, so counts are taken before the run and the asserts
        // are relative to them.
        const int n = d.DeviceCount, top = d.UndoTop;
        RoutineCall call;
        call.rotation = 5;
        // A flag of -1 shows as the final "True" field of the record. The call's default flag
        // shows as "False" elsewhere.
        call.flag = -1;
        call.text = QStringLiteral("t");
        call.scaleX = call.scaleY = 2.0f;
        run(t.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, n + 1);
        // Fields are the key, the default origin 1 and 2, the colour, the text "t", both scales 2,
        // rotation 5 and the flag.
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(t.key) + QStringLiteral("|1|2|16711680|t|2|2|5|True"));
        ASSERT_EQ(d.LabelCount, n + 1);
        EXPECT_EQ(d.LabelCaption[n], QLatin1String(t.label));
        // Example for the overload: X = 1 + 2 × 0.25 = 1.5 and Y = 2 + 2 × -0.25 = 1.5.
        EXPECT_FLOAT_EQ(d.LabelX[n], float(1.0 + 2.0 * t.labelPoint.a));
        EXPECT_FLOAT_EQ(d.LabelY[n], float(2.0 + 2.0 * t.labelPoint.b));
        // The label colour is 0 whatever colour the call carries.
        EXPECT_EQ(d.LabelColor[n], 0);
        // Device and label together push exactly one undo entry.
        EXPECT_EQ(d.UndoTop, top + 1);
    }
}

TEST_F(ThermalDevices, WithoutAttachedLabelsOrOnThePrinterNoLabel)
{
    // With AttachLabels off, the device is still recorded, but no label is added and LabelFollows
    // stays False.
    model::editState().AttachLabels = mainwindow::False;
    run(InsertThermalSwitchNO, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.LabelFollows, model::False);
    EXPECT_EQ(d.UndoTop, 1);
    // AttachLabels is restored first, so the missing label on the printer comes from the surface
    // kind alone.
    model::editState().AttachLabels = mainwindow::True;
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertThermalOverload90, printer, {});
    // The printer receives all four strokes of the 90 form, yet DeviceCount stays at the 1 left by
    // the first run.
    EXPECT_EQ(printer.drawing().size(), 4u);
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
}

class ThermalDevicesWindow : public SymbolPlacementTest {};

TEST_F(ThermalDevicesWindow, AThermalOverloadPlacedFromThePaletteWithItsLabel)
{
    // Arming by caption must select the same key the routine records.
    arm(QStringLiteral("Thermal Overload"));
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertThermalOverload"));
    const int top = d().UndoTop;
    // The click at (2.02, 3.01) is off the grid and must snap to (2, 3).
    clickAt(2.02f, 3.01f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertThermalOverload"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("OL"));
    EXPECT_EQ(d().UndoTop, top + 1);
    // (2.05, 3) lies on the first lead, which runs from x 2 to 2.1. (2.175, 2.925) is one loop
    // radius of 0.075 from the first loop's centre at (2.175, 3).
    EXPECT_GT(inkAround(2.05f, 3.0f), 0) << "the first lead";
    EXPECT_GT(inkAround(2.175f, 2.925f), 0) << "the top of the first loop";
}

}  // namespace
