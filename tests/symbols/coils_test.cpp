/*
 * Checks the relay coil, IEC coil and IEC solenoid routines through the shared SymbolRoutineTest
 * fixture. expectKinds receives rows that each give a routine, its key, a rotation, a label
 * caption, a label point, a flag and the expected strokes. The IEC rows are built from the body
 * strokes named below, listed in each routine's drawing order. Another test checks that the
 * off-delay coil's filled side box sets no surface property. A PlacementTest places an IEC
 * solenoid through the window.
 */
#include "symbols/coils.h"

#include "support/figure_check.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class Coils : public SymbolRoutineTest {};

// The IEC coil body, as drawn side by side.
const Stroke kUp = L(0, 0, 0, 0.15), kDown = L(0, 0.35, 0, 0.5);
// The coil box, 0.5 wide and 0.2 tall, between the leads kUp and kDown.
const Stroke kTop = L(-0.25, 0.15, 0.25, 0.15), kRight = L(0.25, 0.15, 0.25, 0.35),
             kBottom = L(-0.25, 0.35, 0.25, 0.35), kLeft = L(-0.25, 0.15, -0.25, 0.35);
// A narrower box beside the body, from x -0.375 to -0.25, whose fourth side is the body's kLeft.
const Stroke kSideTop = L(-0.375, 0.15, -0.25, 0.15), kSideLeft = L(-0.375, 0.15, -0.375, 0.35),
             kSideBottom = L(-0.375, 0.35, -0.25, 0.35);

TEST_F(Coils, DrawRecordAndLabelEachKindWhateverTheRotation)
{
    // Rotations 7 and 2 expect the same strokes as rotation 0. The on-delay coil adds both
    // diagonals of the side box, and the off-delay coil a filled side box instead.
    expectKinds(
        {
            {InsertRelayCoil, "InsertRelayCoil", 0, "CR", {0.25, 0}, false, {C(0.25, 0, 0.25)}},
            {InsertRelayCoil, "InsertRelayCoil", 7, "CR", {0.25, 0}, false, {C(0.25, 0, 0.25)}},
            {InsertIECRelayCoil, "InsertIECRelayCoil", 0, "K", {0, 0.25}, false,
             {kUp, kDown, kTop, kRight, kBottom, kLeft}},
            {InsertIECSpecialRelayCoil, "InsertIECSpecialRelayCoil", 0, "K", {0, 0.25}, false,
             {kTop, kRight, kBottom, kUp, kDown, kSideTop, kSideLeft, kSideBottom, kLeft}},
            {InsertIECOnDelayCoil, "InsertIECOnDelayCoil", 0, "T", {0, 0.25}, false,
             {kSideTop, kSideLeft, kSideBottom, kLeft, kTop, kRight, kBottom, kUp, kDown,
              L(-0.25, 0.15, -0.375, 0.35), L(-0.375, 0.15, -0.25, 0.35)}},
            {InsertIECOffDelayCoil, "InsertIECOffDelayCoil", 2, "T", {0, 0.25}, false,
             {kTop, kRight, kBottom, kUp, kDown, FB(-0.375, 0.15, -0.25, 0.35)}},
            {InsertIECSolenoid, "InsertIECSolenoid", 0, "Y", {-0.375, 0.25}, false,
             {kTop, kRight, kBottom, kLeft, kUp, kDown, L(0.25, 0.25, 0.3, 0.25), L(0.325, 0.25, 0.375, 0.25),
              L(0.4, 0.25, 0.45, 0.25), L(0.4, 0.15, 0.5, 0.35), L(0.4, 0.35, 0.5, 0.35), L(0.4, 0.35, 0.5, 0.15),
              L(0.4, 0.15, 0.5, 0.15), L(0.125, 0.15, -0.125, 0.35)}},
        },
        canvas);
}

// The off-delay coil's filled side box touches no fill setting of the surface.
TEST_F(Coils, TheSolidSideBoxLeavesTheFillAlone)
{
    // A transparent fill and colour 255 are set before the log is cleared, so any change made by
    // the routine would show in the calls or the colour.
    canvas.setFillStyle(platform::FillTransparent);
    canvas.setFillColor(255);
    canvas.clearLog();
    run(InsertIECOffDelayCoil, canvas, {});
    for (const platform::SurfaceCall& c : canvas.calls()) EXPECT_FALSE(c.isProperty) << c.op.toStdString();
    EXPECT_EQ(canvas.FillColor(), 255);
}

class CoilPlacement : public PlacementTest {};

TEST_F(CoilPlacement, AnIecSolenoidIsPlacedWithItsLabelAsOneUndoStep)
{
    // Places the solenoid at (2, 3), then expects an InsertIECSolenoid device with caption Y.
    place(QStringLiteral("IEC Solenoid"), 2.0f, 3.0f);
    expectPlaced("InsertIECSolenoid", "Y");
}

}  // namespace
