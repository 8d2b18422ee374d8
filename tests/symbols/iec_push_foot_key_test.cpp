/*
 * Checks the IEC push button, foot switch and key switch routines. Each draws the open or closed
 * IEC body plus its own mark and records under its key with its label, and only the key switches
 * pass drawing errors over. A last test places the foot switch from its palette caption through
 * the main window.
 */
#include "symbols/iec_push_foot_key.h"

#include "support/figure_check.h"
#include "symbols/iec_body_strokes.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class IecPushFootKey : public SymbolRoutineTest {};

TEST_F(IecPushFootKey, DrawTheBodyAndTheirMarkRecordAndLabel)
{
    // One label point serves all five kinds.
    const Point label{-0.25, 0.375};
    using V = std::vector<Stroke>;
    // The normally closed push button is labelled KS like the key switches, not PB, and only the
    // foot switch runs at rotation 3. Each key mark starts with a circle of radius 0.0375.
    expectKinds(
        {
            {InsertIECPBNO, "InsertIECPBNO", 0, "PB", label, false,
             kIecOpen +
                 V{L(-0.25, 0.0625, -0.2, 0.0625), L(-0.25, 0.0625, -0.25, 0.1875), L(-0.25, 0.1875, -0.2, 0.1875)}},
            {InsertIECPBNC, "InsertIECPBNC", 0, "KS", label, false,
             kIecClosed + V{L(-0.125, 0.0625, -0.075, 0.0625), L(-0.125, 0.0625, -0.125, 0.1875),
                            L(-0.125, 0.1875, -0.075, 0.1875)}},
            {InsertIECFootSwitchNO, "InsertIECFootSwitchNO", 3, "F", label, false,
             kIecOpen + V{L(-0.2125, 0.0625, -0.3, 0.1875), L(-0.3, 0.1875, -0.3625, 0.1375)}},
            {InsertIECKeyNC, "InsertIECKeyNC", 0, "KS", label, false,
             kIecClosed + V{C(-0.1625, 0.125, 0.0375), L(-0.175, 0.1625, -0.2, 0.225), L(-0.15, 0.1625, -0.125, 0.225),
                            L(-0.2, 0.225, -0.125, 0.225)}},
            {InsertIECKeyNO, "InsertIECKeyNO", 0, "KS", label, false,
             kIecOpen + V{C(-0.2875, 0.125, 0.0375), L(-0.3, 0.1625, -0.325, 0.225), L(-0.325, 0.225, -0.25, 0.225),
                          L(-0.25, 0.225, -0.275, 0.1625)}},
        },
        canvas);
    // The key switches pass errors over; the push buttons and the foot switch do not.
    expectErrorHandling(InsertIECKeyNC, true, "InsertIECKeyNC", canvas);
    expectErrorHandling(InsertIECKeyNO, true, "InsertIECKeyNO", canvas);
    // The remaining three share one message text in any failure report.
    for (DeviceSymbolRoutine r : {InsertIECPBNO, InsertIECPBNC, InsertIECFootSwitchNO})
        expectErrorHandling(r, false, "push button or foot switch", canvas);
}

class IecPushFootKeyPlacement : public PlacementTest {};

TEST_F(IecPushFootKeyPlacement, AnIecFootSwitchIsPlacedWithItsLabel)
{
    place(QStringLiteral("IEC Foot Switch, Normally Open"), 2.0f, 3.0f);
    // The defaults check rotation 0 at the snap point (2, 3) and one undo snapshot for the device
    // and its F label.
    expectPlaced("InsertIECFootSwitchNO", "F");
}

}  // namespace
