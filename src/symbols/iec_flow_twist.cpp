/*
 * Draws the IEC flow and twist switches through one path: each routine fills an IecSwitch, and
 * drawIecSwitch opens a DeviceFrame, draws the body for its contact form, the optional ring, the
 * mark lines, then records the label.
 */
#include "symbols/iec_flow_twist.h"

namespace symbols {
namespace {

constexpr double kRingRadius = 0.0375;

// A square with a flag: its top edge runs 0.05 beyond its right side.
constexpr Segment kFlowNC[] = {
    {-0.25, 0.0625, -0.075, 0.0625},
    {-0.25, 0.0625, -0.25, 0.1875},
    {-0.25, 0.1875, -0.125, 0.1875},
    {-0.125, 0.0625, -0.125, 0.1875},
};
// The same flagged square moved 0.125 left, so its right side stands on a = -0.25 where the open
// link starts.
constexpr Segment kFlowNO[] = {
    {-0.375, 0.0625, -0.2, 0.0625},
    {-0.375, 0.0625, -0.375, 0.1875},
    {-0.375, 0.1875, -0.25, 0.1875},
    {-0.25, 0.0625, -0.25, 0.1875},
};
// A stem with opposite ticks: 0.05 long when closed, 0.0375 when open.
constexpr Segment kTwistNC[] = {
    {-0.125, 0.0625, -0.125, 0.1875},
    {-0.125, 0.0625, -0.075, 0.0625},
    {-0.175, 0.1875, -0.125, 0.1875},
};
// The stem sits on a = -0.25, where the open body's first dash starts.
constexpr Segment kTwistNO[] = {
    {-0.25, 0.0625, -0.25, 0.1875},
    {-0.25, 0.0625, -0.2125, 0.0625},
    {-0.2875, 0.1875, -0.25, 0.1875},
};

}  // namespace

void drawIecSwitchBody(DeviceFrame& f, IecContact form)
{
    // Arrays of different lengths have different types, so one arm is made a span to give the
    // conditional a common type.
    f.lines(form == IecContact::Open ? std::span<const Segment>(kIecOpenBody) : kIecClosedBody);
}

void drawIecSwitch(const IecSwitch& s, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(s.key, s.mode, VOLTRANE_DEVICE_ARGS);
    drawIecSwitchBody(f, s.form);
    if (s.ring) f.circle(s.ring->a, s.ring->b, kRingRadius);
    f.lines(s.mark);
    // Switched on after every figure call, so only the record step passes errors over.
    if (s.mode == ErrorMode::IgnoreLater) f.ignoreErrorsFromHere();
    f.record(s.label.a, s.label.b);
}

VOLTRANE_DEVICE_ROUTINE(InsertIECFlowNC)
{
    drawIecSwitch({"InsertIECFlowNC", ErrorMode::NoTrap, IecContact::Closed, kFlowNC}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECFlowNO)
{
    drawIecSwitch({"InsertIECFlowNO", ErrorMode::NoTrap, IecContact::Open, kFlowNO}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECTwistNC)
{
    // Unlike the other three, this one passes every error over.
    drawIecSwitch({"InsertIECTwistNC", ErrorMode::IgnoreErrors, IecContact::Closed, kTwistNC}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECTwistNO)
{
    drawIecSwitch({"InsertIECTwistNO", ErrorMode::NoTrap, IecContact::Open, kTwistNO}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
