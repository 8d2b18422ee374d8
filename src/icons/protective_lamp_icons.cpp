/*
 * Draws the fuse, thermal overload, circuit breaker, battery, lamp, resistor, varistor and small
 * coil pictures as lines, polylines, circles and arcs on an IconFrame made from the object,
 * position and colour, plus the two scales for the IEC forms. Most parts give their across and
 * upright forms as separate coordinate sets. The IEC circuit breaker and fuse instead keep one
 * segment table each and draw it through lines(), either as listed or with its offsets exchanged.
 * The four small coils share two helpers that differ only in arc angles and where the leads end.
 */
#include "icons/protective_lamp_icons.h"

namespace icons {

namespace {

// The filament's quarter arcs, in single precision like the other multiples of pi.
constexpr float QuarterPi = 0.7853982f;
constexpr float ThreeQuartersPi = 2.3561945f;
constexpr float FiveQuartersPi = 3.926991f;
constexpr float SevenQuartersPi = 5.4977875f;

// A box of four lines between two corners.
void box(IconFrame& f, double a1, double b1, double a2, double b2)
{
    // Five points give four sides because the last point repeats the first to close the box.
    f.polyline({{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}, {a1, b1}});
}

// The IEC vertical forms are the horizontal ones mirrored in the diagonal
// through (0.375, 0): offsets across and down exchanged about that point.
void lines(IconFrame& f, std::initializer_list<IconSegment> table, bool exchanged)
{
    for (const IconSegment& s : table) {
        // Exchanging maps (a, b) to (0.375 + b, a - 0.375). For example, (0.375, -0.25) becomes
        // (0.125, 0), and (0.625, 0.1) becomes (0.475, 0.25).
        if (exchanged) f.line(0.375 + s.b1, s.a1 - 0.375, 0.375 + s.b2, s.a2 - 0.375);
        else f.line(s.a1, s.b1, s.a2, s.b2);
    }
}

void iecCircuitBreaker(IconFrame& f, bool exchanged)
{
    // Every stroke is its own segment so lines() can map both of its ends. A polyline here would
    // go straight to the frame and skip the exchange.
    lines(f,
          {{0.375, -0.25, 0.375, -0.1},  // leads
           {0.375, 0.1, 0.375, 0.25},
           {0.125, -0.1, 0.625, -0.1},  // box
           {0.625, -0.1, 0.625, 0.1},
           {0.125, 0.1, 0.625, 0.1},
           {0.125, -0.1, 0.125, 0.1},
           {0.375, -0.1, 0.375, -0.0625},  // the conductor's jog inside the box
           {0.375, -0.0625, 0.5, -0.0625},
           {0.5, -0.0625, 0.5, 0.0625},
           {0.375, 0.0625, 0.5, 0.0625},
           {0.375, 0.0625, 0.375, 0.1}},
          exchanged);
}

void iecFuse(IconFrame& f, bool exchanged)
{
    // The line is 0.5 long and passes through a box 0.4 by 0.15, sticking out 0.05 beyond each end
    // of the box.
    lines(f,
          {{0.125, 0, 0.625, 0},
           {0.175, -0.075, 0.575, -0.075},
           {0.575, -0.075, 0.575, 0.075},
           {0.575, 0.075, 0.175, 0.075},
           {0.175, 0.075, 0.175, -0.075}},
          exchanged);
}

// The small coil's two half loops of radius 0.125 and its three leads 0.125
// long, pointing away from the side the loops bulge to.
void smallCoilAcross(IconFrame& f, float start, float end, double lead)
{
    // Loops centred 0.25 apart with radius 0.125 touch at a = 0.5 and span a = 0.25 to 0.75, which
    // is where the three leads stand.
    f.arc(0.375, 0, 0.125, start, end);
    f.arc(0.625, 0, 0.125, start, end);
    for (double a : {0.25, 0.5, 0.75}) f.line(a, 0, a, lead);
}
void smallCoilUpright(IconFrame& f, float start, float end, double lead)
{
    // The same pair turned upright: the loops span b = -0.25 to 0.25 along a = 0.5, and each lead
    // runs from a = 0.5 to `lead`.
    f.arc(0.5, -0.125, 0.125, start, end);
    f.arc(0.5, 0.125, 0.125, start, end);
    for (double b : {-0.25, 0.0, 0.25}) f.line(0.5, b, lead, b);
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawFuseIcon)
{
    IconFrame f(obj, X, Y, Color);
    box(f, 0.125, -0.175, 0.875, 0.175);
    f.lines({{0.275, -0.175, 0.275, 0.175}, {0.725, -0.175, 0.725, 0.175}});
}

VOLTRANE_PLAIN_ICON(DrawFuseVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    box(f, 0.325, -0.375, 0.675, 0.375);
    // The same sizes as the across fuse with width and height swapped about (0.5, 0).
    f.lines({{0.325, -0.225, 0.675, -0.225}, {0.325, 0.225, 0.675, 0.225}});
}

VOLTRANE_PLAIN_ICON(DrawThermalOverloadIcon)
{
    // Two three-quarter loops touching at the middle, each open in one quarter.
    IconFrame f(obj, X, Y, Color);
    // Each lead stops at a loop's outer point: 0.375 - 0.125 = 0.25 and 0.625 + 0.125 = 0.75.
    f.lines({{0.125, 0, 0.25, 0}, {0.75, 0, 0.875, 0}});
    f.arc(0.375, 0, 0.125, ThreeHalvesPi, Pi);
    f.arc(0.625, 0, 0.125, HalfPi, TwoPi);
}

VOLTRANE_PLAIN_ICON(DrawThermalOverloadVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    // The leads end one radius past the loop centres: -0.1375 - 0.125 = -0.2625 and 0.1125 + 0.125
    // = 0.2375.
    f.lines({{0.5, -0.3875, 0.5, -0.2625}, {0.5, 0.2375, 0.5, 0.3625}});
    f.arc(0.5, -0.1375, 0.125, Pi, HalfPi);
    f.arc(0.5, 0.1125, 0.125, TwoPi, ThreeHalvesPi);
}

VOLTRANE_PLAIN_ICON(DrawCircuitBreakerIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.circle(0.1875, 0.075, 0.0625);
    f.circle(0.8125, 0.075, 0.0625);
    // The arch starts and ends at the terminals' outer edges, 0.1875 - 0.0625 and 0.8125 + 0.0625.
    f.polyline({{0.125, -0.025}, {0.275, -0.1}, {0.425, -0.125}, {0.575, -0.125}, {0.725, -0.1}, {0.875, -0.025}});
}

VOLTRANE_PLAIN_ICON(DrawCircuitBreakerVertIcon)
{
    // Not an exact turn of the horizontal one: circles further left, arch further right.
    IconFrame f(obj, X, Y, Color);
    f.circle(0.4125, -0.3125, 0.0625);
    f.circle(0.4125, 0.3125, 0.0625);
    f.polyline({{0.55, -0.375}, {0.625, -0.225}, {0.65, -0.075}, {0.65, 0.075}, {0.625, 0.225}, {0.55, 0.375}});
}

VOLTRANE_SCALED_ICON(DrawIECCircuitBreakerIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecCircuitBreaker(f, false);
}

VOLTRANE_SCALED_ICON(DrawIECCircuitBreakerVertIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecCircuitBreaker(f, true);
}

VOLTRANE_SCALED_ICON(DrawIECFuseIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecFuse(f, false);
}

VOLTRANE_SCALED_ICON(DrawIECFuseVertIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecFuse(f, true);
}

VOLTRANE_PLAIN_ICON(DrawBatteryIcon)
{
    IconFrame f(obj, X, Y, Color);
    // The plates alternate between long (half height 0.25) and short (half height 0.1625).
    f.lines({{0.125, 0, 0.25, 0},
             {0.25, -0.25, 0.25, 0.25},
             {0.4125, -0.1625, 0.4125, 0.1625},
             {0.5875, -0.25, 0.5875, 0.25},
             {0.75, -0.1625, 0.75, 0.1625},
             {0.75, 0, 0.875, 0}});
}

VOLTRANE_PLAIN_ICON(DrawIncadescentLampIcon)
{
    IconFrame f(obj, X, Y, Color);
    // The circle spans a = 0.125 to 0.875, so both leads start on its edge.
    f.circle(0.5, 0, 0.375);
    // The filament: two cups, a pointed loop with its crossing, then the leads.
    f.arc(0.3875, -0.0875, 0.125, FiveQuartersPi, SevenQuartersPi);
    f.arc(0.6125, -0.0875, 0.125, FiveQuartersPi, SevenQuartersPi);
    f.arc(0.4375, -0.1375, 0.125, SevenQuartersPi, QuarterPi);
    f.arc(0.55, -0.1375, 0.125, ThreeQuartersPi, FiveQuartersPi);
    f.lines({{0.525, -0.05, 0.475, 0},
             {0.4625, -0.05, 0.525, 0},
             {0.525, -0.225, 0.5, -0.2625},
             {0.5, -0.2625, 0.4625, -0.225},
             {0.125, 0, 0.3, 0},
             {0.7, 0, 0.875, 0}});
}

VOLTRANE_PLAIN_ICON(DrawResistorVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.5, -0.375, 0.5, -0.25}, {0.5, 0.25, 0.5, 0.375}});
    // A zigzag of half width 0.125 between b = -0.25 and 0.25, where the leads meet it.
    f.polyline({{0.5, -0.25}, {0.625, -0.1875}, {0.375, -0.0625}, {0.625, 0.0625}, {0.375, 0.1875}, {0.5, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawResistorIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, 0, 0.25, 0}, {0.75, 0, 0.875, 0}});
    f.polyline({{0.25, 0}, {0.3125, -0.125}, {0.4375, 0.125}, {0.5625, -0.125}, {0.6875, 0.125}, {0.75, 0}});
}

