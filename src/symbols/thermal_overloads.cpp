#include "symbols/thermal_overloads.h"

#include "symbols/arc_angles.h"

namespace symbols {
namespace {

using namespace angles;

constexpr double LoopRadius = 0.075;
constexpr double TerminalRadius = 0.0375;

// The two terminal circles filling the ends of the 0.5 span.
void terminals(DeviceFrame& f)
{
    f.circle(0.0375, 0, TerminalRadius);
    f.circle(0.4625, 0, TerminalRadius);
}

// The normally closed switch's square-wave element hanging from the blade;
// the normally open switch's lies 0.0625 lower.
constexpr Segment kElementNC[] = {
    {0.25, -0.0125, 0.25, 0.0875},  {0.25, 0.0875, 0.325, 0.0875},   {0.325, 0.0875, 0.325, 0.1625},
    {0.175, 0.1625, 0.325, 0.1625}, {0.175, 0.1625, 0.175, 0.2375},  {0.175, 0.2375, 0.25, 0.2375},
    {0.25, 0.2375, 0.25, 0.325},
};
constexpr Segment kElementNO[] = {
    {0.25, 0.05, 0.25, 0.15},     {0.25, 0.15, 0.325, 0.15},  {0.325, 0.15, 0.325, 0.225},
    {0.175, 0.225, 0.325, 0.225}, {0.175, 0.225, 0.175, 0.3}, {0.175, 0.3, 0.25, 0.3},
    {0.25, 0.3, 0.25, 0.3875},
};

}  // namespace

// The first loop leaves its lower-left quarter open, the second its
// upper-right one; they meet at the middle of the span.
VOLTRANE_DEVICE_ROUTINE(InsertThermalOverload)
{
    DeviceFrame f("InsertThermalOverload", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.line(0, 0, 0.1, 0);
    f.line(0.4, 0, 0.5, 0);
    f.arc({0.175, 0, LoopRadius, ThreeQuarterTurn, HalfTurn});
    f.arc({0.325, 0, LoopRadius, QuarterTurn, FullTurn});
    f.record(0.25, -0.25);
}

// The same loops turned a quarter turn clockwise, arcs first; the loops keep
// their radius along y, so they meet the leads only at equal scales.
VOLTRANE_DEVICE_ROUTINE(InsertThermalOverload90)
{
    DeviceFrame f("InsertThermalOverload90", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.arc({0, 0.175, LoopRadius, HalfTurn, QuarterTurn});
    f.arc({0, 0.325, LoopRadius, FullTurn, ThreeQuarterTurn});
    f.line(0, 0, 0, 0.1);
    f.line(0, 0.4, 0, 0.5);
    f.record(0.25, 0.25);
}

// The blade rises across the top of the right terminal.
VOLTRANE_DEVICE_ROUTINE(InsertThermalSwitchNC)
{
    DeviceFrame f("InsertThermalSwitchNC", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    terminals(f);
    f.line(0.075, 0, 0.5, -0.0375);
    f.lines(kElementNC);
    f.record(0.25, -0.175);
}

// The blade, drawn last, falls to a point below the right terminal.
VOLTRANE_DEVICE_ROUTINE(InsertThermalSwitchNO)
{
    DeviceFrame f("InsertThermalSwitchNO", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    terminals(f);
    f.lines(kElementNO);
    f.line(0.075, 0, 0.5, 0.125);
    f.record(0.25, -0.175);
}

}  // namespace symbols
