#include "symbols/wiring_protection.h"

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

struct WiringCase {
    const char* key;
    DeviceSymbolRoutine routine;
    const char* label;  // nullptr: none
    Point labelPoint;   // scaled offsets
    std::vector<Prim> figure;
};

const WiringCase kWiring[] = {
    {"InsertDisconnect", InsertDisconnect, nullptr, {},
     {{L, 0, 0, 0, 0.1}, {L, 0.125, 0, 0, 0.375}, {L, 0, 0.375, 0, 0.5}}},
    {"InsertDisconnect90", InsertDisconnect90, nullptr, {},
     {{L, 0, 0, 0.1, 0}, {L, 0, -0.125, 0.375, 0}, {L, 0.375, 0, 0.5, 0}}},
    {"InsertFuse", InsertFuse, "FU", {0.25, -0.25},
     {{L, 0, 0, 0.05, 0}, {L, 0.45, 0, 0.5, 0}, {L, 0.05, -0.075, 0.45, -0.075}, {L, 0.45, -0.075, 0.45, 0.075},
      {L, 0.05, 0.075, 0.45, 0.075}, {L, 0.05, -0.075, 0.05, 0.075}, {L, 0.15, -0.075, 0.15, 0.075},
      {L, 0.35, -0.075, 0.35, 0.075}}},
    {"InsertFuse90", InsertFuse90, "FU", {0.25, 0.25},
     {{L, 0, 0, 0, 0.05}, {L, 0, 0.45, 0, 0.5}, {L, -0.075, 0.05, 0.075, 0.05}, {L, 0.075, 0.05, 0.075, 0.45},
      {L, -0.075, 0.45, 0.075, 0.45}, {L, -0.075, 0.05, -0.075, 0.45}, {L, -0.075, 0.15, 0.075, 0.15},
      {L, -0.075, 0.35, 0.075, 0.35}}},
    {"InsertEGround", InsertEGround, nullptr, {},
     {{L, 0, 0, 0, 0.125}, {L, 0, 0.125, -0.0625, 0.25}, {L, -0.25, 0.25, -0.1875, 0.125},
      {L, -0.1875, 0.125, 0.1875, 0.125}, {L, 0.1875, 0.125, 0.125, 0.25}}},
    {"InsertGround", InsertGround, nullptr, {},
     {{L, 0, 0, 0, 0.175}, {L, -0.15, 0.175, 0.15, 0.175}, {L, -0.1, 0.275, 0.1, 0.275},
      {L, -0.05, 0.375, 0.05, 0.375}}},
    {"InsertJumper", InsertJumper, nullptr, {},
     {{L, 0, 0, 0, 0.125}, {L, 0, 0.375, 0, 0.5}, {A, 0, 0.25, 0.125, 0, 4.712389f, 1.570796f}}},
    {"InsertJumper90", InsertJumper90, nullptr, {},
     {{L, 0, 0, 0.125, 0}, {L, 0.375, 0, 0.5, 0}, {A, 0.25, 0, 0.125, 0, 6.283185f, 3.141593f}}},
    {"InsertLamp", InsertLamp, "PL", {0.25, 0},
     {{C, 0.25, 0, 0.175, 0}, {L, 0, 0, 0.075, 0}, {L, 0.425, 0, 0.5, 0}, {L, 0, -0.25, 0.075, -0.175},
      {L, 0.5, -0.25, 0.425, -0.175}, {L, 0.425, 0.175, 0.5, 0.25}, {L, 0.075, 0.175, 0, 0.25}}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class WiringProtection : public ::testing::Test {
protected:
    WiringProtection()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(WiringProtection, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const WiringCase& w : kWiring) {
        // Drawn again with unequal scales: every x offset and radius doubles,
        // every y offset halves, and nothing is recorded.
        const int n = d.DeviceCount;
        const int labelsBefore = d.LabelCount;
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        Call redraw;
        redraw.scaleX = 2.0f;
        redraw.scaleY = 0.5f;
        run(w.routine, canvas, redraw);
        testsupport::expectFigure(canvas.drawing(), w.figure, 1, 2, 2, 0.5, 16711680, w.key);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        ASSERT_EQ(d.DeviceCount, n) << w.key;

        // Placed: the same figure, then the device and its label if it has one,
        // one undo step.
        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        const int top = d.UndoTop;
        Call place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(w.routine, canvas, place);
        testsupport::expectFigure(canvas.drawing(), w.figure, 1, 2, 1, 2, 16711680, w.key);
        ASSERT_EQ(d.DeviceCount, n + 1) << w.key;
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(w.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        EXPECT_EQ(d.UndoTop, top + 1) << w.key;
        if (!w.label) {
            EXPECT_EQ(d.LabelCount, labelsBefore) << w.key;
            continue;
        }
        ASSERT_EQ(d.LabelCount, labelsBefore + 1) << w.key;
        EXPECT_EQ(d.LabelCaption[labelsBefore], QLatin1String(w.label));
        EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], float(1.0 + w.labelPoint.a)) << w.key;
        EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], float(2.0 + 2.0 * w.labelPoint.b)) << w.key;
    }
}

