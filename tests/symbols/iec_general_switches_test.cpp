/*
 * Checks eight IEC general purpose, micro, pull and float switch routines, each drawn as the
 * shared IEC body plus its own mark. It then checks which routines pass errors over, and places a
 * pull switch from the palette.
 */
#include "symbols/iec_general_switches.h"

#include "support/figure_check.h"
#include "symbols/iec_body_strokes.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class IecGeneralSwitches : public SymbolRoutineTest {};

TEST_F(IecGeneralSwitches, DrawTheBodyAndTheirMarkRecordAndLabel)
{
    // Label offset shared by every case except InsertIECFloatNC.
    const Point label{-0.25, 0.375};
    using V = std::vector<Stroke>;
    // Each float mark uses these two angles once in each order.
    const float up = 1.570796f, down = 4.712389f;
    expectKinds(
        {
            {InsertIECGPNC, "InsertIECGPNC", 0, "PB", label, false, kIecClosed + V{L(-0.125, 0.0625, -0.125, 0.1875)}},
            {InsertIECGPNO, "InsertIECGPNO", 2, "PB", label, false, kIecOpen + V{L(-0.25, 0.0625, -0.25, 0.1875)}},
            {InsertIECMicroNC, "InsertIECMicroNC", 0, "LS", label, false, kIecClosed + V{C(-0.1375, 0.125, 0.0375)}},
            {InsertIECMicroNO, "InsertIECMicroNO", 0, "LS", label, false, kIecOpen + V{C(-0.2625, 0.125, 0.0375)}},
            {InsertIECPullNC, "InsertIECPullNC", 0, "PB", label, false,
             kIecClosed + V{L(-0.125, 0.0625, -0.125, 0.1875), L(-0.175, 0.0625, -0.125, 0.0625),
                            L(-0.175, 0.1875, -0.125, 0.1875)}},
            {InsertIECPullNO, "InsertIECPullNO", 0, "PB", label, false,
             kIecOpen + V{L(-0.25, 0.0625, -0.25, 0.1875), L(-0.3, 0.0625, -0.25, 0.0625),
                          L(-0.3, 0.1875, -0.25, 0.1875)}},
            {InsertIECFloatNO, "InsertIECFloatNO", 0, "FL", label, false,
             kIecOpen + V{A(-0.3125, 0.125, 0.0375, up, down), A(-0.2875, 0.125, 0.0375, down, up),
                          L(-0.3125, 0.0875, -0.2875, 0.0875), L(-0.3125, 0.1625, -0.2875, 0.1625),
                          L(-0.3, 0.0375, -0.3, 0.0875)}},
            {InsertIECFloatNC, "InsertIECFloatNC", 0, "FL", {-0.1875, 0.375}, false,
             kIecClosed + V{A(-0.1875, 0.125, 0.0375, up, down), A(-0.1625, 0.125, 0.0375, down, up),
                            L(-0.1875, 0.0875, -0.1625, 0.0875), L(-0.1875, 0.1625, -0.1625, 0.1625),
                            L(-0.175, 0.0375, -0.175, 0.0875)}},
        },
        canvas);
    // These five are expected to pass errors over.
    for (DeviceSymbolRoutine r : {InsertIECGPNC, InsertIECGPNO, InsertIECMicroNC, InsertIECPullNC, InsertIECPullNO})
        expectErrorHandling(r, true, "general purpose, closed micro or pull", canvas);
    // The open micro switch passes over only what fails after its figure.
    for (DeviceSymbolRoutine r : {InsertIECMicroNO, InsertIECFloatNO, InsertIECFloatNC})
        expectErrorHandling(r, false, "open micro or level", canvas);
}

class IecGeneralPlacement : public PlacementTest {};

TEST_F(IecGeneralPlacement, APullSwitchIsPlacedWithItsLabel)
{
    place(QStringLiteral("Pull Switch, Normally Closed"), 2.0f, 3.0f);
    expectPlaced("InsertIECPullNC", "PB");
}

}  // namespace
