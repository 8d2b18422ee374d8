/*
 * Checks the AC capacitor, capacitor and battery routines on a recording surface. One table pairs
 * each routine with rotations and the strokes expected at scale 2 by 1; an empty stroke list means
 * that rotation draws nothing, yet every row still records a device whose record ends with the
 * rotation as passed. Further tests trace where the curved plate ends and how a stroke past the
 * float range is handled: the capacitors stop and record nothing, while the battery skips the
 * stroke and records. Others check drawing on the printer and during button-picture making, and a
 * click on the main window.
 */
#include "symbols/capacitors.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Arc start and end angles in radians, each the named fraction of a full turn.
constexpr float kEighth = 0.7853982f, kThreeEighths = 2.356194f, kFiveEighths = 3.926991f,
                kSevenEighths = 5.497787f;

// The battery's two leads and four plates, alternating long and short; rotations 0 and 3 both
// expect this same figure.
const std::vector<Stroke> kBattery = {L(0, 0, 0.0625, 0),           L(0.0625, -0.2, 0.0625, 0.2),
                                      L(0.1875, -0.125, 0.1875, 0.125), L(0.3125, -0.2, 0.3125, 0.2),
                                      L(0.4375, -0.125, 0.4375, 0.125), L(0.4375, 0, 0.5, 0)};

// One routine run: its record key, the routine, the rotation to pass and the strokes expected at
// scale 2 by 1.
struct CapacitorCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::int16_t rotation;
    std::vector<Stroke> strokes;  // empty: the rotation draws nothing
};

// For the capacitor, rotations 0 and 3 put the straight plate nearer the insertion point and 1 and
// 2 the curved one; 0 and 1 lie along x, 2 and 3 along y.
const CapacitorCase kCases[] = {
    {"InsertACCapacitor", InsertACCapacitor, 0,
     {L(0, 0, 0.0875, 0), L(0.0875, -0.125, 0.0875, 0.125), L(0.1625, -0.125, 0.1625, 0.125),
      L(0.1625, 0, 0.25, 0)}},
    {"InsertACCapacitor", InsertACCapacitor, 1,
     {L(0, 0, 0, 0.0875), L(-0.125, 0.0875, 0.125, 0.0875), L(-0.125, 0.1625, 0.125, 0.1625),
      L(0, 0.1625, 0, 0.25)}},
    {"InsertACCapacitor", InsertACCapacitor, 2, {}},
    {"InsertCapacitor", InsertCapacitor, 0,
     {L(0, 0, 0.0875, 0), L(0.0875, -0.125, 0.0875, 0.125), L(0.1625, 0, 0.25, 0),
      A(0.3375, 0, 0.175, kThreeEighths, kFiveEighths)}},
    {"InsertCapacitor", InsertCapacitor, 1,
     {L(0, 0, 0.0875, 0), L(0.1625, -0.125, 0.1625, 0.125), L(0.1625, 0, 0.25, 0),
      A(-0.0875, 0, 0.175, kSevenEighths, kEighth)}},
    {"InsertCapacitor", InsertCapacitor, 2,
     {A(0, -0.0875, 0.175, kFiveEighths, kSevenEighths), L(0, 0, 0, 0.0875),
      L(-0.125, 0.1625, 0.125, 0.1625), L(0, 0.1625, 0, 0.25)}},
    {"InsertCapacitor", InsertCapacitor, 3,
     {L(0, 0, 0, 0.0875), L(-0.125, 0.0875, 0.125, 0.0875), L(0, 0.1625, 0, 0.25),
      A(0, 0.3375, 0.175, kEighth, kThreeEighths)}},
    {"InsertCapacitor", InsertCapacitor, 4, {}},
    {"InsertCapacitor", InsertCapacitor, -1, {}},
    {"InsertBattery", InsertBattery, 0, kBattery},
    {"InsertBattery", InsertBattery, 3, kBattery},
};

