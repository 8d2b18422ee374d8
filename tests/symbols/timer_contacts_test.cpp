#include "symbols/timer_contacts.h"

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

struct TimerCase {
    const char* key;
    DeviceSymbolRoutine routine;
    bool iec;  // "T" at fixed offsets; otherwise "TR", scaled
    std::vector<Prim> figure;
};

const Prim kLeft{C, 0.0375, 0, 0.0375, 0};
const Prim kRight{C, 0.4625, 0, 0.0375, 0};
constexpr float kOnFrom = 2.094395f, kOnTo = 4.18879f;
constexpr float kOffFrom = 5.235988f, kOffTo = 1.047198f;

const TimerCase kTimers[] = {
    {"InsertOnDelayNO", InsertOnDelayNO, false,
     {kLeft, kRight, {L, 0.25, 0.05, 0.25, 0.2875}, {L, 0.1625, 0.375, 0.25, 0.2875}, {L, 0.075, 0, 0.5, 0.125},
      {L, 0.25, 0.2875, 0.3375, 0.375}}},
    {"InsertOnDelayNC", InsertOnDelayNC, false,
     {kLeft, kRight, {L, 0.25, -0.0125, 0.25, 0.225}, {L, 0.1625, 0.3125, 0.25, 0.225},
      {L, 0.25, 0.225, 0.3375, 0.3125}, {L, 0.075, 0, 0.5, -0.0375}}},
    {"InsertOffDelayNO", InsertOffDelayNO, false,
     {kLeft, kRight, {L, 0.25, 0.05, 0.25, 0.3125}, {L, 0.175, 0.2125, 0.25, 0.3125}, {L, 0.25, 0.3125, 0.325, 0.2125},
      {L, 0.075, 0, 0.5, 0.125}}},
    {"InsertOffDelayNC", InsertOffDelayNC, false,
     {kLeft, kRight, {L, 0.075, 0, 0.5, -0.0375}, {L, 0.25, -0.0125, 0.25, 0.25}, {L, 0.175, 0.15, 0.25, 0.25},
      {L, 0.25, 0.25, 0.325, 0.15}}},
    {"InsertIECOnDelayNO", InsertIECOnDelayNO, true,
     {{L, 0, 0, 0, 0.0625}, {L, -0.125, 0, 0, 0.25}, {L, 0, 0.25, 0, 0.5}, {L, -0.25, 0.125, -0.0625, 0.125},
      {L, -0.25, 0.175, -0.0375, 0.175}, {A, -0.15, 0.15, 0.1, 0, kOnFrom, kOnTo}}},
    {"InsertIECOnDelayNC", InsertIECOnDelayNC, true,
     {{L, 0.0006, -0.0017, 0.0006, 0.0608}, {L, 0.0006, 0.2483, 0.0006, 0.4983}, {L, 0.0006, 0.0608, 0.1381, 0.0608},
      {L, 0.1256, -0.0017, 0.0006, 0.2483}, {L, -0.1244, 0.1233, 0.0631, 0.1233},
      {L, -0.1244, 0.1733, 0.0381, 0.1733}, {A, -0.0307, 0.1483, 0.1, 0, kOnFrom, kOnTo}}},
    {"InsertIECOffDelayNO", InsertIECOffDelayNO, true,
     {{L, 0, 0, 0, 0.0625}, {L, 0, 0.25, 0, 0.5}, {L, -0.225, 0.125, -0.0625, 0.125},
      {L, -0.225, 0.175, -0.0375, 0.175}, {A, -0.321, 0.1529, 0.1, 0, kOffFrom, kOffTo}, {L, -0.125, 0, 0, 0.25}}},
    {"InsertIECOffDelayNC", InsertIECOffDelayNC, true,
     {{L, 0.0006, -0.0017, 0.0006, 0.0608}, {L, 0.0006, 0.2483, 0.0006, 0.4983}, {L, 0.0006, 0.0608, 0.1381, 0.0608},
      {L, 0.1256, -0.0017, 0.0006, 0.2483}, {L, -0.1244, 0.1233, 0.0631, 0.1233},
      {L, -0.1244, 0.1733, 0.0381, 0.1733}, {A, -0.2204, 0.1512, 0.1, 0, kOffFrom, kOffTo}}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class TimerContacts : public ::testing::Test {
protected:
    TimerContacts()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    // The drawing of a routine at (X, Y) with scales sx, sy, recording nothing.
    std::vector<platform::SurfaceCall> shown(DeviceSymbolRoutine routine, float X = 0.0f, float Y = 0.0f,
                                             float sx = 1.0f, float sy = 1.0f)
    {
        canvas.clearLog();
        mainwindow::tool().RedrawInProgress = mainwindow::True;
        Call call;
        call.X = X, call.Y = Y, call.scaleX = sx, call.scaleY = sy;
        run(routine, canvas, call);
        mainwindow::tool().RedrawInProgress = mainwindow::False;
        return canvas.drawing();
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

TEST_F(TimerContacts, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const TimerCase& t : kTimers) {
        // Drawn again with unequal scales: every x offset and radius doubles,
        // every y offset halves, and nothing is recorded.
        const int n = d.DeviceCount;
        testsupport::expectFigure(shown(t.routine, 1.0f, 2.0f, 2.0f, 0.5f), t.figure, 1, 2, 2, 0.5, 16711680, t.key);
        ASSERT_EQ(d.DeviceCount, n) << t.key;

        // Placed: the same figure, then the device and its label, one undo step.
        canvas.clearLog();
        d.LabelFollows = model::False;  // as the canvas click does
        const int top = d.UndoTop;
        Call place;
        place.rotation = 3;  // no variants: recorded as given, drawn the same
        place.scaleY = 2.0f;
        run(t.routine, canvas, place);
        testsupport::expectFigure(canvas.drawing(), t.figure, 1, 2, 1, 2, 16711680, t.key);
        ASSERT_EQ(d.DeviceCount, n + 1) << t.key;
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(t.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        ASSERT_EQ(d.LabelCount, n + 1) << t.key;
        EXPECT_EQ(d.LabelCaption[n], t.iec ? QStringLiteral("T") : QStringLiteral("TR"));
        // "TR" moves with the scale above the symbol; "T" keeps its offsets.
        EXPECT_FLOAT_EQ(d.LabelX[n], t.iec ? 0.625f : 1.25f) << t.key;
        EXPECT_FLOAT_EQ(d.LabelY[n], t.iec ? 2.125f : 1.65f) << t.key;
        EXPECT_EQ(d.UndoTop, top + 1) << t.key;
    }
}

TEST_F(TimerContacts, AClosedOffDelayContactAtTwoThree)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    run(InsertOffDelayNC, canvas, call);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_FLOAT_EQ(drawn[2].x1, 2.075f);  // blade
    EXPECT_FLOAT_EQ(drawn[2].x2, 2.5f);
    EXPECT_FLOAT_EQ(drawn[2].y2, 2.9625f);
    EXPECT_FLOAT_EQ(drawn[3].y1, 2.9875f);  // stem
    EXPECT_FLOAT_EQ(drawn[3].y2, 3.25f);
    EXPECT_FLOAT_EQ(drawn[4].x1, 2.175f);  // arms to the tip
    EXPECT_FLOAT_EQ(drawn[4].y1, 3.15f);
    EXPECT_FLOAT_EQ(drawn[5].x2, 2.325f);
    EXPECT_FLOAT_EQ(drawn[5].y2, 3.15f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 2.25f);
    EXPECT_FLOAT_EQ(drawn[4].y2, 3.25f);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertOffDelayNC"));
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.825f);
}

TEST_F(TimerContacts, AtDoubleScaleTheIECLabelStaysAndTheNEMALabelMoves)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    call.scaleX = call.scaleY = 2.0f;
    run(InsertIECOnDelayNO, canvas, call);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_FLOAT_EQ(drawn[0].y2, 3.125f);  // upper terminal
    EXPECT_FLOAT_EQ(drawn[1].x1, 1.75f);   // blade
    EXPECT_FLOAT_EQ(drawn[1].y2, 3.5f);
    EXPECT_FLOAT_EQ(drawn[2].y2, 4.0f);    // lower terminal
    EXPECT_FLOAT_EQ(drawn[3].x1, 1.5f);    // linkage
    EXPECT_FLOAT_EQ(drawn[3].x2, 1.875f);
    EXPECT_FLOAT_EQ(drawn[3].y1, 3.25f);
    EXPECT_FLOAT_EQ(drawn[4].x2, 1.925f);
    EXPECT_FLOAT_EQ(drawn[4].y1, 3.35f);
    EXPECT_FLOAT_EQ(drawn[5].x1, 1.7f);  // delay arc
    EXPECT_FLOAT_EQ(drawn[5].y1, 3.3f);
    EXPECT_FLOAT_EQ(drawn[5].radius, 0.2f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.625f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 3.125f);

    run(InsertOnDelayNO, canvas, call);
    EXPECT_FLOAT_EQ(d.LabelX[1], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.65f);
}

TEST_F(TimerContacts, WithATallerScaleTheDelayArcKeepsItsRadiusAndTheLabelItsPlace)
{
    Call call;
    call.scaleY = 2.0f;
    run(InsertIECOnDelayNO, canvas, call);
    const auto drawn = canvas.drawing();
    EXPECT_FLOAT_EQ(drawn[5].x1, 0.85f);
    EXPECT_FLOAT_EQ(drawn[5].y1, 2.3f);
    EXPECT_FLOAT_EQ(drawn[5].radius, 0.1f);
    EXPECT_FLOAT_EQ(drawn[3].y1, 2.25f);
    EXPECT_FLOAT_EQ(drawn[4].y1, 2.35f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 0.625f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.125f);
}

// The two delays are easy to swap: they are told apart by which way the
// NEMA arrow points and which side of the IEC arc faces the contact.
TEST_F(TimerContacts, OnDelayAndOffDelayPointOppositeWays)
{
    struct Arrow {
        DeviceSymbolRoutine routine;
        int stem, arm;  // indices of the stem and of an arrow arm
        bool onDelay;
    };
    const Arrow arrows[] = {{InsertOnDelayNO, 2, 3, true},
                            {InsertOnDelayNC, 2, 3, true},
                            {InsertOffDelayNO, 2, 3, false},
                            {InsertOffDelayNC, 3, 4, false}};
    for (const Arrow& a : arrows) {
        const auto drawn = shown(a.routine);
        const platform::SurfaceCall& stem = drawn[a.stem];
        const platform::SurfaceCall& arm = drawn[a.arm];
        // Both arms meet the stem's lower end; an on-delay arm hangs below it
        // (the arrow points up at the blade), an off-delay arm rises above it.
        EXPECT_FLOAT_EQ(arm.x2, stem.x2);
        EXPECT_FLOAT_EQ(arm.y2, stem.y2);
        if (a.onDelay) EXPECT_GT(arm.y1, stem.y2);
        else EXPECT_LT(arm.y1, stem.y2);
    }

    struct Delay {
        DeviceSymbolRoutine routine;
        int linkage, arc;
        bool onDelay;
    };
    const Delay delays[] = {{InsertIECOnDelayNO, 3, 5, true},
                            {InsertIECOnDelayNC, 4, 6, true},
                            {InsertIECOffDelayNO, 2, 4, false},
                            {InsertIECOffDelayNC, 4, 6, false}};
    for (const Delay& dl : delays) {
        const auto drawn = shown(dl.routine);
        const platform::SurfaceCall& arc = drawn[dl.arc];
        const float farEnd = drawn[dl.linkage].x1;
        // The arc's middle point: on-delay its leftmost (the hollow faces the
        // contact), off-delay its rightmost (the bulge faces the contact).
        const double middle = (double(*arc.start) + double(*arc.end) + (dl.onDelay ? 0.0 : 2 * M_PI)) / 2;
        const double mx = arc.x1 + arc.radius * std::cos(middle);
        if (dl.onDelay) EXPECT_NEAR(mx, arc.x1 - arc.radius, 1e-6);
        else EXPECT_NEAR(mx, arc.x1 + arc.radius, 1e-6);
        // The linkage runs up to the arc's middle, give or take a hair.
        EXPECT_NEAR(farEnd, mx, 0.01);
    }
}

TEST_F(TimerContacts, TheOffDelayArcRunsThroughAngleZero)
{
    const platform::SurfaceCall arc = shown(InsertIECOffDelayNO)[4];
    const auto at = [&](double angle) {
        return std::pair{arc.x1 + arc.radius * std::cos(angle), arc.y1 - arc.radius * std::sin(angle)};
    };
    EXPECT_NEAR(at(*arc.start).first, -0.271, 1e-4);
    EXPECT_NEAR(at(*arc.start).second, 0.2395, 1e-4);
    EXPECT_NEAR(at(0).first, -0.221, 1e-4);
    EXPECT_NEAR(at(0).second, 0.1529, 1e-4);
    EXPECT_NEAR(at(*arc.end).first, -0.271, 1e-4);
    EXPECT_NEAR(at(*arc.end).second, 0.0663, 1e-4);
    // Counter-clockwise from 300 degrees to 60: a third of the circle.
    EXPECT_NEAR(*arc.end + 2 * M_PI - *arc.start, 2 * M_PI / 3, 1e-5);
}

TEST_F(TimerContacts, WithoutAttachedLabelsOnlyTheDeviceIsRecorded)
{
    mainwindow::tool().AttachLabels = mainwindow::False;
    run(InsertIECOffDelayNC, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 1);
}

class TimerWindow : public testsupport::CanvasTest {};

TEST_F(TimerWindow, AnOnDelayContactLandsOnTheSnapPointWithItsLabelAndShows)
{
    // A point of the stem, off the grid.
    const QPointF stem(form->picVT->toDeviceX(2.25f), form->picVT->toDeviceY(3.15f));
    ASSERT_FALSE(testsupport::inkNear(form->picVT->image(), stem));
    const int before = d().UndoTop;
    arm(QStringLiteral("Timer - On Delay, Normally Open"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("InsertOnDelayNO"));
    clickAt(2.04f, 2.97f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertOnDelayNO"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("TR"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_TRUE(testsupport::inkNear(form->picVT->image(), stem));
}

}  // namespace
