#include "symbols/circuit_breakers.h"

namespace symbols {
namespace {

constexpr double kTerminalRadius = 0.0375;

// The arcs span 60 degrees of a circle of radius 0.5. The two breakers are
// not mirror images: the vertical one's arc centre lies 0.325 off the
// terminal axis, the horizontal one's 0.3375.
constexpr ArcStroke kVerticalArc{-0.325, 0.25, 0.5, 5.759586f, 0.5235988f};
constexpr ArcStroke kHorizontalArc{0.25, 0.3375, 0.5, 1.047198f, 2.094395f};

// Leads down the page into a rectangle 0.5 wide and 0.2 high; inside it the
// current path steps 0.125 towards +x and back.
constexpr Segment kIECBreaker[] = {
    {0, 0, 0, 0.15},                // upper lead
    {0, 0.35, 0, 0.5},              // lower lead
    {-0.25, 0.15, 0.25, 0.15},      // rectangle, top
    {0.25, 0.15, 0.25, 0.35},       // rectangle, right
    {-0.25, 0.35, 0.25, 0.35},      // rectangle, bottom
    {-0.25, 0.15, -0.25, 0.35},     // rectangle, left
    {0, 0.15, 0, 0.1875},           // path down from the top edge
    {0, 0.1875, 0.125, 0.1875},     // path across
    {0.125, 0.1875, 0.125, 0.3125},  // path down, offset
    {0, 0.3125, 0.125, 0.3125},     // path back to the axis
    {0, 0.3125, 0, 0.35},           // path down to the bottom edge
};

// A line straight through a flat rectangle.
constexpr Segment kIECFuse[] = {
    {0, 0, 0.5, 0},
    {0.05, -0.075, 0.45, -0.075},
    {0.45, -0.075, 0.45, 0.075},
    {0.05, 0.075, 0.45, 0.075},
    {0.05, -0.075, 0.05, 0.075},
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertCircuitBreaker)
{
    DeviceFrame f("InsertCircuitBreaker", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circle(0, 0.0375, kTerminalRadius);
    f.circle(0, 0.4625, kTerminalRadius);
    f.arc(kVerticalArc);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertCircuitBreaker90)
{
    DeviceFrame f("InsertCircuitBreaker90", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circle(0.0375, 0, kTerminalRadius);
    f.circle(0.4625, 0, kTerminalRadius);
    f.arc(kHorizontalArc);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertIECCircuitBreaker)
{
    DeviceFrame f("InsertIECCircuitBreaker", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kIECBreaker);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertIECCircuitBreakerVert)
{
    DeviceFrame f("InsertIECCircuitBreakerVert", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesTransposed(kIECBreaker);
    f.record();
}

// The horizontal fuse keeps its label 0.25 right and 0.1875 above the
// insertion point at every scale.
VOLTRANE_DEVICE_ROUTINE(InsertIECFuse)
{
    DeviceFrame f("InsertIECFuse", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kIECFuse);
    f.record(0.25, -0.1875, true);
}

VOLTRANE_DEVICE_ROUTINE(InsertIECFuseVert)
{
    DeviceFrame f("InsertIECFuseVert", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesTransposed(kIECFuse);
    f.record(0.25, 0.25);
}

}  // namespace symbols
