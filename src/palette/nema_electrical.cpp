/*
 * Builds the NEMA Electrical library once and hands out that one copy. Three small helpers shape
 * its entries. icon gives an always-shown entry at scale 1.0, and tallScreenIcon marks an entry
 * that takes part only when the edit state reports a tall screen. device pairs two rotations of
 * one device kind drawn at a fixed origin. makeLibrary puts the drawing-tool entries first and
 * appends the NEMA entries in button order, and NemaElectricalLibrary keeps the result in a
 * function-local static.
 */
#include "palette/nema_electrical.h"

#include "platform/control_array.h"

#include <QPushButton>

#include <initializer_list>

namespace palette {

namespace {

// Shorthand for an icon entry with the defaults of IconEntry: scale 1.0, shown on every screen,
// and routine v of the list drawing variant v.
PaletteEntry icon(const char* caption, std::initializer_list<const char*> routines)
{
    return IconEntry(caption, routines);
}

// The four actuated contacts stand on the palette only on a tall screen.
PaletteEntry tallScreenIcon(const char* caption, std::initializer_list<const char*> routines)
{
    // EntryShown drops such an entry unless model::editState().TallScreen is 1, and a dropped
    // entry takes no button. So on a short screen, every entry after the four of them lands on a
    // button index four lower than on a tall one.
    return IconEntry(caption, routines, 1.0f, EntryCondition::TallScreenOnly);
}

// The solenoid pictures are the symbol itself at 1.25 times its placed size:
// variant 0 the zigzag between two leads, variant 1 with terminal circles.
PaletteEntry device(const char* caption, const char* kindKey, float x, float y)
{
    // Both pictures share one origin and scale and differ only in rotation, 0 and 1. The entry
    // therefore has variants, and the fill draws rows 0 and 1 for its button.
    return DeviceEntry(caption, {DevicePicture(kindKey, x, y, 1.25f, 0), DevicePicture(kindKey, x, y, 1.25f, 1)});
}

// Assembles the table by value. Its only caller is the static initialiser in
// NemaElectricalLibrary.
PaletteLibrary makeLibrary()
{
    PaletteLibrary library;
    library.Name = QStringLiteral("NEMA Electrical");
    // Set so the fill keeps DrawingButtonImages raised while it draws, which covers the two
    // solenoid entries drawn by device routines.
    library.GuardsRecording = true;
    // The drawing-tool entries take buttons 0 to 13, as in every built-in library.
    library.PaletteCaptionTable = DrawingToolEntries();
    // Appended in button order. The four tallScreenIcon entries sit in the middle of the list, so
    // whether they are shown shifts every button after them. Entries that list several routines
    // get that many variant rows: four for Capacitor, two for AC Capacitor.
    library.PaletteCaptionTable.insert(library.PaletteCaptionTable.end(), {
        icon("Connector, Horizontal", {"DrawConnectorHorzIcon"}),
        icon("Connector, Vertical", {"DrawConnectorVertIcon"}),
        icon("Coil With Suppressor", {"DrawCoilWithSuppressorIcon"}),
        icon("Coil With Diode Right", {"DrawCoilWithDiodeRightIcon"}),
        icon("Coil With Diode Left", {"DrawCoilWithDiodeLeftIcon"}),
        icon("Relay/Timer Coil", {"DrawRelayTimerCoilIcon"}),
        icon("Normally Closed Contact, Vertical", {"DrawNCContactVertIcon"}),
        icon("Normally Open Contact, Vertical", {"DrawNOContactVertIcon"}),
        icon("Normally Closed Contact", {"DrawNCContactIcon"}),
        icon("Normally Open Contact", {"DrawNOContactIcon"}),
        tallScreenIcon("Normally Open Contact Closed, Vertical", {"DrawNOContactClosedVertIcon"}),
        tallScreenIcon("Normally Closed Contact Opened, Vertical", {"DrawNCContactOpenedVertIcon"}),
        tallScreenIcon("Normally Open Contact Closed", {"DrawNOContactClosedIcon"}),
        tallScreenIcon("Normally Closed Contact Opened", {"DrawNCContactOpenedIcon"}),
        icon("General Purpose Switch, Normally Closed", {"DrawGeneralPurposeSwitchNCIcon"}),
        icon("General Purpose Switch, Normally Open", {"DrawGeneralPurposeSwitchNOIcon"}),
        icon("General Purpose Switch, 2 Position", {"DrawGeneralPurposeSwitch2PositionIcon"}),
        icon("Push Button, Mushroom Head - Normally Closed", {"DrawPushButtonMushroomHeadNCIcon"}),
        icon("Push Button, Normally Open Held Closed", {"DrawPushButtonNOHCIcon"}),
        icon("Push Button, Normally Closed Held Open", {"DrawPushButtonNCHOIcon"}),
        icon("Push Button, Normally Closed", {"DrawPushButtonNCIcon"}),
        icon("Push Button, Normally Open", {"DrawPushButtonNOIcon"}),
        icon("Selector Switch, 2 Position", {"DrawSelectorSwitch2PositionIcon"}),
        icon("Selector Switch, 3 Position", {"DrawSelectorSwitch3PositionIcon"}),
        icon("Normally Closed Auxiliary Contacts", {"DrawNCAuxiliaryContactsIcon"}),
        icon("Normally Open Auxiliary Contacts", {"DrawNOAuxiliaryContactsIcon"}),
        icon("Limit Switch, Normally Open - Held Closed", {"DrawLimitSwitchNOHCIcon"}),
        icon("Limit Switch, Normally Closed - Held Open", {"DrawLimitSwitchNCHOIcon"}),
        icon("Limit Switch, Normally Closed", {"DrawLimitSwitchNCIcon"}),
        icon("Limit Switch, Normally Open", {"DrawLimitSwitchNOIcon"}),
        icon("Timer - Off Delay, Normally Closed", {"DrawTimerOffDelayNCIcon"}),
        icon("Timer - Off Delay, Normally Open", {"DrawTimerOffDelayNOIcon"}),
        icon("Timer - On Delay, Normally Closed", {"DrawTimerOnDelayNCIcon"}),
        icon("Timer - On Delay, Normally Open", {"DrawTimerOnDelayNOIcon"}),
        icon("Thermal Switch, Normally Closed", {"DrawThermalSwitchNCIcon"}),
        icon("Thermal Switch, Normally Open", {"DrawThermalSwitchNOIcon"}),
        icon("Flow Switch, Normally Closed", {"DrawFlowSwitchNCIcon"}),
        icon("Flow Switch, Normally Open", {"DrawFlowSwitchNOIcon"}),
        icon("Float Switch, Normally Open Held Closed", {"DrawFloatSwitchNOHCIcon"}),
        icon("Float Switch, Normally Closed Held Open", {"DrawFloatSwitchNCHOIcon"}),
        icon("Float Switch, Normally Closed", {"DrawFloatSwitchNCIcon"}),
        icon("Float Switch, Normally Open", {"DrawFloatSwitchNOIcon"}),
        icon("Pressure Switch, Normally Open Held Closed", {"DrawPressureSwitchNOHCIcon"}),
        icon("Pressure Switch, Normally Closed Held Open", {"DrawPressureSwitchNCHOIcon"}),
        icon("Pressure Switch, Normally Closed", {"DrawPressureSwitchNCIcon"}),
        icon("Pressure Switch, Normally Open", {"DrawPressureSwitchNOIcon"}),
        icon("Foot Switch, Normally Open", {"DrawFootSwitchNOIcon"}),
        icon("Transformer Coil", {"DrawTransformerCoilIcon", "DrawTransformerCoilIconV1", "DrawTransformerCoilIconV2", "DrawTransformerCoilIconV3"}),
        icon("Transformer", {"DrawTransformerIcon", "DrawTransformerIconV1", "DrawTransformerIconV2", "DrawTransformerIconV3"}),
        icon("Control Transformer", {"DrawControlTransformerIcon"}),
        icon("Disconnect, Vertical", {"DrawDisconnectVertIcon"}),
        icon("Disconnect", {"DrawDisconnectIcon"}),
        icon("Circuit Breaker, Vertical", {"DrawCircuitBreakerVertIcon"}),
        icon("Circuit Breaker", {"DrawCircuitBreakerIcon"}),
        icon("Fuse, Vertical", {"DrawFuseVertIcon"}),
        icon("Fuse", {"DrawFuseIcon"}),
        icon("Thermal Overload, Vertical", {"DrawThermalOverloadVertIcon"}),
        icon("Thermal Overload", {"DrawThermalOverloadIcon"}),
        device("Solenoid/Magnetic Overload, Vertical", "InsertSolenoid90", 0.5f, 0.175f),
        device("Solenoid/Magnetic Overload", "InsertSolenoid", 0.125f, 0.5f),
        icon("Resistor, Vertical", {"DrawResistorVertIcon"}),
        icon("Resistor", {"DrawResistorIcon"}),
        icon("Terminal Reference Point", {"DrawTerminalReferencePointIcon"}),
        icon("Circular Reference Point", {"DrawCircularReferencePointIcon"}),
        icon("Small Reference", {"DrawSmallReferenceIcon"}),
        icon("Large Reference", {"DrawLargeReferenceIcon"}),
        icon("Capacitor", {"DrawCapacitorIcon", "DrawCapacitorIconV1", "DrawCapacitorIconV2", "DrawCapacitorIconV3"}),
        icon("AC Capacitor", {"DrawACCapacitorIcon", "DrawACCapacitorIconV1"}),
        icon("Diode", {"DrawDiodeIcon", "DrawDiodeIconV1", "DrawDiodeIconV2", "DrawDiodeIconV3"}),
        icon("Lamp", {"DrawLampIcon"}),
        icon("Simple Lamp", {"DrawSimpleLampIcon"}),
        icon("Incadescent Lamp", {"DrawIncadescentLampIcon"}),
        icon("Bridge Rectifier", {"DrawBridgeRectifierIcon", "DrawBridgeRectifierIconV1", "DrawBridgeRectifierIconV2", "DrawBridgeRectifierIconV3"}),
        icon("Proximity Switch", {"DrawProximitySwitchIcon", "DrawProximitySwitchIconV1"}),
        icon("Electronic Switch NO", {"DrawElectronicSwitchNOIcon"}),
        icon("Electronic Switch NC", {"DrawElectronicSwitchNCIcon"}),
        icon("Screw Terminal", {"DrawScrewTerminalIcon"}),
        icon("Ground", {"DrawGroundIcon"}),
    });
    // Returned by value into the static in NemaElectricalLibrary.
    return library;
}

}  // namespace

// Returns the one NEMA Electrical library object. The reference stays valid until the program
// ends.
const PaletteLibrary& NemaElectricalLibrary()
{
    // Initialised on the first call only, and once even when several first calls arrive together.
    // The table is the same on every screen. EntryShown decides at fill time which entries take
    // buttons, so a change of TallScreen shows up at the next fill without rebuilding this object.
    static const PaletteLibrary library = makeLibrary();
    return library;
}

}  // namespace palette
