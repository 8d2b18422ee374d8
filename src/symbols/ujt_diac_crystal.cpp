#include "symbols/ujt_diac_crystal.h"

#include "symbols/semiconductor_figures.h"

namespace symbols {
namespace {

// The emitter's arrow head points into the bar, its tip off the axis. Lying
// horizontal, the emitter lead stops beside the middle of the head's base;
// standing, exactly on it.
constexpr Segment kHorizontalEmitter[] = {
    {0, 0, 0.1375, 0.0375},           // emitter lead
    {0.1625, -0.0125, 0.25, 0.075},   // arrow head, upper side, tip on the bar
    {0.125, 0.075, 0.25, 0.075},      // arrow head, lower side
    {0.125, 0.075, 0.1625, -0.0125},  // arrow head, base
};
constexpr Segment kVerticalEmitter[] = {
    {0, 0, -0.0375, 0.15},               // emitter lead
    {-0.0875, 0.1375, 0.0125, 0.1625},   // arrow head, base
    {0.0125, 0.1625, -0.075, 0.25},      // arrow head, right side, tip on the bar
    {-0.075, 0.25, -0.0875, 0.1375},     // arrow head, left side
};
constexpr EnvelopedFigure kUjt[] = {
    {{0.25, 0}, {kHorizontalChannel, kHorizontalEmitter}},
    {{0, 0.25}, {kVerticalEmitter, kVerticalChannel}},
};

// Between the plates two opposed triangles, each drawn as two lines with its
// third side on a plate.
constexpr Segment kDiacLowerTriangle[] = {
    {0.2, 0, 0.3, 0.0625},      // first side, to its tip on the right plate
    {0.3, 0.0625, 0.2, 0.125},  // second side
};
constexpr Segment kVerticalDiac[] = {
    {0, 0, 0, 0.2},                 // upper lead
    {0, 0.3, 0, 0.5},               // lower lead
    {-0.125, 0.3, 0.125, 0.3},      // lower plate
    {-0.125, 0.2, 0.125, 0.2},      // upper plate
    {0.125, 0.2, 0.0625, 0.3},      // right triangle, to its tip on the lower plate
    {0.0625, 0.3, 0, 0.2},          // right triangle, second side
    {-0.125, 0.3, -0.0625, 0.2},    // left triangle, to its tip on the upper plate
    {-0.0625, 0.2, 0, 0.3},         // left triangle, second side
};
constexpr EnvelopedFigure kDiac[] = {
    {{0.25, 0}, {kTwoBarsAndLeads, kUpperTriangleToLeftBar, kDiacLowerTriangle}},
    {{0, 0.25}, {kVerticalDiac}},
};

// Two electrode plates with the crystal between them, clear of both; the
// crystal reaches further above the axis than below it.
constexpr Segment kCrystal[] = {
    {0, 0, 0.15, 0},              // left lead
    {0.15, -0.125, 0.15, 0.125},  // left plate
    {0.35, -0.125, 0.35, 0.125},  // right plate
    {0.35, 0, 0.5, 0},            // right lead
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertUJT) { drawEnvelopedFigure("InsertUJT", kUjt, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertDiac) { drawEnvelopedFigure("InsertDiac", kDiac, VOLTRANE_DEVICE_ARGS); }

VOLTRANE_DEVICE_ROUTINE(InsertCrystal)
{
    DeviceFrame f("InsertCrystal", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    f.lines(kCrystal);
    f.box(0.2, -0.175, 0.3, 0.15);
    f.record();
}

}  // namespace symbols
