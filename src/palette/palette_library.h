#pragma once
// A built-in symbol library as the palette shows it, and the one fill
// protocol by which every built-in library is loaded into the built-in
// device buttons: captions as Tag and tool tip, and a plain and a selected
// picture per variant, drawn at run time on the button-picture surface.
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QPushButton;

namespace platform {
class ImageSurface;
template <class T>
class ControlArray;
}  // namespace platform

namespace palette {

// What draws one picture of a button: an icon routine called in the unit
// box (with its scales when it takes them), or a device kind's own drawing
// routine at a fixed point and scale with MyRotation = the variant.
struct PictureSource {
    enum class Kind { Icon, Device };
    Kind SourceKind = Kind::Icon;
    QString Routine;  // icon routine name, or the device's kind key
    float X = 0.0f;
    float Y = 0.5f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    std::int16_t Rotation = 0;
};

// When an entry takes part in the palette. A skipped entry takes no button.
enum class EntryCondition { Always, TallScreenOnly };

struct PaletteEntry {
    QString Caption;                     // compared letter for letter by the main window
    std::vector<PictureSource> Pictures;  // variant 0, then variants 1 to 3
    EntryCondition Condition = EntryCondition::Always;

    bool hasVariants() const { return Pictures.size() > 1; }
};

struct PaletteLibrary {
    QString Name;
    std::vector<PaletteEntry> PaletteCaptionTable;
    // Whether the fill raises DrawingButtonImages while it draws (a library
    // whose pictures are all icons may leave the guard alone).
    bool GuardsRecording = true;
};

// Building a library's table. An icon entry draws picture v with routine v
// of the list, and a routine of the variant form is told v as its
// IconVariant; the scale goes to the routines of the scaled and variant forms
// (the plain form takes none). A device picture is the kind's own drawing
// routine at (x, y) at the scale, with MyRotation = rotation.
PaletteEntry IconEntry(const char* caption, std::initializer_list<const char*> routines, float scale = 1.0f,
                       EntryCondition condition = EntryCondition::Always);
PictureSource DevicePicture(const char* kindKey, float x, float y, float scale, std::int16_t rotation);
PaletteEntry DeviceEntry(const char* caption, std::initializer_list<PictureSource> pictures);

// Buttons 0 to 13, the same in every built-in library: text, connection
// point, lines, arcs, circles, squares and jumpers.
std::vector<PaletteEntry> DrawingToolEntries();

// The title under which a fill reports a failing step.
inline const QString FillErrorTitle = QStringLiteral("Error loading device images.");

// Whether an entry takes part on this run's screen.
bool EntryShown(const PaletteEntry& entry);

// Fills the built-in buttons 0 to LastBuiltInButton of cmdSym from the
// library, drawing every picture pair on picTestSymbol. Each step that fails
// is reported under FillErrorTitle (error 53 silently) and the fill goes on
// with the next step. The picture tables must be dimensioned already.
void FillBuiltInLibrary(const PaletteLibrary& library, platform::ControlArray<QPushButton>& cmdSym,
                        platform::ImageSurface& picTestSymbol);

// Draws one picture source on the surface; false when no routine draws it
// (a kind key the device-kind table does not know, or an icon line that
// holds no routine), and the surface is then left as it was.
bool DrawPictureSource(const PictureSource& source, platform::ImageSurface& surface);

// Draws the caption as small text in the unit box: the picture of a button
// whose picture source no routine draws. A variant above 0 adds " V" and its
// number, so that the variant strip tells them apart.
void DrawCaptionPicture(const QString& caption, int variant, platform::ImageSurface& surface);

// The surface behind picTestSymbol: a hidden box the size of a palette
// button on which every button picture is drawn and from which it is kept.
platform::ImageSurface& ButtonPictureSurface();

// The system's button-face colour, packed r + 256*g + 65536*b.
std::int32_t ButtonFaceColor();
inline constexpr std::int32_t SelectedBackColor = 0xFFFF00;  // cyan, RGB(0, 255, 255)

// Sets the recording guard for the life of the object and clears it at the
// end, also when the fill ends by an exception: a guard left set would stop
// every later placement from being recorded.
class DrawingButtonImagesScope {
public:
    explicit DrawingButtonImagesScope(bool engage = true);
    ~DrawingButtonImagesScope();
    DrawingButtonImagesScope(const DrawingButtonImagesScope&) = delete;
    DrawingButtonImagesScope& operator=(const DrawingButtonImagesScope&) = delete;

private:
    bool engaged_;
};

}  // namespace palette
