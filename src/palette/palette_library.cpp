/*
 * Builds palette entries from icon routine names or device picture sources, and loads a library's
 * entries into the built-in buttons. FillBuiltInLibrary clears every button first and raises the
 * recording guard when the library asks. It then walks the entries in order, and drawPicturePair
 * draws each variant twice on the shared unit-box surface into the two picture tables of
 * paletteState. Every single action goes through fillStep, so a failing step is reported and the
 * fill carries on.
 */
#include "palette/palette_library.h"

#include "app/error_report.h"
#include "icons/icon_registry.h"
#include "model/edit_state.h"
#include "palette/device_buttons.h"
#include "palette/device_pictures.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/surface_image.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace palette {

namespace {

// One step of a fill: a failure is reported (53 passes silently) and the
// fill goes on with the next step.
void fillStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // Any exception type is turned into a RuntimeError so that its Number can be tested.
        // FileNotFound passes silently, and every other failure is reported.
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        if (e.Number != platform::err::FileNotFound) app::ReportError(FillErrorTitle, e);
    }
}

// Draws variant v of an entry into row v of both tables: once on the
// button-face colour, once on cyan, each time from a cleared surface.
void drawPicturePair(const PaletteEntry& entry, int v, int n, platform::ImageSurface& box)
{
    PaletteState& p = paletteState();
    const PictureSource& source = entry.Pictures[static_cast<std::size_t>(v)];
    // Draws one picture on one background into one table. Each action is its own fillStep, so a
    // failed clear or colour change still lets the picture be drawn and stored.
    const auto drawOn = [&](std::int32_t background, PictureTable& table) {
        fillStep([&] { box.Cls(); });
        fillStep([&] { box.setBackColor(background); });
        fillStep([&] {
            // A source that no routine draws falls back to its caption as text, so every button
            // still gets a picture.
            if (!DrawPictureSource(source, box)) DrawCaptionPicture(entry.Caption, v, box);
        });
        fillStep([&] { table(v, n) = box.image(); });
    };
    drawOn(ButtonFaceColor(), p.ButtonImages);
    drawOn(SelectedBackColor, p.ButtonImagesSelected);
}

}  // namespace

PaletteEntry IconEntry(const char* caption, std::initializer_list<const char*> routines, float scale,
                       EntryCondition condition)
{
    PaletteEntry e{QString::fromLatin1(caption), {}, condition};
    std::int16_t variant = 0;
    for (const char* r : routines) {
        PictureSource s;
        s.Routine = QString::fromLatin1(r);
        s.ScaleX = scale;
        s.ScaleY = scale;
        // The variant index doubles as the rotation and counts from 0 in list order. Three
        // routines carry 0, 1 and 2.
        s.Rotation = variant++;
        e.Pictures.push_back(s);
    }
    return e;
}

PictureSource DevicePicture(const char* kindKey, float x, float y, float scale, std::int16_t rotation)
{
    PictureSource s;
    s.SourceKind = PictureSource::Kind::Device;
    s.Routine = QString::fromLatin1(kindKey);
    s.X = x;
    s.Y = y;
    s.ScaleX = scale;
    s.ScaleY = scale;
    s.Rotation = rotation;
    return s;
}

PaletteEntry DeviceEntry(const char* caption, std::initializer_list<PictureSource> pictures)
{
    return PaletteEntry{QString::fromLatin1(caption), pictures, EntryCondition::Always};
}

