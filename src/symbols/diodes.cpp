#include "symbols/diodes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace symbols {
namespace {

// The shared figure lies along +x from the anode at the insertion point: a
// lead, a triangle pointing right, the cathode bar at 0.3 and a lead.
constexpr Segment kDiode[] = {
    {0, 0, 0.2, 0},
    {0.2, -0.075, 0.3, 0},
    {0.3, 0, 0.2, 0.075},
    {0.2, -0.075, 0.2, 0.075},
    {0.3, -0.075, 0.3, 0.075},  // cathode bar
    {0.3, 0, 0.5, 0},
};
constexpr Segment kLED[] = {
    kDiode[0], kDiode[1], kDiode[2], kDiode[3], kDiode[4], kDiode[5],
    // two arrows above the diode, pointing up and to the right
    {0.25, -0.125, 0.325, -0.2},
    {0.275, -0.2, 0.325, -0.2},
    {0.325, -0.2, 0.325, -0.15},
    {0.35, -0.05, 0.425, -0.125},
    {0.375, -0.125, 0.425, -0.125},
    {0.425, -0.125, 0.425, -0.075},
};
constexpr Segment kZener[] = {
    kDiode[0], kDiode[1], kDiode[2], kDiode[3], kDiode[5],
    {0.25, -0.125, 0.3, -0.075},  // upper bend, back towards the anode
    {0.3, -0.075, 0.3, 0.075},    // cathode bar
    {0.3, 0.075, 0.35, 0.125},    // lower bend, forward
};

// The variants are the first one's offsets transformed; the scale factors
// stay with the page axes. Upwards the figure is turned anticlockwise and
// moved down by 0.5, except the LED's, which is the downward figure mirrored
// so that its arrows stay to the right pointing up.
enum class Turn { None, EndForEnd, Up, UpMirrored, Down };

Segment transformed(const Segment& s, Turn t)
{
    switch (t) {
    case Turn::None: return s;
    case Turn::EndForEnd: return {0.5 - s.a1, s.b1, 0.5 - s.a2, s.b2};
    case Turn::Up: return {s.b1, 0.5 - s.a1, s.b2, 0.5 - s.a2};
    case Turn::UpMirrored: return {-s.b1, 0.5 - s.a1, -s.b2, 0.5 - s.a2};
    case Turn::Down: return {-s.b1, s.a1, -s.b2, s.a2};
    }
    return s;
}

void drawDiodeFigure(DeviceFrame& f, std::span<const Segment> figure, Turn up)
{
    static constexpr std::array<Turn, 4> kTurns = {Turn::None, Turn::EndForEnd, Turn::Up, Turn::Down};
    const std::int16_t r = f.rotation();
    if (r < 0 || r > 3) return;
    const Turn t = r == 2 ? up : kTurns[static_cast<std::size_t>(r)];
    for (const Segment& s : figure) {
        const Segment p = transformed(s, t);
        f.line(p.a1, p.b1, p.a2, p.b2);
    }
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertDiode)
{
    DeviceFrame f("InsertDiode", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawDiodeFigure(f, kDiode, Turn::Up);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertLED)
{
    DeviceFrame f("InsertLED", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    if (f.rotation() == 2) {
        // Pointing up, the lead from the insertion point reaches 0.0125 past
        // the cathode bar into the triangle.
        Segment figure[std::size(kLED)];
        std::copy(std::begin(kLED), std::end(kLED), figure);
        figure[5] = {0.5, 0, 0.2875, 0};  // drawn from (0, 0) to (0, 0.2125)
        drawDiodeFigure(f, figure, Turn::UpMirrored);
    } else {
        drawDiodeFigure(f, kLED, Turn::UpMirrored);
    }
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertZenerDiode)
{
    DeviceFrame f("InsertZenerDiode", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawDiodeFigure(f, kZener, Turn::Up);
    f.record();
}

}  // namespace symbols
