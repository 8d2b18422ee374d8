#include "icons/electronic_icons.h"

namespace icons {

namespace {

// A figure's lines with a map of the unit box applied to every point: the
// orientation variants are their first picture turned or mirrored.
using PointMap = IconPoint (*)(IconPoint);

IconPoint asDrawn(IconPoint p) { return p; }
IconPoint halfTurn(IconPoint p) { return {1 - p.a, -p.b}; }
IconPoint quarterTurnCounterClockwise(IconPoint p) { return {0.5 + p.b, 0.5 - p.a}; }
IconPoint quarterTurnClockwise(IconPoint p) { return {0.5 - p.b, p.a - 0.5}; }
// The mirror in the diagonal from the upper left to the lower right corner.
IconPoint diagonalMirror(IconPoint p) { return {0.5 + p.b, p.a - 0.5}; }

void mappedLines(IconFrame& f, std::span<const IconSegment> table, PointMap map)
{
    for (const IconSegment& s : table) {
        const IconPoint p1 = map({s.a1, s.b1});
        const IconPoint p2 = map({s.a2, s.b2});
        f.line(p1.a, p1.b, p2.a, p2.b);
    }
}

// The bridge rectifier: a diamond with corners at the middle of each edge of
// the box's inner square, each side broken by a diode whose triangle stands
// in the gap, and a small circle inside the corner that both bars face.
constexpr IconSegment kBridge[] = {
    // Corner strokes, from each corner up to the diodes on its two sides.
    {0.275, -0.15, 0.125, 0}, {0.125, 0, 0.275, 0.15},    // left
    {0.35, -0.225, 0.5, -0.375}, {0.5, -0.375, 0.65, -0.225},  // top
    {0.725, -0.15, 0.875, 0}, {0.875, 0, 0.725, 0.15},    // right
    {0.65, 0.225, 0.5, 0.375}, {0.5, 0.375, 0.35, 0.225},  // bottom
    // Diodes: base, the two sides from its ends to the apex, bar through the apex.
    {0.2, -0.225, 0.35, -0.075}, {0.2, -0.225, 0.35, -0.225}, {0.35, -0.075, 0.35, -0.225},  // upper left
    {0.275, -0.3, 0.425, -0.15},                                                             //
    {0.725, -0.3, 0.575, -0.15}, {0.725, -0.3, 0.725, -0.15}, {0.575, -0.15, 0.725, -0.15},  // upper right
    {0.8, -0.225, 0.65, -0.075},                                                             //
    {0.725, 0.3, 0.575, 0.15}, {0.725, 0.3, 0.725, 0.15}, {0.575, 0.15, 0.725, 0.15},        // lower right
    {0.65, 0.075, 0.8, 0.225},                                                               //
    {0.35, 0.075, 0.2, 0.225}, {0.35, 0.075, 0.35, 0.225}, {0.2, 0.225, 0.35, 0.225},        // lower left
    {0.425, 0.15, 0.275, 0.3},                                                               //
};
constexpr IconPoint kBridgeMark{0.75, 0};

void bridgeRectifier(IconFrame& f, PointMap map)
{
    mappedLines(f, kBridge, map);
    const IconPoint mark = map(kBridgeMark);
    f.circle(mark.a, mark.b, 0.025);
}

// The diac: two bars between two leads inside a circle, with two triangles
// pointing opposite ways.
constexpr IconSegment kDiac[] = {
    {0.125, 0, 0.425, 0}, {0.575, 0, 0.875, 0},                       // leads
    {0.425, -0.2, 0.425, 0.2}, {0.575, -0.2, 0.575, 0.2},             // bars
    {0.575, -0.2, 0.425, -0.1}, {0.425, -0.1, 0.575, -0.025},         // upper triangle, pointing left
    {0.425, 0.2, 0.575, 0.1}, {0.575, 0.1, 0.425, 0.025},             // lower triangle, pointing right
};

void diac(IconFrame& f, PointMap map)
{
    const IconPoint centre = map({0.5, 0});
    f.circle(centre.a, centre.b, 0.375);
    mappedLines(f, kDiac, map);
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeRectifier(f, asDrawn);
}

VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV1)
{
    IconFrame f(obj, X, Y, Color);
    bridgeRectifier(f, halfTurn);
}

VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV2)
{
    IconFrame f(obj, X, Y, Color);
    bridgeRectifier(f, quarterTurnCounterClockwise);
}

VOLTRANE_PLAIN_ICON(DrawBridgeRectifierIconV3)
{
    IconFrame f(obj, X, Y, Color);
    bridgeRectifier(f, quarterTurnClockwise);
}

VOLTRANE_PLAIN_ICON(DrawDiacIcon)
{
    IconFrame f(obj, X, Y, Color);
    diac(f, asDrawn);
}

VOLTRANE_PLAIN_ICON(DrawDiacIconV1)
{
    IconFrame f(obj, X, Y, Color);
    diac(f, diagonalMirror);
}

VOLTRANE_PLAIN_ICON(DrawQuartzCrystalIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, 0, 0.3375, 0}, {0.3375, -0.2, 0.3375, 0.2},        // left lead and plate
             {0.6625, 0, 0.875, 0}, {0.6625, -0.2, 0.6625, 0.2},        // right lead and plate
             {0.425, -0.25, 0.575, -0.25}, {0.575, -0.25, 0.575, 0.25},  // the crystal, four lines
             {0.425, 0.25, 0.575, 0.25}, {0.425, -0.25, 0.425, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawAmplifierIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.polyline({{0.375, -0.25}, {0.875, 0}, {0.375, 0.25}});
    f.lines({{0.375, -0.25, 0.375, 0.25}, {0.125, -0.125, 0.375, -0.125}, {0.125, 0.125, 0.375, 0.125}});
}

VOLTRANE_PLAIN_ICON(DrawOperationalAmplifierIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.polyline({{0.375, -0.25}, {0.875, 0}, {0.375, 0.25}});
    // The curved back, bulging left to a = 0.3125; its angles are decimal
    // constants, not formed from pi.
    f.arc(0.8125, 0, 0.5, 2.617994f, 3.665191f);
    f.lines({{0.125, -0.125, 0.325, -0.125}, {0.125, 0.125, 0.3375, 0.125}});
}

VOLTRANE_PLAIN_ICON(DrawUnijunctionTransistorIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.circle(0.5, 0, 0.375);
    f.lines({{0.5, -0.25, 0.5, 0.25},                                      // base bar
             {0.5, -0.1875, 0.825, -0.1875}, {0.5, 0.1875, 0.825, 0.1875},  // base leads
             {0.125, 0, 0.375, 0.0875}});                                   // emitter lead
    f.polyline({{0.4, 0.025}, {0.35, 0.1375}, {0.5, 0.1375}, {0.4, 0.025}});
}

VOLTRANE_PLAIN_ICON(DrawUnijunctionTransistorIconV1)
{
    // Numbers of its own: not the first picture turned or mirrored.
    IconFrame f(obj, X, Y, Color);
    f.circle(0.5, 0, 0.375);
    f.lines({{0.25, 0, 0.75, 0}, {0.675, 0, 0.675, 0.3375}, {0.325, 0, 0.325, 0.325}});
    f.polyline({{0.4125, 0}, {0.525, -0.175}, {0.35, -0.2125}, {0.4125, 0}});
    f.line(0.5, -0.375, 0.45, -0.2);
}

}  // namespace icons
