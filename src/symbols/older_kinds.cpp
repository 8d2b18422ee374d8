#include "symbols/older_kinds.h"

#include "symbols/transformers.h"

#include <span>

namespace symbols {
namespace {

// The step-down transformer's terminals: four on the primary's top edge,
// two at the feet of the secondary's leads.
constexpr Point kTransformerTerminals[] = {{0, 0}, {0.5, 0}, {0.75, 0}, {1.25, 0}, {0.25, 1}, {1, 1}};

constexpr double CoilRadius = 0.2;

// The older coils: a coil circle on the insertion line, stubs out to the
// end points, drops from them to an accessory line, and the accessory
// between a left and a right lead; every offset in inches, unscaled.
constexpr Segment kSuppressorLines[] = {
    {0, 0, 0.05, 0},                   // left stub
    {0.45, 0, 0.5, 0},                 // right stub
    {0.5, 0, 0.5, 0.35},               // right drop
    {0.35, 0.35, 0.5, 0.35},           // right lead, 0.0125 clear of the box
    {0, 0, 0, 0.35},                   // left drop
    {0, 0.35, 0.1625, 0.35},           // left lead
    {0.1625, 0.3125, 0.1625, 0.3875},  // box: left side
    {0.1625, 0.3875, 0.3375, 0.3875},  // bottom
    {0.3375, 0.3125, 0.3375, 0.3875},  // right side
    {0.1625, 0.3125, 0.3375, 0.3125},  // top
    {0.1375, 0.2875, 0.2125, 0.2875},  // the stroke across it
    {0.2125, 0.2875, 0.275, 0.4125},
    {0.275, 0.4125, 0.3625, 0.4125},
};
constexpr Segment kDiodeLeftLines[] = {
    {0, 0, 0.05, 0},                   // left stub
    {0, 0, 0, 0.375},                  // left drop
    {0, 0.375, 0.225, 0.375},          // left lead
    {0.225, 0.3125, 0.225, 0.4375},    // bar
    {0.225, 0.375, 0.2875, 0.3125},    // upper edge
    {0.2875, 0.3125, 0.2875, 0.4375},  // base
    {0.2875, 0.4375, 0.225, 0.375},    // lower edge
    {0.2875, 0.375, 0.5, 0.375},       // right lead
    {0.5, 0, 0.5, 0.375},              // right drop
    {0.45, 0, 0.5, 0},                 // right stub
};
// Not the left twin turned over: it stands 0.0125 further right.
constexpr Segment kDiodeRightLines[] = {
    {0.0125, 0, 0.0625, 0},            // left stub
    {0.0125, 0, 0.0125, 0.375},        // left drop
    {0.0125, 0.375, 0.2375, 0.375},    // left lead
    {0.4625, 0, 0.5125, 0},            // right stub
    {0.5125, 0, 0.5125, 0.375},        // right drop
    {0.3, 0.375, 0.5125, 0.375},       // right lead
    {0.2375, 0.3125, 0.2375, 0.4375},  // base
    {0.2375, 0.4375, 0.3, 0.375},      // lower edge
    {0.3, 0.375, 0.2375, 0.3125},      // upper edge
    {0.3, 0.3125, 0.3, 0.4375},        // bar
};

void drawOlderCoil(const char* key, double coilCentre, std::span<const Segment> lines, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circleFixed(coilCentre, 0, CoilRadius);
    f.linesFixed(lines);
    // The label follows the horizontal scale though the coil does not.
    f.record(0.25, 0);
}

}  // namespace

// Errors in the strokes end the routine; from the dots on, a failing step is
// passed over and the device is still recorded.
VOLTRANE_DEVICE_ROUTINE(Insert480Transformer)
{
    DeviceFrame f("Insert480Transformer", ErrorMode::IgnoreLater, VOLTRANE_DEVICE_ARGS);
    drawControlTransformerFigure(f);
    f.ignoreErrorsFromHere();
    f.dots(kTransformerTerminals);
    f.statement([&] { f.record(); });
}

VOLTRANE_DEVICE_ROUTINE(InsertCoilWithSuppressor)
{
    drawOlderCoil("InsertCoilWithSuppressor", 0.25, kSuppressorLines, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertCoilWithDiodeLeft)
{
    drawOlderCoil("InsertCoilWithDiodeLeft", 0.25, kDiodeLeftLines, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertCoilWithDiodeRight)
{
    drawOlderCoil("InsertCoilWithDiodeRight", 0.2625, kDiodeRightLines, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
