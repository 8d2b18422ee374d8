#include "symbols/switches.h"

namespace symbols {
namespace {

// Terminal circles of radius 0.0375 that just touch the ends of the 0.5 span.
constexpr double kTerminalRadius = 0.0375;
constexpr Point kLeftTerminal{0.0375, 0};
constexpr Point kRightTerminal{0.4625, 0};

// A horizontal switch: the two terminals, then its blade or bar.
void drawTwoTerminalSwitch(DeviceFrame& f, const Segment& blade)
{
    f.circle(kLeftTerminal.a, kLeftTerminal.b, kTerminalRadius);
    f.circle(kRightTerminal.a, kRightTerminal.b, kTerminalRadius);
    f.line(blade.a1, blade.b1, blade.a2, blade.b2);
}

// The labels of the open and closed switches sit lower than the two-position
// switch's, whose upper terminal would otherwise cross it.
constexpr Point kSwitchLabel{0.25, -0.1875};

// The key switch, fixed size: a vertical contact open to the left and the key
// beside it; the bow (a circle) comes between the link and the key's body.
constexpr Segment kKeySwitchBefore[] = {
    {0, 0, 0, 0.1875},                // top lead
    {0, 0.3125, 0, 0.5},              // bottom lead
    {-0.0625, 0.1875, 0, 0.3125},     // blade
    {-0.1, 0.25, -0.025, 0.25},       // link, blade side
    {-0.1, 0.25, -0.15, 0.325},       // link, V dip
    {-0.15, 0.325, -0.1875, 0.25},    // link, V dip
    {-0.25, 0.25, -0.1875, 0.25},     // link, key side
};
constexpr Point kKeyBow{-0.2875, 0.125};
constexpr double kKeyBowRadius = 0.0625;
constexpr Segment kKeySwitchAfter[] = {
    {-0.2625, 0.1875, -0.225, 0.3625},  // key body, right side
    {-0.35, 0.3625, -0.225, 0.3625},    // key body, bottom
    {-0.35, 0.3625, -0.3125, 0.1875},   // key body, left side
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertGPSwitch)
{
    DeviceFrame f("InsertGPSwitch", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawTwoTerminalSwitch(f, {0.075, 0, 0.5, 0.125});  // the blade ends below the right terminal
    f.record(kSwitchLabel.a, kSwitchLabel.b);
}

VOLTRANE_DEVICE_ROUTINE(InsertGPSwitchNC)
{
    DeviceFrame f("InsertGPSwitchNC", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawTwoTerminalSwitch(f, {0.075, 0, 0.5, -0.0375});  // the blade rests on top of the right terminal
    f.record(kSwitchLabel.a, kSwitchLabel.b);
}

VOLTRANE_DEVICE_ROUTINE(InsertGPSwitch2Pos)
{
    DeviceFrame f("InsertGPSwitch2Pos", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circle(kLeftTerminal.a, kLeftTerminal.b, kTerminalRadius);
    f.circle(0.4625, 0.125, kTerminalRadius);
    f.circle(0.4625, -0.125, kTerminalRadius);
    f.line(0.075, 0, 0.5, 0.1);  // resting at the lower terminal
    f.record(0.25, -0.25);
}

VOLTRANE_DEVICE_ROUTINE(InsertNormallyOpenAux)
{
    DeviceFrame f("InsertNormallyOpenAux", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawTwoTerminalSwitch(f, {0, -0.125, 0.5, -0.125});  // a bar clear above the terminals
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertNormallyClosedAux)
{
    DeviceFrame f("InsertNormallyClosedAux", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawTwoTerminalSwitch(f, {0, 0.0375, 0.5, 0.0375});  // a bar along the bottoms of the terminals
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertKeySwitch)
{
    DeviceFrame f("InsertKeySwitch", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesFixed(kKeySwitchBefore);
    f.circleFixed(kKeyBow.a, kKeyBow.b, kKeyBowRadius);
    f.linesFixed(kKeySwitchAfter);
    f.record();
}

}  // namespace symbols
