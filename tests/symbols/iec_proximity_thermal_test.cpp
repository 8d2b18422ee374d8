/*
 * Checks the IEC proximity and thermal switch routines against expected figures, and checks one
 * palette placement through the main window. Each expectKinds case pairs a routine with its record
 * key, the rotation it runs at, its label caption, its label point, a flag and the strokes it must
 * draw. Those strokes are a shared IEC contact body constant followed by the kind's own mark. The
 * placement test uses the PlacementTest helpers, which arm a caption, click once and then check
 * the recorded device, label and undo snapshot.
 */
#include "symbols/iec_proximity_thermal.h"

#include "support/figure_check.h"
#include "symbols/iec_body_strokes.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class IecProximityThermal : public SymbolRoutineTest {};


TEST_F(IecProximityThermal, DrawTheBodyAndTheirMarkRecordAndLabel)
{
    // Label point shared by the four upright kinds; the two horizontal kinds lie across and carry
    // their own points.
    const Point upright{-0.25, 0.375};
    // The proximity mark is a closed diamond, its fifth point repeating the first, with two short
    // upright strokes inside it; the thermal mark is four lines. Only the horizontal normally-open
    // case runs at rotation 6.
    expectKinds(
        {
            {InsertIECProxNC, "InsertIECProxNC", 0, "PRX", upright, false,
             kIecClosed +
                 Poly({{-0.125, 0.125}, {-0.2125, 0.0375}, {-0.3, 0.125}, {-0.2125, 0.2125}, {-0.125, 0.125}}) +
                 std::vector<Stroke>{L(-0.2437, 0.0687, -0.2437, 0.1813), L(-0.1812, 0.0688, -0.1812, 0.1813)}},
            {InsertIECProxNO, "InsertIECProxNO", 0, "PRX", upright, false,
             kIecOpen +
                 Poly({{-0.3369, 0.0401}, {-0.4244, 0.1276}, {-0.3369, 0.2151}, {-0.2494, 0.1276}, {-0.3369, 0.0401}}) +
                 std::vector<Stroke>{L(-0.3682, 0.0714, -0.3682, 0.1838), L(-0.3057, 0.0714, -0.3057, 0.1838)}},
            {InsertIECProxNCHorz, "InsertIECProxNCHorz", 0, "PRX", {0.25, -0.4375}, false,
             kIecClosedAcross +
                 Poly({{0.1256, -0.2974}, {0.0381, -0.2099}, {0.1256, -0.1224}, {0.2131, -0.2099}, {0.1256, -0.2974}}) +
                 std::vector<Stroke>{L(0.0943, -0.2661, 0.0943, -0.1537), L(0.1568, -0.2661, 0.1568, -0.1537)}},
            {InsertIECProxNOHorz, "InsertIECProxNOHorz", 6, "PRX", {0.25, -0.5625}, false,
             kIecOpenAcross +
                 Poly({{0.1256, -0.4224}, {0.0381, -0.3349}, {0.1256, -0.2474}, {0.2131, -0.3349}, {0.1256, -0.4224}}) +
                 std::vector<Stroke>{L(0.0943, -0.3911, 0.0943, -0.2787), L(0.1568, -0.3911, 0.1568, -0.2787)}},
            {InsertIECTSNC, "InsertIECTSNC", 0, "TS", upright, false,
             kIecClosed + std::vector<Stroke>{L(-0.125, 0.0375, -0.125, 0.125), L(-0.225, 0.0375, -0.125, 0.0375),
                                           L(-0.225, 0.0375, -0.225, 0.125), L(-0.275, 0.125, -0.225, 0.125)}},
            {InsertIECTSNO, "InsertIECTSNO", 0, "TS", upright, false,
             kIecOpen + std::vector<Stroke>{L(-0.25, 0.0375, -0.25, 0.125), L(-0.35, 0.0375, -0.25, 0.0375),
                                         L(-0.35, 0.0375, -0.35, 0.125), L(-0.4, 0.125, -0.35, 0.125)}},
        },
        canvas);
}

class IecProximityPlacement : public PlacementTest {};

TEST_F(IecProximityPlacement, AHorizontalProximitySwitchIsPlacedWithItsLabel)
{
    place(QStringLiteral("IEC Proximity Horizontal, Normally Open"), 2.0f, 3.0f);
    // With the defaults this expects one InsertIECProxNOHorz at rotation 0 on the snap point (2,
    // 3), a PRX label, and a single undo snapshot for both.
    expectPlaced("InsertIECProxNOHorz", "PRX");
}

}  // namespace
