/*
 * Checks the wiring and protection symbol routines against the figures they should draw. The
 * kWiring table pairs each insert routine with its label text, the label's offset from the
 * insertion point and its expected figures at unit scale, and expectSymbol checks each entry.
 * Further tests place fuses and jumpers at other points and scales and read single recorded
 * coordinates. A window test places a lamp by clicks and checks the snap point it leaves.
 */
#include "symbols/wiring_protection.h"

#include "support/symbol_figures.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

// Figures are offsets from the insertion point. The 90 variants swap the two axes, so a fuse body
// 0.4 long in X (0.05 to 0.45) becomes one 0.4 long in Y. Entries without a label pass nullptr and
// an empty offset.
const SymbolCase kWiring[] = {
    {"InsertDisconnect", InsertDisconnect, nullptr, {}, Size::Scaled,
     {L(0, 0, 0, 0.1), L(0.125, 0, 0, 0.375), L(0, 0.375, 0, 0.5)}},
    {"InsertDisconnect90", InsertDisconnect90, nullptr, {}, Size::Scaled,
     {L(0, 0, 0.1, 0), L(0, -0.125, 0.375, 0), L(0.375, 0, 0.5, 0)}},
    {"InsertFuse", InsertFuse, "FU", {0.25, -0.25}, Size::Scaled,
     {L(0, 0, 0.05, 0), L(0.45, 0, 0.5, 0), L(0.05, -0.075, 0.45, -0.075), L(0.45, -0.075, 0.45, 0.075),
      L(0.05, 0.075, 0.45, 0.075), L(0.05, -0.075, 0.05, 0.075), L(0.15, -0.075, 0.15, 0.075),
      L(0.35, -0.075, 0.35, 0.075)}},
    {"InsertFuse90", InsertFuse90, "FU", {0.25, 0.25}, Size::Scaled,
     {L(0, 0, 0, 0.05), L(0, 0.45, 0, 0.5), L(-0.075, 0.05, 0.075, 0.05), L(0.075, 0.05, 0.075, 0.45),
      L(-0.075, 0.45, 0.075, 0.45), L(-0.075, 0.05, -0.075, 0.45), L(-0.075, 0.15, 0.075, 0.15),
      L(-0.075, 0.35, 0.075, 0.35)}},
    {"InsertEGround", InsertEGround, nullptr, {}, Size::Scaled,
     {L(0, 0, 0, 0.125), L(0, 0.125, -0.0625, 0.25), L(-0.25, 0.25, -0.1875, 0.125),
      L(-0.1875, 0.125, 0.1875, 0.125), L(0.1875, 0.125, 0.125, 0.25)}},
    {"InsertGround", InsertGround, nullptr, {}, Size::Scaled,
     {L(0, 0, 0, 0.175), L(-0.15, 0.175, 0.15, 0.175), L(-0.1, 0.275, 0.1, 0.275),
      L(-0.05, 0.375, 0.05, 0.375)}},
    {"InsertJumper", InsertJumper, nullptr, {}, Size::Scaled,
     {L(0, 0, 0, 0.125), L(0, 0.375, 0, 0.5), A(0, 0.25, 0.125, 4.712389f, 1.570796f)}},
    {"InsertJumper90", InsertJumper90, nullptr, {}, Size::Scaled,
     {L(0, 0, 0.125, 0), L(0.375, 0, 0.5, 0), A(0.25, 0, 0.125, 6.283185f, 3.141593f)}},
    {"InsertLamp", InsertLamp, "PL", {0.25, 0}, Size::Scaled,
     {C(0.25, 0, 0.175), L(0, 0, 0.075, 0), L(0.425, 0, 0.5, 0), L(0, -0.25, 0.075, -0.175),
      L(0.5, -0.25, 0.425, -0.175), L(0.425, 0.175, 0.5, 0.25), L(0.075, 0.175, 0, 0.25)}},
};

class WiringProtection : public SymbolTest {};

TEST_F(WiringProtection, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const auto& w : kWiring) expectSymbol(w);
}

