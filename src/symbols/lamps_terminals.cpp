#include "symbols/lamps_terminals.h"

#include <span>

namespace symbols {
namespace {

// The filament's angles are thirds and sixths of a turn worked out from the
// single-precision pi in double precision, then held as singles.
constexpr double Pi = double(3.1415927f);
constexpr float turnPart(double multiple, double divisor) { return float(Pi * multiple / divisor); }

constexpr double FilamentRadius = 0.0438;

// Both lamps: a circle 0.25 across whose leftmost point is the insertion point.
void lampCircle(DeviceFrame& f) { f.circle(0.125, 0, 0.125); }

// The electronic switches: a diamond with its left corner on the insertion
// point, and inside it a lead, two plates 0.1 apart and a second lead; the
// normally closed one adds a diagonal across both plates.
constexpr Segment kSwitch[] = {
    {0.25, -0.25, 0.5, 0}, {0.5, 0, 0.25, 0.25},          {0.25, 0.25, 0, 0},          {0, 0, 0.25, -0.25},
    {0, 0, 0.2, 0},        {0.2, -0.0875, 0.2, 0.0875},   {0.3, -0.0875, 0.3, 0.0875}, {0.3, 0, 0.5, 0},
    {0.15, -0.0875, 0.35, 0.0875},
};
constexpr std::span<const Segment> kSwitchNO(kSwitch, 8);

}  // namespace

// Two shallow arcs hang below the centre line between the leads; above
// where they meet, two more arcs make a small loop.
VOLTRANE_DEVICE_ROUTINE(InsertIncadescentLamp)
{
    DeviceFrame f("InsertIncadescentLamp", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    lampCircle(f);
    f.arc({0.0875, -0.01875, FilamentRadius, turnPart(7, 6), turnPart(11, 6)});
    f.arc({0.1625, -0.01875, FilamentRadius, turnPart(7, 6), turnPart(11, 6)});
    f.arc({0.10625, -0.0375, FilamentRadius, turnPart(5, 3), turnPart(1, 3)});
    f.arc({0.14375, -0.0375, FilamentRadius, turnPart(2, 3), turnPart(4, 3)});
    f.line(0, 0, 0.05, 0);
    f.line(0.2, 0, 0.25, 0);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertSimpleLamp)
{
    DeviceFrame f("InsertSimpleLamp", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    lampCircle(f);
    f.line(0.0375, -0.0875, 0.2125, 0.0875);
    f.line(0.2125, -0.0875, 0.0375, 0.0875);
    f.record();
}

// Centred on the insertion point itself, with a slanted slot.
VOLTRANE_DEVICE_ROUTINE(InsertScrewTerminal)
{
    DeviceFrame f("InsertScrewTerminal", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circle(0, 0, 0.0625);
    f.line(0.05, -0.0375, -0.05, 0.0375);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertElectronicSwitchNO)
{
    DeviceFrame f("InsertElectronicSwitchNO", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kSwitchNO);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertElectronicSwitchNC)
{
    DeviceFrame f("InsertElectronicSwitchNC", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kSwitch);
    f.record();
}

}  // namespace symbols
