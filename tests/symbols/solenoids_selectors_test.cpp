/*
 * Checks the solenoid and selector-switch routines. Rotation selects the solenoid's drawn variant,
 * and an unknown rotation draws nothing but still records and labels "SOL". The selectors label
 * "SS". A second test draws the solenoid button pictures at 1.25 times size and measures their
 * extent without recording. A placement test shows that the chosen variant becomes the recorded
 * rotation.
 */
#include "symbols/solenoids_selectors.h"

#include "support/figure_check.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace symbols;
using namespace testsupport;

namespace {

class SolenoidsSelectors : public SymbolRoutineTest {};

TEST_F(SolenoidsSelectors, DrawTheirVariantsRecordAndLabel)
{
    // The sol and sol90 helpers fix the routine, key, caption and label point, so each row only
    // varies the rotation and expected figure.
    const auto sol = [](std::int16_t rotation, std::vector<Stroke> figure) {
        return KindCase{InsertSolenoid, "InsertSolenoid", rotation, "SOL", {0.25, -0.3125}, false, std::move(figure)};
    };
    const auto sol90 = [](std::int16_t rotation, std::vector<Stroke> figure) {
        return KindCase{InsertSolenoid90, "InsertSolenoid90", rotation, "SOL", {0.25, 0.35}, false, std::move(figure)};
    };
    // The circles have radius 0.0375 at the box ends. Leads start at 0.075, each circle's edge,
    // and the lower pair repeats them 0.25 down.
    const std::vector<Stroke> upperTerminals = {C(0.0375, 0, 0.0375), C(0.4625, 0, 0.0375)};
    const std::vector<Stroke> lowerTerminals = {C(0.0375, 0.25, 0.0375), C(0.4625, 0.25, 0.0375)};
    // The sol90 row at rotation −3 expects an empty figure, just as rotation 2 does for the
    // horizontal form. The 3-position selector is checked at rotation 5, which it still draws.
    expectKinds(
        {
            sol(0, Poly({{0, 0}, {0.0625, 0}, {0.1625, -0.1625}, {0.3375, 0.15}, {0.4375, 0}, {0.5, 0}})),
            sol(1, upperTerminals + std::vector<Stroke>{L(0.075, 0, 0.125, 0), L(0.375, 0, 0.425, 0)} +
                       Poly({{0.125, 0}, {0.1875, -0.175}, {0.3125, 0.175}, {0.375, 0}})),
            sol(2, {}),  // no such variant: nothing drawn, still recorded and labelled
            sol90(0, Poly({{0, 0}, {0, 0.0625}, {0.1625, 0.1625}, {-0.15, 0.3375}, {0, 0.4375}, {0, 0.5}})),
            sol90(1, std::vector<Stroke>{C(0, 0.0375, 0.0375), C(0, 0.4625, 0.0375), L(0, 0.075, 0, 0.125)} +
                         Poly({{0, 0.125}, {0.175, 0.1875}, {-0.1875, 0.3125}, {0, 0.375}}) +
                         std::vector<Stroke>{L(0, 0.375, 0, 0.425)}),
            sol90(-3, {}),
            {InsertSS2Pos, "InsertSS2Pos", 0, "SS", {0.25, -0.4375}, false,
             upperTerminals + std::vector<Stroke>{L(0.25, -0.125, 0.25, 0.0375), L(0, 0.0375, 0.5, 0.0375)} +
                 lowerTerminals +
                 std::vector<Stroke>{L(0.125, -0.25, 0.25, -0.125), L(0.125, -0.25, 0.25, -0.25),
                                     L(0.125, -0.25, 0.125, -0.125)}},
            {InsertSS3Pos, "InsertSS3Pos", 5, "SS", {0.25, -0.4375}, false,
             upperTerminals + std::vector<Stroke>{L(0.25, -0.25, 0.25, 0.125), L(0, 0.125, 0.5, 0.125)} +
                 lowerTerminals +
                 std::vector<Stroke>{L(0.25, -0.25, 0.35, -0.15), L(0.25, -0.25, 0.15, -0.15)}},
        },
        canvas);
}

// The NEMA Electrical palette draws the solenoid buttons with the routines,
// at 1.25 times their size across the middle of the unit box.
TEST_F(SolenoidsSelectors, TheButtonPicturesCrossTheUnitBoxAndRecordNothing)
{
    // The extent of the lines along x (across) or y.
    const auto extent = [](DeviceSymbolRoutine routine, float x, float y, bool across) {
        // The limits start past any coordinate so the first stroke sets both.
        float lo = 1e9f, hi = -1e9f;
        for (const platform::SurfaceCall& c : drawButtonPicture(routine, x, y, 1.25f, 0)) {
            lo = std::min({lo, across ? c.x1 : c.y1, across ? c.x2 : c.y2});
            hi = std::max({hi, across ? c.x1 : c.y1, across ? c.x2 : c.y2});
        }
        return std::pair{lo, hi};
    };
    // The 0.5-wide solenoid at 1.25 spans 0.625, so it runs from 0.125 to 0.75. The vertical one
    // likewise runs from 0.175 to 0.8.
    EXPECT_EQ(extent(InsertSolenoid, 0.125f, 0.5f, true), (std::pair{0.125f, 0.75f}));
    const auto down = extent(InsertSolenoid90, 0.5f, 0.175f, false);
    EXPECT_FLOAT_EQ(down.first, 0.175f);
    EXPECT_FLOAT_EQ(down.second, 0.8f);
    // Drawing the button pictures leaves the drawing model with no devices.
    EXPECT_EQ(model::drawing().DeviceCount, 0);
}

class SolenoidPlacement : public PlacementTest {};

TEST_F(SolenoidPlacement, TheChosenVariantIsPlacedAsTheRotation)
{
    // Passing variant 1 to the palette must be recorded as rotation 1.
    place(QStringLiteral("Solenoid/Magnetic Overload"), 2.0f, 3.0f, 1);
    expectPlaced("InsertSolenoid", "SOL", 1);
}

}  // namespace
