/*
 * Checks the four forms of InsertFET stroke by stroke. It then traces two forms to absolute
 * coordinates, and shows that any other rotation draws nothing but still adds one unlabelled
 * device record and one undo step. Finally it places form 3 from the palette and probes the
 * window's pixels. The expected strokes are written at the unit placement, and the fixture's
 * helpers move them by the call's point and scales, as the worked numbers in the second test show.
 */
#include "symbols/field_effect_transistor.h"

#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

const std::vector<Stroke> kHorizontalChannel = {
    L(0.25, -0.175, 0.25, 0.1875), L(0.25, -0.125, 0.5, -0.125), L(0.5, -0.25, 0.5, -0.125),
    L(0.25, 0.125, 0.5, 0.125),    L(0.5, 0.125, 0.5, 0.25)};
const std::vector<Stroke> kVerticalChannel = {
    L(-0.175, 0.25, 0.175, 0.25), L(0.125, 0.25, 0.125, 0.5),  L(0.125, 0.5, 0.25, 0.5),
    L(-0.125, 0.25, -0.125, 0.5), L(-0.25, 0.5, -0.125, 0.5)};

// Appends the parts in the order they are listed, so a form keeps the stroke order written in
// kForms; an empty list gives an empty vector.
std::vector<Stroke> joined(std::initializer_list<std::vector<Stroke>> parts)
{
    std::vector<Stroke> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Indexed by rotation. Forms 0 and 1 run along x and forms 2 and 3 stand along y. Each form holds
// ten strokes: form 0 is 1 + 5 + 4 of them, form 3 is 2 + 5 + 3.
const std::vector<Stroke> kForms[4] = {
    joined({{C(0.25, 0, 0.25)}, kHorizontalChannel,
            {L(0, 0, 0.1375, 0), L(0.1375, -0.0625, 0.25, 0), L(0.25, 0, 0.1375, 0.05),
             L(0.1375, -0.0625, 0.1375, 0.05)}}),
    joined({{C(0.25, 0, 0.25)}, kHorizontalChannel,
            {L(0.1125, 0, 0.25, 0), L(0.1125, -0.0625, 0.1125, 0.05), L(0.1125, 0.05, 0, 0),
             L(0, 0, 0.1125, -0.0625)}}),
    joined({{C(0, 0.25, 0.25), L(0, 0, 0.0625, 0.1125), L(-0.0625, 0.1125, 0.0625, 0.1125),
             L(-0.0625, 0.1125, 0, 0), L(0, 0.1125, 0, 0.25)},
            kVerticalChannel}),
    joined({{C(0, 0.25, 0.25), L(0, 0, 0, 0.1375)},
            kVerticalChannel,
            {L(-0.0625, 0.1375, 0.0625, 0.1375), L(0.0625, 0.1375, 0, 0.25), L(0, 0.25, -0.0625, 0.1375)}}),
};

class FieldEffectTransistor : public SymbolRoutineTest {};

TEST_F(FieldEffectTransistor, DrawsEachFormScaledInItsColour)
{
    expectEachVariant(std::vector<VariantCase>{{InsertFET, "InsertFET", 0, kForms[0]},
                                               {InsertFET, "InsertFET", 1, kForms[1]},
                                               {InsertFET, "InsertFET", 2, kForms[2]},
                                               {InsertFET, "InsertFET", 3, kForms[3]}});
}

TEST_F(FieldEffectTransistor, MatchesTheWorkedExamplesOnThePage)
{
    // Rotation 0 at point (2, 3) with scales 1 shifts each unit coordinate by the point, so
    // C(0.25, 0, 0.25) becomes C(2.25, 3, 0.25).
    const auto r0 = drawn(InsertFET, 0, {2, 3, 1, 1});
    ASSERT_EQ(r0.size(), 10u);
    // Only the first stroke, the first channel stroke and the last four strokes of kForms[0] are
    // compared whole; indices 2 to 5 are the rest of the channel.
    expectStrokes({r0[0], r0[1], r0[6], r0[7], r0[8], r0[9]},
                  {C(2.25, 3, 0.25), L(2.25, 2.825, 2.25, 3.1875), L(2, 3, 2.1375, 3),
                   // the arrow head: tip on the bar, base at x 2.1375
                   L(2.1375, 2.9375, 2.25, 3), L(2.25, 3, 2.1375, 3.05), L(2.1375, 2.9375, 2.1375, 3.05)},
                  {}, 16711680, "rotation 0 at (2, 3)");
    // r0[3] is the channel's third stroke, L(0.5, -0.25, 0.5, -0.125): 2 + 0.5 = 2.5 and 3 - 0.25
    // = 2.75. r0[5] ends at 3 + 0.25 = 3.25.
    EXPECT_FLOAT_EQ(r0[3].x1, 2.5f);
    EXPECT_FLOAT_EQ(r0[3].y1, 2.75f);
    EXPECT_FLOAT_EQ(r0[5].y2, 3.25f);

    // Rotation 3 at (1, 1) with scales 2 doubles each unit coordinate and then shifts it. The gate
    // lead's end at 0.1375 lands at 1 + 2 × 0.1375 = 1.275, and the first stroke's 0.25 becomes
    // 0.5.
    const auto r3 = drawn(InsertFET, 3, {1, 1, 2, 2});
    ASSERT_EQ(r3.size(), 10u);
    expectStrokes({r3[0], r3[1], r3[2], r3[7], r3[8], r3[9]},
                  {C(1, 1.5, 0.5), L(1, 1, 1, 1.275), L(0.65, 1.5, 1.35, 1.5),
                   // the arrow head: tip on the bar
                   L(0.875, 1.275, 1.125, 1.275), L(1.125, 1.275, 1, 1.5), L(1, 1.5, 0.875, 1.275)},
                  {}, 16711680, "rotation 3 at (1, 1), scale 2");
    // r3[4] is kVerticalChannel's third stroke, ending at (0.25, 0.5): 1 + 0.5 = 1.5 and 1 + 1.0 =
    // 2.0. r3[6] starts at (-0.25, 0.5), giving 0.5 and 2.0.
    EXPECT_FLOAT_EQ(r3[4].x2, 1.5f);
    EXPECT_FLOAT_EQ(r3[4].y2, 2.0f);
    EXPECT_FLOAT_EQ(r3[6].x1, 0.5f);
    EXPECT_FLOAT_EQ(r3[6].y1, 2.0f);
}

TEST_F(FieldEffectTransistor, AnotherRotationDrawsNothingButIsRecordedWithoutALabel)
{
    // Rotations both above 3 and below 0 give an empty drawing.
    EXPECT_TRUE(drawn(InsertFET, 4, {}).empty());
    EXPECT_TRUE(drawn(InsertFET, -1, {}).empty());
    RoutineCall call;
    call.rotation = -1;
    // Run once more with the default call so the record can be read field by field: the kind,
    // point 1 and 2, the colour, an empty field, scales 1 and 1, rotation -1 and False.
    run(InsertFET, canvas, call);
    ASSERT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertFET|1|2|16711680||1|1|-1|False"));
    EXPECT_EQ(d.LabelCount, 0);
    // One device and no label leave exactly one undo step.
    EXPECT_EQ(d.UndoTop, 1);
}

class FieldEffectTransistorPlacement : public SymbolPlacementTest {};

TEST_F(FieldEffectTransistorPlacement, AClickPlacesTheChosenForm)
{
    armVariant(QStringLiteral("Field Effect Transistor"), 3);
    clickAt(4.0f, 4.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertFET"));
    EXPECT_EQ(d().DeviceRotation[0], 3);
    EXPECT_EQ(d().LabelCount, 0);
    // Standing: the gate lead runs down from the insertion point.
    EXPECT_EQ(inkAt(4.0f, 4.06f), qRgb(0, 0, 0));
    // A point 0.06 to the right of the click carries no ink, so the form placed stands along y
    // rather than along x.
    EXPECT_NE(inkAt(4.06f, 4.0f), qRgb(0, 0, 0));
}

}  // namespace
