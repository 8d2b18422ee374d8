/*
 * Checks eight float, flow and foot switch routines through SymbolCase: each draws the two
 * terminal figures and its own strokes, records itself and adds its label at an offset. Only
 * InsertFootSwitchNC is marked Size::Fixed. The later tests trace its numbers, and those of its
 * scaled open twin, at scales 2, and redraw the fixed one from its stored record. They also show
 * how a float parts from its stem under unequal scales, and place a float switch from the window.
 */
#include "symbols/float_flow_foot_switches.h"

#include "render/dispatcher.h"
#include "support/symbol_figures.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

// Short aliases, so that each case can list the shared terminal figures briefly.
const Stroke& kLeft = kLeftTerminalCircle;
const Stroke& kRight = kRightTerminalCircle;

// Each case gives the key, the routine, the label text, the label offset from the point, whether
// the figure follows the scales, and its unit strokes in order.
const SymbolCase kSwitches[] = {
    {"InsertFloatSwitchNC", InsertFloatSwitchNC, "FLT", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, C(0.25, 0.3125, 0.075), L(0.075, 0, 0.5, -0.0375), L(0.25, -0.0125, 0.25, 0.2375)}},
    {"InsertFloatSwitchNO", InsertFloatSwitchNO, "FLT", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, 0.15), L(0.25, 0.0625, 0.25, 0.3125), C(0.25, 0.3875, 0.075)}},
    {"InsertFloatSwitchNCHO", InsertFloatSwitchNCHO, "FLT", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, C(0.25, 0.2875, 0.075), L(0.075, 0, 0.5, -0.125), L(0.25, -0.05, 0.25, 0.2125)}},
    {"InsertFloatSwitchNOHC", InsertFloatSwitchNOHC, "FLT", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, 0.0375), L(0.25, 0.0125, 0.25, 0.25), C(0.25, 0.325, 0.075)}},
    {"InsertFlowSwitchNO", InsertFlowSwitchNO, "FLW", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, L(0.25, 0.05, 0.25, 0.375), L(0.25, 0.375, 0.4, 0.375), L(0.4, 0.375, 0.25, 0.25),
      L(0.075, 0, 0.5, 0.125)}},
    {"InsertFlowSwitchNC", InsertFlowSwitchNC, "FLW", {0.25, -0.175}, Size::Scaled,
     {kLeft, kRight, L(0.25, -0.0125, 0.25, 0.3125), L(0.075, 0, 0.5, -0.0375), L(0.25, 0.3125, 0.4, 0.3125),
      L(0.4, 0.3125, 0.25, 0.1875)}},
    {"InsertFootSwitchNC", InsertFootSwitchNC, "FT", {0.25, -0.3}, Size::Fixed,
     {kLeft, kRight, L(0.075, 0, 0.5, 0.0375), L(0.325, 0.025, 0.35, -0.1), L(0.35, -0.1, 0.1423, -0.1223)}},
    {"InsertFootSwitchNO", InsertFootSwitchNO, "FT", {0.25, -0.3}, Size::Scaled,
     {kLeft, kRight, L(0.075, 0, 0.5, -0.125), L(0.3375, -0.075, 0.3, -0.1875), L(0.3, -0.1875, 0.125, -0.125)}},
};

class FloatFlowFootSwitches : public SymbolTest {};

TEST_F(FloatFlowFootSwitches, DrawTheirFiguresAndRecordThemselvesWithTheirLabels)
{
    for (const auto& s : kSwitches) expectSymbol(s);
}

