#include "symbols/float_flow_foot_switches.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "render/dispatcher.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/symbol_figures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using model::drawing;
using testsupport::bars;
using testsupport::Prim;
using enum testsupport::Prim::Kind;

namespace {

struct SwitchCase {
    const char* key;
    DeviceSymbolRoutine routine;
    const char* label;
    Point labelPoint;  // offsets, scaled unless the switch is drawn at fixed size
    bool fixedSize;
    std::vector<Prim> figure;
};

const Prim kLeft{C, 0.0375, 0, 0.0375, 0};
const Prim kRight{C, 0.4625, 0, 0.0375, 0};

const SwitchCase kSwitches[] = {
    {"InsertFloatSwitchNC", InsertFloatSwitchNC, "FLT", {0.25, -0.175}, false,
     {kLeft, kRight, {C, 0.25, 0.3125, 0.075, 0}, {L, 0.075, 0, 0.5, -0.0375}, {L, 0.25, -0.0125, 0.25, 0.2375}}},
    {"InsertFloatSwitchNO", InsertFloatSwitchNO, "FLT", {0.25, -0.175}, false,
     {kLeft, kRight, {L, 0.075, 0, 0.5, 0.15}, {L, 0.25, 0.0625, 0.25, 0.3125}, {C, 0.25, 0.3875, 0.075, 0}}},
    {"InsertFloatSwitchNCHO", InsertFloatSwitchNCHO, "FLT", {0.25, -0.175}, false,
     {kLeft, kRight, {C, 0.25, 0.2875, 0.075, 0}, {L, 0.075, 0, 0.5, -0.125}, {L, 0.25, -0.05, 0.25, 0.2125}}},
    {"InsertFloatSwitchNOHC", InsertFloatSwitchNOHC, "FLT", {0.25, -0.175}, false,
     {kLeft, kRight, {L, 0.075, 0, 0.5, 0.0375}, {L, 0.25, 0.0125, 0.25, 0.25}, {C, 0.25, 0.325, 0.075, 0}}},
    {"InsertFlowSwitchNO", InsertFlowSwitchNO, "FLW", {0.25, -0.175}, false,
     {kLeft, kRight, {L, 0.25, 0.05, 0.25, 0.375}, {L, 0.25, 0.375, 0.4, 0.375}, {L, 0.4, 0.375, 0.25, 0.25},
      {L, 0.075, 0, 0.5, 0.125}}},
    {"InsertFlowSwitchNC", InsertFlowSwitchNC, "FLW", {0.25, -0.175}, false,
     {kLeft, kRight, {L, 0.25, -0.0125, 0.25, 0.3125}, {L, 0.075, 0, 0.5, -0.0375}, {L, 0.25, 0.3125, 0.4, 0.3125},
      {L, 0.4, 0.3125, 0.25, 0.1875}}},
    {"InsertFootSwitchNC", InsertFootSwitchNC, "FT", {0.25, -0.3}, true,
     {kLeft, kRight, {L, 0.075, 0, 0.5, 0.0375}, {L, 0.325, 0.025, 0.35, -0.1}, {L, 0.35, -0.1, 0.1423, -0.1223}}},
    {"InsertFootSwitchNO", InsertFootSwitchNO, "FT", {0.25, -0.3}, false,
     {kLeft, kRight, {L, 0.075, 0, 0.5, -0.125}, {L, 0.3375, -0.075, 0.3, -0.1875}, {L, 0.3, -0.1875, 0.125, -0.125}}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class FloatFlowFootSwitches : public ::testing::Test {
protected:
    FloatFlowFootSwitches()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(FloatFlowFootSwitches, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const SwitchCase& s : kSwitches) {
        // Drawn again with unequal scales: every x offset and radius doubles,
        // every y offset halves (the fixed-size switch keeps its size), and
        // nothing is recorded.
        const int n = d.DeviceCount;
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        Call redraw;
        redraw.scaleX = 2.0f;
        redraw.scaleY = 0.5f;
        run(s.routine, canvas, redraw);
        testsupport::expectFigure(canvas.drawing(), s.figure, 1, 2, s.fixedSize ? 1 : 2, s.fixedSize ? 1 : 0.5,
                                  16711680, s.key);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        ASSERT_EQ(d.DeviceCount, n) << s.key;

        // Placed: the same figure, then the device and its label, one undo step.
        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        const int top = d.UndoTop;
        Call place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(s.routine, canvas, place);
        const double sy = s.fixedSize ? 1 : 2;
        testsupport::expectFigure(canvas.drawing(), s.figure, 1, 2, 1, sy, 16711680, s.key);
        ASSERT_EQ(d.DeviceCount, n + 1) << s.key;
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(s.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        ASSERT_EQ(d.LabelCount, n + 1) << s.key;
        EXPECT_EQ(d.LabelCaption[n], QLatin1String(s.label));
        EXPECT_FLOAT_EQ(d.LabelX[n], float(1.0 + s.labelPoint.a)) << s.key;
        EXPECT_FLOAT_EQ(d.LabelY[n], float(2.0 + sy * s.labelPoint.b)) << s.key;
        EXPECT_EQ(d.UndoTop, top + 1) << s.key;
    }
}

TEST_F(FloatFlowFootSwitches, TheClosedFootSwitchKeepsItsSizeButRecordsTheScalesAndIsRedrawnSo)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    call.scaleX = call.scaleY = 2.0f;
    run(InsertFootSwitchNC, canvas, call);
    const auto placed = canvas.drawing();
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_FLOAT_EQ(placed[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(placed[0].radius, 0.0375f);
    EXPECT_FLOAT_EQ(placed[1].x1, 2.4625f);
    EXPECT_FLOAT_EQ(placed[4].x2, 2.1423f);  // the tread's end
    EXPECT_FLOAT_EQ(placed[4].y2, 2.8777f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.7f);
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertFootSwitchNC|2|3|16711680||2|2|0|False"));

    // Drawn again from the stored record, with its stored scales of 2.
    canvas.clearLog();
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    std::int16_t index = 0;
    std::int32_t colour = 16711680;
    float stored = 0.0f, alsoStored = 0.0f;
    render::DrawDevice(canvas, index, colour, stored, alsoStored);
    const auto redrawn = canvas.drawing();
    ASSERT_EQ(redrawn.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(redrawn[i].x1, placed[i].x1);
        EXPECT_EQ(redrawn[i].y2, placed[i].y2);
        EXPECT_EQ(redrawn[i].radius, placed[i].radius);
    }
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(FloatFlowFootSwitches, TheOpenFootSwitchScalesItsDrawingAndItsLabel)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    call.scaleX = call.scaleY = 2.0f;
    run(InsertFootSwitchNO, canvas, call);
    const auto drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[0].x1, 2.075f);
    EXPECT_FLOAT_EQ(drawn[0].radius, 0.075f);
    EXPECT_FLOAT_EQ(drawn[1].x1, 2.925f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.4f);
}

TEST_F(FloatFlowFootSwitches, WithoutAttachedLabelsOnlyTheDeviceIsRecorded)
{
    mainwindow::tool().AttachLabels = mainwindow::False;
    run(InsertFlowSwitchNC, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

class FloatSwitchWindow : public testsupport::CanvasTest {};

TEST_F(FloatSwitchWindow, AFloatSwitchLandsOnTheSnapPointWithItsLabelAndShows)
{
    // A point of the stem, off the grid: the float hangs under the blade.
    const QPointF stem(form->picVT->toDeviceX(3.25f), form->picVT->toDeviceY(2.2f));
    ASSERT_FALSE(testsupport::inkNear(form->picVT->image(), stem));
    const int before = d().UndoTop;
    arm(QStringLiteral("Float Switch, Normally Open"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("InsertFloatSwitchNO"));
    clickAt(2.97f, 2.03f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertFloatSwitchNO"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 3.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 2.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("FLT"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_TRUE(testsupport::inkNear(form->picVT->image(), stem));
}

}  // namespace
