#include "icons/transistor_icons.h"

namespace icons {

namespace {

// The variants of the transistors, SCR and triac are their first picture
// mirrored: top to bottom (b = -1), left to right about a = 0.5 (a = -1), or
// both, which turns it by half a turn.
struct Mirror {
    double a = 1;
    double b = 1;
};
constexpr Mirror AsDrawn{1, 1};
constexpr Mirror TopToBottom{1, -1};
constexpr Mirror LeftToRight{-1, 1};
constexpr Mirror HalfTurn{-1, -1};

void mirroredLines(IconFrame& f, std::initializer_list<IconSegment> table, Mirror m)
{
    for (const IconSegment& s : table)
        f.line(0.5 + m.a * (s.a1 - 0.5), m.b * s.b1, 0.5 + m.a * (s.a2 - 0.5), m.b * s.b2);
}

// Every picture but the FET's and the AC capacitor's stands in this circle.
void bodyCircle(IconFrame& f) { f.circle(0.5, 0, 0.375); }

void npn(IconFrame& f, Mirror m)
{
    bodyCircle(f);
    mirroredLines(f,
                  {{0.125, 0, 0.375, 0},
                   {0.375, -0.25, 0.375, 0.25},
                   {0.375, -0.125, 0.75, -0.275},  // collector
                   {0.375, 0.125, 0.575, 0.2},     // emitter, to the back of the arrowhead
                   {0.55, 0.275, 0.6, 0.1},
                   {0.6, 0.1, 0.75, 0.275},
                   {0.75, 0.275, 0.55, 0.275}},
                  m);
}

// The arrowhead's third corner lies `corner` from the middle line: 0.2875 in
// the first picture, 0.3 in its mirror images.
void pnp(IconFrame& f, Mirror m, double corner)
{
    bodyCircle(f);
    mirroredLines(f,
                  {{0.125, 0, 0.375, 0},
                   {0.375, -0.25, 0.375, 0.25},
                   {0.75, -0.275, 0.375, -0.125},
                   {0.375, 0.125, 0.575, 0.125},
                   {0.575, 0.125, 0.525, corner},
                   {0.525, corner, 0.375, 0.125},
                   {0.75, 0.275, 0.55, 0.2}},
                  m);
}

void scr(IconFrame& f, Mirror m)
{
    bodyCircle(f);
    mirroredLines(f,
                  {{0.125, 0, 0.425, 0},
                   {0.425, -0.1, 0.425, 0.1},
                   {0.425, -0.1, 0.575, 0},
                   {0.425, 0.1, 0.575, 0},
                   {0.575, -0.125, 0.575, 0.125},
                   {0.575, 0, 0.875, 0},
                   {0.575, 0.075, 0.875, 0.375}},  // gate
                  m);
}

void triac(IconFrame& f, Mirror m)
{
    bodyCircle(f);
    mirroredLines(f,
                  {{0.125, 0, 0.425, 0},
                   {0.575, 0, 0.875, 0},
                   {0.425, -0.2, 0.425, 0.2},
                   {0.575, -0.2, 0.575, 0.2},
                   {0.425, -0.1, 0.575, -0.2},
                   {0.425, -0.1, 0.575, 0},
                   {0.425, 0.2, 0.575, 0.1},
                   {0.425, 0, 0.7875, 0.2375}},  // gate, also the lower triangle's upper side
                  m);
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawNPNTransistorIcon)
{
    IconFrame f(obj, X, Y, Color);
    npn(f, AsDrawn);
}

VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV1)
{
    IconFrame f(obj, X, Y, Color);
    npn(f, TopToBottom);
}

VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV2)
{
    IconFrame f(obj, X, Y, Color);
    npn(f, LeftToRight);
}

VOLTRANE_PLAIN_ICON(DrawNPNTransistorIconV3)
{
    IconFrame f(obj, X, Y, Color);
    npn(f, HalfTurn);
}

VOLTRANE_PLAIN_ICON(DrawPNPTransistorIcon)
{
    IconFrame f(obj, X, Y, Color);
    pnp(f, AsDrawn, 0.2875);
}

VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV1)
{
    IconFrame f(obj, X, Y, Color);
    pnp(f, TopToBottom, 0.3);
}

VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV2)
{
    IconFrame f(obj, X, Y, Color);
    pnp(f, LeftToRight, 0.3);
}

VOLTRANE_PLAIN_ICON(DrawPNPTransistorIconV3)
{
    IconFrame f(obj, X, Y, Color);
    pnp(f, HalfTurn, 0.3);
}

VOLTRANE_PLAIN_ICON(DrawCircledThyristorIcon)
{
    IconFrame f(obj, X, Y, Color);
    bodyCircle(f);
    f.lines({{0.5, -0.375, 0.5, -0.075},
             {0.35, -0.0875, 0.65, -0.0875},  // bar
             {0.375, 0.0875, 0.625, 0.0875},  // triangle pointing up onto the bar
             {0.375, 0.0875, 0.5, -0.0875},
             {0.625, 0.0875, 0.5, -0.0875},
             {0.5, 0.0875, 0.5, 0.375},
             {0.575, -0.0875, 0.875, -0.375}});  // gate
}