TEST_F(WiringProtection, TheFusesAtOneTwoLabelAboveAndBesideTheirBodies)
{
    // Placed at (1, 2) with the last two values 1, the offsets only shift. The body's upper side
    // starts at (1 + 0.05, 2 − 0.075) = (1.05, 1.925), and the label lands at the table offset
    // (0.25, −0.25), giving (1.25, 1.75).
    auto calls = placed(InsertFuse, {1.0, 2.0, 1, 1});
    EXPECT_FLOAT_EQ(calls[2].x1, 1.05f);  // body, upper side
    EXPECT_FLOAT_EQ(calls[2].y1, 1.925f);
    EXPECT_FLOAT_EQ(calls[4].x2, 1.45f);  // body, lower side
    EXPECT_FLOAT_EQ(calls[4].y2, 2.075f);
    // calls[6] and calls[7] are the two inner bars, at 0.15 and 0.35 along the body.
    EXPECT_FLOAT_EQ(calls[6].x1, 1.15f);
    EXPECT_FLOAT_EQ(calls[7].x1, 1.35f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.75f);

    // Both placements record into the same drawing, so this label is the second one, index 1, at
    // (1 + 0.25, 2 + 0.25).
    calls = placed(InsertFuse90, {1.0, 2.0, 1, 1});
    EXPECT_FLOAT_EQ(calls[2].x1, 0.925f);  // body, upper end
    EXPECT_FLOAT_EQ(calls[2].y1, 2.05f);
    EXPECT_FLOAT_EQ(calls[4].x2, 1.075f);  // body, lower end
    EXPECT_FLOAT_EQ(calls[4].y2, 2.45f);
    EXPECT_FLOAT_EQ(d.LabelX[1], 1.25f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.25f);
}

TEST_F(WiringProtection, JumperHopsFollowTheHorizontalScaleAlone)
{
    // With the third value 2 and the fourth 1, the hop's radius doubles from the table's 0.125 to
    // 0.25. Its centre keeps the unscaled offset, 2 + 0.25 = 2.25.
    const auto jumper = drawn(InsertJumper, 0, {1.0, 2.0, 2.0, 1.0});
    const platform::SurfaceCall hop = jumper[2];
    EXPECT_FLOAT_EQ(hop.radius, 0.25f);
    EXPECT_FLOAT_EQ(hop.x1, 1.0f);
    EXPECT_FLOAT_EQ(hop.y1, 2.25f);
    // Its ends fall on Y and Y + 0.5, the leads' inner ends stay put.
    EXPECT_FLOAT_EQ(hop.y1 - hop.radius, 2.0f);
    EXPECT_FLOAT_EQ(jumper[0].y2, 2.125f);
    EXPECT_FLOAT_EQ(jumper[1].y1, 2.375f);

    // At (0, 1) with unit values the hop is centred at (0.25, 1) with radius 0.125, so 1 − 0.125 =
    // 0.875.
    const platform::SurfaceCall up = drawn(InsertJumper90, 0, {0.0, 1.0, 1, 1})[2];
    EXPECT_FLOAT_EQ(up.x1, 0.25f);
    EXPECT_FLOAT_EQ(up.y1 - up.radius, 0.875f);  // the hop's highest point
}

class WiringWindow : public SymbolWindowTest {};

TEST_F(WiringWindow, ALampLabelledOnItsBulbLeavesTheSnapPointForTheNextClick)
{
    // The click at (1.02, 1.97) is expected to land the lamp on the point (1, 2).
    expectPlaced({"Lamp", "InsertLamp", "PL", {1.02, 1.97}, {1, 2}, {1.04, 2}});  // a point of the left lead
    EXPECT_FLOAT_EQ(model::editState().SnapX, 1.0f);
    EXPECT_FLOAT_EQ(model::editState().SnapY, 2.0f);
    // A second click without moving the pointer places at the same point.
    press(1.02f, 1.97f);
    release(1.02f, 1.97f);
    // The second lamp goes to the remembered snap point (1, 2), not to the raw pointer position.
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_FLOAT_EQ(d().DeviceX[1], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceY[1], 2.0f);
}

}  // namespace
