/*
 * Checks the four fixed-size diode routines. Whatever scales and rotation they are given, each
 * draws one diode 0.5 long in its own direction, yet records those arguments unchanged. At scale 1
 * each draws the same lines as InsertDiode in a matching variant. A failing stroke throws and
 * records nothing, a printer surface is drawn on without a record, and a stored drawing opened in
 * the window shows the left diode at its fixed length.
 */
#include "symbols/fixed_size_diodes.h"

#include "app/folders.h"
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"
#include "symbols/diodes.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// One routine under test, its key as it appears in device records, and its expected unit strokes.
struct FixedDiodeCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::int16_t diodeRotation;  // the diode's variant it matches
    std::vector<Stroke> strokes;
};

const FixedDiodeCase kCases[] = {
    {"InsertDiodeRight", InsertDiodeRight, 0,
     {L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.075, 0.2, 0.075), L(0.3, -0.075, 0.3, 0.075),
      L(0.2, -0.075, 0.3, 0), L(0.3, 0, 0.2, 0.075)}},
    {"InsertDiodeLeft", InsertDiodeLeft, 1,
     {L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.3, -0.075, 0.3, 0.075), L(0.2, -0.075, 0.2, 0.075),
      L(0.3, -0.075, 0.2, 0), L(0.2, 0, 0.3, 0.075)}},
    {"InsertDiodeUp", InsertDiodeUp, 2,
     {L(0, 0, 0, 0.2), L(0, 0.3, 0, 0.5), L(-0.075, 0.3, 0.075, 0.3), L(-0.075, 0.2, 0.075, 0.2),
      L(0, 0.2, -0.075, 0.3), L(0, 0.2, 0.075, 0.3)}},
    {"InsertDiodeDown", InsertDiodeDown, 3,
     {L(0, 0, 0, 0.2), L(0, 0.3, 0, 0.5), L(-0.075, 0.2, 0.075, 0.2), L(-0.075, 0.3, 0.075, 0.3),
      L(0.075, 0.2, 0, 0.3), L(0, 0.3, -0.075, 0.2)}},
};

class FixedSizeDiodes : public ::testing::Test {
protected:
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// At scale 3 and any rotation each draws its one diode 0.5 inch long, and
// records the factors and the rotation it was given.
TEST_F(FixedSizeDiodes, DrawAtOneSizeAndRecordTheirArguments)
{
    // Scale 3, rotation 1 and flag -1 leave the drawing at its unit size, but the record is
    // expected to hold them as 3|3|1|True.
    for (const FixedDiodeCase& c : kCases) {
        canvas.clearLog();
        // Counting from the devices already present lets each case find its own record at index
        // devices.
        const int devices = d.DeviceCount;
        RoutineCall call;
        call.scaleX = call.scaleY = 3.0f;
        call.rotation = 1;
        call.flag = -1;
        run(c.routine, canvas, call);
        expectStrokes(canvas.drawing(), c.strokes, call, true, c.key);
        ASSERT_EQ(d.DeviceCount, devices + 1) << c.key;
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||3|3|1|True"));
    }
    EXPECT_EQ(d.LabelCount, 0);
}

TEST_F(FixedSizeDiodes, AtScaleOneEachIsTheDiodeInItsDirection)
{
    // Set for the whole loop, so each routine's lines and InsertDiode's lines are gathered the
    // same way and compared with lineSet.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const FixedDiodeCase& c : kCases) {
        canvas.clearLog();
        run(c.routine, canvas, {});
        // Captured and the log cleared before InsertDiode runs, so the two drawings stay apart.
        const auto fixed = lineSet(canvas.drawing());
        canvas.clearLog();
        RoutineCall call;
        // diodeRotation picks InsertDiode's variant: Right matches 0, Left 1, Up 2 and Down 3.
        call.rotation = c.diodeRotation;
        run(InsertDiode, canvas, call);
        EXPECT_EQ(fixed, lineSet(canvas.drawing())) << c.key;
    }
}

TEST_F(FixedSizeDiodes, AFailingLineEndsTheRoutineAndThePrinterRecordsNothing)
{
    RoutineCall call;
    call.X = std::numeric_limits<float>::infinity();  // no point of it is a single
    // The exception ends the routine before any stroke reaches the canvas or any device is
    // recorded.
    EXPECT_THROW(run(InsertDiodeRight, canvas, call), platform::RuntimeError);
    EXPECT_TRUE(canvas.drawing().empty());
    EXPECT_EQ(d.DeviceCount, 0);
    // A Printer surface receives all six strokes of InsertDiodeUp, but DeviceCount stays 0.
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertDiodeUp, printer, {});
    EXPECT_EQ(printer.drawing().size(), 6u);
    EXPECT_EQ(d.DeviceCount, 0);
}

class FixedSizeDiodesOnTheWindow : public CanvasTest {};

// No palette button places them: they come in with stored drawings.
TEST_F(FixedSizeDiodesOnTheWindow, AStoredLeftDiodeIsDrawnAtItsFixedSizeWhenTheDrawingOpens)
{
    // Overwrites Demo1.vtd in the application folder with a one-device drawing, which the Demo1
    // help menu item then opens.
    QFile file(app::folders().AppFolder + QStringLiteral("Demo1.vtd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("8.5x11Portrait\r\n\r\nInsertDiodeLeft\xff" "2.5\xff" "3\xff" "0\xff\xff" "3\xff" "3\xff" "0\xff"
               "False\r\n\r\n");
    file.close();
    form->mnu(QStringLiteral("mnuHelpDemo1"))->trigger();
    settle();
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertDiodeLeft"));
    const QImage image = form->picVT->image();
    // Converts drawing coordinates to the picture's device pixels and reports whether there is ink
    // near that pixel.
    const auto ink = [&](float x, float y) {
        return inkNear(image, form->picVT->toDeviceX(x), form->picVT->toDeviceY(y));
    };
    EXPECT_TRUE(ink(2.6f, 3.0f)) << "the lead from the insertion point";
    EXPECT_TRUE(ink(2.7f, 3.05f)) << "the cathode bar";
    EXPECT_TRUE(ink(2.9f, 3.0f)) << "the far lead";
    // From x 2.5 the fixed length ends at 3.0; scaled by 3 it would reach 4.0, so a probe at 3.1
    // tells the two apart.
    EXPECT_FALSE(ink(3.1f, 3.0f)) << "nothing past 0.5 inch, although stored at scale 3";
}

}  // namespace