VOLTRANE_PLAIN_ICON(DrawCircledThyristorIconV1)
{
    // Pointing down, with measures of its own rather than a turn of the first.
    IconFrame f(obj, X, Y, Color);
    bodyCircle(f);
    f.lines({{0.5, -0.375, 0.5, -0.075},
             {0.375, -0.075, 0.625, -0.075},
             {0.375, -0.075, 0.5, 0.075},
             {0.625, -0.075, 0.5, 0.075},
             {0.35, 0.075, 0.6625, 0.075},
             {0.5, 0.075, 0.5, 0.375},
             {0.4125, 0.075, 0.125, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawSCRIcon)
{
    IconFrame f(obj, X, Y, Color);
    scr(f, AsDrawn);
}

VOLTRANE_PLAIN_ICON(DrawSCRIconV1)
{
    IconFrame f(obj, X, Y, Color);
    scr(f, TopToBottom);
}

VOLTRANE_PLAIN_ICON(DrawSCRIconV2)
{
    IconFrame f(obj, X, Y, Color);
    scr(f, LeftToRight);
}

VOLTRANE_PLAIN_ICON(DrawSCRIconV3)
{
    IconFrame f(obj, X, Y, Color);
    scr(f, HalfTurn);
}

VOLTRANE_PLAIN_ICON(DrawTriacIcon)
{
    IconFrame f(obj, X, Y, Color);
    triac(f, AsDrawn);
}

VOLTRANE_PLAIN_ICON(DrawTriacIconV1)
{
    IconFrame f(obj, X, Y, Color);
    triac(f, TopToBottom);
}

VOLTRANE_PLAIN_ICON(DrawTriacIconV2)
{
    IconFrame f(obj, X, Y, Color);
    triac(f, LeftToRight);
}

VOLTRANE_PLAIN_ICON(DrawTriacIconV3)
{
    IconFrame f(obj, X, Y, Color);
    triac(f, HalfTurn);
}

VOLTRANE_VARIANT_ICON(DrawFETIcon)
{
    const float variant = IconVariant;
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    const auto sideways = [&] {
        f.circle(0.3125, 0, 0.25);
        f.lines({{0.3125, -0.175, 0.3125, 0.1875},  // channel bar
                 {0.3125, -0.125, 0.5625, -0.125},
                 {0.5625, -0.25, 0.5625, -0.125},
                 {0.3125, 0.125, 0.5625, 0.125},
                 {0.5625, 0.125, 0.5625, 0.25}});
    };
    // The channel bar across with two legs and feet below.
    constexpr IconSegment legs[] = {{0.4375, 0, 0.4375, 0.25},
                                    {0.4375, 0.25, 0.5625, 0.25},
                                    {0.1875, 0, 0.1875, 0.25},
                                    {0.0625, 0.25, 0.1875, 0.25}};
    if (variant == 0.0f) {
        // Gate from the left, arrowhead into the channel.
        sideways();
        f.lines({{0.0625, 0, 0.2, 0}, {0.2, -0.0625, 0.3125, 0}, {0.3125, 0, 0.2, 0.05}, {0.2, -0.0625, 0.2, 0.05}});
    } else if (variant == 1.0f) {
        // Arrowhead pointing away, its tip the gate lead's outer end.
        sideways();
        f.lines({{0.175, 0, 0.3125, 0},
                 {0.175, -0.0625, 0.175, 0.05},
                 {0.175, 0.05, 0.0625, 0},
                 {0.0625, 0, 0.175, -0.0625}});
    } else if (variant == 2.0f) {
        // Gate from the top, arrowhead pointing up to the circle's top.
        f.circle(0.3125, 0, 0.25);
        f.lines({{0.3125, -0.25, 0.375, -0.1375},
                 {0.25, -0.1375, 0.375, -0.1375},
                 {0.25, -0.1375, 0.3125, -0.25},
                 {0.3125, -0.1375, 0.3125, 0},
                 {0.1375, 0, 0.4875, 0}});
        f.lines(legs);
    } else if (variant == 3.0f) {
        // Gate from the top, arrowhead pointing down onto the channel bar.
        f.circle(0.3125, 0, 0.25);
        f.lines({{0.3125, -0.25, 0.3125, -0.1125}, {0.1375, 0, 0.4875, 0}});
        f.lines(legs);
        f.lines({{0.25, -0.1125, 0.375, -0.1125}, {0.375, -0.1125, 0.3125, 0}, {0.3125, 0, 0.25, -0.1125}});
    }
}

VOLTRANE_PLAIN_ICON(DrawACCapacitorIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.4125, -0.25, 0.4125, 0.25}, {0.5875, -0.25, 0.5875, 0.25}, {0.125, 0, 0.4125, 0}, {0.5875, 0, 0.875, 0}});
}

VOLTRANE_PLAIN_ICON(DrawACCapacitorIconV1)
{
    // Turned a quarter turn; the plates are not even about the middle line.
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.25, -0.0875, 0.75, -0.0875}, {0.25, 0.1, 0.75, 0.1}, {0.5, -0.375, 0.5, -0.0875}, {0.5, 0.1, 0.5, 0.375}});
}

}  // namespace icons
