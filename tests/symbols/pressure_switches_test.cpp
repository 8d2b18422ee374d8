/*
 * Checks the four pressure switches with terminal circles and the IEC normally closed one. It
 * covers their strokes at any rotation and scale, what they record, two worked placements, how the
 * dome radius follows the width, and a failing stroke that stops the routine before it records.
 * Each case holds the routine, its key, its label point and its unplaced strokes. drawn() runs a
 * routine at a rotation and placement and returns the strokes, which expectStrokes compares with
 * the case moved and scaled by the same placement.
 */
#include "symbols/pressure_switches.h"

#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;

namespace {

constexpr float kFrom = 6.283185f;  // the dome: the upper half of its circle
constexpr float kTo = 3.141593f;

struct PressureCase {
    DeviceSymbolRoutine routine;
    const char* key;
    Point label;
    std::vector<Stroke> strokes;
};

// The first four share the terminal circles and differ in the blade's slope and in the height of
// the stem, bar and dome. The IEC kind has no terminal circles and has its own label point.
const PressureCase kCases[] = {
    {InsertPSNC, "InsertPSNC", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, -0.0375), L(0.25, -0.0125, 0.25, 0.2375),
      L(0.175, 0.3125, 0.325, 0.3125), A(0.25, 0.3125, 0.075, kFrom, kTo)}},
    {InsertPSNO, "InsertPSNO", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, 0.1125), L(0.25, 0.05, 0.25, 0.3),
      L(0.175, 0.375, 0.325, 0.375), A(0.25, 0.375, 0.075, kFrom, kTo)}},
    {InsertPSNCHO, "InsertPSNCHO", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), L(0.075, 0, 0.5, -0.1125), L(0.25, -0.05, 0.25, 0.2),
      L(0.175, 0.275, 0.325, 0.275), A(0.25, 0.275, 0.075, kFrom, kTo)}},
    {InsertPSNOHC, "InsertPSNOHC", {0.25, -0.175},
     {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375), A(0.25, 0.3375, 0.075, kFrom, kTo), L(0.075, 0, 0.5, 0.0375),
      L(0.25, 0.0125, 0.25, 0.2625), L(0.175, 0.3375, 0.325, 0.3375)}},
    {InsertIECPSNC, "InsertIECPSNC", {-0.25, 0.375},
     {L(-0.25, 0.0625, -0.125, 0.0625), L(-0.125, 0.0625, -0.125, 0.1875), L(-0.25, 0.1875, -0.125, 0.1875),
      L(-0.25, 0.0625, -0.25, 0.1875), L(-0.2125, 0.1, -0.2125, 0.1625), L(-0.2125, 0.1, -0.1875, 0.1),
      L(-0.2125, 0.1375, -0.1875, 0.1375), A(-0.1874, 0.1183, 0.01875, 4.712389f, 1.570796f),
      L(-0.125, 0.125, -0.075, 0.125), L(-0.05, 0.125, 0, 0.125), L(0.025, 0.125, 0.0625, 0.125),
      L(0, 0, 0, 0.0625), L(0, 0.25, 0, 0.5), L(0.125, 0, 0, 0.25), L(0, 0.0625, 0.1375, 0.0625)}},
};

class PressureSwitches : public SymbolRoutineTest {};

TEST_F(PressureSwitches, DrawTheirFiguresScaledInTheirColourWhateverTheRotation)
{
    for (const PressureCase& c : kCases) {
        // X 1, Y 2, width 2 and height 0.5, so the case strokes are tested under uneven scaling.
        const Placement at{1, 2, 2, 0.5};
        // All four rotations, negative one included, expect the same strokes.
        for (std::int16_t rotation : {0, 1, 3, -1})
            expectStrokes(drawn(c.routine, rotation, at), c.strokes, at, 16711680,
                          std::string(c.key) + " rotation " + std::to_string(rotation));
    }
}

