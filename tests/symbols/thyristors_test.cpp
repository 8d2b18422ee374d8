/*
 * Tests the SCR and triac routines in their four rotations. A shared VariantCase table drives
 * expectEachVariant, and worked examples at (2, 3) check the shifted coordinates. Further tests
 * check the lead ends at a 2-by-1 scale and show that rotations outside 0 to 3 draw nothing yet
 * are still recorded without a label. A window test places a chosen variant from the palette and
 * probes the pixels.
 */
#include "symbols/thyristors.h"

#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

// Rows give routine, key, rotation and the strokes in unit coordinates. Every figure begins with
// the envelope of radius 0.25 centred 0.25 along the axis, and the two routines order their later
// strokes differently in each rotation.
const VariantCase kCases[] = {
    {InsertSCR, "InsertSCR", 0,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, -0.075, 0.3, 0), L(0.3, 0, 0.2, 0.075), L(0.2, -0.075, 0.2, 0.075),
      L(0.3, -0.1, 0.3, 0.1), L(0.3, 0, 0.5, 0), L(0.3, 0.05, 0.5, 0.25)}},
    {InsertSCR, "InsertSCR", 1,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, -0.075, 0.3, 0), L(0.3, 0, 0.2, 0.075), L(0.2, -0.075, 0.2, 0.075),
      L(0.3, -0.1, 0.3, 0.1), L(0.3, 0, 0.5, 0), L(0.5, -0.25, 0.3, -0.05)}},
    {InsertSCR, "InsertSCR", 2,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, 0, 0.3, -0.075), L(0.3, -0.075, 0.3, 0.075), L(0.3, 0.075, 0.2, 0),
      L(0.3, 0, 0.5, 0), L(0.2, -0.1, 0.2, 0.1), L(0.2, 0.05, 0, 0.25)}},
    {InsertSCR, "InsertSCR", 3,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.2, 0, 0.3, -0.075), L(0.3, -0.075, 0.3, 0.075), L(0.3, 0.075, 0.2, 0),
      L(0.3, 0, 0.5, 0), L(0.2, -0.1, 0.2, 0.1), L(0, -0.25, 0.2, -0.05)}},
    {InsertTriac, "InsertTriac", 0,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.125, 0.2, 0.125), L(0.3, -0.125, 0.3, 0.125),
      L(0.3, -0.125, 0.2, -0.0625), L(0.2, -0.0625, 0.3, 0), L(0.3, 0.0625, 0.2, 0.125), L(0.2, 0, 0.5, 0.1875),
      L(0.5, 0.1875, 0.5, 0.25)}},
    {InsertTriac, "InsertTriac", 1,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.15, 0.2, 0.15), L(0.3, -0.15, 0.3, 0.15),
      L(0.3, 0.15, 0.2, 0.075), L(0.2, 0.075, 0.3, 0), L(0.2, -0.15, 0.3, -0.075), L(0.5, -0.25, 0.2, 0)}},
    {InsertTriac, "InsertTriac", 2,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.125, 0.2, 0.125), L(0.3, -0.125, 0.3, 0.125),
      L(0.2, -0.125, 0.3, -0.0625), L(0.3, -0.0625, 0.2, 0), L(0.3, 0, 0, 0.2), L(0, 0.2, 0, 0.25),
      L(0.2, 0.0625, 0.3, 0.125)}},
    {InsertTriac, "InsertTriac", 3,
     {C(0.25, 0, 0.25), L(0, 0, 0.2, 0), L(0.3, 0, 0.5, 0), L(0.2, -0.125, 0.2, 0.125), L(0.3, -0.125, 0.3, 0.125),
      L(0.3, -0.125, 0.2, -0.0625), L(0.2, 0, 0.3, 0.0625), L(0.3, 0.0625, 0.2, 0.125), L(0, -0.25, 0, -0.1875),
      L(0, -0.1875, 0.3, 0)}},
};

class Thyristors : public SymbolRoutineTest {};

TEST_F(Thyristors, DrawEachVariantScaledInItsColour)
{
    expectEachVariant(kCases);
}

