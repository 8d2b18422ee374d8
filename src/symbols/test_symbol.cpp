#include "symbols/test_symbol.h"

namespace symbols {
namespace {

constexpr Segment kFigure[] = {
    {0, 0, 0, 0.0625},               // upper stub on the insertion point's column
    {0, 0.25, 0, 0.5},               // lower vertical
    {-0.125, 0.125, -0.075, 0.125},  // dash
    {-0.05, 0.125, 0, 0.125},        // dash
    {0.025, 0.125, 0.0625, 0.125},   // dash
    {0.125, 0, 0, 0.25},             // right diagonal
    {0, 0.0625, 0.1375, 0.0625},     // bar from the foot of the stub
    {-0.25, 0, -0.125, 0.125},       // diamond, upper right edge
    {-0.125, 0.125, -0.25, 0.25},    // diamond, lower right edge
    {-0.25, 0.25, -0.375, 0.125},    // diamond, lower left edge
    {-0.375, 0.125, -0.25, 0},       // diamond, upper left edge
    {-0.2875, 0.0375, -0.2875, 0.2125},  // left bar inside the diamond
    {-0.2125, 0.0375, -0.2125, 0.2125},  // right bar inside the diamond
    {-0.125, 0, 0, 0.25},            // left diagonal
    {-0.25, 0.125, -0.2, 0.125},     // dash
    {-0.175, 0.125, -0.125, 0.125},  // dash
    {-0.1, 0.125, -0.0625, 0.125},   // dash
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertTestSymbol)
{
    symbols::DeviceFrame f("InsertTestSymbol", symbols::ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kFigure);
    // The label keeps its place whatever the scale.
    f.record(0.25, -0.25, true);
}

}  // namespace symbols
