/*
 * Holds the catalogue of device kinds and drawing-tool captions and answers lookups over it.
 * kKinds is one static array whose rows give a palette caption (or none), a routine key, an
 * attached label and a variant mask; some rows also name another kind to place with a set
 * rotation. Two hashes, built lazily, index the kinds by key and by caption, while kToolCaptions
 * is searched in order. ArmingKey and PlacementFor both try the tool captions before the kinds, so
 * a caption found in both resolves as a tool. Pointers handed out point into the static arrays and
 * stay valid for the program's life.
 */
#include "symbols/device_kind_table.h"

#include <QHash>

#include <iterator>

namespace symbols {
namespace {

// Variant masks as read by hasVariant: bit n set allows rotation n. V0to3 allows rotations 0 to 3
// and V0to4 allows 0 to 4; in the table, 0b11 allows 0 and 1, 0b1 allows only 0, and 0b11011
// allows 0, 1, 3 and 4.
constexpr std::uint8_t V0to3 = 0b1111;
constexpr std::uint8_t V0to4 = 0b11111;

// clang-format off
const DeviceKind kKinds[] = {
    // Captions that place one device each.
    {"AC Capacitor", "InsertACCapacitor", nullptr, 0b11, true},
    {"Amplifier", "InsertAmplifier", nullptr, 0, true},
    {"Operational Amplifier", "InsertOpAmp", nullptr, 0, true},
    {"Battery", "InsertBattery", nullptr, 0, true},
    {"Circular Reference Point", "InsertCircularReference", "1", 0, true},
    {"Terminal Reference Point", "InsertReferencePoint", "1", 0, true},
    {"Small Reference", "InsertReferenceSmall", "1", 0, true},
    {"Large Reference", "InsertReferenceLarge", "1", 0, true},
    {"Connector, Horizontal", "InsertConnectorRight", nullptr, 0, true},
    {"Connector, Vertical", "InsertConnectorDown", nullptr, 0, true},
    {"Capacitor", "InsertCapacitor", nullptr, V0to3, true},
    {"Vertical Jumper", "InsertJumper", nullptr, 0, true},
    {"Horizontal Jumper", "InsertJumper90", nullptr, 0, true},
    {"Lamp", "InsertLamp", "PL", 0, true},
    {"Coil With Diode Left", "InsertCoilDiodeLeft", "CR", 0b1, true, "InsertSpecialCoil", 2},
    {"Coil With Diode Right", "InsertCoilDiodeRight", "CR", 0b1, true, "InsertSpecialCoil", 1},
    {"Coil With Suppressor", "InsertCoilSuppressor", "CR", 0b1, true, "InsertSpecialCoil", 0},
    {"Relay/Timer Coil", "InsertRelayCoil", "CR", 0, true},
    {"Normally Open Contact", "InsertContactNO", "CR", 0, true},
    {"Normally Open Contact Closed", "InsertContactNOClosed", "CR", 0, true},
    {"Normally Closed Contact", "InsertContactNC", "CR", 0, true},
    {"Normally Closed Contact Opened", "InsertContactNCOpened", "CR", 0, true},
    {"Normally Open Contact, Vertical", "InsertContactNO90", "CR", 0, true},
    {"Normally Open Contact Closed, Vertical", "InsertContactNO90Closed", "CR", 0, true},
    {"Normally Closed Contact, Vertical", "InsertContactNC90", "CR", 0, true},
    {"Normally Closed Contact Opened, Vertical", "InsertContactNC90Opened", "CR", 0, true},
    {"Push Button, Mushroom Head - Normally Closed", "InsertEStop", "E-Stop", 0, true},
    {"Push Button, Normally Open", "InsertPBNO", "PB", 0, true},
    {"Normally Open Auxiliary Contacts", "InsertNormallyOpenAux", nullptr, 0, true},
    {"Normally Closed Auxiliary Contacts", "InsertNormallyClosedAux", nullptr, 0, true},
    {"Push Button, Normally Open Held Closed", "InsertPBNODown", "PB", 0, true},
    {"Push Button, Normally Closed", "InsertPBNC", "PB", 0, true},
    {"Push Button, Normally Closed Held Open", "InsertPBNCDown", "PB", 0, true},
    {"Selector Switch, 2 Position", "InsertSS2Pos", "SS", 0, true},
    {"Selector Switch, 3 Position", "InsertSS3Pos", "SS", 0, true},
    {"General Purpose Switch, Normally Open", "InsertGPSwitch", "SW", 0, true},
    {"General Purpose Switch, Normally Closed", "InsertGPSwitchNC", "SW", 0, true},
    {"General Purpose Switch, 2 Position", "InsertGPSwitch2Pos", "SW", 0, true},
    {"Key Switch", "InsertKeySwitch", nullptr, 0, false},
    {"Limit Switch, Normally Open", "InsertLSNO", "LS", 0, true},
    {"Limit Switch, Normally Open - Held Closed", "InsertLSNOHC", "LS", 0, true},
    {"Limit Switch, Normally Closed", "InsertLSNC", "LS", 0, true},
    {"Limit Switch, Normally Closed - Held Open", "InsertLSNCHO", "LS", 0, true},
    {"Timer - On Delay, Normally Open", "InsertOnDelayNO", "TR", 0, true},
    {"Timer - On Delay, Normally Closed", "InsertOnDelayNC", "TR", 0, true},
    {"Timer - Off Delay, Normally Open", "InsertOffDelayNO", "TR", 0, true},
    {"Timer - Off Delay, Normally Closed", "InsertOffDelayNC", "TR", 0, true},
    {"Thermal Switch, Normally Open", "InsertThermalSwitchNO", "TS", 0, true},
    {"Thermal Switch, Normally Closed", "InsertThermalSwitchNC", "TS", 0, true},
    {"Float Switch, Normally Open", "InsertFloatSwitchNO", "FLT", 0, true},
    {"Float Switch, Normally Closed", "InsertFloatSwitchNC", "FLT", 0, true},
    {"Float Switch, Normally Closed Held Open", "InsertFloatSwitchNCHO", "FLT", 0, true},
    {"Float Switch, Normally Open Held Closed", "InsertFloatSwitchNOHC", "FLT", 0, true},
    {"Flow Switch, Normally Open", "InsertFlowSwitchNO", "FLW", 0, true},
    {"Flow Switch, Normally Closed", "InsertFlowSwitchNC", "FLW", 0, true},
    {"Pressure Switch, Normally Open", "InsertPSNO", "PS", 0, true},
    {"Pressure Switch, Normally Closed", "InsertPSNC", "PS", 0, true},
    {"Pressure Switch, Normally Open Held Closed", "InsertPSNOHC", "PS", 0, true},
    {"Pressure Switch, Normally Closed Held Open", "InsertPSNCHO", "PS", 0, true},
    {"Foot Switch, Normally Open", "InsertFootSwitchNO", "FT", 0, true},
    {"Foot Switch, Normally Closed", "InsertFootSwitchNC", "FT", 0, false},
    {"Fuse", "InsertFuse", "FU", 0, true},
    {"Fuse, Vertical", "InsertFuse90", "FU", 0, true},
    {"Thermal Overload", "InsertThermalOverload", "OL", 0, true},
    {"Thermal Overload, Vertical", "InsertThermalOverload90", "OL", 0, true},
    {"Disconnect, Vertical", "InsertDisconnect", nullptr, 0, true},
    {"Disconnect", "InsertDisconnect90", nullptr, 0, true},
    {"Circuit Breaker, Vertical", "InsertCircuitBreaker", nullptr, 0, true},
    {"Circuit Breaker", "InsertCircuitBreaker90", nullptr, 0, true},
    {"Small Coil", "InsertSmallTransformerCoil", nullptr, V0to3, true},
    {"Transformer Coil", "InsertTransformerCoil", nullptr, V0to3, true},
    {"Transformer", "InsertTransformer", nullptr, V0to3, true},
    {"Step Down Transformer", "Insert480Transformer", nullptr, 0, false},
    {"Control Transformer", "InsertControlTransformer", nullptr, 0, true},
    {"Ground", "InsertGround", nullptr, 0, true},
    {"Electronic Ground", "InsertEGround", nullptr, 0, true},
    {"Solenoid/Magnetic Overload", "InsertSolenoid", "SOL", 0b11, true},
    {"Solenoid/Magnetic Overload, Vertical", "InsertSolenoid90", "SOL", 0b11, true},
    {"Resistor", "InsertResistor", nullptr, 0, true},
    {"Resistor, Vertical", "InsertResistor90", nullptr, 0, true},
    {"Proximity Switch", "InsertProximitySwitch", "PRX", 0b11, true},
    {"PNP Transistor", "InsertPNPTransistor", nullptr, V0to3, true},
    {"NPN Transistor", "InsertNPNTransistor", nullptr, V0to3, true},
    {"Diode", "InsertDiode", nullptr, V0to3, true},
    {"Quartz Crystal", "InsertCrystal", nullptr, 0, true},
    {"LED", "InsertLED", nullptr, V0to3, true},
    {"Zener Diode", "InsertZenerDiode", nullptr, V0to3, true},
    {"SCR", "InsertSCR", nullptr, V0to3, true},
    {"Diac", "InsertDiac", nullptr, 0b11, true},
    {"Field Effect Transistor", "InsertFET", nullptr, V0to3, true},
    {"Unijunction Transistor", "InsertUJT", nullptr, 0b11, true},
    {"Triac", "InsertTriac", nullptr, V0to3, true},
    {"Diode Left", "InsertDiodeLeft", nullptr, 0, false},
    {"Diode Right", "InsertDiodeRight", nullptr, 0, false},
    {"Diode Up", "InsertDiodeUp", nullptr, 0, false},
    {"Diode Down", "InsertDiodeDown", nullptr, 0, false},
    {"Bridge Rectifier", "InsertBridgeRectifier", nullptr, V0to3, true},
    {"Incadescent Lamp", "InsertIncadescentLamp", nullptr, 0, true},
    {"Screw Terminal", "InsertScrewTerminal", nullptr, 0, true},
    {"Simple Lamp", "InsertSimpleLamp", nullptr, 0, true},
    {"Electronic Switch NO", "InsertElectronicSwitchNO", nullptr, 0, true},
    {"Electronic Switch NC", "InsertElectronicSwitchNC", nullptr, 0, true},
    {"Varistor", "InsertVaristor", nullptr, 0, true},
    {"Varistor, Vertical", "InsertVaristor90", nullptr, 0, true},
    {"IEC Connector", "InsertIECConnector", nullptr, 0b11011, true},
    {"IEC Connector Vertical", "InsertIECConnector90", nullptr, 0b11, true},
    {"IEC On Delay Coil", "InsertIECOnDelayCoil", "T", 0, true},
    {"IEC Off Delay Coil", "InsertIECOffDelayCoil", "T", 0, true},
    {"IEC Relay Coil, Special", "InsertIECSpecialRelayCoil", "K", 0, true},
    {"IEC Relay Coil", "InsertIECRelayCoil", "K", 0, true},
    {"IEC Normally Open Contact, Horz", "InsertIECContactNOHorz", "K", 0, true},
    {"IEC Normally Closed Contact, Horz", "InsertIECContactNCHorz", "K", 0, true},
    {"IEC Normally Open Contact", "InsertIECContactNO", "K", 0, true},
    {"IEC Normally Closed Contact", "InsertIECContactNC", "K", 0, true},
    {"IEC Level, Normally Open", "InsertIECFloatNO", "FL", 0, true},
    {"IEC Level, Normally Closed", "InsertIECFloatNC", "FL", 0, true},
    {"IEC Mushroom Head Vertical", "InsertIECMHPBVert", "EM", V0to3, true},
    {"IEC Mushroom Head Horizontal", "InsertIECMHPBHorz", "EM", V0to3, true},
    {"IEC Micro, Normally Open", "InsertIECMicroNO", "LS", 0, true},
    {"IEC Micro, Normally Closed", "InsertIECMicroNC", "LS", 0, true},
    {"Pull Switch, Normally Closed", "InsertIECPullNC", "PB", 0, true},
    {"Pull Switch, Normally Open", "InsertIECPullNO", "PB", 0, true},
    {"IEC General Purpose, Normally Closed", "InsertIECGPNC", "PB", 0, true},
    {"IEC General Purpose, Normally Open", "InsertIECGPNO", "PB", 0, true},
    {"IEC Push Button, Normally Closed", "InsertIECPBNC", "KS", 0, true},
    {"IEC Push Button, Normally Open", "InsertIECPBNO", "PB", 0, true},
    {"IEC Key Switch, Normally Closed", "InsertIECKeyNC", "KS", 0, true},
    {"IEC Key Switch, Normally Open", "InsertIECKeyNO", "KS", 0, true},
    {"IEC Timer - On Delay, Normally Open", "InsertIECOnDelayNO", "T", 0, true},
    {"IEC Timer - On Delay, Normally Closed", "InsertIECOnDelayNC", "T", 0, true},
    {"IEC Timer - Off Delay, Normally Open", "InsertIECOffDelayNO", "T", 0, true},
    {"IEC Timer - Off Delay, Normally Closed", "InsertIECOffDelayNC", "T", 0, true},
    {"IEC Solenoid", "InsertIECSolenoid", "Y", 0, true},
    {"IEC Twist Switch, Normally Open", "InsertIECTwistNO", "SW", 0, true},
    {"IEC Twist Switch, Normally Closed", "InsertIECTwistNC", "PB", 0, true},
    {"IEC Pressure Switch Horizontal", "InsertIECPSHorz", "PS", 0b11, true},
    {"IEC Pressure Switch Vertical", "InsertIECPSVert", "PS", 0b11, true},
    {"IEC Pressure Switch, Normally Closed", "InsertIECPSNC", "PS", 0, false},
    {"IEC Pressure Switch, Normally Open", "InsertIECPSNO", "PS", 0, false},
    {"IEC Proximity, Normally Open", "InsertIECProxNO", "PRX", 0, true},
    {"IEC Proximity, Normally Closed", "InsertIECProxNC", "PRX", 0, true},
    {"IEC Proximity Horizontal, Normally Open", "InsertIECProxNOHorz", "PRX", 0, true},
    {"IEC Proximity Horizontal, Normally Closed", "InsertIECProxNCHorz", "PRX", 0, true},
    {"IEC Thermal Switch, Normally Closed", "InsertIECTSNC", "TS", 0, true},
    {"IEC Thermal Switch, Normally Open", "InsertIECTSNO", "TS", 0, true},
    {"IEC Foot Switch, Normally Open", "InsertIECFootSwitchNO", "F", 0, true},
    {"IEC Circuit Breaker", "InsertIECCircuitBreaker", nullptr, 0, true},
    {"IEC Circuit Breaker, Vertical", "InsertIECCircuitBreakerVert", nullptr, 0, true},
    {"IEC Fuse", "InsertIECFuse", "FU", 0, true},
    {"IEC Fuse, Vertical", "InsertIECFuseVert", "FU", 0, true},
    {"IEC Flow Switch, Normally Closed", "InsertIECFlowNC", "FLW", 0, true},
    {"IEC Flow Switch, Normally Open", "InsertIECFlowNO", "FLW", 0, true},
    // Keys that no caption arms: stored drawings, user-symbol parts and the
    // drawing tools' own elements.
    {nullptr, "InsertSpecialCoil", "CR", V0to4, false},
    {nullptr, "InsertCoilWithSuppressor", "CR", 0, false},
    {nullptr, "InsertCoilWithDiodeRight", "CR", 0, false},
    {nullptr, "InsertCoilWithDiodeLeft", "CR", 0, false},
    {nullptr, "InsertConnectionPoint", nullptr, 0, false, nullptr, 0, "InsertSolidCircle"},
    {nullptr, "InsertSemiCircle", nullptr, 0, false},
    {nullptr, "InsertSavedLine", nullptr, 0, false, nullptr, 0, "DrawSavedLine"},
    {nullptr, "InsertSavedSquare", nullptr, 0, false, nullptr, 0, "DrawSavedSquare"},
    {nullptr, "InsertCircle", nullptr, 0, false},
    {nullptr, "InsertSolidCircle", nullptr, 0, false},
    {nullptr, "InsertArc", nullptr, 0, false},
    // The developer test strip's symbol; on no palette button.
    {"Test Symbol", "InsertTestSymbol", "Test", 0, false},
};
// clang-format on

struct ToolCaption {
    // Compared exactly and case-sensitively by toolCaption, and listed by allCaptions after the
    // kind captions.
    const char* caption;
    const char* armingKey;  // nullptr: arming leaves the key as it is
    // The only thing PlacementFor reports for a tool caption; it sets no kind for it.
    Placement placement;
};

// Several captions give identical results here. Small Circle and Large Circle both arm
// InsertCircle with Placement::Circle, and the four arc captions all arm InsertArc with
// Placement::Arc; these functions do not tell them apart. Switch, General arms nothing and places
// nothing.
const ToolCaption kToolCaptions[] = {
    {"Line", "InsertUserSymbol", Placement::NewLine},
    {"Dashed Line", "InsertUserSymbol", Placement::NewDashedLine},
    {"Square", "InsertUserSymbol", Placement::NewSquare},
    {"Dashed Square", "InsertUserSymbol", Placement::NewDashedSquare},
    {"Small Circle", "InsertCircle", Placement::Circle},
    {"Large Circle", "InsertCircle", Placement::Circle},
    {"Connection Point", "InsertSolidCircle", Placement::SolidCircle},
    {"Arc Left", "InsertArc", Placement::Arc},
    {"Arc Right", "InsertArc", Placement::Arc},
    {"Arc Up", "InsertArc", Placement::Arc},
    {"Arc Down", "InsertArc", Placement::Arc},
    {"Text", "InsertUserSymbol", Placement::TextLabel},
    {"Switch, General", nullptr, Placement::Nothing},
};

const QHash<QString, const DeviceKind*>& byKey()
{
    // Built on the first call only, from every kKinds row, and kept for later calls. It stores
    // pointers into the static array, not copies. Should two rows share a key, QHash::insert keeps
    // the later row.
    static const QHash<QString, const DeviceKind*> index = [] {
        QHash<QString, const DeviceKind*> h;
        for (const DeviceKind& k : kKinds) h.insert(QLatin1String(k.key), &k);
        return h;
    }();
    return index;
}

const QHash<QString, const DeviceKind*>& byCaption()
{
    static const QHash<QString, const DeviceKind*> index = [] {
        QHash<QString, const DeviceKind*> h;
        // Rows with a null caption are skipped. The key-only rows near the end can therefore be
        // found by key but never by caption.
        for (const DeviceKind& k : kKinds)
            if (k.caption) h.insert(QLatin1String(k.caption), &k);
        return h;
    }();
    return index;
}

const ToolCaption* toolCaption(const QString& caption)
{
    // Linear search in table order with an exact, case-sensitive comparison; the first match wins,
    // and nullptr means no tool has this caption.
    for (const ToolCaption& t : kToolCaptions)
        if (caption == QLatin1String(t.caption)) return &t;
    return nullptr;
}

}  // namespace

bool DeviceKind::hasVariant(int rotation) const
{
    // A zero mask sets no restriction, so every rotation passes, even a negative or large one.
    // Otherwise only rotations 0 to 7 can pass, each by its own bit. Example: Capacitor's V0to3
    // (0b1111) with rotation 2 tests 0b100, which is set, so true; rotation 4 tests 0b10000, which
    // is clear, so false.
    if (variants == 0) return true;
    return rotation >= 0 && rotation < 8 && (variants & (1u << rotation)) != 0;
}

const DeviceKind* deviceKinds(int* count)
{
    // count may be null. The pointer is to the first of all the rows, caption rows and key-only
    // rows alike.
    if (count) *count = static_cast<int>(std::size(kKinds));
    return kKinds;
}

// An unknown key gives nullptr, which recordDevice treats as a kind without a label.
const DeviceKind* kindByKey(const QString& key) { return byKey().value(key, nullptr); }

const DeviceKind* kindByCaption(const QString& caption) { return byCaption().value(caption, nullptr); }

QString ArmingKey(const QString& caption, const QString& currentKey)
{
    // Tool captions come first and return their armingKey, or currentKey unchanged when it is
    // null, as for Switch, General. Next a kind caption returns the kind's own key. Example: Coil
    // With Diode Left arms InsertCoilDiodeLeft, not its placedBy key InsertSpecialCoil.
    if (const ToolCaption* t = toolCaption(caption)) return t->armingKey ? QLatin1String(t->armingKey) : currentKey;
    if (const DeviceKind* k = kindByCaption(caption)) return QLatin1String(k->key);
    // Any other caption, the empty one included, arms the user-symbol key.
    return QStringLiteral("InsertUserSymbol");
}

PlacementTarget PlacementFor(const QString& dispatchCaption)
{
    PlacementTarget target;
    // A tool caption sets only placement; kind and rotation stay as the target was constructed.
    if (const ToolCaption* t = toolCaption(dispatchCaption)) {
        target.placement = t->placement;
        return target;
    }
    const DeviceKind* k = kindByCaption(dispatchCaption);
    // An unknown caption returns the target as default-constructed, with no kind set here.
    if (!k) return target;
    target.kind = k;
    // Matched by key rather than caption, so the test symbol is found through its caption but
    // keyed by its routine name.
    if (QLatin1String(k->key) == QLatin1String("InsertTestSymbol")) {
        target.placement = Placement::TestSymbol;
        return target;
    }
    target.placement = Placement::DeviceRoutine;
    // Redirects to another row. Example: Coil With Diode Left yields the InsertSpecialCoil kind
    // with rotation 2 and fixedRotation true. If the placedBy key had no row, kind would become
    // nullptr while placement stays DeviceRoutine.
    if (k->placedBy) {
        target.kind = kindByKey(QLatin1String(k->placedBy));
        target.rotation = k->placedRotation;
        target.fixedRotation = true;
    }
    return target;
}

QStringList allCaptions()
{
    QStringList captions;
    // Kind captions come first, in table order, then every tool caption. Rows without a caption
    // are left out, and repeated captions are not merged.
    for (const DeviceKind& k : kKinds)
        if (k.caption) captions << QLatin1String(k.caption);
    for (const ToolCaption& t : kToolCaptions) captions << QLatin1String(t.caption);
    return captions;
}

}  // namespace symbols