VOLTRANE_PLAIN_ICON(DrawVaristorIcon)
{
    IconFrame f(obj, X, Y, Color);
    box(f, 0.125, -0.125, 0.875, 0.125);
    // The flat ends of the stroke lie 0.125 outside the box's top and bottom edges.
    f.polyline({{0.125, -0.25}, {0.375, -0.25}, {0.625, 0.25}, {0.875, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawVaristorVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    box(f, 0.375, -0.375, 0.625, 0.375);
    f.polyline({{0.75, -0.375}, {0.75, -0.125}, {0.25, 0.125}, {0.25, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawSmallCoilIcon)
{
    IconFrame f(obj, X, Y, Color);
    smallCoilAcross(f, Pi, TwoPi, -0.125);
}

VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV1)
{
    IconFrame f(obj, X, Y, Color);
    // The across coil with start and end angles swapped, so its leads point to b = +0.125 instead.
    smallCoilAcross(f, TwoPi, Pi, 0.125);
}

VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV2)
{
    IconFrame f(obj, X, Y, Color);
    smallCoilUpright(f, ThreeHalvesPi, HalfPi, 0.375);
}

VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV3)
{
    IconFrame f(obj, X, Y, Color);
    // Mirrors V2: the leads end at a = 0.625 instead of 0.375, 0.125 on the other side of the
    // loops' centre line.
    smallCoilUpright(f, HalfPi, ThreeHalvesPi, 0.625);
}

}  // namespace icons
