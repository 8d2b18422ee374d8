#include "symbols/push_buttons.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/symbol_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace symbols;
using model::drawing;
using testsupport::bars;
using testsupport::Prim;
using enum testsupport::Prim::Kind;

namespace {

struct ButtonCase {
    const char* key;
    DeviceSymbolRoutine routine;
    const char* label;
    Point labelPoint;  // scaled offsets
    std::vector<Prim> figure;
};

const ButtonCase kButtons[] = {
    {"InsertEStop", InsertEStop, "E-Stop", {0.25, -0.4375},
     {{C, 0.0375, 0, 0.0375, 0}, {C, 0.4625, 0, 0.0375, 0}, {L, 0, 0.0375, 0.5, 0.0375},
      {L, 0.25, -0.2125, 0.25, 0.0375}, {A, 0.25, -0.0375, 0.175, 0, 0.7853982f, 2.356194f}}},
    {"InsertPBNC", InsertPBNC, "PB", {0.25, -0.375},
     {{C, 0.0375, 0, 0.0375, 0}, {C, 0.4625, 0, 0.0375, 0}, {L, 0.25, -0.2125, 0.25, 0.0375},
      {L, 0, 0.0375, 0.5, 0.0375}}},
    {"InsertPBNCDown", InsertPBNCDown, "PB", {0.25, -0.25},
     {{C, 0.0375, 0, 0.0375, 0}, {C, 0.4625, 0, 0.0375, 0}, {L, 0.25, -0.125, 0.25, 0.125},
      {L, 0, 0.125, 0.5, 0.125}}},
    {"InsertPBNO", InsertPBNO, "PB", {0.25, -0.5},
     {{C, 0.0375, 0, 0.0375, 0}, {C, 0.4625, 0, 0.0375, 0}, {L, 0.25, -0.375, 0.25, -0.125},
      {L, 0, -0.125, 0.5, -0.125}}},
    {"InsertPBNODown", InsertPBNODown, "PB", {0.25, -0.4375},
     {{C, 0.0375, 0, 0.0375, 0}, {C, 0.4625, 0, 0.0375, 0}, {L, 0.25, -0.2875, 0.25, -0.0375},
      {L, 0, -0.0375, 0.5, -0.0375}}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class PushButtons : public ::testing::Test {
protected:
    PushButtons()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(PushButtons, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const ButtonCase& b : kButtons) {
        // Drawn again with unequal scales: every x offset and radius doubles,
        // every y offset halves, and nothing is recorded.
        const int n = d.DeviceCount;
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        Call redraw;
        redraw.scaleX = 2.0f;
        redraw.scaleY = 0.5f;
        run(b.routine, canvas, redraw);
        testsupport::expectFigure(canvas.drawing(), b.figure, 1, 2, 2, 0.5, 16711680, b.key);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        ASSERT_EQ(d.DeviceCount, n) << b.key;

        // Placed: the same figure, then the device and its label, one undo step.
        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        const int top = d.UndoTop;
        Call place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(b.routine, canvas, place);
        testsupport::expectFigure(canvas.drawing(), b.figure, 1, 2, 1, 2, 16711680, b.key);
        ASSERT_EQ(d.DeviceCount, n + 1) << b.key;
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(b.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        ASSERT_EQ(d.LabelCount, n + 1) << b.key;
        EXPECT_EQ(d.LabelCaption[n], QLatin1String(b.label));
        EXPECT_FLOAT_EQ(d.LabelX[n], float(1.0 + b.labelPoint.a)) << b.key;
        EXPECT_FLOAT_EQ(d.LabelY[n], float(2.0 + 2.0 * b.labelPoint.b)) << b.key;
        EXPECT_EQ(d.LabelColor[n], 0) << "labels are black";
        EXPECT_EQ(d.UndoTop, top + 1) << b.key;
    }
}

TEST_F(PushButtons, ANormallyOpenButtonAtTwoThree)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    run(InsertPBNO, canvas, call);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_FLOAT_EQ(drawn[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(drawn[1].x1, 2.4625f);
    EXPECT_FLOAT_EQ(drawn[2].y1, 2.625f);  // plunger
    EXPECT_FLOAT_EQ(drawn[2].y2, 2.875f);
    EXPECT_FLOAT_EQ(drawn[3].x1, 2.0f);  // bar
    EXPECT_FLOAT_EQ(drawn[3].x2, 2.5f);
    EXPECT_FLOAT_EQ(drawn[3].y1, 2.875f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.5f);
    EXPECT_EQ(call.X, 2.0f);
    EXPECT_EQ(call.Y, 3.0f);
}

TEST_F(PushButtons, TheMushroomHeadMeetsThePlungerOnlyAtEqualScales)
{
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    for (float scaleY : {1.0f, 2.0f}) {
        canvas.clearLog();
        Call call;
        call.X = 0.0f;
        call.Y = 0.0f;
        call.scaleY = scaleY;
        run(InsertEStop, canvas, call);
        const auto drawn = canvas.drawing();
        const platform::SurfaceCall& plunger = drawn[3];
        const platform::SurfaceCall& dome = drawn[4];
        const float top = dome.y1 - dome.radius;  // the dome's highest point
        if (scaleY == 1.0f) EXPECT_FLOAT_EQ(top, plunger.y1);
        else EXPECT_GT(std::abs(top - plunger.y1), 0.1f);
    }
}

TEST_F(PushButtons, WithoutAttachedLabelsOnlyTheDeviceIsRecorded)
{
    mainwindow::tool().AttachLabels = mainwindow::False;
    run(InsertEStop, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

class PushButtonWindow : public testsupport::CanvasTest {};

TEST_F(PushButtonWindow, AStopButtonLandsOnTheSnapPointWithItsLabelAndShows)
{
    // A point of the contact bar, off the grid.
    const QPointF bar(form->picVT->toDeviceX(2.1f), form->picVT->toDeviceY(3.0375f));
    ASSERT_FALSE(testsupport::inkNear(form->picVT->image(), bar));
    const int before = d().UndoTop;
    arm(QStringLiteral("Push Button, Mushroom Head - Normally Closed"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("InsertEStop"));
    clickAt(2.04f, 2.97f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertEStop"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("E-Stop"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_TRUE(testsupport::inkNear(form->picVT->image(), bar));
}

}  // namespace
