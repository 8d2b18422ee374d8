/*
 * Checks both IEC mushroom head routines. It compares every rotation 0 to 3 with its written-out
 * strokes at two pairs of scales, and finds which rotations draw nothing yet are still recorded
 * and labelled EM. It also checks that a printer surface is drawn on without a record, and places
 * the horizontal kind from the palette. Expected strokes are given at the unit placement and moved
 * by the call's point and scales through at().
 */
#include "symbols/iec_mushroom_buttons.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Packs a call's point and scales into the placement that the stroke expectations take.
testsupport::Placement at(const RoutineCall& c) { return {c.X, c.Y, c.scaleX, c.scaleY}; }

// Angle arguments for the head strokes: Left and Down serve the upright kind, Right and HalfTurn
// the horizontal one.
constexpr float Left = 1.570796f, Down = 4.712389f, Right = 6.283185f, HalfTurn = 3.141593f;

// Every variant as drawn, in drawing order; the horizontal figures written
// out on their own axes.
const VariantCase kVariants[] = {
    {InsertIECMHPBVert, "InsertIECMHPBVert", 0,
     {L(0, 0, 0, 0.0625), L(0, 0.0625, 0.1375, 0.0625), L(0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5),
      L(-0.125, 0.125, -0.075, 0.125), L(0, 0.125, 0.0625, 0.125), L(0, 0.125, -0.0375, 0.2),
      L(-0.0375, 0.2, -0.075, 0.125), A(-0.125, 0.125, 0.075, Left, Down), L(-0.125, 0.05, -0.125, 0.2)}},
    {InsertIECMHPBVert, "InsertIECMHPBVert", 1,
     {L(-0.25, 0.125, -0.2, 0.125), A(-0.25, 0.125, 0.075, Left, Down), L(-0.25, 0.05, -0.25, 0.2),
      L(0, 0, 0, 0.0625), L(-0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5), L(-0.1125, 0.125, -0.0625, 0.125),
      L(-0.2, 0.125, -0.15, 0.2), L(-0.15, 0.2, -0.1125, 0.125)}},
    {InsertIECMHPBVert, "InsertIECMHPBVert", 2,
     {L(0, 0, 0, 0.0625), L(0, 0.0625, 0.1375, 0.0625), L(0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5),
      L(0.025, 0.125, 0.0625, 0.125), L(-0.05, 0.125, 0, 0.125), L(-0.125, 0.125, -0.075, 0.125),
      A(-0.125, 0.125, 0.075, Left, Down), L(-0.125, 0.05, -0.125, 0.2)}},
    {InsertIECMHPBVert, "InsertIECMHPBVert", 3,
     {L(0, 0, 0, 0.0625), L(-0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5), L(-0.25, 0.125, -0.2, 0.125),
      L(-0.175, 0.125, -0.125, 0.125), L(-0.1, 0.125, -0.0625, 0.125), L(-0.25, 0.05, -0.25, 0.2),
      A(-0.25, 0.125, 0.075, Left, Down)}},
    {InsertIECMHPBHorz, "InsertIECMHPBHorz", 0,
     {L(0, 0, 0.0625, 0), L(0.25, 0, 0.5, 0), L(0.125, -0.125, 0.125, -0.075), L(0.125, 0, 0.125, 0.0625),
      L(0.0625, 0, 0.0625, 0.1375), L(0, 0.125, 0.25, 0), L(0.125, 0, 0.2, -0.0375),
      L(0.2, -0.0375, 0.125, -0.075), L(0.05, -0.125, 0.2, -0.125), A(0.125, -0.125, 0.075, Right, HalfTurn)}},
    {InsertIECMHPBHorz, "InsertIECMHPBHorz", 1,
     {L(0, 0, 0.0625, 0), L(0.25, 0, 0.5, 0), L(0.125, -0.125, 0.125, -0.075), L(0.125, -0.05, 0.125, 0),
      L(0.125, 0.025, 0.125, 0.0625), L(0.0625, 0, 0.0625, 0.1375), L(0, 0.125, 0.25, 0),
      A(0.125, -0.125, 0.075, Right, HalfTurn), L(0.05, -0.125, 0.2, -0.125)}},
    {InsertIECMHPBHorz, "InsertIECMHPBHorz", 2,
     {L(0, 0, 0.0625, 0), L(0, -0.125, 0.25, 0), L(0.25, 0, 0.5, 0), L(0.125, -0.25, 0.125, -0.2),
      L(0.125, -0.125, 0.125, -0.0625), L(0.125, -0.125, 0.2125, -0.1625), L(0.125, -0.2, 0.2125, -0.1625),
      L(0.05, -0.25, 0.2, -0.25), A(0.125, -0.25, 0.075, Right, HalfTurn)}},
    {InsertIECMHPBHorz, "InsertIECMHPBHorz", 3,
     {L(0, 0, 0.0625, 0), L(0, -0.125, 0.25, 0), L(0.25, 0, 0.5, 0), L(0.125, -0.25, 0.125, -0.2),
      L(0.125, -0.175, 0.125, -0.125), L(0.125, -0.1, 0.125, -0.0625), A(0.125, -0.25, 0.075, Right, HalfTurn),
      L(0.05, -0.25, 0.2, -0.25)}},
};

class IecMushroomButtons : public SymbolRoutineTest {};

