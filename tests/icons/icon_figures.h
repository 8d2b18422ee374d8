#pragma once
// Expected icon figures, written stroke by stroke in unit-box offsets (a
// across 0..1, b about the middle line), and the check that an icon routine
// draws exactly them: once as the palettes call it (X 0, Y 0.5, black, at
// the loader's scale) and once straight, elsewhere and in another colour.
#include "icons/icon_registry.h"
#include "platform/surface_recording.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace iconfigures {

struct Stroke {
    QString op;  // "Line", "FilledBox", "Circle", or "FillStyle" with its value in a1
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    double k = 0;  // radius
    std::optional<float> start, end;
};
using Figure = std::vector<Stroke>;

inline Figure operator+(Figure a, const Figure& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Stroke stroke(const QString& op, double a1, double b1, double a2 = 0, double b2 = 0, double k = 0,
                     std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt)
{
    Stroke s;
    s.op = op;
    s.a1 = a1, s.b1 = b1, s.a2 = a2, s.b2 = b2, s.k = k, s.start = start, s.end = end;
    return s;
}

inline Figure line(double a1, double b1, double a2, double b2) { return {stroke(QStringLiteral("Line"), a1, b1, a2, b2)}; }
inline Figure filledBox(double a1, double b1, double a2, double b2)
{
    return {stroke(QStringLiteral("FilledBox"), a1, b1, a2, b2)};
}
// One line per consecutive pair of points.
inline Figure polyline(std::initializer_list<std::pair<double, double>> points)
{
    Figure f;
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) f.push_back(stroke(QStringLiteral("Line"), prev->first, prev->second, p.first, p.second));
        prev = &p;
    }
    return f;
}
inline Figure circle(double a, double b, double k) { return {stroke(QStringLiteral("Circle"), a, b, 0, 0, k)}; }
inline Figure arc(double a, double b, double k, float start, float end)
{
    return {stroke(QStringLiteral("Circle"), a, b, 0, 0, k, start, end)};
}
// Filled dots: the fill style solid around their circles, transparent after.
inline Figure dots(std::initializer_list<std::pair<double, double>> centres, double k)
{
    Figure f{stroke(QStringLiteral("FillStyle"), 0, 0)};
    for (const auto& c : centres) f = f + circle(c.first, c.second, k);
    return f + Figure{stroke(QStringLiteral("FillStyle"), 1, 0)};
}

// One icon and the figure it must draw; scale is what its loader passes
// (1 for the plain routines, which take none).
struct IconCase {
    const char* name;
    float scale;
    Figure figure;
};

// The calls that make a picture: drawing calls and fill style changes.
inline std::vector<platform::SurfaceCall> pictureCalls(const platform::RecordingSurface& box)
{
    std::vector<platform::SurfaceCall> out;
    for (const platform::SurfaceCall& c : box.calls())
        if (!c.isProperty || c.op == QLatin1String("FillStyle")) out.push_back(c);
    return out;
}

// Checks the recorded calls against the figure placed at (X, Y) and scaled.
inline void expectFigure(const platform::RecordingSurface& box, const Figure& figure, float X, float Y, float scale,
                         std::int32_t color)
{
    const std::vector<platform::SurfaceCall> drawn = pictureCalls(box);
    ASSERT_EQ(drawn.size(), figure.size());
    const auto px = [&](double a) { return float(double(X) + a * double(scale)); };
    const auto py = [&](double b) { return float(double(Y) + b * double(scale)); };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "stroke " << i + 1);
        const platform::SurfaceCall& c = drawn[i];
        const Stroke& s = figure[i];
        ASSERT_EQ(c.op, s.op);
        if (s.op == QLatin1String("FillStyle")) {
            EXPECT_EQ(c.value, s.a1);
            continue;
        }
        EXPECT_EQ(c.color, color);
        EXPECT_FLOAT_EQ(c.x1, px(s.a1));
        EXPECT_FLOAT_EQ(c.y1, py(s.b1));
        if (s.op == QLatin1String("Circle")) {
            EXPECT_FLOAT_EQ(c.radius, float(s.k * double(scale)));
            EXPECT_EQ(c.aspect, 1.0f);
            EXPECT_EQ(c.start, s.start);  // the angles exactly as single-precision constants
            EXPECT_EQ(c.end, s.end);
        } else {
            EXPECT_FLOAT_EQ(c.x2, px(s.a2));
            EXPECT_FLOAT_EQ(c.y2, py(s.b2));
        }
    }
}