TEST_F(PressureSwitches, RecordThemselvesWithTheirLabelAsOneUndoStep)
{
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const PressureCase& c = kCases[k];
        d.LabelFollows = model::False;  // as the canvas click does
        RoutineCall call;
        call.rotation = 3;
        call.scaleY = 2.0f;
        run(c.routine, canvas, call);
        // The fixture is not reset inside the loop, so counts and records grow by one per case and
        // case k is found at index k.
        ASSERT_EQ(d.DeviceCount, int(k) + 1) << c.key;
        EXPECT_EQ(bars(d.DeviceRecord[k]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        ASSERT_EQ(d.LabelCount, int(k) + 1) << c.key;
        EXPECT_EQ(d.LabelCaption[k], QStringLiteral("PS"));
        // Label x is X 1 plus the offset, the width being 1; y is Y 2 plus twice the offset, so
        // (0.25, -0.175) lands at (1.25, 1.65).
        EXPECT_FLOAT_EQ(d.LabelX[k], float(1.0 + c.label.a)) << c.key;
        EXPECT_FLOAT_EQ(d.LabelY[k], float(2.0 + 2.0 * c.label.b)) << c.key;
        // One undo step per case covers the switch and its PS label.
        EXPECT_EQ(d.UndoTop, int(k) + 1) << c.key;
    }
}

TEST_F(PressureSwitches, MatchTheWorkedExamplesOnThePage)
{
    // At scale 1 every stroke just moves by (2, 3).
    expectStrokes(drawn(InsertPSNO, 0, {2, 3, 1, 1}),
                  {C(2.0375, 3, 0.0375), C(2.4625, 3, 0.0375), L(2.075, 3, 2.5, 3.1125), L(2.25, 3.05, 2.25, 3.3),
                   L(2.175, 3.375, 2.325, 3.375), A(2.25, 3.375, 0.075, kFrom, kTo)},
                  {}, 16711680, "normally open at (2, 3)");
    const auto iec = drawn(InsertIECPSNC, 0, {1, 1, 1, 1});
    ASSERT_EQ(iec.size(), 15u);
    // Calls 0, 2, 7, 11, 12 and 13 are the case's strokes at those indices moved by (1, 1); the
    // first line, for example, runs from (0.75, 1.0625) to (0.875, 1.0625).
    expectStrokes({iec[0], iec[2], iec[7], iec[11], iec[12], iec[13]},
                  {L(0.75, 1.0625, 0.875, 1.0625), L(0.75, 1.1875, 0.875, 1.1875),
                   A(0.8126, 1.1183, 0.01875, 4.712389f, 1.570796f), L(1, 1, 1, 1.0625), L(1, 1.25, 1, 1.5),
                   L(1.125, 1, 1, 1.25)},
                  {}, 16711680, "IEC normally closed at (1, 1)");
}

TEST_F(PressureSwitches, TheDomeKeepsItsRadiusFromTheHorizontalScale)
{
    // At 2 by 1 the dome (radius 0.15) rises 0.075 past the stem's lower end.
    const auto nc = drawn(InsertPSNC, 0, {0, 0, 2, 1});
    // The dome's 0.075 radius doubles with the width.
    EXPECT_FLOAT_EQ(nc[5].radius, 0.15f);
    // The dome centre 0.3125 less 0.15 is 0.1625, and the stem end 0.2375 less 0.075 is also
    // 0.1625.
    EXPECT_FLOAT_EQ(nc[5].y1 - nc[5].radius, nc[3].y2 - 0.075f);
}

TEST_F(PressureSwitches, AFailingStrokeEndsTheRoutineBeforeItRecords)
{
    // A canvas built with 2 throws platform::RuntimeError during the routine's drawing, and by
    // then only one stroke is logged.
    FailingCanvas failing(2);
    EXPECT_THROW(run(InsertIECPSNC, failing, {}), platform::RuntimeError);
    EXPECT_EQ(failing.drawing().size(), 1u);
    // The routine records after drawing, so the throw leaves no device and no label.
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class PressureSwitchPlacement : public SymbolPlacementTest {};

TEST_F(PressureSwitchPlacement, AClickPlacesTheSwitchWithItsLabel)
{
    armVariant(QStringLiteral("Pressure Switch, Normally Open"), 0);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertPSNO"));
    clickAt(2.0f, 2.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertPSNO"));
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("PS"));
    // At this click the stem runs up from (2.25, 2.05) to (2.25, 2.3), so y 2.2 falls on it.
    EXPECT_EQ(inkAt(2.25f, 2.2f), qRgb(0, 0, 0));  // the stem
}

}  // namespace
