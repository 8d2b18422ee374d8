/*
 * Tests the special-coil routine. Each accessory number draws the coil circle, that accessory's
 * figure and two terminal dots, with the label CR. It also checks that the routine leaves the fill
 * transparent while keeping the fill colour. Failures split in two: a fault while the coil is
 * drawn aborts the call unrecorded, but from the dots on a fault is skipped and the device still
 * recorded. A last test places the coil through its palette button.
 */
#include "symbols/accessory_coil.h"

#include "support/figure_check.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class SpecialCoil : public SymbolRoutineTest {};

// The coil circle of radius 0.25 centred at 0.25 spans 0 to 0.5, and each dot sits 0.125 beyond an
// end, at -0.125 and 0.625.
const std::vector<Stroke> kDots = {Dot(-0.125, 0), Dot(0.625, 0)};

std::vector<Stroke> withCoil(const std::vector<Stroke>& accessory)
{
    // Expected drawing order: the coil circle first, the accessory next, the dots last.
    return std::vector<Stroke>{C(0.25, 0, 0.25)} + accessory + kDots;
}

std::vector<Stroke> resistorAndDiode(const std::vector<Stroke>& sides)
{
    // Leads rise from each terminal to y 0.5. The resistor's zigzag runs from x 0 to 0.225. A line
    // joins it to the diode's bars at 0.325 and 0.425, and sides gives the triangle pointing one
    // way or the other.
    return Poly({{-0.125, 0}, {-0.125, 0.5}, {0, 0.5}}) + Poly({{0.625, 0}, {0.625, 0.5}, {0.425, 0.5}}) +
           Poly({{0, 0.5}, {0.0187, 0.4438}, {0.0562, 0.5562}, {0.0937, 0.4438}, {0.1312, 0.5562}, {0.1687, 0.4438},
                 {0.2062, 0.5562}, {0.225, 0.5}}) +
           std::vector<Stroke>{L(0.225, 0.5, 0.325, 0.5), L(0.325, 0.425, 0.325, 0.575),
                               L(0.425, 0.425, 0.425, 0.575)} +
           sides;
}

TEST_F(SpecialCoil, EachAccessoryIsDrawnWithItsDotsAndRecordedUnderItsNumber)
{
    const std::vector<Stroke> diodeLeads =
        Poly({{-0.125, 0}, {-0.125, 0.5}, {0.2, 0.5}}) + Poly({{0.625, 0}, {0.625, 0.5}, {0.3, 0.5}});
    // Every case shares the key, the label CR and its point (0.25, 0); only the rotation, which
    // picks the accessory, and the figure change.
    const auto coil = [](std::int16_t rotation, std::vector<Stroke> figure) {
        return KindCase{InsertSpecialCoil, "InsertSpecialCoil", rotation, "CR", {0.25, 0}, false, std::move(figure)};
    };
    expectKinds(
        {
            coil(0, withCoil(Poly({{-0.125, 0}, {-0.125, 0.5}, {0.125, 0.5}}) +
                             Poly({{0.625, 0}, {0.625, 0.5}, {0.375, 0.5}}) +
                             Poly({{0.125, 0.45}, {0.375, 0.45}, {0.375, 0.5375}, {0.125, 0.5375}, {0.125, 0.45}}) +
                             Poly({{0.375, 0.4}, {0.3, 0.4}, {0.1875, 0.5875}, {0.125, 0.5875}}))),
            coil(1, withCoil(diodeLeads + std::vector<Stroke>{L(0.2, 0.425, 0.2, 0.575)} +
                             Poly({{0.2, 0.575}, {0.3, 0.5}, {0.2, 0.425}}) +
                             std::vector<Stroke>{L(0.3, 0.425, 0.3, 0.575)})),
            coil(2, withCoil(diodeLeads + std::vector<Stroke>{L(0.2, 0.425, 0.2, 0.575), L(0.3, 0.425, 0.3, 0.575)} +
                             Poly({{0.3, 0.425}, {0.2, 0.5}, {0.3, 0.575}}))),
            coil(3, withCoil(resistorAndDiode(Poly({{0.425, 0.425}, {0.325, 0.5}, {0.425, 0.575}})))),
            coil(4, withCoil(resistorAndDiode(Poly({{0.325, 0.425}, {0.425, 0.5}, {0.325, 0.575}})))),
            coil(5, kDots),  // no accessory of that number: the dots alone, still recorded and labelled
            coil(-1, kDots),
        },
        canvas);
}

TEST_F(SpecialCoil, LeavesTheFillTransparentWithItsOldColour)
{
    // A fill set beforehand lets the test see that the routine changes the style but leaves the
    // colour alone.
    canvas.setFillStyle(platform::FillSolid);
    canvas.setFillColor(255);
    run(InsertSpecialCoil, canvas, {});
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(canvas.FillColor(), 255);
}

// A failure while the coil is drawn ends the routine; from the dots on a
// failing statement is passed over and the device still recorded.
TEST_F(SpecialCoil, ErrorsEndTheCoilButArePassedOverFromTheDotsOn)
{
    RoutineCall huge;
    // The coil centre lands at 3e38 + 0.25e38 = 3.25e38, which fits in a float. The right lead and
    // dot at 3e38 + 0.625e38 = 3.625e38 exceed the float maximum of about 3.4e38.
    huge.X = 3.0e38f;  // the right lead and dot lie beyond the largest single
    huge.scaleX = 1.0e38f;
    EXPECT_THROW(run(InsertSpecialCoil, canvas, huge), platform::RuntimeError);
    EXPECT_EQ(canvas.of(QStringLiteral("Circle")).size(), 1u) << "the coil, and no dot";
    EXPECT_EQ(d.DeviceCount, 0);
    canvas.clearLog();
    // Accessory 5 draws the dots alone, and the left dot at 3e38 - 0.125e38 = 2.875e38 fits. The
    // right dot's failure is passed over, so one stroke is drawn and the device recorded.
    huge.rotation = 5;
    EXPECT_NO_THROW(run(InsertSpecialCoil, canvas, huge));
    EXPECT_EQ(canvas.drawing().size(), 1u) << "the left dot";
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(d.DeviceCount, 1);
}

class SpecialCoilPlacement : public PlacementTest {};

TEST_F(SpecialCoilPlacement, TheSuppressorButtonPlacesTheSpecialCoilWithAccessoryZero)
{
    // expectPlaced then checks the key, the label CR and accessory 0.
    place(QStringLiteral("Coil With Suppressor"), 2.0f, 3.0f);
    expectPlaced("InsertSpecialCoil", "CR", 0);
}

}  // namespace