TEST_F(IecMushroomButtons, EachVariantDrawsItsFigureWithTheHeadRadiusFollowingX)
{
    // Set for the whole loop; the device count checked at the end stays 0.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const VariantCase& v : kVariants) {
        // Scales (2, 0.5) stretch x and squash y, so a head radius taken from the wrong axis would
        // show up in the comparison.
        for (const auto& [sx, sy] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, 0.5f}}) {
            canvas.clearLog();
            RoutineCall call;
            call.rotation = v.rotation;
            call.scaleX = sx;
            call.scaleY = sy;
            run(v.routine, canvas, call);
            // The message names the routine, variant and scale, so a failure shows which case it
            // was.
            expectStrokes(canvas.drawing(), v.strokes, at(call), call.colour,
                          std::string(v.key) + " variant " + std::to_string(v.rotation) + " scale " +
                              std::to_string(sx));
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

// Rotations outside 0 to 3 draw nothing but are recorded and labelled; the
// horizontal kind's label stands higher over the open contacts.
TEST_F(IecMushroomButtons, RecordEveryRotationWithTheLabelEMAtItsPoint)
{
    // Expected stroke count and label offset for one routine and rotation; a count of 0 marks a
    // rotation that draws nothing.
    struct Case {
        DeviceSymbolRoutine routine;
        const char* key;
        std::int16_t rotation;
        std::size_t strokes;
        double labelA, labelB;
    } cases[] = {
        {InsertIECMHPBVert, "InsertIECMHPBVert", 0, 10, -0.1875, 0.375},
        {InsertIECMHPBVert, "InsertIECMHPBVert", 3, 8, -0.1875, 0.375},
        {InsertIECMHPBVert, "InsertIECMHPBVert", 4, 0, -0.1875, 0.375},
        {InsertIECMHPBHorz, "InsertIECMHPBHorz", 1, 9, 0.1375, -0.3125},
        {InsertIECMHPBHorz, "InsertIECMHPBHorz", 2, 9, 0.1375, -0.5},
        {InsertIECMHPBHorz, "InsertIECMHPBHorz", 4, 0, 0.1375, -0.5},
        {InsertIECMHPBHorz, "InsertIECMHPBHorz", -1, 0, 0.1375, -0.3125},
    };
    // The call's point is (1, 2), as the records show, with scales 2 and 4. The horizontal kind at
    // rotation 2 therefore puts its label at 1 + 2 × 0.1375 = 1.275 and 2 + 4 × -0.5 = 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.rotation));
        canvas.clearLog();
        // Reset before every case's run.
        d.LabelFollows = model::False;
        // Counts are taken before the run, so each case checks only its own device, label and undo
        // step.
        const int n = d.DeviceCount, top = d.UndoTop;
        RoutineCall call;
        call.rotation = c.rotation;
        call.scaleX = 2.0f;
        call.scaleY = 4.0f;
        run(c.routine, canvas, call);
        EXPECT_EQ(canvas.drawing().size(), c.strokes);
        ASSERT_EQ(d.DeviceCount, n + 1);
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||2|4|") +
                                                QString::number(c.rotation) + QStringLiteral("|False"));
        // One label per device is expected here, so the label count tracks the device count.
        ASSERT_EQ(d.LabelCount, n + 1);
        EXPECT_EQ(d.LabelCaption[n], QStringLiteral("EM"));
        EXPECT_FLOAT_EQ(d.LabelX[n], float(1.0 + 2.0 * c.labelA));
        EXPECT_FLOAT_EQ(d.LabelY[n], float(2.0 + 4.0 * c.labelB));
        EXPECT_EQ(d.UndoTop, top + 1) << "device and label are one step";
    }
}

TEST_F(IecMushroomButtons, OnThePrinterTheyDrawAndRecordNothing)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    RoutineCall call;
    call.rotation = 2;
    // Rotation 2 draws the nine strokes of the horizontal kind's variant 2 on the printer, while
    // no device or label is added.
    run(InsertIECMHPBHorz, printer, call);
    EXPECT_EQ(printer.drawing().size(), 9u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class IecMushroomButtonsWindow : public SymbolPlacementTest {};

TEST_F(IecMushroomButtonsWindow, TheHorizontalHeadPlacedInItsOpenNotchedVariant)
{
    armVariant(QStringLiteral("IEC Mushroom Head Horizontal"), 2);
    // Arming the variant selects the routine's key for the next click.
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertIECMHPBHorz"));
    const int top = d().UndoTop;
    // No ink before the click, so any ink found later comes from the placement.
    EXPECT_EQ(inkAround(2.375f, 3.0f), 0);
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertIECMHPBHorz"));
    EXPECT_EQ(d().DeviceRotation[0], 2);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("EM"));
    EXPECT_EQ(d().UndoTop, top + 1);
    // The stroke from (0.25, 0) to (0.5, 0) in variant 2 covers 2 + 0.375 at y 3.
    EXPECT_GT(inkAround(2.375f, 3.0f), 0) << "the right terminal stub";
    // Variant 2's stroke at y -0.25 spans x 0.05 to 0.2, so (2.125, 2.75) lies on it.
    EXPECT_GT(inkAround(2.125f, 2.75f), 0) << "the head's flat side";
}

}  // namespace
