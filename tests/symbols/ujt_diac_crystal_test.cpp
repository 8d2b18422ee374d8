/*
 * Tests the UJT, diac and crystal routines. Their figures come from a VariantCase table run
 * through expectEachVariant, and worked examples check them at (2, 3), including a 2-by-1 scale.
 * Further tests show that the crystal ignores rotation and that UJT and diac draw nothing for
 * other rotations yet every routine is still recorded without a label. A window test places the
 * standing diac.
 */
#include "symbols/ujt_diac_crystal.h"

#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

// The UJT and diac have rows for rotations 0 and 1 only. The crystal has only rotation 0 because
// every rotation draws that same figure.
const VariantCase kCases[] = {
    {InsertUJT, "InsertUJT", 0,
     {C(0.25, 0, 0.25), L(0.25, -0.175, 0.25, 0.1875), L(0.25, -0.125, 0.5, -0.125), L(0.5, -0.25, 0.5, -0.125),
      L(0.25, 0.125, 0.5, 0.125), L(0.5, 0.125, 0.5, 0.25), L(0, 0, 0.1375, 0.0375), L(0.1625, -0.0125, 0.25, 0.075),
      L(0.125, 0.075, 0.25, 0.075), L(0.125, 0.075, 0.1625, -0.0125)}},
    {InsertUJT, "InsertUJT", 1,
     {C(0, 0.25, 0.25), L(0, 0, -0.0375, 0.15), L(-0.0875, 0.1375, 0.0125, 0.1625), L(0.0125, 0.1625, -0.075, 0.25),
      L(-0.075, 0.25, -0.0875, 0.1375), L(-0.175, 0.25, 0.175, 0.25), L(0.125, 0.25, 0.125, 0.5),
      L(0.125, 0.5, 0.25, 0.5), L(-0.125, 0.25, -0.125, 0.5), L(-0.25, 0.5, -0.125, 0.5)}},
    {InsertDiac, "InsertDiac", 0,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.125, 0.2, 0.125), L(0.3, -0.125, 0.3, 0.125),
      L(0.3, -0.125, 0.2, -0.0625), L(0.2, -0.0625, 0.3, 0), L(0.2, 0, 0.3, 0.0625), L(0.3, 0.0625, 0.2, 0.125)}},
    {InsertDiac, "InsertDiac", 1,
     {C(0, 0.25, 0.25), L(0, 0, 0, 0.2), L(0, 0.3, 0, 0.5), L(-0.125, 0.3, 0.125, 0.3), L(-0.125, 0.2, 0.125, 0.2),
      L(0.125, 0.2, 0.0625, 0.3), L(0.0625, 0.3, 0, 0.2), L(-0.125, 0.3, -0.0625, 0.2), L(-0.0625, 0.2, 0, 0.3)}},
    {InsertCrystal, "InsertCrystal", 0,
     {L(0, 0, 0.15, 0), L(0.15, -0.125, 0.15, 0.125), L(0.35, -0.125, 0.35, 0.125), L(0.35, 0, 0.5, 0),
      B(0.2, -0.175, 0.3, 0.15)}},
};

class UjtDiacCrystal : public SymbolRoutineTest {};

TEST_F(UjtDiacCrystal, DrawEachFormScaledInItsColour)
{
    expectEachVariant(kCases);
}

