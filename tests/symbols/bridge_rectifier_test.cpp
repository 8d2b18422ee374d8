/*
 * Checks the bridge rectifier routine by drawing it on a recording surface and comparing the lines
 * it draws with the segment tables below. The fixture's draw helper clears the surface log, sets
 * the rotation and runs the routine, so each call returns only that run's lines. Tests compare
 * those lines in order through expectStrokes, or as unordered sets through lineSet. Rotations 0 to
 * 3 select the four forms, and any other value draws nothing. A completed canvas run records a
 * device, while the printer, button-picture making and a failing line leave the device list
 * unchanged.
 */
#include "symbols/bridge_rectifier.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// The first form in drawing order: plus mark at the right corner, minus mark
// at the insertion point.
const std::vector<Segment> kVariant0 = {
    {0, 0, 0.175, -0.175}, {0.125, -0.225, 0.225, -0.125}, {0.225, -0.225, 0.225, -0.125},
    {0.125, -0.225, 0.225, -0.225}, {0.175, -0.275, 0.275, -0.175}, {0.225, -0.225, 0.375, -0.375},
    {0.375, -0.375, 0.525, -0.225}, {0.575, -0.275, 0.475, -0.175}, {0.475, -0.175, 0.575, -0.175},
    {0.575, -0.275, 0.575, -0.175}, {0.625, -0.225, 0.525, -0.125}, {0.575, -0.175, 0.75, 0},
    {0.75, 0, 0.6, 0.15}, {0.55, 0.1, 0.65, 0.2}, {0.5, 0.15, 0.6, 0.15},
    {0.5, 0.15, 0.6, 0.25}, {0.6, 0.15, 0.6, 0.25}, {0.55, 0.2, 0.375, 0.375},
    {0.375, 0.375, 0.2, 0.2}, {0.25, 0.15, 0.15, 0.25}, {0.1, 0.2, 0.2, 0.1},
    {0.2, 0.1, 0.2, 0.2}, {0.1, 0.2, 0.2, 0.2}, {0.15, 0.15, 0, 0},
    {0.0875, 0, 0.1625, 0}, {0.5875, 0, 0.6625, 0}, {0.625, -0.0375, 0.625, 0.0375},
};
// Plus at the top, minus at the bottom corner: the diodes of the upper sides
// point to the top, those of the lower sides away from the bottom.
const std::vector<Segment> kVariant2 = {
    {0, 0, 0.175, -0.175}, {0.125, -0.225, 0.225, -0.125}, {0.125, -0.225, 0.225, -0.225},
    {0.225, -0.125, 0.225, -0.225}, {0.175, -0.275, 0.275, -0.175}, {0.225, -0.225, 0.375, -0.375},
    {0.75, 0, 0.575, -0.175}, {0.525, -0.125, 0.625, -0.225}, {0.525, -0.125, 0.525, -0.225},
    {0.625, -0.225, 0.525, -0.225}, {0.475, -0.175, 0.575, -0.275}, {0.525, -0.225, 0.375, -0.375},
    {0.375, 0.375, 0.55, 0.2}, {0.5, 0.15, 0.6, 0.25}, {0.5, 0.15, 0.6, 0.15},
    {0.6, 0.25, 0.6, 0.15}, {0.55, 0.1, 0.65, 0.2}, {0.6, 0.15, 0.75, 0},
    {0.375, 0.375, 0.2, 0.2}, {0.15, 0.25, 0.25, 0.15}, {0.15, 0.25, 0.15, 0.15},
    {0.25, 0.15, 0.15, 0.15}, {0.1, 0.2, 0.2, 0.1}, {0.15, 0.15, 0, 0},
    {0.3375, 0.25, 0.4125, 0.25}, {0.3375, -0.25, 0.4125, -0.25}, {0.375, -0.2875, 0.375, -0.2125},
};
// Plus at the bottom, minus at the top corner.
const std::vector<Segment> kVariant3 = {
    {0.375, -0.375, 0.225, -0.225}, {0.175, -0.275, 0.275, -0.175}, {0.175, -0.275, 0.175, -0.175},
    {0.275, -0.175, 0.175, -0.175}, {0.125, -0.225, 0.225, -0.125}, {0.175, -0.175, 0, 0},
    {0.375, -0.375, 0.525, -0.225}, {0.475, -0.175, 0.575, -0.275}, {0.475, -0.175, 0.575, -0.175},
    {0.575, -0.275, 0.575, -0.175}, {0.525, -0.125, 0.625, -0.225}, {0.575, -0.175, 0.75, 0},
    {0.75, 0, 0.6, 0.15}, {0.55, 0.1, 0.65, 0.2}, {0.55, 0.1, 0.55, 0.2},
    {0.65, 0.2, 0.55, 0.2}, {0.5, 0.15, 0.6, 0.25}, {0.55, 0.2, 0.375, 0.375},
    {0, 0, 0.15, 0.15}, {0.1, 0.2, 0.2, 0.1}, {0.1, 0.2, 0.2, 0.2},
    {0.2, 0.1, 0.2, 0.2}, {0.15, 0.25, 0.25, 0.15}, {0.2, 0.2, 0.375, 0.375},
    {0.3375, -0.25, 0.4125, -0.25}, {0.3375, 0.25, 0.4125, 0.25}, {0.375, 0.2125, 0.375, 0.2875},
};

