// What the painting surfaces put into pixels.
#include "platform/screen.h"
#include "platform/surface_canvas.h"
#include "platform/surface_image.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::CanvasSurface;
using platform::ImageSurface;
using platform::SurfaceKind;

namespace {

bool isDark(QRgb p) { return qGray(p) < 128; }

// The bounding box of the dark pixels.
QRect inkBounds(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Dark pixels in each quadrant around (cx, cy), leaving out the two axes:
// upper right, upper left, lower left, lower right.
std::array<int, 4> inkByQuadrant(const QImage& image, int cx, int cy)
{
    std::array<int, 4> n{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isDark(image.pixel(x, y)) || std::abs(x - cx) <= 1 || std::abs(y - cy) <= 1) continue;
            const bool right = x > cx, up = y < cy;
            n[up ? (right ? 0 : 1) : (right ? 3 : 2)]++;
        }
    return n;
}

TEST(SurfacePixels, ArcFromZeroToHalfPiIsTheUpperRightQuarter)
{
    ImageSurface box(SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"), QSize(201, 201));
    box.Scale(0, 0, 1, 1);
    box.Circle(0.5f, 0.5f, 0.4f, 0, 0.0f, static_cast<float>(M_PI / 2));
    const QImage image = box.image();
    const auto n = inkByQuadrant(image, 100, 100);
    EXPECT_GT(n[0], 100);
    EXPECT_EQ(n[1] + n[2] + n[3], 0);
    // It reaches from 3 o'clock (x = 180) to 12 o'clock (y = 20).
    const QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.right(), 180, 1);
    EXPECT_NEAR(ink.top(), 20, 1);

    // From pi to 2*pi is the lower half.
    ImageSurface lower(SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"), QSize(201, 201));
    lower.Scale(0, 0, 1, 1);
    lower.Circle(0.5f, 0.5f, 0.4f, 0, static_cast<float>(M_PI), static_cast<float>(2 * M_PI));
    const auto m = inkByQuadrant(lower.image(), 100, 100);
    EXPECT_EQ(m[0] + m[1], 0);
    EXPECT_GT(m[2], 100);
    EXPECT_GT(m[3], 100);
}

TEST(SurfacePixels, CircleStaysRoundWithUnequalScales)
{
    // Two hundred pixels across one unit, one hundred down one unit.
    ImageSurface box(SurfaceKind::PictureBox, QStringLiteral("picBox"), QSize(200, 100));
    box.Scale(0, 0, 1, 1);
    box.Circle(0.5f, 0.5f, 0.2f, 0);  // radius 40 pixels, measured across
    const QRect ink = inkBounds(box.image());
    EXPECT_NEAR(ink.width(), 81, 2);
    EXPECT_NEAR(ink.height(), 81, 2);
    EXPECT_NEAR(ink.center().y(), 50, 1);
}

// A device with twice the resolution down as across.
class TallPixels : public ImageSurface {
public:
    TallPixels() : ImageSurface(SurfaceKind::PictureBox, QStringLiteral("picBox"), QSize(200, 400)) {}
    double dpiY() const override { return 192.0; }
};

TEST(SurfacePixels, CircleStaysRoundOnADeviceWithUnequalResolutions)
{
    TallPixels box;
    box.setScaleMode(platform::scale::Inches);
    EXPECT_NEAR(box.ScaleWidth(), 200.0 / 96, 1e-5);
    EXPECT_NEAR(box.ScaleHeight(), 400.0 / 192, 1e-5);
    box.Circle(1.0f, 1.0f, 0.5f, 0);  // half an inch: 48 pixels across, 96 down
    const QRect ink = inkBounds(box.image());
    EXPECT_NEAR(ink.width(), 97, 2);
    EXPECT_NEAR(ink.height(), 193, 2);

    // An aspect of 0.5 halves the vertical radius; 2 halves the horizontal.
    TallPixels flat;
    flat.setScaleMode(platform::scale::Inches);
    flat.Circle(1.0f, 1.0f, 0.5f, 0, std::nullopt, std::nullopt, 0.5f);
    EXPECT_NEAR(inkBounds(flat.image()).height(), 97, 2);
    TallPixels narrow;
    narrow.setScaleMode(platform::scale::Inches);
    narrow.Circle(1.0f, 1.0f, 0.5f, 0, std::nullopt, std::nullopt, 2.0f);
    EXPECT_NEAR(inkBounds(narrow.image()).width(), 49, 2);
    EXPECT_NEAR(inkBounds(narrow.image()).height(), 193, 2);
}

TEST(SurfacePixels, SrcAndGivesTheAndOfThePixels)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0x3C, 0xFF, 0x0F));
    picture.setPixelColor(0, 0, Qt::white);

    ImageSurface box(SurfaceKind::PictureBox, QStringLiteral("picBox"), QSize(20, 20));
    box.setScaleMode(platform::scale::Pixels);
    box.setBackColor(platform::fromQColor(QColor(0xF0, 0x0F, 0xFF)));
    box.PaintPicture(picture, 5, 5, 10.0f, 10.0f, platform::RasterOp::SrcAnd);
    const QImage image = box.image();
    EXPECT_EQ(image.pixelColor(8, 8), QColor(0x30, 0x0F, 0x0F));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0xF0, 0x0F, 0xFF));  // white leaves it
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0xF0, 0x0F, 0xFF));  // outside the picture

    CanvasSurface canvas;
    canvas.resize(20, 20);
    canvas.setScaleMode(platform::scale::Pixels);
    canvas.setBackColor(platform::fromQColor(QColor(0xF0, 0x0F, 0xFF)));
    canvas.PaintPicture(picture, 5, 5, 10.0f, 10.0f, platform::RasterOp::SrcAnd);
    EXPECT_EQ(canvas.image().pixelColor(8, 8), QColor(0x30, 0x0F, 0x0F));
}

