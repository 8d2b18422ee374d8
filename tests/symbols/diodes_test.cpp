/*
 * Checks the diode, LED and zener routines against figures built from one right-pointing table per
 * symbol. figure maps each segment through the transform for a rotation and makes it an expected
 * stroke, and expectStrokes compares a drawn log against it for a given call. Rotations 0 to 3
 * draw right, end for end, up and down; other rotations draw nothing but are still recorded.
 * Further tests trace worked coordinates, an overflowing stroke, the surfaces that draw without
 * recording, and a click on the main window with the Diode button turned upward.
 */
#include "symbols/diodes.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Rotation 0 in symbol units, in order: lead, the two sloping sides, the base at 0.2, the bar at
// 0.3, and the far lead.
const std::vector<Segment> kDiode = {{0, 0, 0.2, 0},          {0.2, -0.075, 0.3, 0},      {0.3, 0, 0.2, 0.075},
                                     {0.2, -0.075, 0.2, 0.075}, {0.3, -0.075, 0.3, 0.075}, {0.3, 0, 0.5, 0}};
// The diode's six lines followed by two arrows of three lines each.
const std::vector<Segment> kLED = {
    {0, 0, 0.2, 0},           {0.2, -0.075, 0.3, 0},       {0.3, 0, 0.2, 0.075},        {0.2, -0.075, 0.2, 0.075},
    {0.3, -0.075, 0.3, 0.075}, {0.3, 0, 0.5, 0},           {0.25, -0.125, 0.325, -0.2}, {0.275, -0.2, 0.325, -0.2},
    {0.325, -0.2, 0.325, -0.15}, {0.35, -0.05, 0.425, -0.125}, {0.375, -0.125, 0.425, -0.125},
    {0.425, -0.125, 0.425, -0.075}};
// The lead, sides and base, then the far lead as the fifth line, then the bar as three lines with
// bent ends; the overflow test depends on this order.
const std::vector<Segment> kZener = {{0, 0, 0.2, 0},           {0.2, -0.075, 0.3, 0},     {0.3, 0, 0.2, 0.075},
                                     {0.2, -0.075, 0.2, 0.075}, {0.3, 0, 0.5, 0},         {0.25, -0.125, 0.3, -0.075},
                                     {0.3, -0.075, 0.3, 0.075}, {0.3, 0.075, 0.35, 0.125}};

using Transform = std::function<Point(Point)>;
// Each transform takes the right-pointing figure to one rotation. kDown sends (0.3, 0) to (0,
// 0.3), and kEndForEnd maps x to 0.5 - x, so the figure still spans 0 to 0.5.
const Transform kSame = [](Point p) { return p; };
const Transform kEndForEnd = [](Point p) { return Point{0.5 - p.a, p.b}; };
const Transform kUp = [](Point p) { return Point{p.b, 0.5 - p.a}; };
// Differs from kUp only in the sign of x, so the LED's arrows, which lie at negative b, come out
// at positive x.
const Transform kUpMirrored = [](Point p) { return Point{-p.b, 0.5 - p.a}; };
const Transform kDown = [](Point p) { return Point{-p.b, p.a}; };

// Both ends go through the same transform, which keeps each segment's direction.
std::vector<Stroke> figure(const std::vector<Segment>& lines, const Transform& t)
{
    std::vector<Stroke> out;
    for (const Segment& s : lines) {
        const Point p = t({s.a1, s.b1});
        const Point q = t({s.a2, s.b2});
        out.push_back(L(p.a, p.b, q.a, q.b));
    }
    return out;
}

struct DiodeCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::int16_t rotation;
    std::vector<Stroke> strokes;
};

// Under kUpMirrored the sixth LED line would run from (0, 0.2) to (0, 0); the routine instead
// draws it from the insertion point out to 0.2125.
std::vector<Stroke> ledUp()
{
    std::vector<Stroke> s = figure(kLED, kUpMirrored);
    s[5] = L(0, 0, 0, 0.2125);  // the lead from the insertion point reaches into the triangle
    return s;
}

