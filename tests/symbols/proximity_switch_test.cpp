/*
 * Exercises the proximity switch routine: its normally open and normally closed variants are drawn
 * as lines and terminal circles in a half-inch box, offset to the call point and scaled, and
 * labelled "PRX". Each device and its label are recorded as one undo step. Any rotation other than
 * 0 or 1 draws nothing but still records and labels. A stroke that throws stops the routine before
 * anything is recorded. The last test places the closed form through the real main window.
 */
#include "symbols/proximity_switch.h"

#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

// Tests pick strokes out by index, so the order here matters: four diamond sides, two leads, blade
// lines, then the terminal circles at 9 and 10. Each lead ends where its circle begins: 0.1 −
// 0.025 = 0.075 and 0.4 + 0.025 = 0.425.
const std::vector<Stroke> kOpen = {
    L(0.25, -0.25, 0.5, 0), L(0.5, 0, 0.25, 0.25), L(0.25, 0.25, 0, 0), L(0, 0, 0.25, -0.25), L(0, 0, 0.075, 0),
    L(0.425, 0, 0.5, 0), L(0.125, 0, 0.3875, 0.0625), L(0.125, 0, 0.25, 0.0875), L(0.25, 0.0875, 0.325, 0.05),
    C(0.1, 0, 0.025), C(0.4, 0, 0.025)};
// The same diamond, leads and circles as the open form, but the circles come before the blade, so
// the closed blade sits at index 8.
const std::vector<Stroke> kClosed = {
    L(0.25, -0.25, 0.5, 0), L(0.5, 0, 0.25, 0.25), L(0.25, 0.25, 0, 0), L(0, 0, 0.25, -0.25), L(0, 0, 0.075, 0),
    L(0.425, 0, 0.5, 0), C(0.1, 0, 0.025), C(0.4, 0, 0.025), L(0.125, 0, 0.425, -0.025), L(0.125, 0, 0.3, 0.05),
    L(0.3, 0.05, 0.3375, -0.0125)};

class ProximitySwitch : public SymbolRoutineTest {};

TEST_F(ProximitySwitch, DrawsBothFormsScaledInItsColour)
{
    expectEachVariant(std::vector<VariantCase>{{InsertProximitySwitch, "normally open", 0, kOpen},
                                               {InsertProximitySwitch, "normally closed", 1, kClosed}});
}

TEST_F(ProximitySwitch, MatchesTheWorkedExamplesAndLabelsItselfAbove)
{
    // The call places the figure at (1, 2) at scale 1 by 1, so every unit stroke is shifted by (1,
    // 2). For example, (0.25, −0.25) becomes (1.25, 1.75).
    const auto open = drawn(InsertProximitySwitch, 0, {1, 2, 1, 1});
    ASSERT_EQ(open.size(), 11u);
    // Only the diamond, the first blade line and the two circles are checked here; the other four
    // strokes are covered by the variant test.
    expectStrokes({open[0], open[1], open[2], open[3], open[6], open[9], open[10]},
                  {L(1.25, 1.75, 1.5, 2), L(1.5, 2, 1.25, 2.25), L(1.25, 2.25, 1, 2), L(1, 2, 1.25, 1.75),
                   L(1.125, 2, 1.3875, 2.0625), C(1.1, 2, 0.025), C(1.4, 2, 0.025)},
                  {}, 16711680, "normally open at (1, 2)");
    const auto closed = drawn(InsertProximitySwitch, 1, {1, 2, 1, 1});
    ASSERT_EQ(closed.size(), 11u);
    // The unit blade L(0.125, 0, 0.425, −0.025) shifted by (1, 2) gives the expected end (1.425,
    // 1.975).
    expectStrokes({closed[8]}, {L(1.125, 2, 1.425, 1.975)}, {}, 16711680, "the closed blade");

    // Rotations 0 and 1 are both drawn variants. LabelFollows is reset before each run so that
    // every device attaches its own label.
    for (std::int16_t rotation : {0, 1}) {
        RoutineCall call;
        call.rotation = rotation;
        d.LabelFollows = model::False;
        run(InsertProximitySwitch, canvas, call);
    }
    // Both labels land 0.25 right of and 0.35 above the default call point (1, 2), at (1.25,
    // 1.65).
    ASSERT_EQ(d.LabelCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d.LabelCaption[i], QStringLiteral("PRX"));
        EXPECT_FLOAT_EQ(d.LabelX[i], 1.25f);
        EXPECT_FLOAT_EQ(d.LabelY[i], 1.65f);
    }
    EXPECT_EQ(d.UndoTop, 2) << "each device and its label one step";
}

TEST_F(ProximitySwitch, AtScaleTwoByOneTheLeadsStillMeetTheTerminals)
{
    // At scaleX 2, the left lead ends at 2 × 0.075 = 0.15. The left circle's centre is at 0.2 with
    // radius 0.05, so its edge is also at 0.15. The radius therefore follows scaleX, and the right
    // side meets in the same way at 0.85.
    const auto drawnAt = drawn(InsertProximitySwitch, 0, {0, 0, 2, 1});
    EXPECT_FLOAT_EQ(drawnAt[4].x2, 0.15f);
    EXPECT_FLOAT_EQ(drawnAt[9].x1 - drawnAt[9].radius, 0.15f);
    EXPECT_FLOAT_EQ(drawnAt[5].x1, 0.85f);
    EXPECT_FLOAT_EQ(drawnAt[10].x1 + drawnAt[10].radius, 0.85f);
}

TEST_F(ProximitySwitch, AnotherRotationDrawsNothingButIsRecordedAndLabelled)
{
    // Rotations 2, 3 and −1 all fall outside the two variants, so nothing is drawn.
    for (std::int16_t rotation : {2, 3, -1}) EXPECT_TRUE(drawn(InsertProximitySwitch, rotation, {}).empty());
    RoutineCall call;
    call.rotation = 2;
    run(InsertProximitySwitch, canvas, call);
    EXPECT_TRUE(canvas.drawing().empty());
    ASSERT_EQ(d.DeviceCount, 1);
    // The record still carries rotation 2, so placing an undrawn variant is not rejected.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertProximitySwitch|1|2|16711680||1|1|2|False"));
    ASSERT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("PRX"));
}

TEST_F(ProximitySwitch, AFailingStrokeEndsTheRoutineBeforeItRecords)
{
    // When the throw ends the run, exactly one stroke has reached the canvas, and neither the
    // device nor the label has been recorded.
    FailingCanvas failing(2);
    EXPECT_THROW(run(InsertProximitySwitch, failing, {}), platform::RuntimeError);
    EXPECT_EQ(failing.drawing().size(), 1u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class ProximitySwitchPlacement : public SymbolPlacementTest {};

TEST_F(ProximitySwitchPlacement, AClickPlacesTheNormallyClosedFormWithItsLabel)
{
    // Variant 1 is the normally closed form, and the click is expected to arm the same insert key
    // as the routine.
    armVariant(QStringLiteral("Proximity Switch"), 1);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertProximitySwitch"));
    const int before = d().UndoTop;
    // The click at (3.02, 4.0) snaps to the grid point (3, 4). The left lead then runs from x 3 to
    // 3.075 along y 4, which is why ink is checked at 3.04.
    clickAt(3.02f, 4.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertProximitySwitch"));
    EXPECT_EQ(d().DeviceRotation[0], 1);
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("PRX"));
    EXPECT_EQ(d().UndoTop, before + 1);
    EXPECT_EQ(inkAt(3.04f, 4.0f), qRgb(0, 0, 0));  // the left lead
}

}  // namespace