TEST_F(FloatFlowFootSwitches, TheClosedFootSwitchKeepsItsSizeButRecordsTheScalesAndIsRedrawnSo)
{
    // At (2, 3) with scales 2 the fixed switch uses its unit offsets unchanged: the first
    // terminal's x is 2 + 0.0375 and its radius stays 0.0375.
    const auto calls = placed(InsertFootSwitchNC, {2.0, 3.0, 2.0, 2.0});
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_FLOAT_EQ(calls[0].x1, 2.0375f);
    EXPECT_FLOAT_EQ(calls[0].radius, 0.0375f);
    EXPECT_FLOAT_EQ(calls[1].x1, 2.4625f);
    // The last stroke's end (0.1423, -0.1223) lands at 2 + 0.1423 and 3 - 0.1223 = 2.8777.
    EXPECT_FLOAT_EQ(calls[4].x2, 2.1423f);  // the tread's end
    EXPECT_FLOAT_EQ(calls[4].y2, 2.8777f);
    // The label is unscaled too: 2 + 0.25 and 3 - 0.3.
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.7f);
    // The record still keeps scales 2 and 2, so a redraw from it must keep the figure at its fixed
    // size by itself.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertFootSwitchNC|2|3|16711680||2|2|0|False"));

    // Drawn again from the stored record, with its stored scales of 2.
    canvas.clearLog();
    model::editState().RedrawInProgress = mainwindow::True;
    std::int16_t index = 0;
    std::int32_t colour = 16711680;
    float stored = 0.0f, alsoStored = 0.0f;
    // Index 0 is the device just placed. The redraw must reproduce every start x, end y and radius
    // exactly, and add no device.
    render::DrawDevice(canvas, index, colour, stored, alsoStored);
    const auto redrawn = canvas.drawing();
    ASSERT_EQ(redrawn.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(redrawn[i].x1, calls[i].x1);
        EXPECT_EQ(redrawn[i].y2, calls[i].y2);
        EXPECT_EQ(redrawn[i].radius, calls[i].radius);
    }
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(FloatFlowFootSwitches, TheOpenFootSwitchScalesItsDrawingAndItsLabel)
{
    // The open foot switch is scaled. Its first terminal is at 2 + 2 × 0.0375 = 2.075 with radius
    // 0.075, its far terminal at 2 + 2 × 0.4625 = 2.925, and its label at 2 + 2 × 0.25 = 2.5 and 3
    // + 2 × -0.3 = 2.4.
    const auto calls = placed(InsertFootSwitchNO, {2.0, 3.0, 2.0, 2.0});
    EXPECT_FLOAT_EQ(calls[0].x1, 2.075f);
    EXPECT_FLOAT_EQ(calls[0].radius, 0.075f);
    EXPECT_FLOAT_EQ(calls[1].x1, 2.925f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.4f);
}

TEST_F(FloatFlowFootSwitches, TallerFloatsHangApartFromTheirStems)
{
    // With scale 1 along x and 2 along y, the stem ends at 2 × 0.3125 = 0.625. The float keeps
    // radius 0.075 with its centre at 2 × 0.3875 = 0.775, so its top is 0.7 and a gap of 0.075
    // remains. At scale 1 the top would be 0.3125, exactly the stem's end.
    const auto calls = drawn(InsertFloatSwitchNO, 0, {0.0, 0.0, 1.0, 2.0});
    const platform::SurfaceCall& stem = calls[3];
    const platform::SurfaceCall& floatCircle = calls[4];
    EXPECT_FLOAT_EQ(floatCircle.radius, 0.075f);
    EXPECT_FLOAT_EQ(stem.y2, 0.625f);
    EXPECT_FLOAT_EQ(floatCircle.y1 - floatCircle.radius, 0.7f);  // the float's top
}

class FloatSwitchWindow : public SymbolWindowTest {};

TEST_F(FloatSwitchWindow, AFloatSwitchLandsOnTheSnapPointWithItsLabelAndShows)
{
    // A click at (2.97, 2.03) snaps to (3, 2). The probe (3.25, 2.2) is 0.25 and 0.2 along from
    // there, on the stem that runs from 0.0625 to 0.3125.
    expectPlaced({"Float Switch, Normally Open", "InsertFloatSwitchNO", "FLT", {2.97, 2.03}, {3, 2},
                  {3.25, 2.2}});  // a point of the stem
}

}  // namespace