// Rotations 4 and -1 expect no strokes.
const DiodeCase kCases[] = {
    {"InsertDiode", InsertDiode, 0, figure(kDiode, kSame)},
    {"InsertDiode", InsertDiode, 1, figure(kDiode, kEndForEnd)},
    {"InsertDiode", InsertDiode, 2, figure(kDiode, kUp)},
    {"InsertDiode", InsertDiode, 3, figure(kDiode, kDown)},
    {"InsertDiode", InsertDiode, 4, {}},
    {"InsertLED", InsertLED, 0, figure(kLED, kSame)},
    {"InsertLED", InsertLED, 1, figure(kLED, kEndForEnd)},
    {"InsertLED", InsertLED, 2, ledUp()},
    {"InsertLED", InsertLED, 3, figure(kLED, kDown)},
    {"InsertLED", InsertLED, -1, {}},
    {"InsertZenerDiode", InsertZenerDiode, 0, figure(kZener, kSame)},
    {"InsertZenerDiode", InsertZenerDiode, 1, figure(kZener, kEndForEnd)},
    {"InsertZenerDiode", InsertZenerDiode, 2, figure(kZener, kUp)},
    {"InsertZenerDiode", InsertZenerDiode, 3, figure(kZener, kDown)},
    {"InsertZenerDiode", InsertZenerDiode, 4, {}},
};

class Diodes : public ::testing::Test {
protected:
    std::vector<platform::SurfaceCall> draw(DeviceSymbolRoutine routine, RoutineCall call)
    {
        // Cleared first so that the returned log holds only this run's strokes.
        canvas.clearLog();
        run(routine, canvas, call);
        return canvas.drawing();
    }
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// The scale factors stay with the page axes: upright forms are as long as
// MyScaleY makes them.
TEST_F(Diodes, DrawTheFormOfTheirRotationAndRecordEveryRotation)
{
    for (const DiodeCase& c : kCases) {
        const std::string what = std::string(c.key) + " rotation " + std::to_string(c.rotation);
        // Read first so that each row must add exactly one device.
        const int devices = d.DeviceCount;
        RoutineCall call;
        call.scaleX = 2.0f;
        call.scaleY = 0.5f;
        call.rotation = c.rotation;
        expectStrokes(draw(c.routine, call), c.strokes, call, false, what);
        ASSERT_EQ(d.DeviceCount, devices + 1) << what;
        // The rotation appears in the record as given, including 4 and -1, which draw nothing.
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||2|0.5|") +
                                                      QString::number(c.rotation) + QStringLiteral("|False"))
            << what;
    }
    EXPECT_EQ(d.LabelCount, 0) << "no diode attaches a label";
}

