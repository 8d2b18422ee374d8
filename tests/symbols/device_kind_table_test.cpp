/*
 * Checks the device kind table against the dispatcher's list of keys, and the lookups built on
 * that table. deviceKinds returns the rows and writes their count. kindByKey and kindByCaption
 * find a row by exact text, ArmingKey turns a button caption into the key a tool arms, and
 * PlacementFor tells how a caption is placed. Each row carries a key, an optional caption and
 * label, a routine name, the variants it draws and whether a library button shows it. The counts
 * pin the table's size, so adding or removing a row shows up here.
 */
#include "symbols/device_kind_table.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace symbols;

namespace {

// The keys the dispatcher draws, as its list names them.
const char* const kDispatchKeys[] = {
    "InsertTestSymbol", "InsertACCapacitor", "InsertArc", "InsertAmplifier", "InsertOpAmp", "InsertBattery",
    "InsertBridgeRectifier", "InsertCapacitor", "InsertConnectionPoint", "InsertConnectorRight",
    "InsertConnectorDown", "InsertCrystal", "InsertDiode", "InsertLED", "InsertZenerDiode", "InsertDiodeLeft",
    "InsertDiodeRight", "InsertDiodeUp", "InsertDiodeDown", "InsertJumper", "InsertJumper90",
    "InsertCircularReference", "InsertReferencePoint", "InsertReferenceSmall", "InsertReferenceLarge",
    "InsertLamp", "InsertRelayCoil", "InsertSpecialCoil", "InsertCoilSuppressor", "InsertCoilDiodeRight",
    "InsertCoilDiodeLeft", "InsertCoilWithDiodeLeft", "InsertCoilWithDiodeRight", "InsertCoilWithSuppressor",
    "InsertContactNO", "InsertContactNOClosed", "InsertContactNC", "InsertContactNCOpened",
    "InsertContactNO90", "InsertContactNO90Closed", "InsertContactNC90", "InsertContactNC90Opened",
    "InsertEStop", "InsertNormallyOpenAux", "InsertNormallyClosedAux", "InsertKeySwitch", "InsertPBNO",
    "InsertPBNODown", "InsertPBNC", "InsertPBNCDown", "InsertSS2Pos", "InsertSS3Pos", "InsertGPSwitch",
    "InsertGPSwitchNC", "InsertGPSwitch2Pos", "InsertLSNO", "InsertLSNOHC", "InsertLSNC", "InsertLSNCHO",
    "InsertOnDelayNO", "InsertOnDelayNC", "InsertOffDelayNO", "InsertOffDelayNC", "InsertThermalSwitchNO",
    "InsertThermalSwitchNC", "InsertFloatSwitchNO", "InsertFloatSwitchNC", "InsertFloatSwitchNCHO",
    "InsertFloatSwitchNOHC", "InsertFlowSwitchNO", "InsertFlowSwitchNC", "InsertPSNO", "InsertPSNCHO",
    "InsertPSNOHC", "InsertPSNC", "InsertSavedLine", "InsertSavedSquare", "InsertFootSwitchNC",
    "InsertFootSwitchNO", "InsertFuse", "InsertFuse90", "InsertThermalOverload", "InsertThermalOverload90",
    "InsertDisconnect", "InsertDisconnect90", "InsertCircuitBreaker", "InsertCircuitBreaker90",
    "InsertGround", "InsertEGround", "InsertTransformer", "Insert480Transformer", "InsertControlTransformer",
    "InsertTransformerCoil", "InsertSmallTransformerCoil", "InsertSolenoid", "InsertSolenoid90",
    "InsertResistor", "InsertResistor90", "InsertProximitySwitch", "InsertCircle", "InsertSolidCircle",
    "InsertSemiCircle", "InsertPNPTransistor", "InsertNPNTransistor", "InsertSCR", "InsertDiac",
    "InsertTriac", "InsertFET", "InsertUJT", "InsertIncadescentLamp", "InsertSimpleLamp",
    "InsertScrewTerminal", "InsertElectronicSwitchNO", "InsertElectronicSwitchNC", "InsertVaristor",
    "InsertVaristor90", "InsertIECConnector", "InsertIECConnector90", "InsertIECOnDelayCoil",
    "InsertIECOffDelayCoil", "InsertIECSpecialRelayCoil", "InsertIECRelayCoil", "InsertIECContactNO",
    "InsertIECContactNC", "InsertIECContactNOHorz", "InsertIECContactNCHorz", "InsertIECOnDelayNC",
    "InsertIECOnDelayNO", "InsertIECOffDelayNC", "InsertIECOffDelayNO", "InsertIECFloatNO",
    "InsertIECFloatNC", "InsertIECMHPBVert", "InsertIECMHPBHorz", "InsertIECPullNC", "InsertIECPullNO",
    "InsertIECGPNC", "InsertIECPBNO", "InsertIECPBNC", "InsertIECGPNO", "InsertIECKeyNC", "InsertIECKeyNO",
    "InsertIECMicroNO", "InsertIECMicroNC", "InsertIECPSHorz", "InsertIECPSVert", "InsertIECPSNC",
    "InsertIECPSNO", "InsertIECSolenoid", "InsertIECTwistNC", "InsertIECTwistNO", "InsertIECProxNC",
    "InsertIECProxNO", "InsertIECProxNCHorz", "InsertIECProxNOHorz", "InsertIECTSNO", "InsertIECTSNC",
    "InsertIECFlowNC", "InsertIECFlowNO", "InsertIECFootSwitchNO", "InsertIECCircuitBreaker",
    "InsertIECCircuitBreakerVert", "InsertIECFuse", "InsertIECFuseVert",
};

// Wraps a Latin-1 C string as a QString so that table fields compare with Qt strings.
QString str(const char* s) { return QLatin1String(s); }

TEST(DeviceKindTable, HoldsExactlyTheKeysTheDispatcherDraws)
{
    int count = 0;
    // count is an out parameter that the call fills.
    const DeviceKind* kinds = deviceKinds(&count);
    QSet<QString> table;
    for (int i = 0; i < count; ++i) table.insert(str(kinds[i].key));
    EXPECT_EQ(count, 164);
    // A set of 164 built from 164 rows shows that no key repeats.
    EXPECT_EQ(table.size(), 164);
    QSet<QString> listed;
    for (const char* key : kDispatchKeys) listed.insert(str(key));
    // Set equality means no row lacks a dispatcher key and no dispatcher key lacks a row.
    EXPECT_EQ(table, listed);
    // Each lookup must return the row that carries that very key.
    for (const char* key : kDispatchKeys) EXPECT_EQ(str(kindByKey(str(key))->key), str(key));
}

TEST(DeviceKindTable, EveryDeviceCaptionArmsItsOwnKey)
{
    int count = 0;
    const DeviceKind* kinds = deviceKinds(&count);
    int captions = 0;
    for (int i = 0; i < count; ++i) {
        // Rows without a caption are skipped.
        if (!kinds[i].caption) continue;
        ++captions;
        // Compared as pointers, so each caption must lead back to this very row; a caption shared
        // by two rows would fail here.
        EXPECT_EQ(kindByCaption(str(kinds[i].caption)), &kinds[i]);
        // For a device caption the key passed in ("old") plays no part: the row's own key comes
        // back.
        EXPECT_EQ(ArmingKey(str(kinds[i].caption), QStringLiteral("old")), str(kinds[i].key));
    }
    EXPECT_EQ(captions, 152 + 1);  // the device rows and "Test Symbol"
    // allCaptions holds 13 captions beyond those on the rows.
    EXPECT_EQ(allCaptions().size(), 153 + 13);
}

TEST(DeviceKindTable, LookupsAreExactAndCaseSensitive)
{
    EXPECT_NE(kindByKey(QStringLiteral("InsertContactNO")), nullptr);
    // Near misses: other letter case, a trailing space, the empty string, and keys that ArmingKey
    // returns but no row holds.
    for (const char* key : {"insertContactNO", "InsertContactNo", "InsertContactNO ", "", "InsertUserSymbol",
                            "InsertText"})
        EXPECT_EQ(kindByKey(str(key)), nullptr) << key;
    EXPECT_NE(kindByCaption(QStringLiteral("Lamp")), nullptr);
    // "Line" and "Small Circle" are captions that ArmingKey maps, yet no row carries them.
    for (const char* caption : {"lamp", "Lamp ", "LAMP", "US Lamp", "Line", "Small Circle"})
        EXPECT_EQ(kindByCaption(str(caption)), nullptr) << caption;
}

TEST(DeviceKindTable, ArmsTheDrawingToolsAndLeavesTheKeyForSwitchGeneral)
{
    struct Case {
        const char* caption;
        const char* key;
    } cases[] = {
        {"Line", "InsertUserSymbol"},          {"Dashed Line", "InsertUserSymbol"},
        {"Square", "InsertUserSymbol"},        {"Dashed Square", "InsertUserSymbol"},
        {"Small Circle", "InsertCircle"},      {"Large Circle", "InsertCircle"},
        {"Connection Point", "InsertSolidCircle"}, {"Arc Left", "InsertArc"},
        {"Arc Down", "InsertArc"},             {"Text", "InsertUserSymbol"},
        {"Test Symbol", "InsertTestSymbol"},   {"Switch, General", "InsertFuse"},
        {"My Own Symbol", "InsertUserSymbol"}, {"Coil With Diode Left", "InsertCoilDiodeLeft"},
        {"Disconnect", "InsertDisconnect90"},  {"Disconnect, Vertical", "InsertDisconnect"},
    };
    // Drawing tools arm shared keys, and an unknown caption arms InsertUserSymbol. For "Switch,
    // General" the key passed in comes back. "Coil With Diode Left" arms InsertCoilDiodeLeft, and
    // the plain "Disconnect" arms the 90 form.
    for (const Case& c : cases) EXPECT_EQ(ArmingKey(str(c.caption), QStringLiteral("InsertFuse")), str(c.key));
}

TEST(DeviceKindTable, PlacementFollowsTheDispatchCaption)
{
    struct Case {
        const char* caption;
        Placement placement;
        const char* kind;  // nullptr: none
        int rotation;      // -1: the button's variant
    } cases[] = {
        {"Coil With Diode Left", Placement::DeviceRoutine, "InsertSpecialCoil", 2},
        {"Coil With Diode Right", Placement::DeviceRoutine, "InsertSpecialCoil", 1},
        {"Coil With Suppressor", Placement::DeviceRoutine, "InsertSpecialCoil", 0},
        {"Normally Open Contact", Placement::DeviceRoutine, "InsertContactNO", -1},
        {"Test Symbol", Placement::TestSymbol, "InsertTestSymbol", -1},
        {"Line", Placement::NewLine, nullptr, -1},
        {"Dashed Line", Placement::NewDashedLine, nullptr, -1},
        {"Dashed Square", Placement::NewDashedSquare, nullptr, -1},
        {"Large Circle", Placement::Circle, nullptr, -1},
        {"Connection Point", Placement::SolidCircle, nullptr, -1},
        {"Arc Up", Placement::Arc, nullptr, -1},
        {"Text", Placement::TextLabel, nullptr, -1},
        {"Switch, General", Placement::Nothing, nullptr, -1},
        {"US Lamp", Placement::UserSymbol, nullptr, -1},
        {"", Placement::UserSymbol, nullptr, -1},
    };
    // The three coil-with-diode captions place InsertSpecialCoil at fixed rotations 2, 1 and 0,
    // while other device captions leave rotation to the button's variant.
    for (const Case& c : cases) {
        const PlacementTarget t = PlacementFor(str(c.caption));
        EXPECT_EQ(t.placement, c.placement) << c.caption;
        // Kinds are compared by key, with an empty string standing for none on either side.
        EXPECT_EQ(t.kind ? str(t.kind->key) : QString(), c.kind ? str(c.kind) : QString()) << c.caption;
        // fixedRotation must be set exactly for the cases given a rotation of 0 or more.
        EXPECT_EQ(t.fixedRotation, c.rotation >= 0) << c.caption;
        if (c.rotation >= 0) {
            EXPECT_EQ(t.rotation, c.rotation) << c.caption;
        }
    }
}

TEST(DeviceKindTable, LabelsVariantsAndRoutinesOfParticularRows)
{
    // Each case names a row, its expected label and routine name, and variant numbers that
    // hasVariant must accept or reject.
    struct Case {
        const char* key;
        const char* label;  // nullptr: none
        const char* routine;
        std::vector<int> drawn;
        std::vector<int> notDrawn;
    } cases[] = {
        {"InsertIECConnector", nullptr, "InsertIECConnector", {0, 1, 3, 4}, {2, 5, -1}},
        {"InsertSpecialCoil", "CR", "InsertSpecialCoil", {0, 1, 2, 3, 4}, {5}},
        {"InsertCoilDiodeLeft", "CR", "InsertCoilDiodeLeft", {0}, {1, 2}},
        {"InsertSCR", nullptr, "InsertSCR", {0, 1, 2, 3}, {4, 5}},
        {"InsertACCapacitor", nullptr, "InsertACCapacitor", {0, 1}, {2}},
        {"InsertContactNO", "CR", "InsertContactNO", {0, 1, 7, 200, -3}, {}},
        {"InsertIECContactNC", "K", "InsertIECContactNC", {0}, {}},
        {"InsertReferenceLarge", "1", "InsertReferenceLarge", {0}, {}},
        {"InsertIECPBNC", "KS", "InsertIECPBNC", {0}, {}},
        {"InsertEStop", "E-Stop", "InsertEStop", {0}, {}},
        {"InsertIECFootSwitchNO", "F", "InsertIECFootSwitchNO", {0}, {}},
        {"InsertConnectionPoint", nullptr, "InsertSolidCircle", {0}, {}},
        {"InsertSavedLine", nullptr, "DrawSavedLine", {0}, {}},
        {"InsertSavedSquare", nullptr, "DrawSavedSquare", {0}, {}},
        {"InsertTestSymbol", "Test", "InsertTestSymbol", {0, 3}, {}},
    };
    // routineName can differ from the key: InsertConnectionPoint draws through InsertSolidCircle,
    // and the saved shapes through DrawSavedLine and DrawSavedSquare.
    for (const Case& c : cases) {
        const DeviceKind* k = kindByKey(str(c.key));
        ASSERT_NE(k, nullptr) << c.key;
        EXPECT_EQ(k->label ? str(k->label) : QString(), c.label ? str(c.label) : QString()) << c.key;
        EXPECT_EQ(k->routineName(), str(c.routine));
        // InsertContactNO accepts any variant, even 200 and -3, while InsertIECConnector rejects
        // 2, 5 and -1.
        for (int v : c.drawn) EXPECT_TRUE(k->hasVariant(v)) << c.key << " " << v;
        for (int v : c.notDrawn) EXPECT_FALSE(k->hasVariant(v)) << c.key << " " << v;
    }
    // The captions no library puts on a button.
    QStringList offPalette;
    int count = 0;
    const DeviceKind* kinds = deviceKinds(&count);
    for (int i = 0; i < count; ++i)
        if (kinds[i].caption && !kinds[i].onLibraryButton) offPalette << str(kinds[i].caption);
    EXPECT_EQ(offPalette.size(), 9 + 1);
    EXPECT_TRUE(offPalette.contains(QStringLiteral("Key Switch")));
    EXPECT_TRUE(offPalette.contains(QStringLiteral("Step Down Transformer")));
}

}  // namespace
