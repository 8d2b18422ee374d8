#include "symbols/capacitors.h"

namespace symbols {
namespace {

// pi/4, 3pi/4, 5pi/4 and 7pi/4 as the stored constants give them.
constexpr float kEighth = 0.7853982f;
constexpr float kThreeEighths = 2.356194f;
constexpr float kFiveEighths = 3.926991f;
constexpr float kSevenEighths = 5.497787f;

// Across; the downward form is the same table laid along the y axis.
constexpr Segment kACCapacitor[] = {
    {0, 0, 0.0875, 0},               // lead
    {0.0875, -0.125, 0.0875, 0.125},  // first plate
    {0.1625, -0.125, 0.1625, 0.125},  // second plate
    {0.1625, 0, 0.25, 0},             // lead
};

// A capacitor variant: three lines and the curved plate, a quarter circle of
// radius 0.175 whose middle touches the inner end of a lead and whose ends
// curve away from the straight plate. The downward form with its curved
// plate first draws the arc before the lines.
constexpr double kCurvedPlateRadius = 0.175;
struct CapacitorVariant {
    bool arcFirst;
    Segment lines[3];
    ArcStroke curved;
};
constexpr CapacitorVariant kCapacitor[] = {
    // across, straight plate first
    {false,
     {{0, 0, 0.0875, 0}, {0.0875, -0.125, 0.0875, 0.125}, {0.1625, 0, 0.25, 0}},
     {0.3375, 0, kCurvedPlateRadius, kThreeEighths, kFiveEighths}},
    // across, curved plate first
    {false,
     {{0, 0, 0.0875, 0}, {0.1625, -0.125, 0.1625, 0.125}, {0.1625, 0, 0.25, 0}},
     {-0.0875, 0, kCurvedPlateRadius, kSevenEighths, kEighth}},
    // downward, curved plate first
    {true,
     {{0, 0, 0, 0.0875}, {-0.125, 0.1625, 0.125, 0.1625}, {0, 0.1625, 0, 0.25}},
     {0, -0.0875, kCurvedPlateRadius, kFiveEighths, kSevenEighths}},
    // downward, straight plate first
    {false,
     {{0, 0, 0, 0.0875}, {-0.125, 0.0875, 0.125, 0.0875}, {0, 0.1625, 0, 0.25}},
     {0, 0.3375, kCurvedPlateRadius, kEighth, kThreeEighths}},
};

// Two cells: long plate, short plate, long plate, short plate.
constexpr Segment kBattery[] = {
    {0, 0, 0.0625, 0},              // lead
    {0.0625, -0.2, 0.0625, 0.2},     // long plate
    {0.1875, -0.125, 0.1875, 0.125},  // short plate
    {0.3125, -0.2, 0.3125, 0.2},     // long plate
    {0.4375, -0.125, 0.4375, 0.125},  // short plate
    {0.4375, 0, 0.5, 0},             // lead
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertACCapacitor)
{
    DeviceFrame f("InsertACCapacitor", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    if (f.rotation() == 0) f.lines(kACCapacitor);
    else if (f.rotation() == 1) f.linesTransposed(kACCapacitor);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertCapacitor)
{
    DeviceFrame f("InsertCapacitor", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    if (f.rotation() >= 0 && f.rotation() <= 3) {
        const CapacitorVariant& v = kCapacitor[f.rotation()];
        if (v.arcFirst) f.arc(v.curved);
        f.lines(v.lines);
        if (!v.arcFirst) f.arc(v.curved);
    }
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertBattery)
{
    DeviceFrame f("InsertBattery", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    f.lines(kBattery);
    f.record();
}

}  // namespace symbols