std::vector<PaletteEntry> DrawingToolEntries()
{
    // Fourteen entries, all shown on every screen, so at the head of a table they take buttons 0
    // to 13.
    return {
        IconEntry("Text", {"DrawTextIcon"}),
        IconEntry("Connection Point", {"DrawConnectionPointIcon"}),
        IconEntry("Dashed Line", {"DrawDashedLineIcon"}),
        IconEntry("Line", {"DrawLineIcon"}),
        IconEntry("Arc Down", {"DrawArcDownIcon"}),
        IconEntry("Arc Up", {"DrawArcUpIcon"}),
        IconEntry("Arc Left", {"DrawArcLeftIcon"}),
        IconEntry("Arc Right", {"DrawArcRightIcon"}),
        IconEntry("Small Circle", {"DrawSmallCircleIcon"}),
        IconEntry("Large Circle", {"DrawLargeCircleIcon"}),
        IconEntry("Dashed Square", {"DrawDashedSquareIcon"}),
        IconEntry("Square", {"DrawSquareIcon"}),
        IconEntry("Vertical Jumper", {"DrawVerticalJumperIcon"}),
        IconEntry("Horizontal Jumper", {"DrawHorizontalJumperIcon"}),
    };
}

platform::ImageSurface& ButtonPictureSurface()
{
    // 435 twips each way, in the pixels of the screen the palette is shown
    // on, drawn as finely as that screen shows them.
    static std::unique_ptr<platform::ImageSurface> box;
    const QSize pixels(platform::twipsToPixelsX(435), platform::twipsToPixelsY(435));
    const double ratio = platform::pixelRatio();
    // Kept between calls. It is rebuilt only when the screen's twip-to-pixel size or its pixel
    // ratio no longer matches the current surface.
    if (!box || box->deviceSize().toSize() != pixels || box->pixelRatio() != ratio) {
        box = std::make_unique<platform::ImageSurface>(platform::SurfaceKind::ButtonPicture,
                                                       QStringLiteral("picTestSymbol"), pixels, 96.0, ratio);
        // A new surface gets the unit box from (0, 0) to (1, 1), in which device origins and
        // caption layout are given.
        box->Scale(0.0f, 0.0f, 1.0f, 1.0f);
    }
    return *box;
}

bool EntryShown(const PaletteEntry& entry)
{
    // Tall-screen-only entries count only when TallScreen is exactly 1. Any other value drops
    // them.
    return entry.Condition == EntryCondition::Always || model::editState().TallScreen == 1;
}

