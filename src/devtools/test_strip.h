#pragma once
// The developer test strip: a hidden row on the main window that previews the
// built-in button pictures one by one and arms the test symbol. The strip is
// shown only after the administrator pass phrase is given; the pass phrase and
// the developer mode are settings of the program, not part of the code.
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class ImageSurface;
}

namespace devtools {

struct TestStripState {
    std::int16_t TestSymbolIndex = 0;  // picture number the preview shows, unbounded
    std::int16_t TestIconIndex = 0;    // the main window's start-up sets -1
    // The previewed pictures by number (0 to 91), on the button face and on
    // cyan; empty until that number has been previewed.
    std::vector<QImage> TestSymbolImages = std::vector<QImage>(92);
    std::vector<QImage> TestSymbolImagesSelected = std::vector<QImage>(92);
};
TestStripState& testStrip();

// One picture of the preview's own numbering: the icon routine and, for the
// three routines that take them, the scales it is passed.
struct TestSymbolIcon {
    const char* Routine;
    float Scale = 0.0f;  // 0: the routine takes no scales
};
inline constexpr int LastTestSymbol = 91;
const std::array<TestSymbolIcon, LastTestSymbol + 1>& TestSymbolIconTable();

// Draws picture number TestSymbolIndex on the button face and on cyan into
// picTestSymbol and keeps both; false (nothing drawn, nothing kept) when the
// number is outside 0 to 91. The surface ends with the cyan picture.
bool ShowTestSymbolImage(platform::ImageSurface& picTestSymbol);

// Steps TestIconIndex by the half of the "<   >" button pressed (X against
// half its width; exactly half leaves it), kept within 0 to 9.
void StepTestIconIndex(float X, float halfWidth);
// Draws extra icon number TestIconIndex (0 to 5) on the button face; any
// other number leaves the cleared face.
void ShowTestIndexImage(platform::ImageSurface& picTestSymbol);

// What the settings hold for the administrator login: no pass phrase, a
// line that is not a pass phrase hash (devtools/pass_phrase_hash.h), or one.
enum class AdministratorLogin { NoPassPhrase, NotAHash, On };
AdministratorLogin AdministratorLoginSetting();
// True only when the settings hold a pass phrase hash and the answer is the
// phrase it was made from (whole and letter case counting).
bool IsAdministratorPassPhrase(const QString& answer);
bool DeveloperMode();

}  // namespace devtools
