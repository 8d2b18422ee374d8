/*
 * Draws four legacy diodes, each of one fixed direction and at scale 1, from segment tables. Each
 * public routine hands its key and its table to drawFixedDiode, which opens a DeviceFrame without
 * an error trap, strokes the table and records the element.
 */
#include "symbols/fixed_size_diodes.h"

namespace symbols {
namespace {

// Lead from the insertion point, far lead, triangle base, cathode bar and the
// two sides of the triangle, in inches.
constexpr Segment kRight[] = {
    {0, 0, 0.2, 0}, {0.3, 0, 0.5, 0}, {0.2, -0.075, 0.2, 0.075},
    {0.3, -0.075, 0.3, 0.075}, {0.2, -0.075, 0.3, 0}, {0.3, 0, 0.2, 0.075},
};
// Same leads as kRight, but the bar sits at 0.2 and the triangle's base at 0.3, so the tip at
// (0.2, 0) points back towards the insertion point.
constexpr Segment kLeft[] = {
    {0, 0, 0.2, 0}, {0.3, 0, 0.5, 0}, {0.3, -0.075, 0.3, 0.075},
    {0.2, -0.075, 0.2, 0.075}, {0.3, -0.075, 0.2, 0}, {0.2, 0, 0.3, 0.075},
};
// Along y instead of x. kUp puts its tip and bar at y 0.2, next to the insertion point; kDown puts
// them at y 0.3, away from it.
constexpr Segment kUp[] = {
    {0, 0, 0, 0.2}, {0, 0.3, 0, 0.5}, {-0.075, 0.3, 0.075, 0.3},
    {-0.075, 0.2, 0.075, 0.2}, {0, 0.2, -0.075, 0.3}, {0, 0.2, 0.075, 0.3},
};
constexpr Segment kDown[] = {
    {0, 0, 0, 0.2}, {0, 0.3, 0, 0.5}, {-0.075, 0.2, 0.075, 0.2},
    {-0.075, 0.3, 0.075, 0.3}, {0.075, 0.2, 0, 0.3}, {0, 0.3, -0.075, 0.2},
};

void drawFixedDiode(const char* key, std::span<const Segment> figure, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    // linesFixed draws the offsets unscaled, which is why each table is in inches; the factors the
    // routine receives are still recorded by the call below.
    f.linesFixed(figure);
    f.record();
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertDiodeRight) { drawFixedDiode("InsertDiodeRight", kRight, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertDiodeLeft) { drawFixedDiode("InsertDiodeLeft", kLeft, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertDiodeUp) { drawFixedDiode("InsertDiodeUp", kUp, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertDiodeDown) { drawFixedDiode("InsertDiodeDown", kDown, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