TEST_F(WiringProtection, TheFusesAtOneTwoLabelAboveAndBesideTheirBodies)
{
    run(InsertFuse, canvas, {});
    auto drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[2].x1, 1.05f);  // body, upper side
    EXPECT_FLOAT_EQ(drawn[2].y1, 1.925f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 1.45f);  // body, lower side
    EXPECT_FLOAT_EQ(drawn[4].y2, 2.075f);
    EXPECT_FLOAT_EQ(drawn[6].x1, 1.15f);
    EXPECT_FLOAT_EQ(drawn[7].x1, 1.35f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.75f);

    canvas.clearLog();
    run(InsertFuse90, canvas, {});
    drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[2].x1, 0.925f);  // body, upper end
    EXPECT_FLOAT_EQ(drawn[2].y1, 2.05f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 1.075f);  // body, lower end
    EXPECT_FLOAT_EQ(drawn[4].y2, 2.45f);
    EXPECT_FLOAT_EQ(d.LabelX[1], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.25f);
}

TEST_F(WiringProtection, JumperHopsFollowTheHorizontalScaleAlone)
{
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    Call call;
    call.scaleX = 2.0f;
    run(InsertJumper, canvas, call);
    const platform::SurfaceCall hop = canvas.drawing()[2];
    EXPECT_FLOAT_EQ(hop.radius, 0.25f);
    EXPECT_FLOAT_EQ(hop.x1, 1.0f);
    EXPECT_FLOAT_EQ(hop.y1, 2.25f);
    // Its ends fall on Y and Y + 0.5, the leads' inner ends stay put.
    EXPECT_FLOAT_EQ(hop.y1 - hop.radius, 2.0f);
    EXPECT_FLOAT_EQ(canvas.drawing()[0].y2, 2.125f);
    EXPECT_FLOAT_EQ(canvas.drawing()[1].y1, 2.375f);

    canvas.clearLog();
    Call flat;
    flat.X = 0.0f;
    flat.Y = 1.0f;
    run(InsertJumper90, canvas, flat);
    const platform::SurfaceCall up = canvas.drawing()[2];
    EXPECT_FLOAT_EQ(up.x1, 0.25f);
    EXPECT_FLOAT_EQ(up.y1 - up.radius, 0.875f);  // the hop's highest point
}

TEST_F(WiringProtection, WithoutAttachedLabelsTheFuseIsRecordedAlone)
{
    mainwindow::tool().AttachLabels = mainwindow::False;
    run(InsertFuse90, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

class WiringWindow : public testsupport::CanvasTest {};

TEST_F(WiringWindow, ALampLabelledOnItsBulbLeavesTheSnapPointForTheNextClick)
{
    // A point of the left lead, off the grid.
    const QPointF lead(form->picVT->toDeviceX(1.04f), form->picVT->toDeviceY(2.0f));
    const int before = d().UndoTop;
    arm(QStringLiteral("Lamp"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("InsertLamp"));
    clickAt(1.02f, 1.97f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertLamp"));
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("PL"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_FLOAT_EQ(mainwindow::tool().SnapX, 1.0f);
    EXPECT_FLOAT_EQ(mainwindow::tool().SnapY, 2.0f);
    EXPECT_TRUE(testsupport::inkNear(form->picVT->image(), lead));
    // A second click without moving the pointer places at the same point.
    press(1.02f, 1.97f);
    release(1.02f, 1.97f);
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_FLOAT_EQ(d().DeviceX[1], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[1], 2.0f);
}

}  // namespace
