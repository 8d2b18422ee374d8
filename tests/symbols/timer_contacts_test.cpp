/*
 * Tests the NEMA and IEC timer contacts, on-delay and off-delay, normally open and closed. Each
 * SymbolCase row carries the label caption, its offset and whether that offset follows the scale
 * (Size::Scaled) or stays fixed (Size::FixedLabel), plus the strokes in order. expectSymbol checks
 * each row's figure and record. Focused tests trace coordinates at (2, 3) and label movement under
 * scaling. They also tell the two delays apart by the direction of the arrow or arc and check that
 * the off-delay arc crosses angle zero. A window test places one contact from the palette.
 */
#include "symbols/timer_contacts.h"

#include "support/symbol_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace symbols;
using namespace testsupport;

namespace {

// Terminal strokes shared with the other contact figures, used as the first two strokes of every
// NEMA row.
const Stroke& kLeft = kLeftTerminalCircle;
const Stroke& kRight = kRightTerminalCircle;
// Each pair spans a third of a turn counter-clockwise, as the span check in
// OnDelayAndOffDelayPointOppositeWays confirms. The off-delay pair starts past the on-delay pair
// and wraps through zero, so its end is the smaller number.
constexpr float kOnFrom = 2.094395f, kOnTo = 4.18879f;
constexpr float kOffFrom = 5.235988f, kOffTo = 1.047198f;
// Example at (2, 3) with scale 2: a "TR" label lands at 2 + 2 × 0.25 = 2.5, 3 + 2 × -0.175 = 2.65.
// A "T" label lands at 2 - 0.375 = 1.625, 3 + 0.125 = 3.125.
constexpr Point kTR{0.25, -0.175};  // scaled
constexpr Point kT{-0.375, 0.125};   // plain inches

// Strokes are listed in the order each routine emits them. The NC forms draw one more stroke than
// the NO forms, which shifts the indices used below.
const SymbolCase kTimers[] = {
    {"InsertOnDelayNO", InsertOnDelayNO, "TR", kTR, Size::Scaled,
     {kLeft, kRight, L(0.25, 0.05, 0.25, 0.2875), L(0.1625, 0.375, 0.25, 0.2875), L(0.075, 0, 0.5, 0.125),
      L(0.25, 0.2875, 0.3375, 0.375)}},
    {"InsertOnDelayNC", InsertOnDelayNC, "TR", kTR, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.0125, 0.25, 0.225), L(0.1625, 0.3125, 0.25, 0.225),
      L(0.25, 0.225, 0.3375, 0.3125), L(0.075, 0, 0.5, -0.0375)}},
    {"InsertOffDelayNO", InsertOffDelayNO, "TR", kTR, Size::Scaled,
     {kLeft, kRight, L(0.25, 0.05, 0.25, 0.3125), L(0.175, 0.2125, 0.25, 0.3125), L(0.25, 0.3125, 0.325, 0.2125),
      L(0.075, 0, 0.5, 0.125)}},
    {"InsertOffDelayNC", InsertOffDelayNC, "TR", kTR, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, -0.0375), L(0.25, -0.0125, 0.25, 0.25), L(0.175, 0.15, 0.25, 0.25),
      L(0.25, 0.25, 0.325, 0.15)}},
    {"InsertIECOnDelayNO", InsertIECOnDelayNO, "T", kT, Size::FixedLabel,
     {L(0, 0, 0, 0.0625), L(-0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5), L(-0.25, 0.125, -0.0625, 0.125),
      L(-0.25, 0.175, -0.0375, 0.175), A(-0.15, 0.15, 0.1, kOnFrom, kOnTo)}},
    {"InsertIECOnDelayNC", InsertIECOnDelayNC, "T", kT, Size::FixedLabel,
     {L(0.0006, -0.0017, 0.0006, 0.0608), L(0.0006, 0.2483, 0.0006, 0.4983), L(0.0006, 0.0608, 0.1381, 0.0608),
      L(0.1256, -0.0017, 0.0006, 0.2483), L(-0.1244, 0.1233, 0.0631, 0.1233),
      L(-0.1244, 0.1733, 0.0381, 0.1733), A(-0.0307, 0.1483, 0.1, kOnFrom, kOnTo)}},
    {"InsertIECOffDelayNO", InsertIECOffDelayNO, "T", kT, Size::FixedLabel,
     {L(0, 0, 0, 0.0625), L(0, 0.25, 0, 0.5), L(-0.225, 0.125, -0.0625, 0.125),
      L(-0.225, 0.175, -0.0375, 0.175), A(-0.321, 0.1529, 0.1, kOffFrom, kOffTo), L(-0.125, 0, 0, 0.25)}},
    {"InsertIECOffDelayNC", InsertIECOffDelayNC, "T", kT, Size::FixedLabel,
     {L(0.0006, -0.0017, 0.0006, 0.0608), L(0.0006, 0.2483, 0.0006, 0.4983), L(0.0006, 0.0608, 0.1381, 0.0608),
      L(0.1256, -0.0017, 0.0006, 0.2483), L(-0.1244, 0.1233, 0.0631, 0.1233),
      L(-0.1244, 0.1733, 0.0381, 0.1733), A(-0.2204, 0.1512, 0.1, kOffFrom, kOffTo)}},
};

