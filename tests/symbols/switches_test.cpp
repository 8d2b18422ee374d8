/*
 * Checks six switch routines against the kSwitches table: each draws its one figure at any
 * rotation, and only the key switch ignores scale. Each records itself with its scales as one undo
 * step, and only the three general-purpose switches attach an "SW" label, placed at the scaled
 * label point. Other tests show no recording on a printer surface, while button pictures are
 * drawn, or when labels are not attached. They also show that a throwing stroke stops the routine
 * before it records, and that a switch placed through the window lands on the snap point.
 */
#include "symbols/switches.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Each row is one kind. The key is the record's first field, fixedSize tells expectStrokes to
// ignore the call's scales, and labelPoint is in unit coordinates.
struct SwitchCase {
    const char* key;
    DeviceSymbolRoutine routine;
    bool fixedSize;
    const char* label;  // nullptr: none
    Point labelPoint;
    std::vector<Stroke> strokes;
};

// Only the three general-purpose rows name a label. The key switch is the one fixed-size figure,
// and it extends to negative x.
const SwitchCase kSwitches[] = {
    {"InsertGPSwitch", InsertGPSwitch, false, "SW", {0.25, -0.1875},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, 0.125)}},
    {"InsertGPSwitchNC", InsertGPSwitchNC, false, "SW", {0.25, -0.1875},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, -0.0375)}},
    {"InsertGPSwitch2Pos", InsertGPSwitch2Pos, false, "SW", {0.25, -0.25},
     {C(0.0375, 0, 0.0375), C(0.4625, 0.125, 0.0375), C(0.4625, -0.125, 0.0375),
      L(0.075, 0, 0.5, 0.1)}},
    {"InsertNormallyOpenAux", InsertNormallyOpenAux, false, nullptr, {},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0, -0.125, 0.5, -0.125)}},
    {"InsertNormallyClosedAux", InsertNormallyClosedAux, false, nullptr, {},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0, 0.0375, 0.5, 0.0375)}},
    {"InsertKeySwitch", InsertKeySwitch, true, nullptr, {},
     {L(0, 0, 0, 0.1875), L(0, 0.3125, 0, 0.5), L(-0.0625, 0.1875, 0, 0.3125),
      L(-0.1, 0.25, -0.025, 0.25), L(-0.1, 0.25, -0.15, 0.325), L(-0.15, 0.325, -0.1875, 0.25),
      L(-0.25, 0.25, -0.1875, 0.25), C(-0.2875, 0.125, 0.0625), L(-0.2625, 0.1875, -0.225, 0.3625),
      L(-0.35, 0.3625, -0.225, 0.3625), L(-0.35, 0.3625, -0.3125, 0.1875)}},
};

class Switches : public ::testing::Test {
protected:
    Switches()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    // This is the shared drawing model, so counts are read relative to their values before each
    // run.
    model::Drawing& d = drawing();
};

// Drawn during a redraw at unequal scales and an unlisted rotation: every kind
// draws its one figure, the key switch at its fixed size.
TEST_F(Switches, DrawTheirFiguresWhateverTheRotation)
{
    // With the redraw flag set, the runs only draw. DeviceCount is still zero at the end.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const SwitchCase& c : kSwitches) {
        for (std::int16_t rotation : {0, 5}) {
            canvas.clearLog();
            RoutineCall call;
            // Unequal scales of 3 and 0.5 reveal which strokes scale, and rotation 5 is outside
            // any listed variant.
            call.scaleX = 3.0f;
            call.scaleY = 0.5f;
            call.rotation = rotation;
            run(c.routine, canvas, call);
            expectStrokes(canvas.drawing(), c.strokes, call, c.fixedSize, c.key);
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST_F(Switches, RecordWithTheirScalesAndOnlyTheGeneralPurposeOnesAttachALabel)
{
    for (const SwitchCase& c : kSwitches) {
        d.LabelFollows = model::False;  // as the canvas click does
        const int devices = d.DeviceCount;
        const int labelsBefore = d.LabelCount;
        const int top = d.UndoTop;
        RoutineCall call;
        call.text = QStringLiteral("T");
        call.scaleX = call.scaleY = 3.0f;
        call.rotation = 2;
        // The flag −1 appears as the record's final "True" field, after the text "T", the scales 3
        // and 3, and rotation 2.
        call.flag = -1;
        run(c.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, devices + 1) << c.key;
        // The record starts at the default call point (1, 2).
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680|T|3|3|2|True"));
        EXPECT_EQ(d.UndoTop, top + 1) << c.key << ": device and label are one undo step";
        // For the aux contacts and the key switch, no label is added and LabelFollows stays False.
        if (!c.label) {
            EXPECT_EQ(d.LabelCount, labelsBefore) << c.key;
            EXPECT_EQ(d.LabelFollows, model::False) << c.key;
            continue;
        }
        ASSERT_EQ(d.LabelCount, labelsBefore + 1) << c.key;
        EXPECT_EQ(d.LabelCaption[labelsBefore], QLatin1String(c.label));
        // The label sits at the call point plus three times labelPoint. For example, the
        // general-purpose switch's (0.25, −0.1875) gives (1.75, 1.4375).
        EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], float(1.0 + 3.0 * c.labelPoint.a)) << c.key;
        EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], float(2.0 + 3.0 * c.labelPoint.b)) << c.key;
    }
}

TEST_F(Switches, WithoutAttachedLabelsASwitchRecordsAlone)
{
    // With labels not attached, even a labelled kind records only the device, still as a single
    // undo step.
    model::editState().AttachLabels = mainwindow::False;
    run(InsertGPSwitch2Pos, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

TEST_F(Switches, DrawWithoutRecordingOnThePrinterAndWhileButtonPicturesAreMade)
{
    // The printer receives the same three strokes as the canvas: two circles and a blade. While
    // button images are drawn, the key switch draws all 11 strokes, but nothing is recorded in
    // either case.
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertGPSwitch, printer, {});
    EXPECT_EQ(printer.drawing().size(), 3u);
    model::editState().DrawingButtonImages = mainwindow::True;
    run(InsertKeySwitch, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 11u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

TEST_F(Switches, AFailingStrokeEndsTheRoutineBeforeItRecords)
{
    RoutineCall call;
    // The left circle's centre, 3e38 + 0.0375e38, still fits in a float. The right one, 3e38 +
    // 0.4625e38, overflows, so only the first stroke lands before the throw.
    call.X = 3.0e38f;  // the right terminal's centre lies beyond the largest single
    call.scaleX = 1.0e38f;
    EXPECT_THROW(run(InsertGPSwitch, canvas, call), platform::RuntimeError);
    EXPECT_EQ(canvas.drawing().size(), 1u);
    EXPECT_EQ(d.DeviceCount, 0);
}

class SwitchesOnTheWindow : public CanvasTest {};

TEST_F(SwitchesOnTheWindow, AGeneralPurposeSwitchLandsOnTheSnapPointWithItsLabel)
{
    // The click at (2.04, 2.97) snaps to the grid point (2, 3), where the device is recorded.
    arm(QStringLiteral("General Purpose Switch, Normally Open"));
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertGPSwitch"));
    clickAt(2.04f, 2.97f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertGPSwitch"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("SW"));
    // The blade, halfway between the left terminal and its end below the right one.
    const QImage image = form->picVT->image();
    // The blade runs from (0.075, 0) to (0.5, 0.125), so its midpoint is (0.2875, 0.0625), offset
    // here by (2, 3).
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.2875f), form->picVT->toDeviceY(3.0625f)));
}

}  // namespace
