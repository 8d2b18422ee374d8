#include "symbols/resistors.h"

namespace symbols {
namespace {

// Leads of 0.1 and a zig-zag of five full strokes between b = -0.075 and
// 0.075, entered and left by half strokes; the first turn points up.
constexpr Segment kResistor[] = {
    {0, 0, 0.1, 0},
    {0.1, 0, 0.125, -0.075},
    {0.125, -0.075, 0.175, 0.075},
    {0.175, 0.075, 0.225, -0.075},
    {0.225, -0.075, 0.275, 0.075},
    {0.275, 0.075, 0.325, -0.075},
    {0.325, -0.075, 0.375, 0.075},
    {0.375, 0.075, 0.4, 0},
    {0.4, 0, 0.5, 0},
};
// The same a quarter turn clockwise: the first turn points right.
constexpr Segment kResistor90[] = {
    {0, 0, 0, 0.1},
    {0, 0.1, 0.075, 0.125},
    {0.075, 0.125, -0.075, 0.175},
    {-0.075, 0.175, 0.075, 0.225},
    {0.075, 0.225, -0.075, 0.275},
    {-0.075, 0.275, 0.075, 0.325},
    {0.075, 0.325, -0.075, 0.375},
    {-0.075, 0.375, 0, 0.4},
    {0, 0.4, 0, 0.5},
};
// A body 0.375 by 0.125 between short leads, and a bent stroke through it
// whose flat ends lie 0.0375 outside the body.
constexpr Segment kVaristor[] = {
    {0, 0, 0.0625, 0},
    {0.0625, -0.0625, 0.4375, -0.0625},
    {0.4375, -0.0625, 0.4375, 0.0625},
    {0.0625, 0.0625, 0.4375, 0.0625},
    {0.0625, -0.0625, 0.0625, 0.0625},
    {0.3125, -0.1, 0.4375, -0.1},
    {0.3125, -0.1, 0.1875, 0.1},
    {0.0625, 0.1, 0.1875, 0.1},
    {0.4375, 0, 0.5, 0},
};
constexpr Segment kVaristor90[] = {
    {0, 0, 0, 0.0625},
    {-0.0625, 0.0625, 0.0625, 0.0625},
    {0.0625, 0.0625, 0.0625, 0.4375},
    {-0.0625, 0.4375, 0.0625, 0.4375},
    {-0.0625, 0.0625, -0.0625, 0.4375},
    {0.1, 0.3125, 0.1, 0.4375},
    {0.1, 0.3125, -0.1, 0.1875},
    {-0.1, 0.0625, -0.1, 0.1875},
    {0, 0.4375, 0, 0.5},
};

void drawUnlabelled(const char* key, std::span<const Segment> table, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(table);
    f.record();
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertResistor) { drawUnlabelled("InsertResistor", kResistor, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertResistor90) { drawUnlabelled("InsertResistor90", kResistor90, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertVaristor) { drawUnlabelled("InsertVaristor", kVaristor, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertVaristor90) { drawUnlabelled("InsertVaristor90", kVaristor90, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
