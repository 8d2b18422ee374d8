/*
 * Checks the IEC flow and twist switches, each drawn as the shared IEC body plus a few mark
 * strokes, all with label offset (-0.25, 0.375). It then checks which of them pass errors over,
 * and places one flow switch from the palette.
 */
#include "symbols/iec_flow_twist.h"

#include "support/figure_check.h"
#include "symbols/iec_body_strokes.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class IecFlowTwist : public SymbolRoutineTest {};


TEST_F(IecFlowTwist, DrawTheBodyAndTheirMarkRecordAndLabel)
{
    expectKinds(
        {
            {InsertIECFlowNC, "InsertIECFlowNC", 0, "FLW", {-0.25, 0.375}, false,
             kIecClosed + std::vector<Stroke>{L(-0.25, 0.0625, -0.075, 0.0625), L(-0.25, 0.0625, -0.25, 0.1875),
                                           L(-0.25, 0.1875, -0.125, 0.1875), L(-0.125, 0.0625, -0.125, 0.1875)}},
            {InsertIECFlowNO, "InsertIECFlowNO", 4, "FLW", {-0.25, 0.375}, false,
             kIecOpen + std::vector<Stroke>{L(-0.375, 0.0625, -0.2, 0.0625), L(-0.375, 0.0625, -0.375, 0.1875),
                                         L(-0.375, 0.1875, -0.25, 0.1875), L(-0.25, 0.0625, -0.25, 0.1875)}},
            {InsertIECTwistNC, "InsertIECTwistNC", 0, "PB", {-0.25, 0.375}, false,
             kIecClosed + std::vector<Stroke>{L(-0.125, 0.0625, -0.125, 0.1875), L(-0.125, 0.0625, -0.075, 0.0625),
                                           L(-0.175, 0.1875, -0.125, 0.1875)}},
            {InsertIECTwistNO, "InsertIECTwistNO", 0, "SW", {-0.25, 0.375}, false,
             kIecOpen + std::vector<Stroke>{L(-0.25, 0.0625, -0.25, 0.1875), L(-0.25, 0.0625, -0.2125, 0.0625),
                                         L(-0.2875, 0.1875, -0.25, 0.1875)}},
        },
        canvas);
    // Only the normally closed twist switch passes errors over.
    expectErrorHandling(InsertIECTwistNC, true, "InsertIECTwistNC", canvas);
    // These three are expected not to pass errors over.
    for (DeviceSymbolRoutine r : {InsertIECFlowNC, InsertIECFlowNO, InsertIECTwistNO})
        expectErrorHandling(r, false, "flow or open twist", canvas);
}

class IecFlowTwistPlacement : public PlacementTest {};

TEST_F(IecFlowTwistPlacement, AnIecFlowSwitchIsPlacedWithItsLabel)
{
    place(QStringLiteral("IEC Flow Switch, Normally Open"), 2.0f, 3.0f);
    expectPlaced("InsertIECFlowNO", "FLW");
}

}  // namespace
