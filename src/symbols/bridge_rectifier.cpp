#include "symbols/bridge_rectifier.h"

#include <algorithm>
#include <array>

namespace symbols {
namespace {

// The square's corners: L is the insertion point.
enum Corner { L, T, R, B };
constexpr Point kCorners[] = {{0, 0}, {0.375, -0.375}, {0.75, 0}, {0.375, 0.375}};
// Where the marks stand, 0.125 inside their corner.
constexpr Point kMarks[] = {{0.125, 0}, {0.375, -0.25}, {0.625, 0}, {0.375, 0.25}};
constexpr double kMarkHalf = 0.0375;

// A side of the square and the two fixed points of its diode. The lower
// diodes sit 0.025 nearer the left or right corner than the upper ones.
struct Side {
    Corner first, second;
    Point nearFirst, nearSecond;
    Point cross;  // half the base line and the bar, across the side
};
constexpr Side kSides[] = {
    {L, T, {0.175, -0.175}, {0.225, -0.225}, {0.05, 0.05}},   // upper left
    {T, R, {0.525, -0.225}, {0.575, -0.175}, {0.05, -0.05}},  // upper right
    {R, B, {0.6, 0.15}, {0.55, 0.2}, {0.05, 0.05}},           // lower right
    {B, L, {0.2, 0.2}, {0.15, 0.15}, {0.05, -0.05}},          // lower left
};

// A variant: the corner each side's diode points to (upper left, upper right,
// lower right, lower left), and the corners of the two marks.
struct Variant {
    Corner toward[4];
    Corner plus, minus;
};
constexpr Variant kVariants[] = {
    {{T, R, R, B}, R, L},
    {{L, T, B, L}, L, R},
    {{T, T, R, L}, T, B},
    {{L, R, B, B}, B, T},
};

constexpr int kLineCount = 27;
using Figure = std::array<Segment, kLineCount>;

// The first variant as it is drawn, its own order and directions.
constexpr Figure kVariant0 = {{
    {0, 0, 0.175, -0.175},          // upper-left diode: wire from L
    {0.125, -0.225, 0.225, -0.125},  // base line
    {0.225, -0.225, 0.225, -0.125},  // vertical leg
    {0.125, -0.225, 0.225, -0.225},  // horizontal leg
    {0.175, -0.275, 0.275, -0.175},  // bar
    {0.225, -0.225, 0.375, -0.375},  // wire to T
    {0.375, -0.375, 0.525, -0.225},  // upper-right diode: wire from T
    {0.575, -0.275, 0.475, -0.175},  // base line
    {0.475, -0.175, 0.575, -0.175},  // horizontal leg
    {0.575, -0.275, 0.575, -0.175},  // vertical leg
    {0.625, -0.225, 0.525, -0.125},  // bar
    {0.575, -0.175, 0.75, 0},        // wire to R
    {0.75, 0, 0.6, 0.15},            // lower-right diode: wire from R to its tip
    {0.55, 0.1, 0.65, 0.2},          // bar
    {0.5, 0.15, 0.6, 0.15},          // horizontal leg
    {0.5, 0.15, 0.6, 0.25},          // base line
    {0.6, 0.15, 0.6, 0.25},          // vertical leg
    {0.55, 0.2, 0.375, 0.375},       // wire from its base to B
    {0.375, 0.375, 0.2, 0.2},        // lower-left diode: wire from B to its tip
    {0.25, 0.15, 0.15, 0.25},        // bar
    {0.1, 0.2, 0.2, 0.1},            // base line
    {0.2, 0.1, 0.2, 0.2},            // vertical leg
    {0.1, 0.2, 0.2, 0.2},            // horizontal leg
    {0.15, 0.15, 0, 0},              // wire from its base to L
    {0.0875, 0, 0.1625, 0},          // minus mark at L
    {0.5875, 0, 0.6625, 0},          // plus mark at R
    {0.625, -0.0375, 0.625, 0.0375},
}};

// The other variants follow one rule: a diode pointing to corner K has its
// tip P at the diode point nearer K and the middle of its base Q at the
// other; it is the wire from the far corner to Q, the base line across Q,
// the two legs from the base's ends to P, the bar across P and the wire from
// P to K. The marks come after the four diodes.
Figure ruleFigure(const Variant& v)
{
    Figure out{};
    int n = 0;
    const auto add = [&](Point p, Point q) { out[static_cast<std::size_t>(n++)] = {p.a, p.b, q.a, q.b}; };
    const auto minus = [](Point p, Point d) { return Point{p.a - d.a, p.b - d.b}; };
    const auto plus = [](Point p, Point d) { return Point{p.a + d.a, p.b + d.b}; };
    for (int s = 0; s < 4; ++s) {
        const Side& side = kSides[s];
        const Corner k = v.toward[s];
        const Corner far = k == side.first ? side.second : side.first;
        const Point tip = k == side.first ? side.nearFirst : side.nearSecond;
        const Point base = k == side.first ? side.nearSecond : side.nearFirst;
        add(kCorners[far], base);
        add(minus(base, side.cross), plus(base, side.cross));
        add(minus(base, side.cross), tip);
        add(plus(base, side.cross), tip);
        add(minus(tip, side.cross), plus(tip, side.cross));
        add(tip, kCorners[k]);
    }
    const Point m = kMarks[v.minus];
    const Point p = kMarks[v.plus];
    add({m.a - kMarkHalf, m.b}, {m.a + kMarkHalf, m.b});
    add({p.a - kMarkHalf, p.b}, {p.a + kMarkHalf, p.b});
    add({p.a, p.b - kMarkHalf}, {p.a, p.b + kMarkHalf});
    return out;
}

const Figure& variantFigure(int rotation)
{
    static const std::array<Figure, 4> figures = [] {
        std::array<Figure, 4> f{kVariant0, ruleFigure(kVariants[1]), ruleFigure(kVariants[2]),
                                ruleFigure(kVariants[3])};
        // The fourth variant draws its marks right after its first wire.
        std::rotate(f[3].begin() + 1, f[3].begin() + 24, f[3].end());
        return f;
    }();
    return figures[static_cast<std::size_t>(rotation)];
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertBridgeRectifier)
{
    DeviceFrame f("InsertBridgeRectifier", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    if (f.rotation() >= 0 && f.rotation() <= 3) f.lines(variantFigure(f.rotation()));
    f.record();
}

}  // namespace symbols
