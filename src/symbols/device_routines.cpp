#include "symbols/device_routines.h"

#include "devtools/test_symbol.h"
#include "symbols/bipolar_transistors.h"
#include "symbols/contacts.h"
#include "symbols/device_kind_table.h"
#include "symbols/field_effect_transistor.h"
#include "symbols/iec_mushroom_buttons.h"
#include "symbols/lamps_terminals.h"
#include "symbols/older_kinds.h"
#include "symbols/pressure_switches.h"
#include "symbols/proximity_switch.h"
#include "symbols/thermal_overloads.h"
#include "symbols/thyristors.h"
#include "symbols/transformers.h"
#include "symbols/ujt_diac_crystal.h"

#include <QHash>

namespace symbols {
namespace {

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
    {"InsertTestSymbol", devtools::InsertTestSymbol},
};

// Drawn by the primitives, with arguments of their own.
const char* const kPrimitiveRoutines[] = {"DrawSavedLine", "DrawSavedSquare", "InsertCircle", "InsertSolidCircle",
                                          "InsertSemiCircle", "InsertArc"};

const QHash<QString, DeviceSymbolRoutine>& routines()
{
    static const QHash<QString, DeviceSymbolRoutine> index = [] {
        QHash<QString, DeviceSymbolRoutine> h;
        for (const NamedRoutine& r : kRoutines) h.insert(QLatin1String(r.name), r.routine);
        return h;
    }();
    return index;
}

bool isPrimitive(const QString& routineName)
{
    for (const char* p : kPrimitiveRoutines)
        if (routineName == QLatin1String(p)) return true;
    return false;
}

}  // namespace

DeviceSymbolRoutine deviceRoutine(const QString& routineName) { return routines().value(routineName, nullptr); }

DeviceSymbolRoutine routineForKey(const QString& kindKey)
{
    const DeviceKind* kind = kindByKey(kindKey);
    return kind ? deviceRoutine(kind->routineName()) : nullptr;
}

QStringList kindsWithoutRoutine()
{
    QStringList missing;
    int count = 0;
    const DeviceKind* kinds = deviceKinds(&count);
    for (int i = 0; i < count; ++i) {
        const QString name = kinds[i].routineName();
        if (!isPrimitive(name) && !deviceRoutine(name)) missing << QLatin1String(kinds[i].key);
    }
    return missing;
}

}  // namespace symbols
