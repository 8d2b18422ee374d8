/*
 * Checks the five push-button routines against one table. Each entry gives the key, routine, label
 * caption, label point, size rule and expected strokes, and every figure starts with the shared
 * left and right terminal circles. Further tests trace a normally open button at (2, 3), show how
 * the terminals and bar scale at double width, and show that the mushroom dome meets its plunger
 * only at equal scales. The last test places an E-Stop through the real window.
 */
#include "symbols/push_buttons.h"

#include "support/symbol_figures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace symbols;
using namespace testsupport;

namespace {

const Stroke& kLeft = kLeftTerminalCircle;
const Stroke& kRight = kRightTerminalCircle;

// Label points lie above each figure, on the horizontal centre line x = 0.25. Each figure's
// plunger ends on its contact bar, for example at y 0.0375 for the normally closed forms.
const SymbolCase kButtons[] = {
    {"InsertEStop", InsertEStop, "E-Stop", {0.25, -0.4375}, Size::Scaled,
     {kLeft, kRight, L(0, 0.0375, 0.5, 0.0375), L(0.25, -0.2125, 0.25, 0.0375),
      A(0.25, -0.0375, 0.175, 0.7853982f, 2.356194f)}},
    {"InsertPBNC", InsertPBNC, "PB", {0.25, -0.375}, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.2125, 0.25, 0.0375), L(0, 0.0375, 0.5, 0.0375)}},
    {"InsertPBNCDown", InsertPBNCDown, "PB", {0.25, -0.25}, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.125, 0.25, 0.125), L(0, 0.125, 0.5, 0.125)}},
    {"InsertPBNO", InsertPBNO, "PB", {0.25, -0.5}, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.375, 0.25, -0.125), L(0, -0.125, 0.5, -0.125)}},
    {"InsertPBNODown", InsertPBNODown, "PB", {0.25, -0.4375}, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.2875, 0.25, -0.0375), L(0, -0.0375, 0.5, -0.0375)}},
};

class PushButtons : public SymbolTest {};

TEST_F(PushButtons, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const auto& b : kButtons) expectSymbol(b);
}

TEST_F(PushButtons, ANormallyOpenButtonAtTwoThree)
{
    // Placed at (2, 3) at scale 1, the normally open plunger runs from 3 − 0.375 = 2.625 to 3 −
    // 0.125 = 2.875. The label lands at (2.25, 3 − 0.5 = 2.5).
    const auto calls = placed(InsertPBNO, {2.0, 3.0, 1, 1});
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(calls[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(calls[1].x1, 2.4625f);
    EXPECT_FLOAT_EQ(calls[2].y1, 2.625f);  // plunger
    EXPECT_FLOAT_EQ(calls[2].y2, 2.875f);
    EXPECT_FLOAT_EQ(calls[3].x1, 2.0f);  // bar
    EXPECT_FLOAT_EQ(calls[3].x2, 2.5f);
    EXPECT_FLOAT_EQ(calls[3].y1, 2.875f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.5f);
}

TEST_F(PushButtons, AtDoubleWidthTheTerminalsGrowAndTheBarKeepsItsHeight)
{
    for (const auto& b : kButtons) {
        // At scaleX 2, the terminal radius doubles from 0.0375 to 0.075. The circle centres move
        // to 2 + 2 × 0.0375 = 2.075 and 2 + 2 × 0.4625 = 2.925.
        const auto calls = drawn(b.routine, 0, {2.0, 3.0, 2.0, 1.0});
        EXPECT_FLOAT_EQ(calls[0].radius, 0.075f) << b.key;
        EXPECT_FLOAT_EQ(calls[0].x1, 2.075f) << b.key;
        EXPECT_FLOAT_EQ(calls[1].x1, 2.925f) << b.key;
    }
    // The bar stretches with scaleX from 2 to 2 + 2 × 0.5 = 3, while its height uses scaleY 1: 3 +
    // 0.125.
    const auto bar = drawn(InsertPBNCDown, 0, {2.0, 3.0, 2.0, 1.0})[3];
    EXPECT_FLOAT_EQ(bar.x1, 2.0f);
    EXPECT_FLOAT_EQ(bar.x2, 3.0f);
    EXPECT_FLOAT_EQ(bar.y1, 3.125f);
}

TEST_F(PushButtons, TheMushroomHeadMeetsThePlungerOnlyAtEqualScales)
{
    // At scale 1, the dome's centre y of −0.0375 minus its radius of 0.175 gives −0.2125, the
    // plunger's top. When scaleY doubles, the plunger end moves but the dome top does not follow
    // it.
    for (float scaleY : {1.0f, 2.0f}) {
        const auto calls = drawn(InsertEStop, 0, {0.0, 0.0, 1.0, scaleY});
        const platform::SurfaceCall& plunger = calls[3];
        const platform::SurfaceCall& dome = calls[4];
        const float top = dome.y1 - dome.radius;  // the dome's highest point
        if (scaleY == 1.0f) EXPECT_FLOAT_EQ(top, plunger.y1);
        else EXPECT_GT(std::abs(top - plunger.y1), 0.1f);
    }
}

class PushButtonWindow : public SymbolWindowTest {};

TEST_F(PushButtonWindow, AStopButtonLandsOnTheSnapPointWithItsLabelAndShows)
{
    // The click at (2.04, 2.97) snaps to (2, 3). The ink point (2.1, 3.0375) lies on the contact
    // bar drawn at y 0.0375 below the snap point.
    expectPlaced({"Push Button, Mushroom Head - Normally Closed", "InsertEStop", "E-Stop", {2.04, 2.97}, {2, 3},
                  {2.1, 3.0375}});  // a point of the contact bar
}

}  // namespace
