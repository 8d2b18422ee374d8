/*
 * Builds the IEC symbol library once and hands out that one copy. makeLibrary starts from the
 * shared drawing-tool entries and appends the IEC entries in button order. Most of them are icon
 * entries that name one routine per variant, with a scale per entry. The connectors, mushroom-head
 * push buttons and pressure switches are device entries that give each variant its own origin in
 * the unit box. IECLibrary keeps the result in a function-local static, so the table is built on
 * first use and every later call returns the same object.
 */
#include "palette/iec_palette.h"

namespace palette {

namespace {

// Assembles the whole table by value. Its only caller is the static initialiser in IECLibrary, so
// it is paid for once per run.
PaletteLibrary makeLibrary()
{
    // Starts from the struct's defaults: an empty table, with GuardsRecording already true.
    PaletteLibrary library;
    // The name the library is known by. The caption table, not the name, decides what each button
    // shows.
    library.Name = QStringLiteral("IEC");
    // Stated although it matches the default. With it true, FillBuiltInLibrary holds
    // DrawingButtonImages raised from before the first picture is drawn until it returns, so the
    // device-routine pictures in this table are drawn with the guard set.
    library.GuardsRecording = true;
    // The fourteen drawing-tool entries come first and take buttons 0 to 13. The IEC entries
    // appended below follow from button 14 in the order written: every entry here is shown on any
    // screen, and each shown entry takes the next button until LastBuiltInButton is reached.
    // Moving an entry in the list moves its caption and pictures to another button. Icon entries
    // with several routines, such as Transformer with four, become buttons with variants, and
    // picture v is drawn by routine v. Entries with no scale argument are drawn at 1.0.
    library.PaletteCaptionTable = DrawingToolEntries();
    // The device pictures stand at origins of their own per variant, so that
    // every orientation stays inside the button.
    library.PaletteCaptionTable.insert(library.PaletteCaptionTable.end(), {
        DeviceEntry("IEC Connector",
                    {DevicePicture("InsertIECConnector", 0.125f, 0.5f, 3.0f, 0),
                     DevicePicture("InsertIECConnector", 0.125f, 0.5f, 3.0f, 1)}),
        DeviceEntry("IEC Connector Vertical",
                    {DevicePicture("InsertIECConnector90", 0.5f, 0.125f, 3.0f, 0),
                     DevicePicture("InsertIECConnector90", 0.5f, 0.125f, 3.0f, 1)}),
        IconEntry("IEC On Delay Coil", {"DrawIECOnDelayCoilIcon"}, 1.25f),
        IconEntry("IEC Off Delay Coil", {"DrawIECOffDelayCoilIcon"}, 1.25f),
        IconEntry("IEC Relay Coil, Special", {"DrawIECRelayCoilSpecialIcon"}, 1.25f),
        IconEntry("IEC Relay Coil", {"DrawIECRelayCoilIcon"}, 1.25f),
        IconEntry("IEC Normally Closed Contact, Horz", {"DrawIECNCContactHorzIcon"}, 1.5f),
        IconEntry("IEC Normally Open Contact, Horz", {"DrawIECNOContactHorzIcon"}, 1.5f),
        IconEntry("IEC Normally Closed Contact", {"DrawIECNCContactIcon"}, 1.25f),
        IconEntry("IEC Normally Open Contact", {"DrawIECNOContactIcon"}, 1.25f),
        DeviceEntry("IEC Mushroom Head Vertical",
                    {DevicePicture("InsertIECMHPBVert", 0.5f, 0.125f, 1.5f, 0),
                     DevicePicture("InsertIECMHPBVert", 0.625f, 0.125f, 1.5f, 1),
                     DevicePicture("InsertIECMHPBVert", 0.5f, 0.125f, 1.5f, 2),
                     DevicePicture("InsertIECMHPBVert", 0.625f, 0.125f, 1.5f, 3)}),
        DeviceEntry("IEC Mushroom Head Horizontal",
                    {DevicePicture("InsertIECMHPBHorz", 0.125f, 0.5f, 1.5f, 0),
                     DevicePicture("InsertIECMHPBHorz", 0.125f, 0.5f, 1.5f, 1),
                     DevicePicture("InsertIECMHPBHorz", 0.125f, 0.75f, 1.5f, 2),
                     DevicePicture("InsertIECMHPBHorz", 0.125f, 0.75f, 1.5f, 3)}),
        IconEntry("Pull Switch, Normally Closed", {"DrawPullSwitchNCIcon"}, 1.5f),
        IconEntry("Pull Switch, Normally Open", {"DrawPullSwitchNOIcon"}, 1.5f),
        IconEntry("IEC General Purpose, Normally Closed", {"DrawIECGeneralPurposeNCIcon"}, 1.5f),
        IconEntry("IEC General Purpose, Normally Open", {"DrawIECGeneralPurposeNOIcon"}, 1.5f),
        IconEntry("IEC Push Button, Normally Closed", {"DrawIECPushButtonNCIcon"}, 1.5f),
        IconEntry("IEC Push Button, Normally Open", {"DrawIECPushButtonNOIcon"}, 1.5f),
        IconEntry("IEC Key Switch, Normally Closed", {"DrawIECKeySwitchNCIcon"}, 1.5f),
        IconEntry("IEC Key Switch, Normally Open", {"DrawIECKeySwitchNOIcon"}, 1.5f),
        IconEntry("IEC Twist Switch, Normally Closed", {"DrawIECTwistSwitchNCIcon"}, 1.5f),
        IconEntry("IEC Twist Switch, Normally Open", {"DrawIECTwistSwitchNOIcon"}, 1.5f),
        IconEntry("Normally Closed Auxiliary Contacts", {"DrawNCAuxiliaryContactsIcon"}),
        IconEntry("Normally Open Auxiliary Contacts", {"DrawNOAuxiliaryContactsIcon"}),
        IconEntry("IEC Micro, Normally Closed", {"DrawIECMicroNCIcon"}, 1.5f),
        IconEntry("IEC Micro, Normally Open", {"DrawIECMicroNOIcon"}, 1.5f),
        IconEntry("IEC Timer - Off Delay, Normally Closed", {"DrawIECTimerOffDelayNCIcon"}, 1.25f),
        IconEntry("IEC Timer - Off Delay, Normally Open", {"DrawIECTimerOffDelayNOIcon"}, 1.25f),
        IconEntry("IEC Timer - On Delay, Normally Closed", {"DrawIECTimerOnDelayNCIcon"}, 1.25f),
        IconEntry("IEC Timer - On Delay, Normally Open", {"DrawIECTimerOnDelayNOIcon"}, 1.25f),
        IconEntry("IEC Thermal Switch, Normally Closed", {"DrawIECThermalSwitchNCIcon"}, 1.5f),
        IconEntry("IEC Thermal Switch, Normally Open", {"DrawIECThermalSwitchNOIcon"}, 1.5f),
        IconEntry("IEC Flow Switch, Normally Closed", {"DrawIECFlowSwitchNCIcon"}, 1.25f),
        IconEntry("IEC Flow Switch, Normally Open", {"DrawIECFlowSwitchNOIcon"}, 1.25f),
        IconEntry("IEC Proximity, Normally Closed", {"DrawIECProximityNCIcon"}, 1.5f),
        IconEntry("IEC Proximity, Normally Open", {"DrawIECProximityNOIcon"}, 1.5f),
        IconEntry("IEC Proximity Horizontal, Normally Closed", {"DrawIECProximityHorzNCIcon"}, 1.5f),
        IconEntry("IEC Proximity Horizontal, Normally Open", {"DrawIECProximityHorzNOIcon"}, 1.5f),
        IconEntry("IEC Level, Normally Closed", {"DrawIECLevelNCIcon"}, 1.5f),
        IconEntry("IEC Level, Normally Open", {"DrawIECLevelNOIcon"}, 1.5f),
        DeviceEntry("IEC Pressure Switch Horizontal",
                    {DevicePicture("InsertIECPSHorz", 0.125f, 0.625f, 1.5f, 0),
                     DevicePicture("InsertIECPSHorz", 0.125f, 0.75f, 1.5f, 1)}),
        DeviceEntry("IEC Pressure Switch Vertical",
                    {DevicePicture("InsertIECPSVert", 0.5f, 0.125f, 1.5f, 0),
                     DevicePicture("InsertIECPSVert", 0.75f, 0.125f, 1.5f, 1)}),
        IconEntry("IEC Foot Switch, Normally Open", {"DrawIECFootSwitchNOIcon"}, 1.0f),
        IconEntry("Transformer Coil", {"DrawTransformerCoilIcon", "DrawTransformerCoilIconV1", "DrawTransformerCoilIconV2", "DrawTransformerCoilIconV3"}),
        IconEntry("Transformer", {"DrawTransformerIcon", "DrawTransformerIconV1", "DrawTransformerIconV2", "DrawTransformerIconV3"}),
        IconEntry("Control Transformer", {"DrawControlTransformerIcon"}),
        IconEntry("Disconnect, Vertical", {"DrawDisconnectVertIcon"}),
        IconEntry("Disconnect", {"DrawDisconnectIcon"}),
        IconEntry("IEC Circuit Breaker, Vertical", {"DrawIECCircuitBreakerVertIcon"}, 1.25f),
        IconEntry("IEC Circuit Breaker", {"DrawIECCircuitBreakerIcon"}, 1.25f),
        IconEntry("IEC Fuse, Vertical", {"DrawIECFuseVertIcon"}, 1.25f),
        IconEntry("IEC Fuse", {"DrawIECFuseIcon"}, 1.25f),
        IconEntry("Thermal Overload, Vertical", {"DrawThermalOverloadVertIcon"}),
        IconEntry("Thermal Overload", {"DrawThermalOverloadIcon"}),
        IconEntry("IEC Solenoid", {"DrawIECSolenoidIcon"}, 1.0f),
        IconEntry("Solenoid/Magnetic Overload", {"DrawSolenoidMagneticOverloadIcon"}),
        IconEntry("Resistor, Vertical", {"DrawResistorVertIcon"}),
        IconEntry("Resistor", {"DrawResistorIcon"}),
        IconEntry("Terminal Reference Point", {"DrawTerminalReferencePointIcon"}),
        IconEntry("Circular Reference Point", {"DrawCircularReferencePointIcon"}),
        IconEntry("Small Reference", {"DrawSmallReferenceIcon"}),
        IconEntry("Large Reference", {"DrawLargeReferenceIcon"}),
        IconEntry("Capacitor", {"DrawCapacitorIcon", "DrawCapacitorIconV1", "DrawCapacitorIconV2", "DrawCapacitorIconV3"}),
        IconEntry("AC Capacitor", {"DrawACCapacitorIcon", "DrawACCapacitorIconV1"}),
        IconEntry("Diode", {"DrawDiodeIcon", "DrawDiodeIconV1", "DrawDiodeIconV2", "DrawDiodeIconV3"}),
        IconEntry("Lamp", {"DrawLampIcon"}),
        IconEntry("Simple Lamp", {"DrawSimpleLampIcon"}),
        IconEntry("Incadescent Lamp", {"DrawIncadescentLampIcon"}),
        IconEntry("Bridge Rectifier", {"DrawBridgeRectifierIcon", "DrawBridgeRectifierIconV1", "DrawBridgeRectifierIconV2", "DrawBridgeRectifierIconV3"}),
        IconEntry("Proximity Switch", {"DrawProximitySwitchIcon", "DrawProximitySwitchIconV1"}),
        IconEntry("Electronic Switch NO", {"DrawElectronicSwitchNOIcon"}),
        IconEntry("Electronic Switch NC", {"DrawElectronicSwitchNCIcon"}),
        IconEntry("Screw Terminal", {"DrawScrewTerminalIcon"}),
        IconEntry("Ground", {"DrawGroundIcon"}),
    });
    // Returned by value. The static in IECLibrary is initialised from it, so the table is not
    // rebuilt on later calls.
    return library;
}

}  // namespace

// Returns the one IEC library object. The reference stays valid until the program ends, so callers
// may keep it.
const PaletteLibrary& IECLibrary()
{
    // A function-local static is initialised on the first call only, and C++ runs that
    // initialisation once even when several threads make the first call together. If makeLibrary
    // throws, the static stays uninitialised and the next call tries again.
    static const PaletteLibrary library = makeLibrary();
    return library;
}

}  // namespace palette
