/*
 * Checks DeviceFrame, through which device routines draw their strokes and record. SampleRoutine
 * issues each kind of stroke once, and MixedRoutine draws a Primitive table through
 * drawTableSymbol. Scaled strokes move by scaleX and scaleY from the insertion point, and radii
 * follow scaleX only. Fixed strokes, dot radii and a fixedSize table ignore the scales. The error
 * mode in g_mode decides whether an overflowing stroke is skipped or throws; a throw ends the
 * routine before its record call, so nothing is stored. InsertTestSymbol and the recording rules
 * are checked here too.
 */
#include "symbols/device_frame.h"

#include "symbols/test_symbol.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace symbols;
using model::drawing;
using testsupport::bars;

namespace {

// A routine of every kind of stroke, under the error mode the test chooses.
// It records as the lamp, a labelled kind ("PL").
ErrorMode g_mode = ErrorMode::NoTrap;

// The eight strokes in order are line, box, circle, arc, fixed line, fixed circle and two dots;
// the tests index the log by this order.
VOLTRANE_DEVICE_ROUTINE(SampleRoutine)
{
    DeviceFrame f("InsertLamp", g_mode, VOLTRANE_DEVICE_ARGS);
    f.line(0, 0, 0.5, 0);
    f.box(0, -0.1, 0.2, 0.1);
    f.circle(0.25, 0, 0.1);
    f.arc({0.25, 0, 0.2, 4.712389f, 1.570796f});
    f.lineFixed(0, 0.25, 0.5, 0.25);
    f.circleFixed(0, 0.5, 0.0375);
    // Under IgnoreLater, errors are ignored only from the dots on, so an overflow in the first
    // line still throws.
    if (g_mode == ErrorMode::IgnoreLater) f.ignoreErrorsFromHere();
    constexpr Point dots[] = {{0, 0}, {0.5, 0}};
    f.dots(dots);
    // Recording comes after every stroke, so a throw from any stroke skips it.
    f.record(0.25, -0.25);
}

using Call = testsupport::RoutineCall;
using testsupport::run;

class Frame : public ::testing::Test {
protected:
    Frame()
    {
        // Reset here because g_mode is a global that the error test changes.
        g_mode = ErrorMode::NoTrap;
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(Frame, ScalesXAndEveryRadiusByTheHorizontalFactorAndKeepsFixedStrokes)
{
    Call c;
    c.scaleX = 2.0f;
    c.scaleY = 0.5f;
    run(SampleRoutine, canvas, c);
    const auto drawn = canvas.drawing();
    // Eight calls: six strokes, then one circle per dot.
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_FLOAT_EQ(drawn[0].x2, 2.0f);  // line to X + 0.5 * 2
    EXPECT_FLOAT_EQ(drawn[1].y1, 1.95f);  // box corner Y - 0.1 * 0.5
    EXPECT_EQ(drawn[1].op, QStringLiteral("Box"));
    // Radii follow scaleX only: the circle is 0.1 * 2 = 0.2 and the arc 0.2 * 2 = 0.4, whatever
    // scaleY is.
    EXPECT_FLOAT_EQ(drawn[2].radius, 0.2f);
    EXPECT_FLOAT_EQ(drawn[3].radius, 0.4f);
    // Arc angles pass through unchanged, hence the exact comparison.
    EXPECT_EQ(drawn[3].start, 4.712389f);
    EXPECT_EQ(drawn[3].end, 1.570796f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 1.5f);  // fixed: X + 0.5 whatever the scale
    EXPECT_FLOAT_EQ(drawn[4].y1, 2.25f);
    EXPECT_FLOAT_EQ(drawn[5].radius, 0.0375f);
    // Dots keep their radius, drawn filled solid, and leave the fill transparent.
    EXPECT_FLOAT_EQ(drawn[6].radius, 0.025f);
    // The second dot's centre still scales, 1 + 0.5 * 2 = 2, although its radius does not.
    EXPECT_FLOAT_EQ(drawn[7].x1, 2.0f);
    EXPECT_EQ(drawn[6].fillStyle, platform::FillSolid);
    EXPECT_EQ(drawn[6].fillColor, 16711680);
    // The fill is put back after the dots, so the surface is left unfilled for whatever is drawn
    // next.
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(canvas.FillColor(), 0);
    for (const auto& call : drawn) EXPECT_EQ(call.color, 16711680);
    // Recorded with the scales it was given, labelled at the scaled point.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertLamp|1|2|16711680||2|0.5|0|False"));
    // The label point is scaled like a stroke: 1 + 0.25 * 2 = 1.5 and 2 + -0.25 * 0.5 = 1.875.
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.5f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.875f);
}

TEST_F(Frame, TextFlagAndRotationReachTheRecordUnchangedAndDrawNothing)
{
    Call plain;
    run(SampleRoutine, canvas, plain);
    const auto first = canvas.drawing();
    canvas.clearLog();
    Call marked;
    marked.text = QStringLiteral("M1");
    // A flag of -1 is recorded as True, and rotation 7 is recorded even though the sample draws no
    // rotated form.
    marked.flag = -1;
    marked.rotation = 7;
    run(SampleRoutine, canvas, marked);
    const auto second = canvas.drawing();
    ASSERT_EQ(first.size(), second.size());
    // Comparing x1 alone is enough to show that text, flag and rotation move no stroke.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].x1, second[i].x1);
    // Index 1 because the plain run recorded first.
    EXPECT_EQ(bars(d.DeviceRecord[1]), QStringLiteral("InsertLamp|1|2|16711680|M1|1|1|7|True"));
    EXPECT_EQ(marked.text, QStringLiteral("M1"));
}

TEST_F(Frame, WithErrorsIgnoredAFailingStrokeIsSkippedAndTheDeviceRecorded)
{
    for (ErrorMode mode : {ErrorMode::IgnoreErrors, ErrorMode::IgnoreLater, ErrorMode::NoTrap}) {
        g_mode = mode;
        canvas.clearLog();
        // Taken on each pass, because the IgnoreErrors pass adds one device.
        const int before = d.DeviceCount;
        Call c;
        c.X = 3.0e38f;  // every point right of the insertion point overflows
        c.scaleX = 1.0e38f;
        // The first stroke already overflows, at 3e38 + 0.5e38; only IgnoreErrors covers it, while
        // IgnoreLater starts ignoring at the dots, too late.
        if (mode == ErrorMode::IgnoreErrors) {
            EXPECT_NO_THROW(run(SampleRoutine, canvas, c));
            EXPECT_EQ(d.DeviceCount, before + 1);
        } else {
            EXPECT_THROW(run(SampleRoutine, canvas, c), platform::RuntimeError);
            EXPECT_EQ(d.DeviceCount, before);
        }
    }
}

TEST_F(Frame, RecordsOnlyNewPlacementsOnTheCanvas)
{
    // Four runs with none recorded: the printer, the preview and the canvas under
    // RedrawInProgress, and the canvas while button pictures are drawn.
    model::EditState& t = model::editState();
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    platform::RecordingSurface preview(platform::SurfaceKind::PreviewBox, QStringLiteral("picPreview"));
    Call c;
    run(SampleRoutine, printer, c);
    t.RedrawInProgress = mainwindow::True;
    run(SampleRoutine, preview, c);
    run(SampleRoutine, canvas, c);
    t.RedrawInProgress = mainwindow::False;
    t.DrawingButtonImages = mainwindow::True;
    run(SampleRoutine, canvas, c);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 0);
    // The printer still draws all eight strokes.
    EXPECT_EQ(printer.drawing().size(), 8u);
}

TEST_F(Frame, TheInsertionPointAtXZeroIsWarnedOfAndRecorded)
{
    Call c;
    c.X = 0.0f;
    run(SampleRoutine, canvas, c);
    // An X of zero brings up a warning, but the device and its label are still recorded.
    EXPECT_EQ(testsupport::prompts().shownTexts(), QStringList{QStringLiteral("Bad Device X position.")});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 1);
}