using Call = testsupport::RoutineCall;
using testsupport::run;

class TimerContacts : public SymbolTest {};

TEST_F(TimerContacts, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    // "TR" moves with the scale above the symbol; "T" keeps its offsets.
    for (const auto& t : kTimers) expectSymbol(t);
}

TEST_F(TimerContacts, AClosedOffDelayContactAtTwoThree)
{
    // At (2, 3) with scale 1 every unit point moves by (2, 3). The blade (0.075, 0)–(0.5, -0.0375)
    // becomes (2.075, 3)–(2.5, 2.9625), and the arrow tip (0.25, 0.25) becomes (2.25, 3.25).
    const auto calls = placed(InsertOffDelayNC, {2.0, 3.0, 1, 1});
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_FLOAT_EQ(calls[2].x1, 2.075f);  // blade
    EXPECT_FLOAT_EQ(calls[2].x2, 2.5f);
    EXPECT_FLOAT_EQ(calls[2].y2, 2.9625f);
    EXPECT_FLOAT_EQ(calls[3].y1, 2.9875f);  // stem
    EXPECT_FLOAT_EQ(calls[3].y2, 3.25f);
    EXPECT_FLOAT_EQ(calls[4].x1, 2.175f);  // arms to the tip
    EXPECT_FLOAT_EQ(calls[4].y1, 3.15f);
    EXPECT_FLOAT_EQ(calls[5].x2, 2.325f);
    EXPECT_FLOAT_EQ(calls[5].y2, 3.15f);
    EXPECT_FLOAT_EQ(calls[4].x2, 2.25f);
    EXPECT_FLOAT_EQ(calls[4].y2, 3.25f);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertOffDelayNC"));
    // The label is at 2 + 0.25 = 2.25 and 3 - 0.175 = 2.825.
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.825f);
}

TEST_F(TimerContacts, AtDoubleScaleTheIECLabelStaysAndTheNEMALabelMoves)
{
    // At scale 2 every IEC offset doubles. The blade end at y 0.25 becomes 3.5 and the lower
    // terminal end at 0.5 becomes 4. The arc centre (-0.15, 0.15) becomes (1.7, 3.3), and its
    // radius 0.1 becomes 0.2.
    const auto calls = placed(InsertIECOnDelayNO, {2.0, 3.0, 2.0, 2.0});
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_FLOAT_EQ(calls[0].y2, 3.125f);  // upper terminal
    EXPECT_FLOAT_EQ(calls[1].x1, 1.75f);   // blade
    EXPECT_FLOAT_EQ(calls[1].y2, 3.5f);
    EXPECT_FLOAT_EQ(calls[2].y2, 4.0f);    // lower terminal
    EXPECT_FLOAT_EQ(calls[3].x1, 1.5f);    // linkage
    EXPECT_FLOAT_EQ(calls[3].x2, 1.875f);
    EXPECT_FLOAT_EQ(calls[3].y1, 3.25f);
    EXPECT_FLOAT_EQ(calls[4].x2, 1.925f);
    EXPECT_FLOAT_EQ(calls[4].y1, 3.35f);
    EXPECT_FLOAT_EQ(calls[5].x1, 1.7f);  // delay arc
    EXPECT_FLOAT_EQ(calls[5].y1, 3.3f);
    EXPECT_FLOAT_EQ(calls[5].radius, 0.2f);
    // The "T" label ignores the scale: its plain-inch offset is added to the origin as it is.
    EXPECT_FLOAT_EQ(d.LabelX[0], 1.625f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 3.125f);

    // This second placement is the second label record, so it is read at index 1, and its "TR"
    // offset is doubled.
    placed(InsertOnDelayNO, {2.0, 3.0, 2.0, 2.0});
    EXPECT_FLOAT_EQ(d.LabelX[1], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.65f);
}

TEST_F(TimerContacts, WithATallerScaleTheDelayArcKeepsItsRadiusAndTheLabelItsPlace)
{
    // The scale is 1 across and 2 down, so y offsets double. The arc centre y is 2 + 0.15 × 2 =
    // 2.3, while its radius stays 0.1 with the horizontal scale.
    const auto calls = placed(InsertIECOnDelayNO, {1.0, 2.0, 1.0, 2.0});
    EXPECT_FLOAT_EQ(calls[5].x1, 0.85f);
    EXPECT_FLOAT_EQ(calls[5].y1, 2.3f);
    EXPECT_FLOAT_EQ(calls[5].radius, 0.1f);
    EXPECT_FLOAT_EQ(calls[3].y1, 2.25f);
    EXPECT_FLOAT_EQ(calls[4].y1, 2.35f);
    // The label is again origin plus fixed offset: 1 - 0.375 = 0.625 and 2 + 0.125 = 2.125.
    EXPECT_FLOAT_EQ(d.LabelX[0], 0.625f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.125f);
}