// Turns each segment into a line stroke with the same offsets, in table order, for expectStrokes,
// which is given the call alongside them.
std::vector<Stroke> strokes(const std::vector<Segment>& lines)
{
    std::vector<Stroke> out;
    for (const Segment& s : lines) out.push_back(L(s.a1, s.b1, s.a2, s.b2));
    return out;
}

// The lines of a figure as a recording surface would show them at (1, 2).
std::vector<platform::SurfaceCall> asDrawn(const std::vector<Segment>& lines, const RoutineCall& c)
{
    // Each end is the call's point plus the offset times that axis's scale, narrowed to float as
    // SurfaceCall holds it; e.g. X 1 and scaleX 1 turn offset 0.75 into x 1.75.
    std::vector<platform::SurfaceCall> out;
    for (const Segment& s : lines) {
        platform::SurfaceCall call;
        call.x1 = float(c.X + s.a1 * c.scaleX);
        call.y1 = float(c.Y + s.b1 * c.scaleY);
        call.x2 = float(c.X + s.a2 * c.scaleX);
        call.y2 = float(c.Y + s.b2 * c.scaleY);
        out.push_back(call);
    }
    return out;
}

// Reflects each segment across x = 0.375, the middle of the 0.75-wide figure, keeping y and the
// endpoint order; e.g. the minus mark {0.0875, 0, 0.1625, 0} becomes {0.6625, 0, 0.5875, 0}, at
// the right corner.
std::vector<Segment> mirrored(const std::vector<Segment>& lines)
{
    std::vector<Segment> out;
    for (const Segment& s : lines) out.push_back({0.75 - s.a1, s.b1, 0.75 - s.a2, s.b2});
    return out;
}

