/*
 * Builds the Electronic palette library once and hands out that single instance. Its caption table
 * starts with the shared drawing-tool entries, followed by one icon entry for each electronic
 * device kind. Each entry names the icon routines for its variants. Callers get a reference to a
 * function-local static, so every caller sees the same table and nothing rebuilds it.
 */
#include "palette/electronic_palette.h"

namespace palette {

namespace {

PaletteLibrary makeLibrary()
{
    // Fields not set below keep PaletteLibrary's defaults.
    PaletteLibrary library;
    library.Name = QStringLiteral("Electronic");
    library.GuardsRecording = false;
    // The drawing-tool entries come first, so the device entries sit after them in the order
    // written. Most paired kinds, such as Fuse, Vertical and Fuse, are separate entries with the
    // vertical one first and one routine each; the connectors put Horizontal first.
    library.PaletteCaptionTable = DrawingToolEntries();
    // One routine draws the four field effect transistors, told which by the variant.
    library.PaletteCaptionTable.insert(library.PaletteCaptionTable.end(), {
        IconEntry("Connector, Horizontal", {"DrawConnectorHorzIcon"}),
        IconEntry("Connector, Vertical", {"DrawConnectorVertIcon"}),
        IconEntry("Ground", {"DrawGroundIcon"}),
        IconEntry("Electronic Ground", {"DrawElectronicGroundIcon"}),
        IconEntry("Simple Lamp", {"DrawSimpleLampIcon"}),
        IconEntry("Relay/Timer Coil", {"DrawRelayTimerCoilIcon"}),
        IconEntry("Small Coil", {"DrawSmallCoilIcon", "DrawSmallCoilIconV1", "DrawSmallCoilIconV2", "DrawSmallCoilIconV3"}),
        IconEntry("Transformer Coil", {"DrawTransformerCoilIcon", "DrawTransformerCoilIconV1", "DrawTransformerCoilIconV2", "DrawTransformerCoilIconV3"}),
        IconEntry("Transformer", {"DrawTransformerIcon", "DrawTransformerIconV1", "DrawTransformerIconV2", "DrawTransformerIconV3"}),
        IconEntry("Control Transformer", {"DrawControlTransformerIcon"}),
        IconEntry("Disconnect, Vertical", {"DrawDisconnectVertIcon"}),
        IconEntry("Disconnect", {"DrawDisconnectIcon"}),
        IconEntry("Circuit Breaker, Vertical", {"DrawCircuitBreakerVertIcon"}),
        IconEntry("Circuit Breaker", {"DrawCircuitBreakerIcon"}),
        IconEntry("Fuse, Vertical", {"DrawFuseVertIcon"}),
        IconEntry("Fuse", {"DrawFuseIcon"}),
        IconEntry("Thermal Overload, Vertical", {"DrawThermalOverloadVertIcon"}),
        IconEntry("Thermal Overload", {"DrawThermalOverloadIcon"}),
        IconEntry("Solenoid/Magnetic Overload, Vertical", {"DrawSolenoidMagneticOverloadVertIcon"}),
        IconEntry("Solenoid/Magnetic Overload", {"DrawSolenoidMagneticOverloadIcon"}),
        IconEntry("Resistor, Vertical", {"DrawResistorVertIcon"}),
        IconEntry("Resistor", {"DrawResistorIcon"}),
        IconEntry("Varistor, Vertical", {"DrawVaristorVertIcon"}),
        IconEntry("Varistor", {"DrawVaristorIcon"}),
        IconEntry("Terminal Reference Point", {"DrawTerminalReferencePointIcon"}),
        IconEntry("Circular Reference Point", {"DrawCircularReferencePointIcon"}),
        IconEntry("Small Reference", {"DrawSmallReferenceIcon"}),
        IconEntry("Large Reference", {"DrawLargeReferenceIcon"}),
        IconEntry("Capacitor", {"DrawCapacitorIcon", "DrawCapacitorIconV1", "DrawCapacitorIconV2", "DrawCapacitorIconV3"}),
        IconEntry("AC Capacitor", {"DrawACCapacitorIcon", "DrawACCapacitorIconV1"}),
        IconEntry("Quartz Crystal", {"DrawQuartzCrystalIcon"}),
        IconEntry("Diode", {"DrawDiodeIcon", "DrawDiodeIconV1", "DrawDiodeIconV2", "DrawDiodeIconV3"}),
        IconEntry("LED", {"DrawLEDIcon", "DrawLEDIconV1", "DrawLEDIconV2", "DrawLEDIconV3"}),
        IconEntry("Zener Diode", {"DrawZenerDiodeIcon", "DrawZenerDiodeIconV1", "DrawZenerDiodeIconV2", "DrawZenerDiodeIconV3"}),
        IconEntry("Incadescent Lamp", {"DrawIncadescentLampIcon"}),
        IconEntry("Battery", {"DrawBatteryIcon"}),
        IconEntry("Bridge Rectifier", {"DrawBridgeRectifierIcon", "DrawBridgeRectifierIconV1", "DrawBridgeRectifierIconV2", "DrawBridgeRectifierIconV3"}),
        IconEntry("Proximity Switch", {"DrawProximitySwitchIcon", "DrawProximitySwitchIconV1"}),
        IconEntry("NPN Transistor", {"DrawNPNTransistorIcon", "DrawNPNTransistorIconV1", "DrawNPNTransistorIconV2", "DrawNPNTransistorIconV3"}),
        IconEntry("PNP Transistor", {"DrawPNPTransistorIcon", "DrawPNPTransistorIconV1", "DrawPNPTransistorIconV2", "DrawPNPTransistorIconV3"}),
        IconEntry("Unijunction Transistor", {"DrawUnijunctionTransistorIcon", "DrawUnijunctionTransistorIconV1"}),
        IconEntry("Field Effect Transistor", {"DrawFETIcon", "DrawFETIcon", "DrawFETIcon", "DrawFETIcon"}, 1.5f),
        IconEntry("SCR", {"DrawSCRIcon", "DrawSCRIconV1", "DrawSCRIconV2", "DrawSCRIconV3"}),
        IconEntry("Diac", {"DrawDiacIcon", "DrawDiacIconV1"}),
        IconEntry("Triac", {"DrawTriacIcon", "DrawTriacIconV1", "DrawTriacIconV2", "DrawTriacIconV3"}),
        IconEntry("Amplifier", {"DrawAmplifierIcon"}),
        IconEntry("Operational Amplifier", {"DrawOperationalAmplifierIcon"}),
    });
    // Each of the 47 device entries names one, two or four routines, so Capacitor has four and AC
    // Capacitor two. The field effect transistor repeats one routine name four times and is the
    // only entry given a third argument, 1.5.
    return library;
}

}  // namespace

// The static is built on the first call with thread-safe initialisation and kept until the program
// ends, so the returned reference stays valid.
const PaletteLibrary& ElectronicLibrary()
{
    static const PaletteLibrary library = makeLibrary();
    return library;
}

}  // namespace palette
