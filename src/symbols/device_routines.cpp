/*
 * Maps routine names to the drawing functions of the device symbols and joins that map to the
 * device-kind table. The name index is built from one static array into a hash on first use and
 * shared by every later lookup. routineForKey resolves a kind key in two steps: the key finds its
 * table row, and the row's routine name finds the function. Six names drawn by the primitives are
 * kept in a separate list and have no entry in the index, so looking them up returns nullptr.
 * kindsWithoutRoutine skips those six when it reports table rows whose routine name resolves to
 * nothing.
 */
#include "symbols/bipolar_transistors.h"
#include "symbols/bridge_rectifier.h"
#include "symbols/capacitors.h"
#include "symbols/circuit_breakers.h"
#include "symbols/coils.h"
#include "symbols/connectors.h"
#include "symbols/contacts.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"
#include "symbols/diodes.h"
#include "symbols/field_effect_transistor.h"
#include "symbols/fixed_size_diodes.h"
#include "symbols/float_flow_foot_switches.h"
#include "symbols/iec_flow_twist.h"
#include "symbols/iec_general_switches.h"
#include "symbols/iec_mushroom_buttons.h"
#include "symbols/iec_pressure_switches.h"
#include "symbols/iec_proximity_thermal.h"
#include "symbols/iec_push_foot_key.h"
#include "symbols/lamps_terminals.h"
#include "symbols/legacy_coils.h"
#include "symbols/limit_switches.h"
#include "symbols/older_kinds.h"
#include "symbols/pressure_switches.h"
#include "symbols/proximity_switch.h"
#include "symbols/push_buttons.h"
#include "symbols/reference_amplifiers.h"
#include "symbols/resistors.h"
#include "symbols/solenoids_selectors.h"
#include "symbols/accessory_coil.h"
#include "symbols/switches.h"
#include "symbols/test_symbol.h"
#include "symbols/thermal_overloads.h"
#include "symbols/thyristors.h"
#include "symbols/timer_contacts.h"
#include "symbols/transformers.h"
#include "symbols/ujt_diac_crystal.h"
#include "symbols/wiring_protection.h"

#include <QHash>

