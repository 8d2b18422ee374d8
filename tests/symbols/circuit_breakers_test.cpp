/*
 * Checks the circuit breaker and IEC fuse routines on a recording surface, with fake label
 * controls. The table lists each routine's key and the strokes expected at scale 2, plus, for the
 * fuses, the label caption and where it lands. The Vert routines are expected to draw the same
 * segment table as their partners with x and y offsets exchanged. Every canvas run adds one device
 * and one undo step, and a fuse's label joins that same step when labels are attached. The
 * remaining tests check the arc's peak, turning labels off, the printer and redraw paths, an
 * overflowing first stroke and placement through the main window.
 */
#include "symbols/circuit_breakers.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// The IEC breaker: two leads along y, a 0.5 by 0.2 box between them and a stepped path inside the
// box joining its top and bottom edges.
const std::vector<Segment> kIECBreaker = {
    {0, 0, 0, 0.15},           {0, 0.35, 0, 0.5},          {-0.25, 0.15, 0.25, 0.15},     {0.25, 0.15, 0.25, 0.35},
    {-0.25, 0.35, 0.25, 0.35}, {-0.25, 0.15, -0.25, 0.35}, {0, 0.15, 0, 0.1875},          {0, 0.1875, 0.125, 0.1875},
    {0.125, 0.1875, 0.125, 0.3125}, {0, 0.3125, 0.125, 0.3125}, {0, 0.3125, 0, 0.35}};
// The IEC fuse: one line straight through along x and a 0.4 by 0.15 box around its middle.
const std::vector<Segment> kIECFuse = {{0, 0, 0.5, 0},
                                       {0.05, -0.075, 0.45, -0.075},
                                       {0.45, -0.075, 0.45, 0.075},
                                       {0.05, 0.075, 0.45, 0.075},
                                       {0.05, -0.075, 0.05, 0.075}};

// The lines of a table, as given or with each offset pair exchanged.
std::vector<Stroke> strokes(const std::vector<Segment>& table, bool exchanged)
{
    std::vector<Stroke> out;
    // E.g. exchanging {0, 0, 0, 0.15} gives L(0, 0, 0.15, 0), moving the lead from the y axis to
    // the x axis.
    for (const Segment& s : table)
        out.push_back(exchanged ? L(s.b1, s.a1, s.b2, s.a2) : L(s.a1, s.b1, s.a2, s.b2));
    return out;
}

// A null label means the routine must add none, and labelPoint then goes unchecked.
struct BreakerCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::vector<Stroke> strokes;
    const char* label;  // nullptr: none
    Point labelPoint;   // at scale 2, from the insertion point
};

const BreakerCase kCases[] = {
    {"InsertCircuitBreaker", InsertCircuitBreaker,
     {C(0, 0.0375, 0.0375), C(0, 0.4625, 0.0375), A(-0.325, 0.25, 0.5, 5.759586f, 0.5235988f)},
     nullptr, {}},
    {"InsertCircuitBreaker90", InsertCircuitBreaker90,
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), A(0.25, 0.3375, 0.5, 1.047198f, 2.094395f)},
     nullptr, {}},
    {"InsertIECCircuitBreaker", InsertIECCircuitBreaker, strokes(kIECBreaker, false), nullptr, {}},
    {"InsertIECCircuitBreakerVert", InsertIECCircuitBreakerVert, strokes(kIECBreaker, true), nullptr, {}},
    // The horizontal fuse's label keeps its offsets at every scale.
    {"InsertIECFuse", InsertIECFuse, strokes(kIECFuse, false), "FU", {0.25, -0.1875}},
    {"InsertIECFuseVert", InsertIECFuseVert, strokes(kIECFuse, true), "FU", {0.5, 0.5}},
};