TEST_F(Thyristors, MatchTheWorkedExamplesOnThePage)
{
    // The expected strokes are the rotation-0 row moved by (2, 3) at scale 1, so the placement
    // argument is empty.
    expectStrokes(drawn(InsertSCR, 0, {2, 3, 1, 1}),
                  {C(2.25, 3, 0.25), L(2, 3, 2.2, 3),
                   // the triangle: base at x 2.2, apex (2.3, 3) on the bar's middle
                   L(2.2, 2.925, 2.3, 3), L(2.3, 3, 2.2, 3.075), L(2.2, 2.925, 2.2, 3.075),
                   L(2.3, 2.9, 2.3, 3.1), L(2.3, 3, 2.5, 3), L(2.3, 3.05, 2.5, 3.25)},
                  {}, 16711680, "SCR rotation 0 at (2, 3)");
    const auto triac = drawn(InsertTriac, 3, {2, 3, 1, 1});
    // The triac's rotation-3 row has ten strokes, and the last two form the gate lead. Its unit
    // points (0, -0.25), (0, -0.1875) and (0.3, 0), moved by (2, 3), become (2, 2.75), (2, 2.8125)
    // and (2.3, 3).
    ASSERT_EQ(triac.size(), 10u);
    expectStrokes({triac[8], triac[9]}, {L(2, 2.75, 2, 2.8125), L(2, 2.8125, 2.3, 3)}, {}, 16711680,
                  "triac rotation 3 at (2, 3): the gate lead");
}

TEST_F(Thyristors, AtScaleTwoByOneTheLeadsStillEndOnTheEnvelope)
{
    // At scale 2 by 1 the envelope centre x is 0.25 × 2 = 0.5 and its radius 0.5 follows the
    // horizontal scale. The right lead's end at 0.5 becomes 1.0.
    for (std::int16_t r = 0; r < 4; ++r) {
        const auto scr = drawn(InsertSCR, r, {0, 0, 2, 1});
        EXPECT_FLOAT_EQ(scr[0].x1, 0.5f);
        EXPECT_FLOAT_EQ(scr[0].radius, 0.5f);
        EXPECT_FLOAT_EQ(scr[1].x1, 0.0f);  // the left lead's outer end
        // The right lead is stroke 6 in rotations 0 and 1 but stroke 5 in 2 and 3, matching the
        // row order in kCases.
        EXPECT_FLOAT_EQ(scr[r < 2 ? 6 : 5].x2, 1.0f);  // the right lead's outer end
        // The gate lead ends 0.25 off the axis at x 0 or 1.
        const platform::SurfaceCall gate = scr[7];
        // In rotations 1 and 3 the gate lead is listed from its outer end, for example (0.5,
        // -0.25), so its first point is checked. In rotations 0 and 2 its second point is checked.
        const bool fromTheCorner = r % 2 == 1;
        const float endX = fromTheCorner ? gate.x1 : gate.x2;
        const float endY = fromTheCorner ? gate.y1 : gate.y2;
        // The outer x is 0.5 or 0 in unit terms, so 1.0 or 0 at horizontal scale 2. The y offset
        // of 0.25 keeps vertical scale 1.
        EXPECT_FLOAT_EQ(endX, r < 2 ? 1.0f : 0.0f) << r;
        EXPECT_FLOAT_EQ(std::fabs(endY), 0.25f) << r;
    }
}

TEST_F(Thyristors, AnotherRotationDrawsNothingButIsRecordedWithoutALabel)
{
    // 4, 5 and -1 are all outside the drawn rotations, and neither routine emits any stroke for
    // them.
    for (std::int16_t r : {4, 5, -1}) {
        EXPECT_TRUE(drawn(InsertSCR, r, {}).empty());
        EXPECT_TRUE(drawn(InsertTriac, r, {}).empty());
    }
    RoutineCall call;
    call.rotation = 5;
    run(InsertSCR, canvas, call);
    ASSERT_EQ(d.DeviceCount, 1);
    // The record still holds the rotation 5, with the default origin, empty text, scales 1 and a
    // flag of False.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertSCR|1|2|16711680||1|1|5|False"));
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_TRUE(canvas.drawing().empty());
}

class ThyristorPlacement : public SymbolPlacementTest {};

TEST_F(ThyristorPlacement, AClickPlacesTheChosenVariant)
{
    // armVariant selects the palette entry and makes variant 1 the rotation that the click
    // records.
    armVariant(QStringLiteral("Triac"), 1);
    clickAt(2.0f, 5.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertTriac"));
    EXPECT_EQ(d().DeviceRotation[0], 1);
    EXPECT_EQ(d().LabelCount, 0);
    // Variant 1's bars reach 0.15 above and below the axis.
    EXPECT_EQ(inkAt(2.2f, 5.14f), qRgb(0, 0, 0));
    EXPECT_EQ(inkAt(2.1f, 5.0f), qRgb(0, 0, 0));
}

}  // namespace