// The two delays are easy to swap: they are told apart by which way the
// NEMA arrow points and which side of the IEC arc faces the contact.
TEST_F(TimerContacts, OnDelayAndOffDelayPointOppositeWays)
{
    // Indices into each routine's stroke log. InsertOffDelayNC draws its blade before the stem, so
    // its stem and arm sit one place later.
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
        // At origin and scale 1 the logged coordinates equal the table's unit values.
        const auto calls = drawn(a.routine, 0, {0, 0, 1, 1});
        const platform::SurfaceCall& stem = calls[a.stem];
        const platform::SurfaceCall& arm = calls[a.arm];
        // Both arms meet the stem's lower end; an on-delay arm hangs below it
        // (the arrow points up at the blade), an off-delay arm rises above it.
        EXPECT_FLOAT_EQ(arm.x2, stem.x2);
        EXPECT_FLOAT_EQ(arm.y2, stem.y2);
        // On-delay, the arm starts at y 0.375 beyond the stem end 0.2875 at larger y. Off-delay,
        // it starts at 0.2125, short of the stem end 0.3125.
        if (a.onDelay) EXPECT_GT(arm.y1, stem.y2);
        else EXPECT_LT(arm.y1, stem.y2);
    }

    struct Delay {
        DeviceSymbolRoutine routine;
        int linkage, arc;
        bool onDelay;
    };
    // The NC forms draw one extra stroke before the linkage, so their indices are one or two
    // higher.
    const Delay delays[] = {{InsertIECOnDelayNO, 3, 5, true},
                            {InsertIECOnDelayNC, 4, 6, true},
                            {InsertIECOffDelayNO, 2, 4, false},
                            {InsertIECOffDelayNC, 4, 6, false}};
    for (const Delay& dl : delays) {
        const auto calls = drawn(dl.routine, 0, {0, 0, 1, 1});
        const platform::SurfaceCall& arc = calls[dl.arc];
        const float farEnd = calls[dl.linkage].x1;
        // The arc's middle point: on-delay its leftmost (the hollow faces the
        // contact), off-delay its rightmost (the bulge faces the contact).
        const double span = std::fmod(double(*arc.end) - double(*arc.start) + 2 * M_PI, 2 * M_PI);
        EXPECT_NEAR(span, 2 * M_PI / 3, 1e-5);
        // The on-delay middle comes to π, where the cosine is -1 and so the leftmost point. The
        // off-delay middle comes to a full turn, where the cosine is 1 and so the rightmost point.
        const double middle = double(*arc.start) + span / 2;
        const double mx = arc.x1 + arc.radius * std::cos(middle);
        if (dl.onDelay) EXPECT_NEAR(mx, arc.x1 - arc.radius, 1e-6);
        else EXPECT_NEAR(mx, arc.x1 + arc.radius, 1e-6);
        // The linkage runs up to the arc's middle, give or take a hair.
        EXPECT_NEAR(farEnd, mx, 0.01);
    }
}

TEST_F(TimerContacts, TheOffDelayArcRunsThroughAngleZero)
{
    const platform::SurfaceCall arc = drawn(InsertIECOffDelayNO, 0, {0, 0, 1, 1})[4];
    // The sine is subtracted because y grows downward here, so counter-clockwise angles turn
    // upward on screen.
    const auto at = [&](double angle) {
        return std::pair{arc.x1 + arc.radius * std::cos(angle), arc.y1 - arc.radius * std::sin(angle)};
    };
    EXPECT_NEAR(at(*arc.start).first, -0.271, 1e-4);
    EXPECT_NEAR(at(*arc.start).second, 0.2395, 1e-4);
    // Angle zero gives the arc's rightmost point, at x -0.321 + 0.1 = -0.221. Its y lies between
    // the two ends' y values, which places zero inside the drawn span.
    EXPECT_NEAR(at(0).first, -0.221, 1e-4);
    EXPECT_NEAR(at(0).second, 0.1529, 1e-4);
    EXPECT_NEAR(at(*arc.end).first, -0.271, 1e-4);
    EXPECT_NEAR(at(*arc.end).second, 0.0663, 1e-4);
    // Counter-clockwise from 300 degrees to 60: a third of the circle.
    EXPECT_NEAR(*arc.end + 2 * M_PI - *arc.start, 2 * M_PI / 3, 1e-5);
}

class TimerWindow : public SymbolWindowTest {};

TEST_F(TimerWindow, AnOnDelayContactLandsOnTheSnapPointWithItsLabelAndShows)
{
    // Arguments: palette caption, key, label, click point, the snapped origin, and a point to
    // probe for ink. The probe (2.25, 3.15) falls on the stem from y 3.05 to 3.2875.
    expectPlaced({"Timer - On Delay, Normally Open", "InsertOnDelayNO", "TR", {2.04, 2.97}, {2, 3},
                  {2.25, 3.15}});  // a point of the stem
}

}  // namespace
