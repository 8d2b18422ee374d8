#include "symbols/transformers.h"

#include "symbols/arc_angles.h"

#include <algorithm>
#include <span>

namespace symbols {
namespace {

using namespace angles;

constexpr double LoopRadius = 0.0625;
constexpr double Pitch = 0.125;

// A winding: half-loops 0.125 apart along x (or along y), bulging from the
// base line to one side, with a lead from the base line to each loop end.
struct Winding {
    double base;  // the base line, across the winding
    int side;     // +1: the loops lie on the side of larger offsets
    bool alongY;
};

// Half-loop k (1-based).
void halfLoop(DeviceFrame& f, const Winding& w, int k)
{
    const double along = LoopRadius + Pitch * (k - 1);
    const double across = w.base + w.side * LoopRadius;
    if (!w.alongY) {
        // Below the centre for loops under the base line, above it otherwise.
        if (w.side > 0) f.arc({along, across, LoopRadius, HalfTurn, FullTurn});
        else f.arc({along, across, LoopRadius, FullTurn, HalfTurn});
    } else {
        if (w.side > 0) f.arc({across, along, LoopRadius, ThreeQuarterTurn, QuarterTurn});
        else f.arc({across, along, LoopRadius, QuarterTurn, ThreeQuarterTurn});
    }
}

// Lead k (0-based), drawn from its smaller offset to its larger one.
void lead(DeviceFrame& f, const Winding& w, int k)
{
    const double along = Pitch * k;
    const double from = std::min(w.base, w.base + w.side * LoopRadius);
    const double to = std::max(w.base, w.base + w.side * LoopRadius);
    if (!w.alongY) f.line(along, from, along, to);
    else f.line(from, along, to, along);
}

// One element of a transformer or coil picture: 'A'/'B' a half-loop of the
// first/second winding, 'a'/'b' a lead of it, 'C' a core line.
struct Element {
    char what;
    int k;
};

// The transformer: the first winding on the base line v = 0, the second
// on v = 0.5 bulging back towards the core; the vertical variants are the
// horizontal ones reflected in the diagonal through the insertion point.
constexpr Element kTransformer0[] = {{'A', 1}, {'A', 2}, {'A', 3}, {'A', 4}, {'B', 2}, {'B', 3},
                                     {'a', 0}, {'C', 1}, {'C', 2}, {'a', 1}, {'a', 2}, {'a', 3},
                                     {'a', 4}, {'b', 1}, {'b', 2}, {'b', 3}};
constexpr Element kTransformer1[] = {{'A', 1}, {'B', 2}, {'C', 1}, {'C', 2}, {'a', 0}, {'b', 1},
                                     {'A', 2}, {'a', 1}, {'A', 3}, {'a', 2}, {'A', 4}, {'a', 3},
                                     {'B', 3}, {'b', 2}, {'a', 4}, {'b', 3}};
constexpr Element kTransformer2[] = {{'A', 1}, {'A', 2}, {'A', 3}, {'A', 4}, {'B', 1}, {'B', 2}, {'a', 0},
                                     {'C', 1}, {'C', 2}, {'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'b', 0},
                                     {'b', 1}, {'B', 3}, {'B', 4}, {'b', 3}, {'b', 4}, {'b', 2}};
constexpr Element kTransformer3[] = {{'A', 1}, {'B', 3}, {'C', 1}, {'C', 2}, {'a', 0}, {'b', 2}, {'A', 2},
                                     {'a', 1}, {'A', 3}, {'a', 2}, {'A', 4}, {'a', 3}, {'B', 4}, {'b', 3},
                                     {'a', 4}, {'b', 4}, {'B', 1}, {'b', 0}, {'B', 2}, {'b', 1}};

// The core lines 0.075 apart, centred between the windings.
constexpr double kCore[] = {0.2125, 0.2875};

void drawElements(DeviceFrame& f, std::span<const Element> order, const Winding& first, const Winding& second)
{
    for (const Element& e : order) {
        switch (e.what) {
        case 'A': halfLoop(f, first, e.k); break;
        case 'B': halfLoop(f, second, e.k); break;
        case 'a': lead(f, first, e.k); break;
        case 'b': lead(f, second, e.k); break;
        default: {
            const double c = kCore[e.k - 1];
            if (first.alongY) f.line(c, 0, c, 0.5);
            else f.line(0, c, 0.5, c);
        }
        }
    }
}

// The coils: one winding on the line through the insertion point, below,
// above, right of or left of it by variant.
constexpr Winding kCoilForms[] = {{0, +1, false}, {0, -1, false}, {0, +1, true}, {0, -1, true}};

constexpr Element kCoil[] = {{'A', 1}, {'a', 0}, {'A', 2}, {'a', 1}, {'A', 3},
                             {'a', 2}, {'A', 4}, {'a', 3}, {'a', 4}};
constexpr Element kSmallCoilLoopsFirst[] = {{'A', 1}, {'A', 2}, {'a', 0}, {'a', 1}, {'a', 2}};
constexpr Element kSmallCoilLeadsFirst[] = {{'a', 0}, {'a', 1}, {'a', 2}, {'A', 1}, {'A', 2}};

// The control transformer: an upper winding in two groups of four whose
// inner ends cross to the top edge, a core, and a lower winding of four
// whose outer leads bend outwards and down.
constexpr ArcStroke kControlTurns[] = {
    {0.0625, 0.3125, LoopRadius, HalfTurn, FullTurn}, {0.1875, 0.3125, LoopRadius, HalfTurn, FullTurn},
    {0.3125, 0.3125, LoopRadius, HalfTurn, FullTurn}, {0.4375, 0.3125, LoopRadius, HalfTurn, FullTurn},
    {0.8125, 0.3125, LoopRadius, HalfTurn, FullTurn}, {0.9375, 0.3125, LoopRadius, HalfTurn, FullTurn},
    {1.0625, 0.3125, LoopRadius, HalfTurn, FullTurn}, {1.1875, 0.3125, LoopRadius, HalfTurn, FullTurn},
    {0.4375, 0.6875, LoopRadius, FullTurn, HalfTurn}, {0.5625, 0.6875, LoopRadius, FullTurn, HalfTurn},
    {0.6875, 0.6875, LoopRadius, FullTurn, HalfTurn}, {0.8125, 0.6875, LoopRadius, FullTurn, HalfTurn},
};
constexpr Segment kControlLines[] = {
    {0, 0, 0, 0.3125},                // left outer lead of the upper winding
    {0.125, 0.25, 0.125, 0.3125},     {0.25, 0.25, 0.25, 0.3125},   {0.375, 0.25, 0.375, 0.3125},
    {0.5, 0.25, 0.5, 0.3125},         {0.875, 0.25, 0.875, 0.3125}, {1, 0.25, 1, 0.3125},
    {1.125, 0.25, 1.125, 0.3125},
    {1.25, 0, 1.25, 0.3125},          // right outer lead
    {0.75, 0, 0.5, 0.25},             // crossing links
    {0.5, 0, 0.75, 0.25},
    {0.75, 0.25, 0.75, 0.3125},
    {0.375, 0.6875, 0.375, 0.75},     {0.5, 0.6875, 0.5, 0.75},     {0.625, 0.6875, 0.625, 0.75},
    {0.75, 0.6875, 0.75, 0.75},       {0.875, 0.6875, 0.875, 0.75},
    {0.375, 0.75, 0.25, 0.875},       // lower winding's left lead
    {0.25, 0.875, 0.25, 1},
    {0.875, 0.75, 1, 0.875},          // lower winding's right lead
    {1, 0.875, 1, 1},
    {0, 0.4625, 1.25, 0.4625},        // core
    {0, 0.5375, 1.25, 0.5375},
};

}  // namespace

void drawControlTransformerFigure(DeviceFrame& f)
{
    for (const ArcStroke& turn : kControlTurns) f.arc(turn);
    f.lines(kControlLines);
}

// Variants 0 and 1: four loops over two, horizontal and vertical; 2 and 3:
// four over four.
VOLTRANE_DEVICE_ROUTINE(InsertTransformer)
{
    DeviceFrame f("InsertTransformer", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    static const std::span<const Element> orders[] = {kTransformer0, kTransformer1, kTransformer2, kTransformer3};
    const std::int16_t v = f.rotation();
    if (v >= 0 && v <= 3) {
        const bool vertical = v % 2 == 1;
        drawElements(f, orders[v], {0, +1, vertical}, {0.5, -1, vertical});
    }
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertControlTransformer)
{
    DeviceFrame f("InsertControlTransformer", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawControlTransformerFigure(f);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertTransformerCoil)
{
    DeviceFrame f("InsertTransformerCoil", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    const std::int16_t v = f.rotation();
    if (v >= 0 && v <= 3) drawElements(f, kCoil, kCoilForms[v], kCoilForms[v]);
    f.record();
}

// Loops first when they lie below or right of the insertion line, leads
// first otherwise.
VOLTRANE_DEVICE_ROUTINE(InsertSmallTransformerCoil)
{
    DeviceFrame f("InsertSmallTransformerCoil", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    const std::int16_t v = f.rotation();
    if (v >= 0 && v <= 3)
        drawElements(f, v % 2 == 0 ? std::span<const Element>(kSmallCoilLoopsFirst) : kSmallCoilLeadsFirst,
                     kCoilForms[v], kCoilForms[v]);
    f.record();
}

}  // namespace symbols