class CircuitBreakers : public ::testing::Test {
protected:
    // The fake controls are set to report zero text width and height for the captions placed here.
    CircuitBreakers()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// Placed at (1, 1) at scale 2 with rotation 2, which changes nothing.
TEST_F(CircuitBreakers, DrawTheirFiguresAndRecordWithTheFusesLabels)
{
    // LabelFollows is cleared each pass, and the device, label and undo counts are read first so
    // each case is judged by its own increments.
    for (const BreakerCase& c : kCases) {
        canvas.clearLog();
        d.LabelFollows = model::False;
        const int devices = d.DeviceCount;
        const int labelsBefore = d.LabelCount;
        const int top = d.UndoTop;
        RoutineCall call = callAt(1.0f, 1.0f);
        call.scaleX = call.scaleY = 2.0f;
        call.rotation = 2;
        run(c.routine, canvas, call);
        expectStrokes(canvas.drawing(), c.strokes, call, false, c.key);
        ASSERT_EQ(d.DeviceCount, devices + 1) << c.key;
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|1|16711680||2|2|2|False"));
        // A fuse adds a label too, yet the undo stack still grows by one, so device and label form
        // a single step.
        EXPECT_EQ(d.UndoTop, top + 1) << c.key;
        if (!c.label) {
            EXPECT_EQ(d.LabelCount, labelsBefore) << c.key;
            continue;
        }
        ASSERT_EQ(d.LabelCount, labelsBefore + 1) << c.key;
        EXPECT_EQ(d.LabelCaption[labelsBefore], QLatin1String(c.label));
        // The label's point is the insertion point (1, 1) plus the table offset; e.g. the
        // horizontal fuse expects 1.25 and 0.8125.
        EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], float(1.0 + c.labelPoint.a)) << c.key;
        EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], float(1.0 + c.labelPoint.b)) << c.key;
    }
}

TEST_F(CircuitBreakers, TheHorizontalBreakersArcPeaksHalfwayAboveTheTerminals)
{
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call = callAt(0.0f, 0.0f);
    // At the origin the arc's centre appears as its offsets 0.25 and 0.3375, and its top as 0.3375
    // - 0.5 = -0.1625.
    run(InsertCircuitBreaker90, canvas, call);
    const platform::SurfaceCall a = canvas.drawing().back();
    EXPECT_FLOAT_EQ(a.x1, 0.25f);
    EXPECT_NEAR(a.y1 - a.radius, -0.1625, 1e-6);
    // A start below π/2 and an end above it mean the arc passes through that top point, halfway
    // between the terminal circles at 0.0375 and 0.4625.
    EXPECT_LT(*a.start, std::numbers::pi_v<float> / 2);
    EXPECT_GT(*a.end, std::numbers::pi_v<float> / 2);
}

TEST_F(CircuitBreakers, WithoutAttachedLabelsAFuseRecordsAlone)
{
    // With labels off, each fuse adds a device and one undo step only, so two fuses leave UndoTop
    // at 2.
    model::editState().AttachLabels = mainwindow::False;
    run(InsertIECFuse, canvas, {});
    run(InsertIECFuseVert, canvas, {});
    EXPECT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 2);
}

TEST_F(CircuitBreakers, DrawWithoutRecordingOnThePrinterAndDuringARedraw)
{
    // The fuse's five strokes reach the printer, and during a redraw the vertical fuse still draws
    // its five, yet neither run adds a device or a label.
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertIECFuse, printer, {});
    EXPECT_EQ(printer.drawing().size(), 5u);
    model::editState().RedrawInProgress = mainwindow::True;
    run(InsertIECFuseVert, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 5u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

TEST_F(CircuitBreakers, AFailingStrokeEndsTheRoutineBeforeItRecords)
{
    RoutineCall call;
    call.X = 3.0e38f;  // the through line's far end lies beyond the largest single
    call.scaleX = 1.0e38f;
    // The through line is drawn first and would end at 3e38 + 0.5 × 1e38 = 3.5e38, so the routine
    // throws before drawing anything.
    EXPECT_THROW(run(InsertIECFuse, canvas, call), platform::RuntimeError);
    EXPECT_TRUE(canvas.drawing().empty());
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class CircuitBreakersOnTheWindow : public CanvasTest {};

TEST_F(CircuitBreakersOnTheWindow, AVerticalBreakerLandsOnTheSnapPoint)
{
    // The button named vertical arms the key InsertCircuitBreaker.
    arm(QStringLiteral("Circuit Breaker, Vertical"));
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertCircuitBreaker"));
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertCircuitBreaker"));
    EXPECT_EQ(d().LabelCount, 0);
    // The arc's rightmost point, beside the middle of the span.
    const QImage image = form->picVT->image();
    // The arc's centre lies 0.325 before the axis in x with radius 0.5, so its rightmost point is
    // 0.175 past the click's x and 0.25 along y, midway between the terminals at 0.0375 and
    // 0.4625.
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.175f), form->picVT->toDeviceY(3.25f)));
}

}  // namespace
