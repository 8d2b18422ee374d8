/*
 * Tests the NPN and PNP transistor routines against their stroke tables. Rotations 0 to 3 each
 * draw an envelope circle, a base lead and bar, two angled leads and an arrow head, placed by the
 * insertion point and scales. Other rotations draw nothing but are still recorded without a label.
 * A failing stroke is skipped without ending the routine, and a printer surface is drawn on but
 * records nothing. A last test arms a palette variant in the window and clicks to place it.
 */
#include "symbols/bipolar_transistors.h"

#include "platform/surface_recording.h"
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

// Offsets are in inches from the insertion point, in drawing order. Rotations 0 and 1 take the
// base lead from the left (x 0 to 0.2), and 2 and 3 from the right (0.3 to 0.5). Rotations 1 and 3
// put the arrow head on the negative-y lead where 0 and 2 put it on the positive-y one.
const VariantCase kCases[] = {
    {InsertNPNTransistor, "InsertNPNTransistor", 0,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, -0.125, 0.2, 0.125), L(0.2, -0.075, 0.4375, -0.1625),
      L(0.4375, -0.25, 0.4375, -0.1625), L(0.2, 0.075, 0.325, 0.125), L(0.35, 0.075, 0.3125, 0.1625),
      L(0.3125, 0.1625, 0.4375, 0.1625), L(0.4375, 0.1625, 0.35, 0.075), L(0.4375, 0.1625, 0.4375, 0.25)}},
    {InsertNPNTransistor, "InsertNPNTransistor", 1,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, -0.125, 0.2, 0.125), L(0.2, -0.075, 0.325, -0.125),
      L(0.3125, -0.1625, 0.4375, -0.1625), L(0.4375, -0.1625, 0.35, -0.075), L(0.35, -0.075, 0.3125, -0.1625),
      L(0.4375, -0.25, 0.4375, -0.1625), L(0.2, 0.075, 0.4375, 0.1625), L(0.4375, 0.1625, 0.4375, 0.25)}},
    {InsertNPNTransistor, "InsertNPNTransistor", 2,
     {C(0.25, 0, 0.25), L(0.0625, -0.25, 0.0625, -0.175), L(0.0625, -0.175, 0.3, -0.075),
      L(0.3, -0.125, 0.3, 0.125), L(0.3, 0, 0.5, 0), L(0.3, 0.075, 0.175, 0.125), L(0.15, 0.075, 0.1875, 0.1625),
      L(0.0625, 0.1625, 0.1875, 0.1625), L(0.0625, 0.1625, 0.15, 0.075), L(0.0625, 0.1625, 0.0625, 0.25)}},
    {InsertNPNTransistor, "InsertNPNTransistor", 3,
     {C(0.25, 0, 0.25), L(0.0625, -0.25, 0.0625, -0.1625), L(0.0625, -0.1625, 0.1875, -0.1625),
      L(0.1875, -0.1625, 0.15, -0.075), L(0.15, -0.075, 0.0625, -0.1625), L(0.175, -0.125, 0.3, -0.075),
      L(0.3, -0.125, 0.3, 0.125), L(0.3, 0, 0.5, 0), L(0.3, 0.075, 0.0625, 0.1625), L(0.0625, 0.1625, 0.0625, 0.25)}},
    {InsertPNPTransistor, "InsertPNPTransistor", 0,
     {C(0.25, 0, 0.25), L(0.4375, -0.25, 0.4375, -0.1625), L(0.4375, -0.1625, 0.2, -0.075), L(0, 0, 0.2, 0),
      L(0.2, -0.125, 0.2, 0.125), L(0.2, 0.075, 0.325, 0.075), L(0.325, 0.075, 0.2875, 0.1625),
      L(0.2875, 0.1625, 0.2, 0.075), L(0.4375, 0.1625, 0.4375, 0.25), L(0.4375, 0.1625, 0.3, 0.1125)}},
    {InsertPNPTransistor, "InsertPNPTransistor", 1,
     {C(0.25, 0, 0.25), L(0.4375, -0.25, 0.4375, -0.1625), L(0, 0, 0.2, 0), L(0.2, -0.125, 0.2, 0.125),
      L(0.4375, 0.1625, 0.4375, 0.25), L(0.3, -0.1125, 0.4375, -0.1625), L(0.2875, -0.1625, 0.325, -0.075),
      L(0.2, -0.075, 0.325, -0.075), L(0.2, -0.075, 0.2875, -0.1625), L(0.2, 0.075, 0.4375, 0.1625)}},
    {InsertPNPTransistor, "InsertPNPTransistor", 2,
     {C(0.25, 0, 0.25), L(0.0625, -0.25, 0.0625, -0.1625), L(0.3, 0, 0.5, 0), L(0.3, -0.125, 0.3, 0.125),
      L(0.0625, 0.1625, 0.0625, 0.25), L(0.0625, -0.1625, 0.3, -0.075), L(0.0625, 0.1625, 0.2, 0.1125),
      L(0.175, 0.075, 0.3, 0.075), L(0.3, 0.075, 0.2125, 0.1625), L(0.2125, 0.1625, 0.175, 0.075)}},
    {InsertPNPTransistor, "InsertPNPTransistor", 3,
     {C(0.25, 0, 0.25), L(0.0625, -0.25, 0.0625, -0.1625), L(0.3, 0, 0.5, 0), L(0.3, -0.125, 0.3, 0.125),
      L(0.0625, 0.1625, 0.0625, 0.25), L(0.0625, -0.1625, 0.2, -0.1125), L(0.2125, -0.1625, 0.3, -0.075),
      L(0.175, -0.075, 0.3, -0.075), L(0.175, -0.075, 0.2125, -0.1625), L(0.3, 0.075, 0.0625, 0.1625)}},
};