TEST_F(Frame, TwoPlacementsAtOnePointLandOnTheSamePoint)
{
    Call c;
    run(SampleRoutine, canvas, c);
    // Reset as a click would do before the second placement.
    d.LabelFollows = model::False;
    run(SampleRoutine, canvas, c);
    EXPECT_EQ(d.DeviceX[0], d.DeviceX[1]);
    EXPECT_EQ(d.LabelX[0], d.LabelX[1]);
    EXPECT_EQ(c.X, 1.0f);
    // One undo step per placement.
    EXPECT_EQ(d.UndoTop, 2);
}

TEST(TestSymbol, DrawsSeventeenStrokesAndAnUnscaledLabel)
{
    testsupport::FakeLabelControls labels;
    labels.fixedTextWidth = 0.0f;
    labels.fixedTextHeight = 0.0f;
    platform::RecordingSurface canvas;
    Call c;
    // Only scaleX changes; the label below ignores it.
    c.scaleX = 2.0f;
    run(symbols::InsertTestSymbol, canvas, c);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 17u);
    // Running bounds over every stroke end, starting from values that any drawn point replaces.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& s : drawn) {
        EXPECT_EQ(s.op, QStringLiteral("Line"));
        left = std::min({left, s.x1, s.x2});
        right = std::max({right, s.x1, s.x2});
        top = std::min({top, s.y1, s.y2});
        bottom = std::max({bottom, s.y1, s.y2});
    }
    EXPECT_FLOAT_EQ(left, 1.0f - 0.75f);
    EXPECT_FLOAT_EQ(right, 1.0f + 0.275f);
    EXPECT_FLOAT_EQ(top, 2.0f);
    // A height of 0.5 at the default scaleY of 1.
    EXPECT_FLOAT_EQ(bottom, 2.5f);
    // The diamond's left bar, stroke 12.
    EXPECT_FLOAT_EQ(drawn[11].x1, 1.0f - 2 * 0.2875f);
    EXPECT_FLOAT_EQ(drawn[11].y2, 2.2125f);
    const model::Drawing& d = drawing();
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertTestSymbol|1|2|16711680||2|1|0|False"));
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("Test"));
    // 1 + 0.25 rather than 1 + 0.25 * 2: this label is placed without scaling.
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.75f);
    EXPECT_EQ(d.UndoTop, 1);
}