class Capacitors : public ::testing::Test {
protected:
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// At scale 2 by 1 the curved plate's radius is 0.35 in every form: in the
// downward one with the straight plate first its middle lies above the
// insertion point, while the straight plate stays 0.0875 below it.
TEST_F(Capacitors, DrawTheFormOfTheirRotationAndRecordEveryRotation)
{
    for (const CapacitorCase& c : kCases) {
        const std::string what = std::string(c.key) + " rotation " + std::to_string(c.rotation);
        // Clearing per case limits the comparison to this run's strokes, and reading DeviceCount
        // first gives the index of the new record.
        canvas.clearLog();
        const int devices = d.DeviceCount;
        RoutineCall call;
        call.scaleX = 2.0f;
        call.rotation = c.rotation;
        run(c.routine, canvas, call);
        expectStrokes(canvas.drawing(), c.strokes, call, false, what);
        ASSERT_EQ(d.DeviceCount, devices + 1) << what;
        // The record carries the key, the point (1, 2), scales 2 and 1 and the rotation exactly as
        // passed, including rotations that draw nothing.
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||2|1|") +
                                                      QString::number(c.rotation) + QStringLiteral("|False"))
            << what;
    }
    EXPECT_EQ(d.LabelCount, 0);
}

TEST_F(Capacitors, TheCurvedPlateEndsJustInsideTheStraightPlatesHeight)
{
    // Redraw mode keeps this run from recording; with the call at the origin the arc's centre and
    // end come out as bare offsets.
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call;
    call.X = 0.0f;
    call.Y = 0.0f;
    run(InsertCapacitor, canvas, call);
    const platform::SurfaceCall a = canvas.drawing().back();
    // The last stroke at rotation 0 is the arc centred at x 0.3375 with radius 0.175; its start
    // lies 0.175/√2 ≈ 0.1237 from the centre on each axis, just under the straight plate's
    // half-height of 0.125.
    const double endY = a.radius * std::sin(double(*a.start));
    EXPECT_NEAR(a.x1 + a.radius * std::cos(double(*a.start)), 0.3375 - 0.175 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(endY, 0.175 / std::sqrt(2.0), 1e-6);
    EXPECT_LT(endY, 0.125);
}

TEST_F(Capacitors, TheCapacitorsEndAtAFailingStrokeAndTheBatterySkipsIt)
{
    RoutineCall call;
    call.X = 3.0e38f;  // the far lead's end lies beyond the largest single
    call.scaleX = 1.7e38f;
    // The far lead would end at 3e38 + 0.25 × 1.7e38 = 3.425e38, past the float maximum, while the
    // first three strokes stay below it; the routine throws after those three and records nothing.
    EXPECT_THROW(run(InsertACCapacitor, canvas, call), platform::RuntimeError);
    EXPECT_EQ(canvas.drawing().size(), 3u);
    EXPECT_EQ(d.DeviceCount, 0);
    canvas.clearLog();
    call.scaleX = 1.0e38f;  // the second short plate and the far lead fail
    // Plates from offset 0.4375 on reach 3e38 + 0.4375 × 1e38 = 3.4375e38; the battery draws the
    // other four strokes and still records.
    run(InsertBattery, canvas, call);
    EXPECT_EQ(canvas.drawing().size(), 4u);
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(Capacitors, DrawWithoutRecordingOnThePrinterAndWhileButtonPicturesAreMade)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    // The battery draws its 6 strokes on the printer; during button-picture making the two
    // capacitors draw 4 each, 8 in all, and none of the three runs records.
    run(InsertBattery, printer, {});
    EXPECT_EQ(printer.drawing().size(), 6u);
    model::editState().DrawingButtonImages = mainwindow::True;
    run(InsertCapacitor, canvas, {});
    run(InsertACCapacitor, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 8u);
    EXPECT_EQ(d.DeviceCount, 0);
}

class CapacitorsOnTheWindow : public CanvasTest {};

TEST_F(CapacitorsOnTheWindow, ADownwardCapacitorLandsOnTheSnapPoint)
{
    const int button = indexOf(QStringLiteral("Capacitor"));
    ASSERT_GE(button, 0);
    // Orientation 3 stored for the button becomes the rotation recorded by the click.
    model::editState().SymbolOrientation[static_cast<std::size_t>(button)] = 3;
    arm(QStringLiteral("Capacitor"));
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertCapacitor"));
    EXPECT_EQ(d().DeviceRotation[0], 3);
    // The straight plate, across the axis 0.0875 below the insertion point.
    const QImage image = form->picVT->image();
    // x 2.1 lies within the plate's half-width of 0.125 either side of the click's x.
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.1f), form->picVT->toDeviceY(3.0875f)));
}

}  // namespace