namespace symbols {
namespace {

// Pairs a routine name with its drawing function. The name is compared whole and case-sensitively
// with a kind's routineName(), so a spelling that differs even in case is not found.
struct NamedRoutine {
    const char* name;
    DeviceSymbolRoutine routine;
};

// Every device routine there is. A new group of symbols adds its routines here.
const NamedRoutine kRoutines[] = {
    {"InsertContactNO", InsertContactNO},
    {"InsertContactNC", InsertContactNC},
    {"InsertContactNOClosed", InsertContactNOClosed},
    {"InsertContactNCOpened", InsertContactNCOpened},
    {"InsertContactNO90", InsertContactNO90},
    {"InsertContactNC90", InsertContactNC90},
    {"InsertContactNO90Closed", InsertContactNO90Closed},
    {"InsertContactNC90Opened", InsertContactNC90Opened},
    {"InsertIECContactNOHorz", InsertIECContactNOHorz},
    {"InsertIECContactNCHorz", InsertIECContactNCHorz},
    {"InsertIECContactNO", InsertIECContactNO},
    {"InsertIECContactNC", InsertIECContactNC},
    // Switches, connectors, bridge rectifier, capacitors, diodes, breakers and IEC fuses.
    {"InsertGPSwitch", InsertGPSwitch},
    {"InsertGPSwitchNC", InsertGPSwitchNC},
    {"InsertGPSwitch2Pos", InsertGPSwitch2Pos},
    {"InsertNormallyOpenAux", InsertNormallyOpenAux},
    {"InsertNormallyClosedAux", InsertNormallyClosedAux},
    {"InsertKeySwitch", InsertKeySwitch},
    {"InsertIECConnector", InsertIECConnector},
    {"InsertIECConnector90", InsertIECConnector90},
    {"InsertConnectorRight", InsertConnectorRight},
    {"InsertConnectorDown", InsertConnectorDown},
    {"InsertBridgeRectifier", InsertBridgeRectifier},
    {"InsertACCapacitor", InsertACCapacitor},
    {"InsertCapacitor", InsertCapacitor},
    {"InsertBattery", InsertBattery},
    {"InsertDiode", InsertDiode},
    {"InsertLED", InsertLED},
    {"InsertZenerDiode", InsertZenerDiode},
    {"InsertDiodeRight", InsertDiodeRight},
    {"InsertDiodeLeft", InsertDiodeLeft},
    {"InsertDiodeUp", InsertDiodeUp},
    {"InsertDiodeDown", InsertDiodeDown},
    {"InsertCircuitBreaker", InsertCircuitBreaker},
    {"InsertCircuitBreaker90", InsertCircuitBreaker90},
    {"InsertIECCircuitBreaker", InsertIECCircuitBreaker},
    {"InsertIECCircuitBreakerVert", InsertIECCircuitBreakerVert},
    {"InsertIECFuse", InsertIECFuse},
    {"InsertIECFuseVert", InsertIECFuseVert},
    // Coils, resistors, references, amplifiers, solenoids, selector and IEC switches.
    {"InsertRelayCoil", InsertRelayCoil},
    {"InsertIECRelayCoil", InsertIECRelayCoil},
    {"InsertIECSpecialRelayCoil", InsertIECSpecialRelayCoil},
    {"InsertIECOnDelayCoil", InsertIECOnDelayCoil},
    {"InsertIECOffDelayCoil", InsertIECOffDelayCoil},
    {"InsertIECSolenoid", InsertIECSolenoid},
    {"InsertResistor", InsertResistor},
    {"InsertResistor90", InsertResistor90},
    {"InsertVaristor", InsertVaristor},
    {"InsertVaristor90", InsertVaristor90},
    {"InsertSpecialCoil", InsertSpecialCoil},
    {"InsertCoilSuppressor", InsertCoilSuppressor},
    {"InsertCoilDiodeRight", InsertCoilDiodeRight},
    {"InsertCoilDiodeLeft", InsertCoilDiodeLeft},
    {"InsertReferenceSmall", InsertReferenceSmall},
    {"InsertReferenceLarge", InsertReferenceLarge},
    {"InsertAmplifier", InsertAmplifier},
    {"InsertOpAmp", InsertOpAmp},
    {"InsertCircularReference", InsertCircularReference},
    {"InsertReferencePoint", InsertReferencePoint},
    {"InsertSolenoid", InsertSolenoid},
    {"InsertSolenoid90", InsertSolenoid90},
    {"InsertSS2Pos", InsertSS2Pos},
    {"InsertSS3Pos", InsertSS3Pos},
    {"InsertIECFlowNC", InsertIECFlowNC},
    {"InsertIECFlowNO", InsertIECFlowNO},
    {"InsertIECTwistNC", InsertIECTwistNC},
    {"InsertIECTwistNO", InsertIECTwistNO},
    {"InsertIECPSVert", InsertIECPSVert},
    {"InsertIECPSHorz", InsertIECPSHorz},
    {"InsertIECPSNO", InsertIECPSNO},
    {"InsertIECProxNC", InsertIECProxNC},
    {"InsertIECProxNCHorz", InsertIECProxNCHorz},
    {"InsertIECProxNO", InsertIECProxNO},
    {"InsertIECProxNOHorz", InsertIECProxNOHorz},
    {"InsertIECTSNC", InsertIECTSNC},
    {"InsertIECTSNO", InsertIECTSNO},
    {"InsertIECPBNO", InsertIECPBNO},
    {"InsertIECPBNC", InsertIECPBNC},
    {"InsertIECFootSwitchNO", InsertIECFootSwitchNO},
    {"InsertIECKeyNC", InsertIECKeyNC},
    {"InsertIECKeyNO", InsertIECKeyNO},
    {"InsertIECGPNC", InsertIECGPNC},
    {"InsertIECGPNO", InsertIECGPNO},
    {"InsertIECMicroNC", InsertIECMicroNC},
    {"InsertIECMicroNO", InsertIECMicroNO},
    {"InsertIECPullNC", InsertIECPullNC},
    {"InsertIECPullNO", InsertIECPullNO},
    {"InsertIECFloatNO", InsertIECFloatNO},
    {"InsertIECFloatNC", InsertIECFloatNC},
    // Semiconductors, the proximity switch and the pressure switches.
    {"InsertNPNTransistor", InsertNPNTransistor},
    {"InsertPNPTransistor", InsertPNPTransistor},
    {"InsertFET", InsertFET},
    {"InsertUJT", InsertUJT},
    {"InsertDiac", InsertDiac},
    {"InsertCrystal", InsertCrystal},
    {"InsertSCR", InsertSCR},
    {"InsertTriac", InsertTriac},
    {"InsertProximitySwitch", InsertProximitySwitch},
    {"InsertPSNC", InsertPSNC},
    {"InsertPSNO", InsertPSNO},
    {"InsertPSNCHO", InsertPSNCHO},
    {"InsertPSNOHC", InsertPSNOHC},
    {"InsertIECPSNC", InsertIECPSNC},
    // Mushroom heads, thermal devices, transformers, lamps, terminals and the older kinds.
    {"InsertIECMHPBVert", InsertIECMHPBVert},
    {"InsertIECMHPBHorz", InsertIECMHPBHorz},
    {"InsertThermalOverload", InsertThermalOverload},
    {"InsertThermalOverload90", InsertThermalOverload90},
    {"InsertThermalSwitchNC", InsertThermalSwitchNC},
    {"InsertThermalSwitchNO", InsertThermalSwitchNO},
    {"InsertTransformer", InsertTransformer},
    {"InsertControlTransformer", InsertControlTransformer},
    {"InsertTransformerCoil", InsertTransformerCoil},
    {"InsertSmallTransformerCoil", InsertSmallTransformerCoil},
    {"InsertIncadescentLamp", InsertIncadescentLamp},
    {"InsertSimpleLamp", InsertSimpleLamp},
    {"InsertScrewTerminal", InsertScrewTerminal},
    {"InsertElectronicSwitchNO", InsertElectronicSwitchNO},
    {"InsertElectronicSwitchNC", InsertElectronicSwitchNC},
    {"Insert480Transformer", Insert480Transformer},
    {"InsertCoilWithSuppressor", InsertCoilWithSuppressor},
    {"InsertCoilWithDiodeRight", InsertCoilWithDiodeRight},
    {"InsertCoilWithDiodeLeft", InsertCoilWithDiodeLeft},
    // Wiring and protection, push buttons, float, flow and foot switches, limit switches, timer contacts.
    {"InsertDisconnect", InsertDisconnect},
    {"InsertDisconnect90", InsertDisconnect90},
    {"InsertFuse", InsertFuse},
    {"InsertFuse90", InsertFuse90},
    {"InsertEGround", InsertEGround},
    {"InsertGround", InsertGround},
    {"InsertJumper", InsertJumper},
    {"InsertJumper90", InsertJumper90},
    {"InsertLamp", InsertLamp},
    {"InsertEStop", InsertEStop},
    {"InsertPBNC", InsertPBNC},
    {"InsertPBNCDown", InsertPBNCDown},
    {"InsertPBNO", InsertPBNO},
    {"InsertPBNODown", InsertPBNODown},
    {"InsertFloatSwitchNC", InsertFloatSwitchNC},
    {"InsertFloatSwitchNO", InsertFloatSwitchNO},
    {"InsertFloatSwitchNCHO", InsertFloatSwitchNCHO},
    {"InsertFloatSwitchNOHC", InsertFloatSwitchNOHC},
    {"InsertFlowSwitchNO", InsertFlowSwitchNO},
    {"InsertFlowSwitchNC", InsertFlowSwitchNC},
    {"InsertFootSwitchNC", InsertFootSwitchNC},
    {"InsertFootSwitchNO", InsertFootSwitchNO},
    {"InsertLSNC", InsertLSNC},
    {"InsertLSNCHO", InsertLSNCHO},
    {"InsertLSNO", InsertLSNO},
    {"InsertLSNOHC", InsertLSNOHC},
    {"InsertOnDelayNO", InsertOnDelayNO},
    {"InsertOnDelayNC", InsertOnDelayNC},
    {"InsertOffDelayNO", InsertOffDelayNO},
    {"InsertOffDelayNC", InsertOffDelayNC},
    {"InsertIECOnDelayNO", InsertIECOnDelayNO},
    {"InsertIECOnDelayNC", InsertIECOnDelayNC},
    {"InsertIECOffDelayNO", InsertIECOffDelayNO},
    {"InsertIECOffDelayNC", InsertIECOffDelayNC},
    {"InsertTestSymbol", InsertTestSymbol},
};

// Drawn by the primitives, with arguments of their own.
const char* const kPrimitiveRoutines[] = {"DrawSavedLine", "DrawSavedSquare", "InsertCircle", "InsertSolidCircle",
                                          "InsertSemiCircle", "InsertArc"};

// Builds the name index once, on the first call, from kRoutines; every later call shares the same
// hash. A function added to kRoutines is therefore found with no other registration.
const QHash<QString, DeviceSymbolRoutine>& routines()
{
    // The lambda runs a single time: C++ initialises a function-local static once, even when
    // several threads make the first call together.
    static const QHash<QString, DeviceSymbolRoutine> index = [] {
        QHash<QString, DeviceSymbolRoutine> h;
        // QLatin1String turns each ASCII name into a QString key. If two entries shared a name,
        // QHash::insert would keep the later entry's routine.
        for (const NamedRoutine& r : kRoutines) h.insert(QLatin1String(r.name), r.routine);
        return h;
    }();
    return index;
}

// True only when the name equals one of the six names in kPrimitiveRoutines exactly; for example
// "InsertArc" gives true and "insertArc" gives false. A plain scan is enough for six names.
bool isPrimitive(const QString& routineName)
{
    for (const char* p : kPrimitiveRoutines)
        if (routineName == QLatin1String(p)) return true;
    return false;
}

}  // namespace

// value() with a nullptr default returns a null routine for any name not in kRoutines, the
// primitive names included, and leaves the shared hash unchanged.
DeviceSymbolRoutine deviceRoutine(const QString& routineName) { return routines().value(routineName, nullptr); }

// Two lookups, both of which must succeed: the table row by its key, then the function by the
// row's routine name.
DeviceSymbolRoutine routineForKey(const QString& kindKey)
{
    // A key missing from the table stops here, and nullptr is returned without consulting the
    // routine index.
    const DeviceKind* kind = kindByKey(kindKey);
    // When a row's routine field is nullptr, routineName() falls back to the key, so key
    // "InsertDiode" finds the function InsertDiode. A row with its own routine field is drawn by
    // that routine instead.
    return kind ? deviceRoutine(kind->routineName()) : nullptr;
}

// Walks the device-kind table in its own order and collects, in that same order, the key of each
// row whose routine name is neither a primitive nor present in the index. An empty list means
// every row can be drawn.
QStringList kindsWithoutRoutine()
{
    QStringList missing;
    int count = 0;
    // deviceKinds fills count with the number of rows; a count of 0 leaves the loop unentered and
    // the list empty.
    const DeviceKind* kinds = deviceKinds(&count);
    for (int i = 0; i < count; ++i) {
        // The check goes by routine name rather than key, so several rows that name the same
        // routine are all satisfied by that one entry.
        const QString name = kinds[i].routineName();
        // The list holds the row's key, not the missing routine name; the two differ only for rows
        // that set a routine field.
        if (!isPrimitive(name) && !deviceRoutine(name)) missing << QLatin1String(kinds[i].key);
    }
    return missing;
}

}  // namespace symbols
