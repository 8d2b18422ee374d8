#include "symbols/limit_switches.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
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

struct LimitCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::vector<Prim> figure;
};

const Prim kLeft{C, 0.0375, 0, 0.0375, 0};
const Prim kRight{C, 0.4625, 0, 0.0375, 0};

const LimitCase kLimits[] = {
    {"InsertLSNC", InsertLSNC,
     {kLeft, kRight, {L, 0.075, 0, 0.5, -0.0375}, {L, 0.075, 0, 0.3125, 0.0625}, {L, 0.3125, 0.0625, 0.375, -0.025}}},
    {"InsertLSNCHO", InsertLSNCHO,
     {kLeft, kRight, {L, 0.075, 0, 0.5, -0.125}, {L, 0.375, -0.0875, 0.375, 0}, {L, 0.075, 0, 0.375, 0}}},
    {"InsertLSNO", InsertLSNO,
     {kLeft, kRight, {L, 0.075, 0, 0.5, 0.15}, {L, 0.075, 0, 0.25, 0.1625}, {L, 0.25, 0.1625, 0.3625, 0.1}}},
    {"InsertLSNOHC", InsertLSNOHC,
     {kLeft, kRight, {L, 0.075, 0, 0.5125, 0.05}, {L, 0.075, 0, 0.3, 0.1125}, {L, 0.3, 0.1125, 0.3875, 0.0375}}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class LimitSwitches : public ::testing::Test {
protected:
    LimitSwitches()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(LimitSwitches, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const LimitCase& s : kLimits) {
        // Drawn again with unequal scales: every x offset and radius doubles,
        // every y offset halves, and nothing is recorded.
        const int n = d.DeviceCount;
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        Call redraw;
        redraw.scaleX = 2.0f;
        redraw.scaleY = 0.5f;
        run(s.routine, canvas, redraw);
        testsupport::expectFigure(canvas.drawing(), s.figure, 1, 2, 2, 0.5, 16711680, s.key);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        ASSERT_EQ(d.DeviceCount, n) << s.key;

        // Placed: the same figure, then the device and "LS", one undo step.
        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        const int top = d.UndoTop;
        Call place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(s.routine, canvas, place);
        testsupport::expectFigure(canvas.drawing(), s.figure, 1, 2, 1, 2, 16711680, s.key);
        ASSERT_EQ(d.DeviceCount, n + 1) << s.key;
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(s.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        ASSERT_EQ(d.LabelCount, n + 1) << s.key;
        EXPECT_EQ(d.LabelCaption[n], QStringLiteral("LS"));
        EXPECT_FLOAT_EQ(d.LabelX[n], 1.25f) << s.key;
        EXPECT_FLOAT_EQ(d.LabelY[n], 1.65f) << s.key;
        EXPECT_EQ(d.UndoTop, top + 1) << s.key;
    }
}

TEST_F(LimitSwitches, AnOpenLimitSwitchAtTwoThreeAtScaleOneAndAtDoubleWidth)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    run(InsertLSNO, canvas, call);
    auto drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(drawn[1].x1, 2.4625f);
    EXPECT_FLOAT_EQ(drawn[2].x2, 2.5f);  // the blade's free end
    EXPECT_FLOAT_EQ(drawn[2].y2, 3.15f);
    EXPECT_FLOAT_EQ(drawn[3].x1, 2.075f);  // the actuator through its apex
    EXPECT_FLOAT_EQ(drawn[3].x2, 2.25f);
    EXPECT_FLOAT_EQ(drawn[3].y2, 3.1625f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 2.3625f);
    EXPECT_FLOAT_EQ(drawn[4].y2, 3.1f);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertLSNO"));
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.825f);

    canvas.clearLog();
    call.scaleX = 2.0f;
    run(InsertLSNO, canvas, call);
    drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[0].radius, 0.075f);
    EXPECT_FLOAT_EQ(drawn[0].x1, 2.075f);
    EXPECT_FLOAT_EQ(drawn[1].x1, 2.925f);
    EXPECT_FLOAT_EQ(drawn[2].x2, 3.0f);
    EXPECT_FLOAT_EQ(drawn[2].y2, 3.15f);
    EXPECT_FLOAT_EQ(d.LabelX[1], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.825f);
}

TEST_F(LimitSwitches, WithoutAttachedLabelsOnlyTheDeviceIsRecorded)
{
    mainwindow::tool().AttachLabels = mainwindow::False;
    run(InsertLSNCHO, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

class LimitSwitchWindow : public testsupport::CanvasTest {};

TEST_F(LimitSwitchWindow, AHeldClosedLimitSwitchLandsOnTheSnapPointWithItsLabelAndShows)
{
    // A point of the blade: from (2.075, 3) to (2.5125, 3.05).
    const QPointF blade(form->picVT->toDeviceX(2.425f), form->picVT->toDeviceY(3.04f));
    ASSERT_FALSE(testsupport::inkNear(form->picVT->image(), blade));
    const int before = d().UndoTop;
    arm(QStringLiteral("Limit Switch, Normally Open - Held Closed"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("InsertLSNOHC"));
    clickAt(2.04f, 2.97f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertLSNOHC"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("LS"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_TRUE(testsupport::inkNear(form->picVT->image(), blade));
}

}  // namespace
