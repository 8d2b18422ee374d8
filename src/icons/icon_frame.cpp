/*
 * Turns a routine's unit-box offsets into surface coordinates and hands each stroke to the surface
 * in the frame's colour. Every drawing member goes through x() and y(), so the origin and scales
 * fixed in the constructor apply alike to lines, tables, polylines, boxes, circles and arcs.
 */
#include "icons/icon_frame.h"

#include "platform/numbers.h"
#include "platform/surface.h"

namespace icons {

IconFrame::IconFrame(platform::Surface& obj, float X, float Y, std::int32_t color)
    : IconFrame(obj, X, Y, color, 1.0f, 1.0f)
{
}

IconFrame::IconFrame(platform::Surface& obj, float X, float Y, std::int32_t color, float scaleX, float scaleY)
    : obj_(obj), X_(X), Y_(Y), color_(color), scaleX_(scaleX), scaleY_(scaleY)
{
}

// The sum is formed in double and narrowed last; e.g. X 0, a 0.375 and scaleX 2 give 0.75.
float IconFrame::x(double a) const { return platform::CSng(X_ + a * scaleX_); }
float IconFrame::y(double b) const { return platform::CSng(Y_ + b * scaleY_); }

void IconFrame::line(double a1, double b1, double a2, double b2) { obj_.Line(x(a1), y(b1), x(a2), y(b2), color_); }

void IconFrame::lines(std::span<const IconSegment> table)
{
    for (const IconSegment& s : table) line(s.a1, s.b1, s.a2, s.b2);
}

void IconFrame::polyline(std::span<const IconPoint> points)
{
    // Fewer than two points draw nothing; n points give n - 1 lines.
    for (std::size_t i = 1; i < points.size(); ++i)
        line(points[i - 1].a, points[i - 1].b, points[i].a, points[i].b);
}

void IconFrame::filledBox(double a1, double b1, double a2, double b2)
{
    obj_.FilledBox(x(a1), y(b1), x(a2), y(b2), color_);
}

// The radius follows scaleX only: with scales 2 and 1, a radius of 0.0625 draws as 0.125.
void IconFrame::circle(double a, double b, double k) { obj_.Circle(x(a), y(b), platform::CSng(k * scaleX_), color_); }

void IconFrame::arc(double a, double b, double k, float start, float end)
{
    obj_.Circle(x(a), y(b), platform::CSng(k * scaleX_), color_, start, end);
}

void IconFrame::dots(std::initializer_list<IconPoint> centres, double k)
{
    obj_.setFillStyle(platform::FillSolid);
    for (const IconPoint& c : centres) circle(c.a, c.b, k);
    // Always ends transparent, not at whatever style was set before.
    obj_.setFillStyle(platform::FillTransparent);
}

}  // namespace icons
