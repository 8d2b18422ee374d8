#include "symbols/coils.h"

namespace symbols {
namespace {

// The upright IEC coil: leads from the insertion point and to 0.5 below it,
// and a rectangle 0.5 wide between them, each side a line of its own.
constexpr Segment kUpperLead{0, 0, 0, 0.15};
constexpr Segment kLowerLead{0, 0.35, 0, 0.5};
constexpr Segment kTop{-0.25, 0.15, 0.25, 0.15};
constexpr Segment kRight{0.25, 0.15, 0.25, 0.35};
constexpr Segment kBottom{-0.25, 0.35, 0.25, 0.35};
constexpr Segment kLeft{-0.25, 0.15, -0.25, 0.35};
// The side box of the special and timer coils, 0.125 wide on the left; its
// right side is the rectangle's left side.
constexpr Segment kSideTop{-0.375, 0.15, -0.25, 0.15};
constexpr Segment kSideLeft{-0.375, 0.15, -0.375, 0.35};
constexpr Segment kSideBottom{-0.375, 0.35, -0.25, 0.35};

constexpr Point kIecCoilLabel{0, 0.25};  // the rectangle's centre

constexpr Segment kRelayCoil[] = {kUpperLead, kLowerLead, kTop, kRight, kBottom, kLeft};
constexpr Segment kSpecialRelayCoil[] = {kTop,     kRight,      kBottom,     kUpperLead, kLowerLead,
                                         kSideTop, kSideLeft, kSideBottom, kLeft};
constexpr Segment kOnDelayCoil[] = {
    kSideTop, kSideLeft, kSideBottom, kLeft, kTop, kRight, kBottom, kUpperLead, kLowerLead,
    {-0.25, 0.15, -0.375, 0.35},  // the side box's diagonals
    {-0.375, 0.15, -0.25, 0.35},
};
constexpr Segment kOffDelayCoil[] = {kTop, kRight, kBottom, kUpperLead, kLowerLead};
constexpr Segment kSolenoid[] = {
    kTop, kRight, kBottom, kLeft, kUpperLead, kLowerLead,
    // dashed link to the valve, three dashes of 0.05 every 0.075
    {0.25, 0.25, 0.3, 0.25},
    {0.325, 0.25, 0.375, 0.25},
    {0.4, 0.25, 0.45, 0.25},
    // valve mark: diagonals crossing where the link ends, bottom, top
    {0.4, 0.15, 0.5, 0.35},
    {0.4, 0.35, 0.5, 0.35},
    {0.4, 0.35, 0.5, 0.15},
    {0.4, 0.15, 0.5, 0.15},
    {0.125, 0.15, -0.125, 0.35},  // the coil's slant
};

void drawIecCoil(const char* key, std::span<const Segment> table, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(table);
    f.record(kIecCoilLabel.a, kIecCoilLabel.b);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertRelayCoil)
{
    DeviceFrame f("InsertRelayCoil", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circle(0.25, 0, 0.25);
    f.record(0.25, 0);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECRelayCoil)
{
    drawIecCoil("InsertIECRelayCoil", kRelayCoil, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECSpecialRelayCoil)
{
    drawIecCoil("InsertIECSpecialRelayCoil", kSpecialRelayCoil, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayCoil)
{
    drawIecCoil("InsertIECOnDelayCoil", kOnDelayCoil, VOLTRANE_DEVICE_ARGS);
}
// The side box is solid; its right edge closes the rectangle.
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayCoil)
{
    DeviceFrame f("InsertIECOffDelayCoil", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kOffDelayCoil);
    f.filledBox(-0.375, 0.15, -0.25, 0.35);
    f.record(kIecCoilLabel.a, kIecCoilLabel.b);
}
// Its label stands left of the rectangle.
VOLTRANE_DEVICE_ROUTINE(InsertIECSolenoid)
{
    DeviceFrame f("InsertIECSolenoid", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kSolenoid);
    f.record(-0.375, 0.25);
}

}  // namespace symbols