TEST_F(UjtDiacCrystal, MatchTheWorkedExamplesOnThePage)
{
    const auto ujt = drawn(InsertUJT, 1, {2, 3, 1, 1});
    ASSERT_EQ(ujt.size(), 10u);
    // The first six UJT strokes are the rotation-1 row moved by (2, 3).
    expectStrokes({ujt[0], ujt[1], ujt[2], ujt[3], ujt[4], ujt[5]},
                  {C(2, 3.25, 0.25), L(2, 3, 1.9625, 3.15),
                   // the arrow head: base, then its sides to and from the tip on the bar
                   L(1.9125, 3.1375, 2.0125, 3.1625), L(2.0125, 3.1625, 1.925, 3.25), L(1.925, 3.25, 1.9125, 3.1375),
                   L(1.825, 3.25, 2.175, 3.25)},
                  {}, 16711680, "UJT rotation 1 at (2, 3)");
    // Stroke 7 ends at unit (0.25, 0.5), which becomes (2.25, 3.5). Stroke 9 starts at (-0.25,
    // 0.5), which becomes (1.75, 3.5).
    EXPECT_FLOAT_EQ(ujt[7].x2, 2.25f);
    EXPECT_FLOAT_EQ(ujt[7].y2, 3.5f);
    EXPECT_FLOAT_EQ(ujt[9].x1, 1.75f);
    EXPECT_FLOAT_EQ(ujt[9].y1, 3.5f);

    // At 2 by 1 only x doubles. The centre becomes 2 + 0.25 × 2 = 2.5 with radius 0.5, and the
    // leads end at 2.4 and start at 2.6, while the y offsets of ±0.125 stay.
    expectStrokes(drawn(InsertDiac, 0, {2, 3, 2, 1}),
                  {C(2.5, 3, 0.5), L(2, 3, 2.4, 3), L(2.6, 3, 3, 3), L(2.4, 2.875, 2.4, 3.125), L(2.6, 2.875, 2.6, 3.125),
                   L(2.6, 2.875, 2.4, 2.9375), L(2.4, 2.9375, 2.6, 3), L(2.4, 3, 2.6, 3.0625), L(2.6, 3.0625, 2.4, 3.125)},
                  {}, 16711680, "diac rotation 0 at (2, 3), scale 2 by 1");

    expectStrokes(drawn(InsertCrystal, 0, {2, 3, 1, 1}),
                  {L(2, 3, 2.15, 3), L(2.15, 2.875, 2.15, 3.125), L(2.35, 2.875, 2.35, 3.125), L(2.35, 3, 2.5, 3),
                   B(2.2, 2.825, 2.3, 3.15)},
                  {}, 16711680, "crystal at (2, 3)");
}

TEST_F(UjtDiacCrystal, TheCrystalDrawsOneFigureForEveryRotation)
{
    // Op and coordinates must match rotation 0 exactly for rotations 1, 2, 3 and -1; the radius is
    // not compared.
    const auto zero = drawn(InsertCrystal, 0, {});
    for (std::int16_t r : {1, 2, 3, -1}) {
        const auto other = drawn(InsertCrystal, r, {});
        ASSERT_EQ(other.size(), zero.size());
        for (std::size_t i = 0; i < zero.size(); ++i) {
            EXPECT_EQ(other[i].op, zero[i].op);
            EXPECT_EQ(other[i].x1, zero[i].x1);
            EXPECT_EQ(other[i].y1, zero[i].y1);
            EXPECT_EQ(other[i].x2, zero[i].x2);
            EXPECT_EQ(other[i].y2, zero[i].y2);
        }
    }
}

TEST_F(UjtDiacCrystal, RecordEveryRotationWithoutALabel)
{
    // UJT rotation 2 and diac rotation -1 emit nothing.
    EXPECT_TRUE(drawn(InsertUJT, 2, {}).empty());
    EXPECT_TRUE(drawn(InsertDiac, -1, {}).empty());
    const DeviceSymbolRoutine routines[] = {InsertUJT, InsertDiac, InsertCrystal};
    // Each routine is recorded at rotation 2, even the UJT that draws nothing. The records follow
    // call order, with one undo step each.
    for (DeviceSymbolRoutine r : routines) {
        RoutineCall call;
        call.rotation = 2;
        run(r, canvas, call);
    }
    ASSERT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertUJT|1|2|16711680||1|1|2|False"));
    EXPECT_EQ(bars(d.DeviceRecord[1]), QStringLiteral("InsertDiac|1|2|16711680||1|1|2|False"));
    EXPECT_EQ(bars(d.DeviceRecord[2]), QStringLiteral("InsertCrystal|1|2|16711680||1|1|2|False"));
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 3);
}

class UjtDiacCrystalPlacement : public SymbolPlacementTest {};

TEST_F(UjtDiacCrystalPlacement, AClickPlacesTheStandingDiac)
{
    // Variant 1 records as rotation 1. The probes fall on the upper lead, unit y 0 to 0.2, and on
    // the plate at y 0.2 spanning x ±0.125.
    armVariant(QStringLiteral("Diac"), 1);
    clickAt(3.0f, 2.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertDiac"));
    EXPECT_EQ(d().DeviceRotation[0], 1);
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_EQ(inkAt(3.0f, 2.1f), qRgb(0, 0, 0));  // the upper lead
    EXPECT_EQ(inkAt(3.1f, 2.2f), qRgb(0, 0, 0));  // the upper plate
}

}  // namespace
