/*
 * Checks the four limit switch kinds. Each draws the shared terminal circles plus its blade and
 * actuator lines, records itself with an LS label at the kLS offset, and is placed by a palette
 * caption onto the snap point. expectSymbol checks a whole case, while placed returns the calls of
 * one run for point-by-point checks.
 */
#include "symbols/limit_switches.h"

#include "support/symbol_figures.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

const Stroke& kLeft = kLeftTerminalCircle;
const Stroke& kRight = kRightTerminalCircle;
// The label point relative to the device, scaled with it: at (2, 3) and scale 1 it lands at (2.25,
// 2.825).
constexpr Point kLS{0.25, -0.175};

const SymbolCase kLimits[] = {
    {"InsertLSNC", InsertLSNC, "LS", kLS, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, -0.0375), L(0.075, 0, 0.3125, 0.0625), L(0.3125, 0.0625, 0.375, -0.025)}},
    {"InsertLSNCHO", InsertLSNCHO, "LS", kLS, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, -0.125), L(0.375, -0.0875, 0.375, 0), L(0.075, 0, 0.375, 0)}},
    {"InsertLSNO", InsertLSNO, "LS", kLS, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, 0.15), L(0.075, 0, 0.25, 0.1625), L(0.25, 0.1625, 0.3625, 0.1)}},
    {"InsertLSNOHC", InsertLSNOHC, "LS", kLS, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5125, 0.05), L(0.075, 0, 0.3, 0.1125), L(0.3, 0.1125, 0.3875, 0.0375)}},
};

class LimitSwitches : public SymbolTest {};

TEST_F(LimitSwitches, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const auto& s : kLimits) expectSymbol(s);
}

TEST_F(LimitSwitches, AnOpenLimitSwitchAtTwoThreeAtScaleOneAndAtDoubleWidth)
{
    auto calls = placed(InsertLSNO, {2.0, 3.0, 1, 1});
    EXPECT_FLOAT_EQ(calls[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(calls[1].x1, 2.4625f);
    EXPECT_FLOAT_EQ(calls[2].x2, 2.5f);  // the blade's free end
    EXPECT_FLOAT_EQ(calls[2].y2, 3.15f);
    EXPECT_FLOAT_EQ(calls[3].x1, 2.075f);  // the actuator through its apex
    EXPECT_FLOAT_EQ(calls[3].x2, 2.25f);
    EXPECT_FLOAT_EQ(calls[3].y2, 3.1625f);
    EXPECT_FLOAT_EQ(calls[4].x2, 2.3625f);
    EXPECT_FLOAT_EQ(calls[4].y2, 3.1f);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertLSNO"));
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.825f);

    // At double width the x offsets and the terminal radius double, 0.0375 becoming 0.075, while y
    // offsets stay; the label moves to x 2 + 2 × 0.25 = 2.5.
    calls = placed(InsertLSNO, {2.0, 3.0, 2.0, 1.0});
    EXPECT_FLOAT_EQ(calls[0].radius, 0.075f);
    EXPECT_FLOAT_EQ(calls[0].x1, 2.075f);
    EXPECT_FLOAT_EQ(calls[1].x1, 2.925f);
    EXPECT_FLOAT_EQ(calls[2].x2, 3.0f);
    EXPECT_FLOAT_EQ(calls[2].y2, 3.15f);
    EXPECT_FLOAT_EQ(d.LabelX[1], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[1], 2.825f);
}

class LimitSwitchWindow : public SymbolWindowTest {};

TEST_F(LimitSwitchWindow, AHeldClosedLimitSwitchLandsOnTheSnapPointWithItsLabelAndShows)
{
    // The blade runs from (0.075, 0) to (0.5125, 0.05), so at x 0.3 it sits 0.05 × 0.225 / 0.4375
    // ≈ 0.0257 above Y. The click at (2.04, 2.97) snaps to (2, 3).
    expectPlaced({"Limit Switch, Normally Open - Held Closed", "InsertLSNOHC", "LS", {2.04, 2.97}, {2, 3},
                  {2.3, 3.0257}});  // a point of the blade
}

}  // namespace