// A symbol of one mixed table, at fixed size: strokes and label point in
// plain inches whatever the scales; a failing stroke ends it unrecorded.
constexpr Primitive kMixed[] = {
    Primitive::circle(0.25, 0, 0.1),
    Primitive::line(0, 0, 0.5, 0),
    Primitive::arc(0.25, 0, 0.2, 4.712389f, 1.570796f),
};
// A global, so that a routine taking only the device arguments can be switched between fixed and
// scaled.
bool g_fixed = true;

VOLTRANE_DEVICE_ROUTINE(MixedRoutine)
{
    // Label offset (0.25, -0.25) from the insertion point.
    TableSymbol symbol{"InsertLamp", kMixed, {0.25, -0.25}};
    symbol.fixedSize = g_fixed;
    drawTableSymbol(symbol, VOLTRANE_DEVICE_ARGS);
}

TEST_F(Frame, AMixedTableDrawsInItsOrderAtFixedSizeOrScaled)
{
    // Set explicitly because g_fixed keeps whatever value it last held.
    g_fixed = true;
    Call c;
    c.scaleX = 2.0f;
    c.scaleY = 3.0f;
    run(MixedRoutine, canvas, c);
    auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].op, QStringLiteral("Circle"));
    // Fixed size: the centre is at 1 + 0.25, with the scales 2 and 3 ignored.
    EXPECT_FLOAT_EQ(drawn[0].x1, 1.25f);
    EXPECT_FLOAT_EQ(drawn[0].radius, 0.1f);
    // A circle carries no start angle, unlike the arc.
    EXPECT_FALSE(drawn[0].start.has_value());
    EXPECT_FLOAT_EQ(drawn[1].x2, 1.5f);
    EXPECT_FLOAT_EQ(drawn[2].radius, 0.2f);
    EXPECT_EQ(drawn[2].start, 4.712389f);
    EXPECT_EQ(drawn[2].end, 1.570796f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.75f);
    // The record keeps the given scales even though the fixed table ignored them.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertLamp|1|2|16711680||2|3|0|False"));

    g_fixed = false;
    canvas.clearLog();
    run(MixedRoutine, canvas, c);
    drawn = canvas.drawing();
    // Scaled now: 1 + 0.25 * 2 = 1.5, arc radius 0.2 * 2 = 0.4, and label 2 + -0.25 * 3 = 1.25.
    EXPECT_FLOAT_EQ(drawn[0].x1, 1.5f);
    EXPECT_FLOAT_EQ(drawn[2].radius, 0.4f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 1.25f);

    // The line's right end lies beyond the largest single: the arc is never
    // drawn and nothing is recorded.
    canvas.clearLog();
    // The circle's centre at 3e38 + 0.25e38 = 3.25e38 is still a float, but the line's end at
    // 3.5e38 overflows, so only the circle is drawn.
    c.X = 3.0e38f;
    c.scaleX = 1.0e38f;
    EXPECT_THROW(run(MixedRoutine, canvas, c), platform::RuntimeError);
    EXPECT_EQ(canvas.drawing().size(), 1u);
    // Still the two devices from the earlier runs.
    EXPECT_EQ(d.DeviceCount, 2);
}

}  // namespace
