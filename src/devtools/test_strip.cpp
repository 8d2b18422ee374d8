/*
 * Drives the developer preview from one shared state. ShowTestSymbolImage draws the table row
 * chosen by TestSymbolIndex twice and stores both pictures. StepTestIconIndex and
 * ShowTestIndexImage page through a short list of extra icons. The administrator functions read
 * the pass phrase line and the developer flag from the program's settings on every call, and the
 * preview holds the edit state's redraw guard while it draws.
 */
#include "devtools/test_strip.h"

#include "app/settings.h"
#include "devtools/pass_phrase_hash.h"
#include "icons/icon_registry.h"
#include "model/edit_state.h"
#include "palette/palette_library.h"
#include "platform/surface_image.h"

#include <algorithm>

namespace devtools {

namespace {

const QString PassPhraseKey = QStringLiteral("Admin/PassPhrase");
const QString DeveloperModeKey = QStringLiteral("Admin/DeveloperMode");

void drawTableIcon(const TestSymbolIcon& row, platform::ImageSurface& box)
{
    // A Scale of 0 (the default) or below passes 1 on both axes; row 19 passes 1.5 on both.
    const float scale = row.Scale > 0.0f ? row.Scale : 1.0f;
    icons::DrawButtonIcon(QString::fromLatin1(row.Routine), box, scale, scale);
}

// The preview sets the recording guard for its whole run and leaves it false,
// also when a routine fails part way.
struct RedrawInProgressScope {
    // The guard is set in the constructor and cleared in the destructor, so an exception thrown by
    // a drawing routine still leaves it False.
    RedrawInProgressScope() { model::editState().RedrawInProgress = model::True; }
    ~RedrawInProgressScope() { model::editState().RedrawInProgress = model::False; }
    // Copies are deleted, so no second object can clear the guard while the first still holds it.
    RedrawInProgressScope(const RedrawInProgressScope&) = delete;
    RedrawInProgressScope& operator=(const RedrawInProgressScope&) = delete;
};

}  // namespace

// One state for the program's lifetime, made on first use.
TestStripState& testStrip()
{
    static TestStripState state;
    return state;
}

// Built once on the first call; its indexes are TestSymbolIndex values, and the rows with a second
// field carry the scale that drawTableIcon passes.
const std::array<TestSymbolIcon, LastTestSymbol + 1>& TestSymbolIconTable()
{
    // The preview's own numbering, which follows no palette's order.
    static const std::array<TestSymbolIcon, LastTestSymbol + 1> table{{
        {"DrawTextIcon"},  // 0
        {"DrawConnectionPointIcon"},  // 1
        {"DrawDashedLineIcon"},  // 2
        {"DrawLineIcon"},  // 3
        {"DrawVerticalJumperIcon"},  // 4
        {"DrawHorizontalJumperIcon"},  // 5
        {"DrawConnectorHorzIcon"},  // 6
        {"DrawConnectorVertIcon"},  // 7
        {"DrawGroundIcon"},  // 8
        {"DrawSmallCircleIcon"},  // 9
        {"DrawLargeCircleIcon"},  // 10
        {"DrawLampIcon"},  // 11
        {"DrawCoilWithDiodeLeftIcon"},  // 12
        {"DrawCoilWithDiodeRightIcon"},  // 13
        {"DrawCoilWithSuppressorIcon"},  // 14
        {"DrawRelayTimerCoilIcon"},  // 15
        {"DrawNCContactVertIcon"},  // 16
        {"DrawNOContactVertIcon"},  // 17
        {"DrawNCContactIcon"},  // 18
        {"DrawNOContactIcon", 1.5},  // 19
        {"DrawNOContactClosedVertIcon"},  // 20
        {"DrawNCContactOpenedVertIcon"},  // 21
        {"DrawNOContactClosedIcon"},  // 22
        {"DrawNCContactOpenedIcon"},  // 23
        {"DrawGeneralPurposeSwitchNCIcon"},  // 24
        {"DrawGeneralPurposeSwitchNOIcon"},  // 25
        {"DrawGeneralPurposeSwitch2PositionIcon"},  // 26
        {"DrawPushButtonMushroomHeadNCIcon"},  // 27
        {"DrawPushButtonNOHCIcon"},  // 28
        {"DrawPushButtonNCHOIcon"},  // 29
        {"DrawPushButtonNCIcon"},  // 30
        {"DrawPushButtonNOIcon"},  // 31
        {"DrawSelectorSwitch2PositionIcon"},  // 32
        {"DrawSelectorSwitch3PositionIcon"},  // 33
        {"DrawNCAuxiliaryContactsIcon"},  // 34
        {"DrawNOAuxiliaryContactsIcon"},  // 35
        {"DrawLimitSwitchNOHCIcon"},  // 36
        {"DrawLimitSwitchNCHOIcon"},  // 37
        {"DrawLimitSwitchNCIcon"},  // 38
        {"DrawLimitSwitchNOIcon"},  // 39
        {"DrawTimerOffDelayNCIcon"},  // 40
        {"DrawTimerOffDelayNOIcon"},  // 41
        {"DrawTimerOnDelayNCIcon"},  // 42
        {"DrawTimerOnDelayNOIcon", 1.0},  // 43
        {"DrawThermalSwitchNCIcon"},  // 44
        {"DrawThermalSwitchNOIcon"},  // 45
        {"DrawFlowSwitchNCIcon"},  // 46
        {"DrawFlowSwitchNOIcon"},  // 47
        {"DrawFloatSwitchNOHCIcon"},  // 48
        {"DrawFloatSwitchNCHOIcon"},  // 49
        {"DrawFloatSwitchNCIcon"},  // 50
        {"DrawFloatSwitchNOIcon"},  // 51
        {"DrawPressureSwitchNOHCIcon"},  // 52
        {"DrawPressureSwitchNCHOIcon"},  // 53
        {"DrawPressureSwitchNCIcon"},  // 54
        {"DrawPressureSwitchNOIcon", 1.0},  // 55
        {"DrawFootSwitchNCIcon"},  // 56
        {"DrawFootSwitchNOIcon"},  // 57
        {"DrawDisconnectVertIcon"},  // 58
        {"DrawDisconnectIcon"},  // 59
        {"DrawCircuitBreakerVertIcon"},  // 60
        {"DrawCircuitBreakerIcon"},  // 61
        {"DrawFuseVertIcon"},  // 62
        {"DrawFuseIcon"},  // 63
        {"DrawThermalOverloadVertIcon"},  // 64
        {"DrawThermalOverloadIcon"},  // 65
        {"DrawSolenoidMagneticOverloadVertIcon"},  // 66
        {"DrawSolenoidMagneticOverloadIcon"},  // 67
        {"DrawTransformerCoilIconV1"},  // 68
        {"DrawTransformerCoilIcon"},  // 69
        {"DrawTransformerIconV2"},  // 70
        {"DrawTransformerIcon"},  // 71
        {"DrawResistorVertIcon"},  // 72
        {"DrawResistorIcon"},  // 73
        {"DrawCapacitorIcon"},  // 74
        {"DrawACCapacitorIcon"},  // 75
        {"DrawDiodeIconV2"},  // 76
        {"DrawDiodeIconV3"},  // 77
        {"DrawDiodeIconV1"},  // 78
        {"DrawDiodeIcon"},  // 79
        {"DrawIncadescentLampIcon"},  // 80
        {"DrawBatteryIcon"},  // 81
        {"DrawBridgeRectifierIcon"},  // 82
        {"DrawProximitySwitchIcon"},  // 83
        {"DrawTerminalReferencePointIcon"},  // 84
        {"DrawCircularReferencePointIcon"},  // 85
        {"DrawSmallReferenceIcon"},  // 86
        {"DrawLargeReferenceIcon"},  // 87
        {"DrawArcDownIcon"},  // 88
        {"DrawArcUpIcon"},  // 89
        {"DrawArcLeftIcon"},  // 90
        {"DrawArcRightIcon"},  // 91
    }};
    return table;
}

bool ShowTestSymbolImage(platform::ImageSurface& picTestSymbol)
{
    // The guard is taken and the surface is set to auto-redraw at unit scale before the range
    // check, so both also hold after a refused number.
    const RedrawInProgressScope guard;
    picTestSymbol.setAutoRedraw(true);
    picTestSymbol.setScaleHeight(1.0f);
    picTestSymbol.setScaleWidth(1.0f);
    TestStripState& s = testStrip();
    const int i = s.TestSymbolIndex;
    // TestSymbolIndex is a 16-bit number that nothing keeps in range; -1 or 92 draws and stores
    // nothing.
    if (i < 0 || i > LastTestSymbol) return false;
    const TestSymbolIcon& row = TestSymbolIconTable()[static_cast<std::size_t>(i)];
    // Each pass clears the surface, paints the background, draws the row's icon and copies the
    // result into slot i of the given list; i lies within 0 to 91, the 92 entries each list is
    // made with.
    const auto pass = [&](std::int32_t background, std::vector<QImage>& images) {
        picTestSymbol.Cls();
        picTestSymbol.setBackColor(background);
        drawTableIcon(row, picTestSymbol);
        images[static_cast<std::size_t>(i)] = picTestSymbol.image();
    };
    // The button-face pass runs first and the selected pass last, so the surface is left showing
    // the picture on the selected back colour.
    pass(palette::ButtonFaceColor(), s.TestSymbolImages);
    pass(palette::SelectedBackColor, s.TestSymbolImagesSelected);
    return true;
}

void StepTestIconIndex(float X, float halfWidth)
{
    std::int16_t& index = testStrip().TestIconIndex;
    // Worked steps: from the start-up value -1, a left press gives max(0, -2) = 0 and a right
    // press gives min(9, 0) = 0; at 9, a right press stays at 9.
    if (X < halfWidth) index = static_cast<std::int16_t>(std::max(0, index - 1));
    if (X > halfWidth) index = static_cast<std::int16_t>(std::min(9, index + 1));
}

void ShowTestIndexImage(platform::ImageSurface& picTestSymbol)
{
    static const char* const extraIcons[] = {"DrawNPNTransistorIconV2", "DrawNPNTransistorIcon",
                                             "DrawPNPTransistorIcon",   "DrawPNPTransistorIconV1",
                                             "DrawCircledThyristorIcon", "DrawCircledThyristorIconV1"};
    picTestSymbol.Cls();
    picTestSymbol.setBackColor(palette::ButtonFaceColor());
    // Only 0 to 5 name an icon, so steps 6 to 9 and the start-up -1 show the plain cleared face.
    const int i = testStrip().TestIconIndex;
    if (i >= 0 && i < static_cast<int>(std::size(extraIcons)))
        icons::DrawButtonIcon(QString::fromLatin1(extraIcons[i]), picTestSymbol);
}

AdministratorLogin AdministratorLoginSetting()
{
    const QString line = app::setting(PassPhraseKey);
    // An empty value covers a missing key as well as a missing file, since the setting reads
    // either one as empty.
    if (line.isEmpty()) return AdministratorLogin::NoPassPhrase;
    // Any non-empty line that does not parse, including a phrase stored as typed, is NotAHash
    // rather than On.
    return ReadPassPhraseHash(line) ? AdministratorLogin::On : AdministratorLogin::NotAHash;
}

bool IsAdministratorPassPhrase(const QString& answer)
{
    // The setting is read and parsed again on each try, so a changed line takes effect without a
    // restart; a line that is not a hash never matches.
    const std::optional<PassPhraseHash> stored = ReadPassPhraseHash(app::setting(PassPhraseKey));
    return stored && MatchesPassPhraseHash(answer, *stored);
}

// On for true, yes, on or a non-zero number under Admin/DeveloperMode; a missing key means off.
bool DeveloperMode() { return app::settingIsOn(DeveloperModeKey); }

}  // namespace devtools