class BipolarTransistors : public SymbolRoutineTest {};

TEST_F(BipolarTransistors, DrawEachVariantScaledInItsColour)
{
    // Each case is drawn at (1, 2) with scales 2 and 0.5, so the offset (0.2, -0.125) must land at
    // (1.4, 1.9375) and the radius 0.25 becomes 0.5.
    expectEachVariant(kCases);
}

TEST_F(BipolarTransistors, MatchTheWorkedExamplesOnThePage)
{
    const Placement page;  // expected points in page inches
    // At scale 1 each offset is simply added: the base bar at 0.2 becomes x 2.2, and the knee at
    // -0.1625 becomes y 2.8375.
    expectStrokes(drawn(InsertNPNTransistor, 0, {2, 3, 1, 1}),
                  {C(2.25, 3, 0.25), L(2, 3, 2.2, 3), L(2.2, 2.875, 2.2, 3.125), L(2.2, 2.925, 2.4375, 2.8375),
                   L(2.4375, 2.75, 2.4375, 2.8375), L(2.2, 3.075, 2.325, 3.125),
                   // the arrow head: tip on the knee (2.4375, 3.1625)
                   L(2.35, 3.075, 2.3125, 3.1625), L(2.3125, 3.1625, 2.4375, 3.1625), L(2.4375, 3.1625, 2.35, 3.075),
                   L(2.4375, 3.1625, 2.4375, 3.25)},
                  page, 16711680, "NPN rotation 0 at (2, 3)");
    // PNP rotation 3 runs its base lead from x 2.3 to 2.5, on the right. Its arrow head lies on
    // the lead ending at y 2.8375.
    expectStrokes(drawn(InsertPNPTransistor, 3, {2, 3, 1, 1}),
                  {C(2.25, 3, 0.25), L(2.0625, 2.75, 2.0625, 2.8375), L(2.3, 3, 2.5, 3), L(2.3, 2.875, 2.3, 3.125),
                   L(2.0625, 3.1625, 2.0625, 3.25), L(2.0625, 2.8375, 2.2, 2.8875),
                   // the arrow head: tip on the bar (2.3, 2.925)
                   L(2.2125, 2.8375, 2.3, 2.925), L(2.175, 2.925, 2.3, 2.925), L(2.175, 2.925, 2.2125, 2.8375),
                   L(2.3, 3.075, 2.0625, 3.1625)},
                  page, 16711680, "PNP rotation 3 at (2, 3)");
}