// One recording surface per test; d refers to the drawing returned by drawing(), into which the
// routine records its devices.
class BridgeRectifier : public ::testing::Test {
protected:
    std::vector<platform::SurfaceCall> draw(std::int16_t rotation, RoutineCall call = {})
    {
        // Clearing first makes the returned lines those of this run alone, even when a test draws
        // several times.
        canvas.clearLog();
        // The caller's call supplies position and scale; only the rotation is overwritten here.
        call.rotation = rotation;
        run(InsertBridgeRectifier, canvas, call);
        return canvas.drawing();
    }
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// At scale 2 by 0.5 the square becomes a flat rhombus: the right corner lies
// at X + 1.5, and the legs stay horizontal and vertical.
TEST_F(BridgeRectifier, TheFirstFormIsDrawnLineByLine)
{
    // A redraw keeps the routine from recording, so this test checks only what is drawn.
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call;
    call.scaleX = 2.0f;
    call.scaleY = 0.5f;
    const auto drawn = draw(0, call);
    expectStrokes(drawn, strokes(kVariant0), call, false, "variant 0");
    // Index 11 of the table, {0.575, -0.175, 0.75, 0}, ends at the right corner: X 1 plus 0.75
    // times 2 gives 2.5.
    EXPECT_FLOAT_EQ(drawn[11].x2, 2.5f);
}

TEST_F(BridgeRectifier, TheOtherFormsFollowTheDiodeRule)
{
    model::editState().RedrawInProgress = mainwindow::True;
    const RoutineCall call;
    // lineSet makes these three checks ignore drawing order; the order is checked separately
    // below.
    EXPECT_EQ(lineSet(draw(1)), lineSet(asDrawn(mirrored(kVariant0), call))) << "the mirror image of the first";
    EXPECT_EQ(lineSet(draw(2)), lineSet(asDrawn(kVariant2, call)));
    EXPECT_EQ(lineSet(draw(3)), lineSet(asDrawn(kVariant3, call)));
    // The fourth draws the wire from the top corner, then its two marks.
    const auto fourth = draw(3);
    // The first four lines drawn must be the wire from the top corner, table index 0, then the
    // three mark strokes, indices 24 to 26.
    expectStrokes({fourth.begin(), fourth.begin() + 4},
                  strokes({kVariant3[0], kVariant3[24], kVariant3[25], kVariant3[26]}), call, false, "variant 3");
    // The other two draw their marks last.
    const auto second = draw(1);
    const auto third = draw(2);
    // The last three entries of each table are its mark strokes; for rotation 1 they are mirrored
    // like the rest of that form.
    const std::vector<Segment> marks0(kVariant0.end() - 3, kVariant0.end());
    const std::vector<Segment> marks2(kVariant2.end() - 3, kVariant2.end());
    EXPECT_EQ(lineSet({second.end() - 3, second.end()}), lineSet(asDrawn(mirrored(marks0), call)));
    EXPECT_EQ(lineSet({third.end() - 3, third.end()}), lineSet(asDrawn(marks2, call)));
}

TEST_F(BridgeRectifier, AnUnlistedRotationDrawsNothingAndIsRecordedAsGiven)
{
    // 4 is one past the last form and -1 lies below the first; each must still add exactly one
    // device carrying that exact rotation.
    for (std::int16_t rotation : {4, -1}) {
        const int devices = d.DeviceCount;
        EXPECT_TRUE(draw(rotation).empty()) << rotation;
        ASSERT_EQ(d.DeviceCount, devices + 1);
        EXPECT_EQ(d.DeviceRotation[devices], rotation);
    }
    // The loop recorded two devices, so this one lands at index 2; its record holds the key, the
    // point (1, 2), scales 1 and 1 and rotation 2, joined by bars.
    draw(2);
    EXPECT_EQ(bars(d.DeviceRecord[2]), QStringLiteral("InsertBridgeRectifier|1|2|16711680||1|1|2|False"));
    EXPECT_EQ(d.LabelCount, 0);
}

TEST_F(BridgeRectifier, DrawsWithoutRecordingOnThePrinterAndWhileButtonPicturesAreMade)
{
    // The printer surface gets all 27 lines yet nothing is recorded; the same holds on the canvas
    // while button pictures are made, so DeviceCount stays 0 after both.
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    RoutineCall call;
    run(InsertBridgeRectifier, printer, call);
    EXPECT_EQ(printer.drawing().size(), 27u);
    model::editState().DrawingButtonImages = mainwindow::True;
    EXPECT_EQ(draw(1).size(), 27u);
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST_F(BridgeRectifier, AFailingLineEndsTheRoutineBeforeItRecords)
{
    RoutineCall call;
    call.X = 3.0e38f;  // the right corner lies beyond the largest single
    call.scaleX = 1.0e38f;
    // The first six lines reach at most 3e38 + 0.375 × 1e38 = 3.375e38 and are drawn; the seventh
    // ends at offset 0.525, i.e. 3.525e38, past the float maximum of about 3.4e38, and the surface
    // throws.
    EXPECT_THROW(draw(0, call), platform::RuntimeError);
    EXPECT_EQ(canvas.drawing().size(), 6u);
    // The throw leaves the routine before its record step, so no device is added.
    EXPECT_EQ(d.DeviceCount, 0);
}

class BridgeRectifierOnTheWindow : public CanvasTest {};

TEST_F(BridgeRectifierOnTheWindow, PlacesTheChosenVariant)
{
    const int button = indexOf(QStringLiteral("Bridge Rectifier"));
    ASSERT_GE(button, 0);
    // The orientation stored for the button decides the rotation that the click records.
    model::editState().SymbolOrientation[static_cast<std::size_t>(button)] = 2;
    arm(QStringLiteral("Bridge Rectifier"));
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertBridgeRectifier"));
    EXPECT_EQ(d().DeviceRotation[0], 2);
    EXPECT_EQ(d().LabelCount, 0);
    // The plus mark of that variant stands below the top corner.
    const QImage image = form->picVT->image();
    // (2.375, 2.7625) lies on the vertical stroke of the plus mark, kVariant2 index 26: y is
    // 0.2375 less than the click's, inside that stroke's span of 0.2125 to 0.2875.
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.375f), form->picVT->toDeviceY(2.7625f)));
}

}  // namespace