std::int32_t ButtonFaceColor()
{
    const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Red goes in the low byte: pure blue (0, 0, 255) gives 16711680, and white gives 16777215.
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

DrawingButtonImagesScope::DrawingButtonImagesScope(bool engage) : engaged_(engage)
{
    if (engaged_) model::editState().DrawingButtonImages = model::True;
}

DrawingButtonImagesScope::~DrawingButtonImagesScope()
{
    // Writes False rather than any saved earlier value, and only if the constructor raised the
    // flag.
    if (engaged_) model::editState().DrawingButtonImages = model::False;
}

bool DrawPictureSource(const PictureSource& source, platform::ImageSurface& surface)
{
    if (source.SourceKind == PictureSource::Kind::Device)
        return DrawDevicePicture(source.Routine, surface, source.X, source.Y, source.ScaleX, source.ScaleY,
                                 source.Rotation);
    return icons::DrawButtonIcon(source.Routine, surface, source.ScaleX, source.ScaleY,
                                 static_cast<float>(source.Rotation));
}

void DrawCaptionPicture(const QString& caption, int variant, platform::ImageSurface& surface)
{
    QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (variant > 0) words << QStringLiteral("V%1").arg(variant);
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(4.5f);
    surface.setForeColor(0);
    // Greedy wrap into the unit box; what does not fit is left off (the
    // tool tip still gives the whole caption).
    QStringList lines;
    for (const QString& word : words) {
        // A word joins the current line only if the joined text is at most one unit wide.
        // Otherwise it starts a new line, even when the word alone is wider.
        if (!lines.isEmpty() && surface.TextWidth(lines.back() + QLatin1Char(' ') + word) <= 1.0f)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    const float lineHeight = surface.TextHeight(QStringLiteral("Ag"));
    // The number of lines the box holds, at least one. A line height of 0.3 gives 3.33, which is
    // cut to 3, and extra lines are dropped from the end.
    const int fit = std::max(1, static_cast<int>(1.0f / lineHeight));
    if (lines.size() > fit) lines = lines.mid(0, fit);
    // Centres the block vertically: two lines of 0.3 start at (1 - 0.6) / 2 = 0.2. A block taller
    // than the box starts at 0.
    surface.setCurrentY(std::max(0.0f, (1.0f - lineHeight * static_cast<float>(lines.size())) / 2.0f));
    for (const QString& line : lines) {
        surface.setCurrentX(std::max(0.0f, (1.0f - surface.TextWidth(line)) / 2.0f));
        surface.Print(line);
    }
}

void FillBuiltInLibrary(const PaletteLibrary& library, platform::ControlArray<QPushButton>& cmdSym,
                        platform::ImageSurface& picTestSymbol)
{
    model::EditState& t = model::editState();
    PaletteState& p = paletteState();
    // Inclusive bound: the fill covers last + 1 buttons.
    const int last = t.LastBuiltInButton;

    // 1. Every picture slot of every built-in button empty.
    for (int i = 0; i <= last; ++i)
        for (int v = 0; v < VariantRows; ++v)
        {
            fillStep([&] { p.ButtonImages(v, i) = QImage(); });
            fillStep([&] { p.ButtonImagesSelected(v, i) = QImage(); });
        }
    // 2. No caption, hidden.
    for (int i = 0; i <= last; ++i) {
        fillStep([&] { setTag(cmdSym(i), QString()); });
        fillStep([&] { cmdSym(i)->setVisible(false); });
    }
    // 3. Nothing drawn from here on is recorded, until the fill ends.
    const DrawingButtonImagesScope guard(library.GuardsRecording);
    // 4. Variant flags and chosen variants anew.
    fillStep([&] { p.ButtonHasVariants.assign(static_cast<std::size_t>(last + 1), model::False); });
    // Both vectors are sized last + 1 and reset, so no flag or chosen variant from the previous
    // library survives.
    fillStep([&] { t.SymbolOrientation.assign(static_cast<std::size_t>(last + 1), 0); });
    // 5. The unit box.
    fillStep([&] {
        picTestSymbol.setAutoRedraw(true);
        picTestSymbol.setScaleHeight(1.0f);
        picTestSymbol.setScaleWidth(1.0f);
    });
    // 6. The entries in order; a skipped entry takes no button.
    int n = 0;
    for (const PaletteEntry& entry : library.PaletteCaptionTable) {
        if (!EntryShown(entry)) continue;
        // The check follows EntryShown, so skipped entries use up no buttons. Entries still left
        // once every button is taken are ignored.
        if (n > last) break;
        drawPicturePair(entry, 0, n, picTestSymbol);
        fillStep([&] { setTag(cmdSym(n), entry.Caption); });
        if (entry.hasVariants()) {
            fillStep([&] { p.ButtonHasVariants.at(static_cast<std::size_t>(n)) = model::True; });
            // Only entries with more than one picture draw rows 1 and up. Those rows stay empty
            // for other entries, as step 1 left them.
            for (int v = 1; v < static_cast<int>(entry.Pictures.size()); ++v) drawPicturePair(entry, v, n, picTestSymbol);
        }
        ++n;
    }
    // 7 to 9. Tips, plain variant-0 pictures, and only captioned buttons shown.
    for (int i = 0; i <= last; ++i) fillStep([&] { setToolTipText(cmdSym(i), QString()); });
    // Every tip is cleared first. Each button then gets its plain variant-0 picture and its Tag as
    // tip, so an uncaptioned button ends with an empty tip.
    for (int i = 0; i <= last; ++i) {
        fillStep([&] { setPicture(cmdSym(i), p.ButtonImages(0, i)); });
        fillStep([&] { setToolTipText(cmdSym(i), Tag(cmdSym(i))); });
    }
    for (int i = 0; i <= last; ++i)
        fillStep([&] {
            if (!Tag(cmdSym(i)).isEmpty()) cmdSym(i)->setVisible(true);
        });
    // 10. The guard ends with the scope.
}

}  // namespace palette
