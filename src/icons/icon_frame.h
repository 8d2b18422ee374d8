#pragma once
// What every button icon routine shares. An icon is a fixed figure of lines,
// circles and arcs at constant offsets (a, b) from the routine's point
// (X, Y): a runs 0..1 across the unit box, b -0.5..0.5 from its top to its
// bottom about the middle line. A routine hands its strokes to an IconFrame,
// which places them (scaled for the routines that take scales), draws each
// in the routine's colour and touches nothing else of the surface but the
// fill style around filled dots.
//
// The offsets are doubles, as the routines' literals are: a coordinate is
// worked out in double precision and only then becomes a single; one that
// does not fit a single raises 6 (Overflow) to the caller.
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace platform {
class Surface;
}

// The three call shapes of icon routines (see icon_registry.h).
#define VOLTRANE_PLAIN_ICON(name) \
    void name(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text)
#define VOLTRANE_SCALED_ICON(name)                                                                   \
    void name(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text, float& ScaleX, \
              float& ScaleY)
#define VOLTRANE_VARIANT_ICON(name)                                                                  \
    void name(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text, float& ScaleX, \
              float& ScaleY, float& IconVariant)

namespace icons {

// Arc angles that are multiples of pi are formed from pi in single precision.
inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float ThreeHalvesPi = 4.712389f;
inline constexpr float TwoPi = 6.2831855f;

struct IconPoint {
    double a, b;
};
struct IconSegment {
    double a1, b1, a2, b2;
};

class IconFrame {
public:
    // Plain form: (a, b) is drawn at (X + a, Y + b), a radius k as k.
    IconFrame(platform::Surface& obj, float X, float Y, std::int32_t color);
    // Scaled form: at (X + a·scaleX, Y + b·scaleY), a radius k as k·scaleX.
    IconFrame(platform::Surface& obj, float X, float Y, std::int32_t color, float scaleX, float scaleY);

    void line(double a1, double b1, double a2, double b2);
    void lines(std::span<const IconSegment> table);
    void lines(std::initializer_list<IconSegment> table) { lines(std::span(table.begin(), table.size())); }
    // One line for each consecutive pair of points, in order.
    void polyline(std::span<const IconPoint> points);
    void polyline(std::initializer_list<IconPoint> points) { polyline(std::span(points.begin(), points.size())); }
    // The rectangle between two corners filled solid in the colour.
    void filledBox(double a1, double b1, double a2, double b2);
    void circle(double a, double b, double k);
    // From start to end, counter-clockwise on the page from 3 o'clock.
    void arc(double a, double b, double k, float start, float end);
    // Circles drawn with the fill style solid, so that their inside takes
    // the surface's own fill colour; the fill style is transparent after.
    void dots(std::initializer_list<IconPoint> centres, double k);

    // A stroke's point on the surface.
    float x(double a) const;
    float y(double b) const;

private:
    platform::Surface& obj_;
    double X_;
    double Y_;
    std::int32_t color_;
    double scaleX_;
    double scaleY_;
};

}  // namespace icons