TEST(SurfacePixels, ClsWithPersistentDrawingOffKeepsThePersistentImage)
{
    CanvasSurface canvas;
    canvas.resize(100, 100);
    canvas.Scale(0, 0, 1, 1);
    canvas.Line(0.1f, 0.2f, 0.9f, 0.2f, 0);  // persistent
    canvas.setAutoRedraw(false);
    canvas.FilledBox(0.4f, 0.6f, 0.6f, 0.8f, 255);  // transient
    EXPECT_EQ(canvas.composited().pixelColor(50, 70), QColor(255, 0, 0));
    EXPECT_EQ(canvas.image().pixelColor(50, 70), QColor(Qt::white));

    canvas.Cls();
    const QImage shown = canvas.composited();
    EXPECT_EQ(shown.pixelColor(50, 70), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(50, 20), QColor(Qt::black));

    // With persistent drawing on, Cls fills the image with the back colour.
    canvas.setAutoRedraw(true);
    canvas.Cls();
    EXPECT_EQ(canvas.composited().pixelColor(50, 20), QColor(Qt::white));
    canvas.Line(0.1f, 0.2f, 0.9f, 0.2f, 255);
    canvas.setAutoRedraw(false);
    canvas.setBackColor(0);  // a new back colour erases the persistent image too
    EXPECT_EQ(canvas.composited().pixelColor(50, 20), QColor(Qt::black));
    EXPECT_FALSE(canvas.AutoRedraw());
}

TEST(SurfacePixels, DashesShowOnlyOnePixelWide)
{
    for (std::int16_t width : {1, 3}) {
        SCOPED_TRACE(width);
        ImageSurface box(SurfaceKind::PictureBox, QStringLiteral("picBox"), QSize(200, 20));
        box.setScaleMode(platform::scale::Pixels);
        box.setDrawWidth(width);
        box.setDrawStyle(platform::DrawDashDot);
        box.Line(10, 10, 190, 10, 0);
        const QImage image = box.image();
        int gaps = 0;
        for (int x = 12; x < 188; ++x) gaps += isDark(image.pixel(x, 10)) ? 0 : 1;
        if (width == 1)
            EXPECT_GT(gaps, 20);
        else
            EXPECT_EQ(gaps, 0);
    }
}

// Counts the areas the canvas repaints.
class PaintSpy : public QObject {
public:
    std::vector<QRect> painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

TEST(SurfacePixels, ADrawingCallRepaintsOnlyTheAreaItChanged)
{
    CanvasSurface canvas;
    canvas.resize(400, 400);
    canvas.Scale(0, 0, 4, 4);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    QApplication::processEvents();
    PaintSpy spy;
    canvas.installEventFilter(&spy);
    canvas.Line(1.0f, 1.0f, 1.5f, 1.0f, 0);
    canvas.Circle(1.25f, 1.0f, 0.1f, 0);
    QTest::qWait(50);
    ASSERT_FALSE(spy.painted.empty());
    QRect all;
    for (const QRect& r : spy.painted) all |= r;
    EXPECT_LE(all.width(), 70);
    EXPECT_LE(all.height(), 30);
    EXPECT_TRUE(all.contains(QPoint(125, 100)));
}

// The widths of the dark runs along a row (or a column) of an image.
std::vector<int> darkRuns(const QImage& image, int at, bool alongRow)
{
    std::vector<int> runs;
    int run = 0;
    const int n = alongRow ? image.width() : image.height();
    for (int i = 0; i < n; ++i) {
        if (isDark(alongRow ? image.pixel(i, at) : image.pixel(at, i))) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(SurfacePixels, OnAScaledScreenTheCanvasDrawsAtTheScreensPixelsWithEvenLines)
{
    for (double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1920, 1080, ratio});
        CanvasSurface canvas;
        canvas.resize(200, 200);
        canvas.Scale(0, 0, 7, 7);  // lines a fraction of a pixel apart
        // The user scale and the widget's pixels are as on a plain screen.
        EXPECT_EQ(canvas.deviceSize(), QSizeF(200, 200));
        EXPECT_DOUBLE_EQ(canvas.toDeviceX(3.5f), 100.0);
        for (float at = 0.5f; at < 6.9f; at += 0.5f) {
            canvas.Line(0.0f, at, 7.0f, at, 0);
            canvas.Line(at, 0.0f, at, 7.0f, 0);
        }
        const QImage image = canvas.image();
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.size(), QSize(200, 200) * ratio);
        // Every line across and down is the same whole number of pixels.
        const int between = static_cast<int>(0.25 / 7 * 200 * ratio);  // between the first two lines
        for (bool alongRow : {true, false}) {
            const std::vector<int> runs = darkRuns(image, between, alongRow);
            ASSERT_EQ(runs.size(), 13u) << alongRow;
            for (int run : runs) EXPECT_EQ(run, 2) << alongRow;
        }
        // What shows is the image at the screen's pixels.
        canvas.setAutoRedraw(false);
        canvas.FilledBox(1.0f, 1.0f, 2.0f, 2.0f, 255);
        EXPECT_EQ(canvas.composited().size(), QSize(200, 200) * ratio);
        EXPECT_EQ(canvas.composited().pixelColor(int(1.5 / 7 * 200 * ratio), int(1.2 / 7 * 200 * ratio)),
                  QColor(255, 0, 0));
    }
    platform::overrideScreenMetrics(std::nullopt);
}

}  // namespace