TEST_F(Diodes, WorkedExamples)
{
    // Recording is off because only the strokes are checked.
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall at = callAt(2.0f, 3.0f);
    expectStrokes(draw(InsertDiode, at),
                  {L(0, 0, 0.2, 0), L(0.2, -0.075, 0.3, 0), L(0.3, 0, 0.2, 0.075),
                   L(0.2, -0.075, 0.2, 0.075), L(0.3, -0.075, 0.3, 0.075), L(0.3, 0, 0.5, 0)},
                  at, false, "right");
    // Downward at scale 2 by 1: the base from (1.85, 3.2) to (2.15, 3.2), the apex at (2, 3.3).
    at.rotation = 3;
    at.scaleX = 2.0f;
    const auto down = draw(InsertDiode, at);
    // kDown sends the base ends (0.2, ±0.075) to (∓0.075, 0.2): x = 2 ± 0.075 * 2 and y = 3 + 0.2.
    EXPECT_FLOAT_EQ(down[3].x1, 2.15f);
    EXPECT_FLOAT_EQ(down[3].y1, 3.2f);
    EXPECT_FLOAT_EQ(down[3].x2, 1.85f);
    // The triangle's point (0.3, 0) becomes (0, 0.3), giving 3.3, and the far lead runs on to 3.5.
    EXPECT_FLOAT_EQ(down[1].y2, 3.3f);
    EXPECT_FLOAT_EQ(down[0].y2, 3.2f);
    EXPECT_FLOAT_EQ(down[5].y1, 3.3f);
    EXPECT_FLOAT_EQ(down[5].y2, 3.5f);
    // Upward, the bar comes first from the insertion point: bar at 0.2, base at 0.3.
    at = callAt(0.0f, 0.0f);
    at.rotation = 2;
    const auto up = draw(InsertDiode, at);
    EXPECT_FLOAT_EQ(up[4].y1, 0.2f);
    EXPECT_FLOAT_EQ(up[3].y1, 0.3f);
    // The zener's bends turn end for end around a bar at 0.2.
    at.rotation = 1;
    // End for end, (0.25, -0.125) stays where it is and (0.3, -0.075) becomes (0.2, -0.075).
    const auto zener = draw(InsertZenerDiode, at);
    // Only strokes 6 to 8, the bent bar, are compared.
    expectStrokes({zener.begin() + 5, zener.end()},
                  {L(0.25, -0.125, 0.2, -0.075), L(0.2, -0.075, 0.2, 0.075), L(0.2, 0.075, 0.15, 0.125)},
                  at, false, "zener end for end");
}

TEST_F(Diodes, TheLEDSkipsAFailingLineAndStillRecordsTheOthersStopThere)
{
    RoutineCall call;
    call.X = 3.0e38f;  // only the far lead lies beyond the largest single
    // The far lead ends at 3e38 + 0.5 * 0.9e38 = 3.45e38, past the float maximum. The furthest
    // other point, 0.425 * 0.9e38 out, stays at 3.3825e38.
    call.scaleX = 0.9e38f;
    // The LED goes on past its failing line, draws the other 11 and records.
    EXPECT_EQ(draw(InsertLED, call).size(), 11u);
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_THROW(draw(InsertDiode, call), platform::RuntimeError);
    // The diode's far lead is its sixth and last line, so five lines are drawn before the throw
    // and nothing is recorded.
    EXPECT_EQ(canvas.drawing().size(), 5u);
    EXPECT_THROW(draw(InsertZenerDiode, call), platform::RuntimeError);
    // The zener's far lead is its fifth line, so four lines are drawn and the bar is never
    // reached.
    EXPECT_EQ(canvas.drawing().size(), 4u);
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(Diodes, DrawWithoutRecordingOnThePrinterAndWhileButtonPicturesAreMade)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertZenerDiode, printer, {});
    // All eight zener lines reach the printer.
    EXPECT_EQ(printer.drawing().size(), 8u);
    model::editState().DrawingButtonImages = mainwindow::True;
    EXPECT_EQ(draw(InsertLED, {}).size(), 12u);
    // Neither run recorded.
    EXPECT_EQ(d.DeviceCount, 0);
}

class DiodesOnTheWindow : public CanvasTest {};

TEST_F(DiodesOnTheWindow, AnUpwardDiodeLandsOnTheSnapPoint)
{
    const int button = indexOf(QStringLiteral("Diode"));
    ASSERT_GE(button, 0);
    // Setting the button's orientation to 2 before arming makes the click place the upward form.
    model::editState().SymbolOrientation[static_cast<std::size_t>(button)] = 2;
    arm(QStringLiteral("Diode"));
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertDiode"));
    EXPECT_EQ(d().DeviceRotation[0], 2);
    // The bar across the axis 0.2 below the insertion point.
    const QImage image = form->picVT->image();
    // The check uses picVT's own conversion to pixels. With the kUp figure at unit scale the bar
    // spans x 1.925 to 2.075 at y 3.2, so x 2.05 lies on it.
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.05f), form->picVT->toDeviceY(3.2f)));
}

}  // namespace
