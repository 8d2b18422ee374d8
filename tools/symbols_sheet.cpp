// Draws every built-in device kind that has a drawing routine onto one sheet
// image, so that a reader can check the symbols by eye: each kind's variants
// side by side in a row, each centred in its cell with its kind key (and
// variant) written under it. A cell is as wide as its symbol needs and a line
// of cells as high as its tallest symbol, so no symbol reaches into another
// cell or a caption. The symbols are drawn by the program's own
// routines at scale 1 on an image surface, as the canvas draws them (so the
// fixed-size kinds show their true size beside the others), and recorded
// nowhere. The developer's test symbol is left out.
//
//   voltrane_symbols_sheet docs/symbols-sheet.png
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "platform/surface_image.h"
#include "platform/surface_recording.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <vector>

namespace {

constexpr double kDpi = 200.0;           // pixels per inch of the sheet
constexpr double kCellWidth = 1.2;       // inches, the narrowest cell
constexpr double kDrawingHeight = 1.0;   // inches above the caption, the least
constexpr double kCaptionHeight = 0.15;  // inches
constexpr double kMargin = 0.1;          // inches left free round a symbol
constexpr int kColumns = 8;              // cells of the narrowest width to a line
constexpr double kSheetWidth = kColumns * kCellWidth;
constexpr std::int32_t kInk = 0;

struct Cell {
    const symbols::DeviceKind* kind;
    symbols::DeviceSymbolRoutine routine;
    std::int16_t rotation;
    bool hasVariants;
    QRectF box = {};  // what the routine draws, in inches round its insertion point
};

void draw(platform::Surface& obj, const Cell& c, float X, float Y)
{
    std::int32_t colour = kInk;
    QString text;
    float scaleX = 1.0f, scaleY = 1.0f;
    std::int16_t rotation = c.rotation, flag = 0;
    c.routine(obj, X, Y, colour, text, scaleX, scaleY, rotation, flag);
}

// What a routine draws, in inches around its insertion point (0, 0).
QRectF extent(const Cell& c)
{
    platform::RecordingSurface probe;
    draw(probe, c, 0.0f, 0.0f);
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    const auto add = [&](double x, double y) {
        left = empty ? x : std::min(left, x);
        right = empty ? x : std::max(right, x);
        top = empty ? y : std::min(top, y);
        bottom = empty ? y : std::max(bottom, y);
        empty = false;
    };
    for (const platform::SurfaceCall& call : probe.drawing()) {
        if (call.op != QLatin1String("Circle")) {
            add(call.x1, call.y1);
            add(call.x2, call.y2);
        } else if (call.start && call.end) {
            // An arc: points along it, anticlockwise on the page.
            const double from = *call.start;
            double to = *call.end;
            if (to < from) to += 2 * std::numbers::pi;
            for (int i = 0; i <= 32; ++i) {
                const double t = from + (to - from) * i / 32;
                add(call.x1 + call.radius * std::cos(t), call.y1 - call.radius * std::sin(t));
            }
        } else {
            add(call.x1 - call.radius, call.y1 - call.radius);
            add(call.x1 + call.radius, call.y1 + call.radius);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The kinds with a routine, one row per kind, its variants in turn.
std::vector<std::vector<Cell>> rows()
{
    std::vector<std::vector<Cell>> out;
    int count = 0;
    const symbols::DeviceKind* kinds = symbols::deviceKinds(&count);
    QStringList seen;
    for (int k = 0; k < count; ++k) {
        const symbols::DeviceKind& kind = kinds[k];
        const QString key = QLatin1String(kind.key);
        if (key == QLatin1String("InsertTestSymbol") || seen.contains(key)) continue;
        const symbols::DeviceSymbolRoutine routine = symbols::routineForKey(key);
        if (!routine) continue;
        seen << key;
        std::vector<Cell> row;
        for (int v = 0; v < 8; ++v)
            if (kind.hasVariant(v) && kind.variants != 0) row.push_back({&kind, routine, std::int16_t(v), true});
        if (row.empty()) row.push_back({&kind, routine, 0, false});
        for (Cell& c : row) c.box = extent(c);
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s sheet.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    // Drawn as button pictures are: nothing is recorded into a drawing.
    model::editState().DrawingButtonImages = mainwindow::True;

    // Lay the rows out left to right, a row never split over two lines; each
    // cell as wide as its symbol needs, each line as high as its tallest.
    struct Placed {
        Cell cell;
        double left, width;
        int line;
    };
    const auto cellWidth = [](const Cell& c) { return std::max(kCellWidth, c.box.width() + 2 * kMargin); };
    std::vector<Placed> placed;
    std::vector<double> drawingHeights;  // per line
    double x = 0;
    for (const std::vector<Cell>& row : rows()) {
        double rowWidth = 0;
        for (const Cell& c : row) rowWidth += cellWidth(c);
        if (drawingHeights.empty() || (x > 0 && x + rowWidth > kSheetWidth + 1e-9)) {
            x = 0;
            drawingHeights.push_back(kDrawingHeight);
        }
        for (const Cell& c : row) {
            placed.push_back({c, x, cellWidth(c), int(drawingHeights.size()) - 1});
            x += cellWidth(c);
            drawingHeights.back() = std::max(drawingHeights.back(), c.box.height() + 2 * kMargin);
        }
    }
    std::vector<double> lineTops{0.0};
    for (const double h : drawingHeights) lineTops.push_back(lineTops.back() + h + kCaptionHeight);
    double sheetWidth = kSheetWidth;
    for (const Placed& p : placed) sheetWidth = std::max(sheetWidth, p.left + p.width);
    const QSize pixels(int(std::ceil(sheetWidth * kDpi)), int(std::ceil(lineTops.back() * kDpi)));

    platform::ImageSurface sheet(platform::SurfaceKind::PictureBox, QStringLiteral("picSheet"), pixels, kDpi);
    sheet.setBackColor(16777215);
    sheet.Scale(0.0f, 0.0f, float(pixels.width() / kDpi), float(pixels.height() / kDpi));
    sheet.setDrawWidth(2);
    for (const Placed& p : placed) {
        // Centre the symbol in its cell.
        const QRectF& box = p.cell.box;
        const double top = lineTops[std::size_t(p.line)];
        const float X = float(p.left + p.width / 2 - box.center().x());
        const float Y = float(top + drawingHeights[std::size_t(p.line)] / 2 - box.center().y());
        draw(sheet, p.cell, X, Y);
    }

    QImage image = sheet.image();
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const Placed& p : placed) {
        QString caption = QLatin1String(p.cell.kind->key);
        if (p.cell.hasVariants) caption += QStringLiteral(" (%1)").arg(p.cell.rotation);
        const double captionTop = lineTops[std::size_t(p.line)] + drawingHeights[std::size_t(p.line)] - 0.05;
        const QRectF area(p.left * kDpi, captionTop * kDpi, p.width * kDpi, kCaptionHeight * kDpi);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    // Thin rules between the rows.
    painter.setPen(QColor(200, 200, 200));
    for (std::size_t l = 1; l + 1 < lineTops.size(); ++l) {
        const int y = int(lineTops[l] * kDpi);
        painter.drawLine(0, y, image.width(), y);
    }
    painter.end();

    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d symbols\n", qPrintable(output), int(placed.size()));
    return 0;
}