// Every stroke inside the unit box: lines by their ends, circles by their
// whole extent, arcs by the points along them.
inline void expectInsideUnitBox(const platform::RecordingSurface& box)
{
    constexpr double slack = 1e-6;
    const auto inside = [&](double x, double y, const QString& op) {
        EXPECT_TRUE(x >= -slack && x <= 1 + slack && y >= -slack && y <= 1 + slack)
            << op.toStdString() << " reaches (" << x << ", " << y << ")";
    };
    for (const platform::SurfaceCall& c : box.drawing()) {
        if (c.op != QLatin1String("Circle")) {
            inside(c.x1, c.y1, c.op);
            inside(c.x2, c.y2, c.op);
        } else if (!c.start) {
            for (int dx : {-1, 1}) inside(c.x1 + dx * c.radius, c.y1, c.op);
            for (int dy : {-1, 1}) inside(c.x1, c.y1 + dy * c.radius, c.op);
        } else {
            double span = double(*c.end) - double(*c.start);
            while (span <= 0) span += 2 * M_PI;
            for (int i = 0; i <= 64; ++i) {
                const double angle = double(*c.start) + span * i / 64;
                inside(c.x1 + c.radius * std::cos(angle), c.y1 - c.radius * std::sin(angle), c.op);
            }
        }
    }
}

// Draws icon `name` straight through its index line with the given arguments.
inline void drawIcon(const char* name, platform::Surface& obj, float X, float Y, std::int32_t color, QString text,
                     float scale, float variant = 0)
{
    const icons::IconRoutine* r = icons::FindIcon(QLatin1String(name));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->built());
    float scaleX = scale;
    float scaleY = scale;
    if (r->Form == icons::IconForm::Plain) r->Plain(obj, X, Y, color, text);
    else if (r->Form == icons::IconForm::Scaled) r->Scaled(obj, X, Y, color, text, scaleX, scaleY);
    else r->Variant(obj, X, Y, color, text, scaleX, scaleY, variant);
}

// The whole check of a Part's table: as the palettes draw each picture, on
// the unit box and leaving the fill transparent; and, called straight with
// another point, colour and text, the same figure moved and in that colour.
inline void expectIconsDrawTheirFigures(const std::vector<IconCase>& cases)
{
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"),
                                       QSizeF(29, 29));
        box.Scale(0.0f, 0.0f, 1.0f, 1.0f);
        box.clearLog();
        ASSERT_TRUE(icons::DrawButtonIcon(QLatin1String(c.name), box, c.scale, c.scale));
        expectFigure(box, c.figure, 0.0f, 0.5f, c.scale, 0);
        expectInsideUnitBox(box);
        EXPECT_EQ(box.FillStyle(), platform::FillTransparent);

        box.clearLog();
        drawIcon(c.name, box, 2.0f, 3.0f, 255, QStringLiteral("Lamp"), c.scale);
        expectFigure(box, c.figure, 2.0f, 3.0f, c.scale, 255);
    }
}

// A routine that takes scales and ignores them: given any scales, it draws
// its figure as at scale 1.
inline void expectScaleIgnored(const IconCase& c, float scaleX, float scaleY)
{
    SCOPED_TRACE(c.name);
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    ASSERT_TRUE(icons::DrawButtonIcon(QLatin1String(c.name), box, scaleX, scaleY));
    expectFigure(box, c.figure, 0.0f, 0.5f, 1.0f, 0);
}

}  // namespace iconfigures