TEST_F(BipolarTransistors, OnlyTheNpnsSecondVariantHasItsCollectorKneeHigher)
{
    // Scale y 2: the knee 0.175 above the axis lies at Y - 0.35, every other
    // knee 0.1625 from the axis at Y ± 0.325.
    const auto npn = drawn(InsertNPNTransistor, 2, {0, 0, 1, 2});
    EXPECT_FLOAT_EQ(npn[1].y2, -0.35f);
    EXPECT_FLOAT_EQ(npn[2].y1, -0.35f);
    // The PNP's second variant keeps 0.1625: its second stroke ends, and its sixth starts, at
    // -0.1625·2 = -0.325.
    const auto pnp = drawn(InsertPNPTransistor, 2, {0, 0, 1, 2});
    EXPECT_FLOAT_EQ(pnp[1].y2, -0.325f);
    EXPECT_FLOAT_EQ(pnp[5].y1, -0.325f);
    // The envelope keeps its radius, outside of which the terminals now lie.
    EXPECT_FLOAT_EQ(npn[0].radius, 0.25f);
    // The collector lead starts at -0.25·2 = -0.5, while the envelope radius follows scaleX 1 and
    // stays 0.25.
    EXPECT_FLOAT_EQ(npn[1].y1, -0.5f);
}

TEST_F(BipolarTransistors, AnotherRotationDrawsNothingButIsRecordedWithoutALabel)
{
    // Only rotations 0 to 3 have a figure; 4 and -1 fall outside them.
    for (std::int16_t rotation : {4, -1}) {
        EXPECT_TRUE(drawn(InsertNPNTransistor, rotation, {}).empty());
        EXPECT_TRUE(drawn(InsertPNPTransistor, rotation, {}).empty());
    }
    RoutineCall call;
    call.rotation = 4;
    call.text = QStringLiteral("Q1");
    call.flag = -1;
    run(InsertPNPTransistor, canvas, call);
    ASSERT_EQ(d.DeviceCount, 1);
    // Fields in order: kind, X, Y, colour, text, scaleX, scaleY, rotation, flag. The default call
    // sits at (1, 2) with scales 1, and flag -1 reads True.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertPNPTransistor|1|2|16711680|Q1|1|1|4|True"));
    EXPECT_EQ(d.LabelCount, 0) << "no attached label, even with labels on";
    // One undo step, even though nothing was drawn.
    EXPECT_EQ(d.UndoTop, 1);
}

TEST_F(BipolarTransistors, AFailingStrokeIsSkippedAndTheDeviceStillRecorded)
{
    // The second counted call is the base lead, after the envelope circle; it fails, and the
    // routine goes on with the rest.
    FailingCanvas failing(2);
    EXPECT_NO_THROW(run(InsertNPNTransistor, failing, {}));
    // The failing call throws before RecordingSurface logs it, so nine of the ten strokes are
    // logged.
    EXPECT_EQ(failing.drawing().size(), 9u);  // all but the base lead
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(BipolarTransistors, NeverRecordOnThePrinter)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertNPNTransistor, printer, {});
    // All ten strokes reach the printer, but no device is recorded.
    EXPECT_EQ(printer.drawing().size(), 10u);
    EXPECT_EQ(d.DeviceCount, 0);
}

class BipolarTransistorPlacement : public SymbolPlacementTest {};

TEST_F(BipolarTransistorPlacement, AClickPlacesTheChosenVariant)
{
    // Arms the NPN button's variant 2. The click near (2, 3) snaps to that grid point.
    armVariant(QStringLiteral("NPN Transistor"), 2);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertNPNTransistor"));
    clickAt(2.03f, 3.02f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertNPNTransistor"));
    EXPECT_FLOAT_EQ(d().DeviceX[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[0], 3.0f);
    EXPECT_EQ(d().DeviceRotation[0], 2);
    EXPECT_EQ(d().LabelCount, 0);
    // Variant 2 takes its base lead from the right.
    EXPECT_EQ(inkAt(2.4f, 3.0f), qRgb(0, 0, 0));
    // On rotation 0's left lead (x 2.0 to 2.2), x 2.1 would be inked. For variant 2 it lies inside
    // the envelope and stays blank.
    EXPECT_NE(inkAt(2.1f, 3.0f), qRgb(0, 0, 0));
}

}  // namespace
