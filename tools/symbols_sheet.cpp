// Draws every built-in device kind that has a drawing routine, in each of
// its variants, at twice its size on a white sheet with its kind key and
// variant underneath, and saves the sheet as a PNG: a picture to look over
// the symbols by eye.
//
//   voltrane_symbols_sheet docs/symbols-sheet.png
#include "mainwindow/tool_state.h"
#include "platform/surface_image.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

struct Figure {
    const symbols::DeviceKind* kind;
    symbols::DeviceSymbolRoutine routine;
    std::int16_t variant;
};

constexpr int kColumns = 8;
constexpr float kCellWidth = 1.75f;   // inches
constexpr float kCellHeight = 1.9f;
constexpr float kScale = 2.0f;
constexpr double kDpi = 96.0;

std::vector<Figure> figures()
{
    std::vector<Figure> out;
    int count = 0;
    const symbols::DeviceKind* kinds = symbols::deviceKinds(&count);
    for (int i = 0; i < count; ++i) {
        const symbols::DeviceKind& k = kinds[i];
        if (QLatin1String(k.key) == QLatin1String("InsertTestSymbol")) continue;
        bool seen = false;
        for (const Figure& f : out) seen = seen || QLatin1String(f.kind->key) == QLatin1String(k.key);
        if (seen) continue;
        symbols::DeviceSymbolRoutine routine = symbols::deviceRoutine(k.routineName());
        if (!routine) continue;
        if (k.variants == 0) {
            out.push_back({&k, routine, 0});
            continue;
        }
        for (std::int16_t v = 0; v < 8; ++v)
            if (k.hasVariant(v)) out.push_back({&k, routine, v});
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s sheet.png\n", argv[0]);
        return 2;
    }
    const std::vector<Figure> all = figures();
    const int rows = (static_cast<int>(all.size()) + kColumns - 1) / kColumns;
    const float width = kColumns * kCellWidth;
    const float height = rows * kCellHeight;
    platform::ImageSurface sheet(platform::SurfaceKind::PictureBox, QStringLiteral("picSheet"),
                                 QSize(int(width * kDpi), int(height * kDpi)), kDpi);
    sheet.setBackColor(0xFFFFFF);
    sheet.Scale(0.0f, 0.0f, width, height);
    sheet.setFontName(QStringLiteral("Arial"));
    sheet.setFontSize(7.0f);
    sheet.setForeColor(0);

    // Drawn as a redraw draws: nothing is recorded.
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Figure& f = all[i];
        const float left = float(i % kColumns) * kCellWidth;
        const float top = float(i / kColumns) * kCellHeight;
        float X = left + 0.6f, Y = top + 0.55f;
        std::int32_t colour = 0;
        QString text;
        float scaleX = kScale, scaleY = kScale;
        std::int16_t rotation = f.variant, flag = 0;
        f.routine(sheet, X, Y, colour, text, scaleX, scaleY, rotation, flag);
        QString caption = QLatin1String(f.kind->key);
        if (f.kind->variants != 0) caption += QStringLiteral(" (%1)").arg(f.variant);
        sheet.setCurrentX(left + 0.1f);
        sheet.setCurrentY(top + 1.65f);
        sheet.Print(caption);
    }
    if (!sheet.image().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
