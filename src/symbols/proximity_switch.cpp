#include "symbols/proximity_switch.h"

namespace symbols {
namespace {

constexpr Segment kDiamondAndLeads[] = {
    {0.25, -0.25, 0.5, 0},   // diamond, upper right side
    {0.5, 0, 0.25, 0.25},    // diamond, lower right side
    {0.25, 0.25, 0, 0},      // diamond, lower left side
    {0, 0, 0.25, -0.25},     // diamond, upper left side
    {0, 0, 0.075, 0},        // left lead
    {0.425, 0, 0.5, 0},      // right lead
};
// The blade from the left terminal's edge, and under it the actuator: from
// the blade's root down to an apex and back up to a point held for each form
// (near the blade, not worked out from it).
constexpr Segment kOpenBlade[] = {
    {0.125, 0, 0.3875, 0.0625},   // blade, ending under the right terminal
    {0.125, 0, 0.25, 0.0875},     // actuator, down to the apex
    {0.25, 0.0875, 0.325, 0.05},  // actuator, back up to the blade
};
constexpr Segment kClosedBlade[] = {
    {0.125, 0, 0.425, -0.025},        // blade, across the top of the right terminal
    {0.125, 0, 0.3, 0.05},            // actuator, down to the apex
    {0.3, 0.05, 0.3375, -0.0125},     // actuator, back up to the blade
};

void terminals(DeviceFrame& f)
{
    f.circle(0.1, 0, 0.025);
    f.circle(0.4, 0, 0.025);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertProximitySwitch)
{
    DeviceFrame f("InsertProximitySwitch", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    switch (f.rotation()) {
    case 0:
        f.lines(kDiamondAndLeads);
        f.lines(kOpenBlade);
        terminals(f);
        break;
    case 1:
        f.lines(kDiamondAndLeads);
        terminals(f);
        f.lines(kClosedBlade);
        break;
    default: break;  // no figure; recorded all the same
    }
    f.record(0.25, -0.35);
}

}  // namespace symbols
