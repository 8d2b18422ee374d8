#include "symbols/iec_push_foot_key.h"

#include "symbols/iec_flow_twist.h"

namespace symbols {
namespace {

// A bracket open to the right, arms 0.05 long.
constexpr Segment kPushNO[] = {
    {-0.25, 0.0625, -0.2, 0.0625}, {-0.25, 0.0625, -0.25, 0.1875}, {-0.25, 0.1875, -0.2, 0.1875}};
constexpr Segment kPushNC[] = {
    {-0.125, 0.0625, -0.075, 0.0625}, {-0.125, 0.0625, -0.125, 0.1875}, {-0.125, 0.1875, -0.075, 0.1875}};
// A pedal of two strokes.
constexpr Segment kPedal[] = {{-0.2125, 0.0625, -0.3, 0.1875}, {-0.3, 0.1875, -0.3625, 0.1375}};

// A key: a ring touching the link's outer end and a trapezoid, open at the
// top, hanging from the ring's lowest level.
constexpr Segment kKeyNCBit[] = {
    {-0.175, 0.1625, -0.2, 0.225}, {-0.15, 0.1625, -0.125, 0.225}, {-0.2, 0.225, -0.125, 0.225}};
constexpr Segment kKeyNOBit[] = {
    {-0.3, 0.1625, -0.325, 0.225}, {-0.325, 0.225, -0.25, 0.225}, {-0.25, 0.225, -0.275, 0.1625}};
constexpr Point kLabel{-0.25, 0.375};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECPBNO)
{
    drawIecSwitch({"InsertIECPBNO", ErrorMode::NoTrap, IecContact::Open, kPushNO}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECPBNC)
{
    drawIecSwitch({"InsertIECPBNC", ErrorMode::NoTrap, IecContact::Closed, kPushNC}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECFootSwitchNO)
{
    drawIecSwitch({"InsertIECFootSwitchNO", ErrorMode::NoTrap, IecContact::Open, kPedal}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECKeyNC)
{
    drawIecSwitch(
        {"InsertIECKeyNC", ErrorMode::IgnoreErrors, IecContact::Closed, kKeyNCBit, kLabel, Point{-0.1625, 0.125}},
        VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECKeyNO)
{
    drawIecSwitch(
        {"InsertIECKeyNO", ErrorMode::IgnoreErrors, IecContact::Open, kKeyNOBit, kLabel, Point{-0.2875, 0.125}},
        VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
