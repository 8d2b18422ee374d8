#include "symbols/float_flow_foot_switches.h"

#include "symbols/switch_terminals.h"

namespace symbols {
namespace {

using P = Primitive;

// Each switch: the terminal pair and a blade from the left terminal's right
// edge to x = 0.5, whose end height tells the contact's state; then its
// actuator. Where a stem or a pedal starts on the blade, the start is a
// constant of its own, a hair off the blade's line.

// Float switches: a stem hanging from the blade to the top of a float.
constexpr Primitive kFloatNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::circle(0.25, 0.3125, 0.075),        // float
    P::line(0.075, 0, 0.5, -0.0375),       // blade, closed
    P::line(0.25, -0.0125, 0.25, 0.2375),  // stem
};
constexpr Primitive kFloatNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, 0.15),         // blade, open
    P::line(0.25, 0.0625, 0.25, 0.3125),  // stem
    P::circle(0.25, 0.3875, 0.075),       // float
};
constexpr Primitive kFloatNCHO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::circle(0.25, 0.2875, 0.075),      // float
    P::line(0.075, 0, 0.5, -0.125),      // blade, held open
    P::line(0.25, -0.05, 0.25, 0.2125),  // stem
};
constexpr Primitive kFloatNOHC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, 0.0375),     // blade, held closed
    P::line(0.25, 0.0125, 0.25, 0.25),  // stem
    P::circle(0.25, 0.325, 0.075),      // float
};
// Flow switches: a stem with a flag at its foot, a triangle of the stem's
// lowest 0.125, a lower edge to the right and a slanted edge back up.
constexpr Primitive kFlowNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, 0.05, 0.25, 0.375),  // stem
    P::line(0.25, 0.375, 0.4, 0.375),  // flag, lower edge
    P::line(0.4, 0.375, 0.25, 0.25),   // flag, slanted edge
    P::line(0.075, 0, 0.5, 0.125),     // blade, open
};
constexpr Primitive kFlowNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.0125, 0.25, 0.3125),  // stem
    P::line(0.075, 0, 0.5, -0.0375),       // blade, closed
    P::line(0.25, 0.3125, 0.4, 0.3125),    // flag, lower edge
    P::line(0.4, 0.3125, 0.25, 0.1875),    // flag, slanted edge
};
// Foot switches: a pedal above the blade, an upright from the blade to the
// pedal's corner and the tread down to the left. The two pedals differ.
constexpr Primitive kFootNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, 0.0375),        // blade, closed
    P::line(0.325, 0.025, 0.35, -0.1),     // pedal, upright
    P::line(0.35, -0.1, 0.1423, -0.1223),  // pedal, tread
};
constexpr Primitive kFootNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, -0.125),         // blade, open
    P::line(0.3375, -0.075, 0.3, -0.1875),  // pedal, upright
    P::line(0.3, -0.1875, 0.125, -0.125),   // pedal, tread
};

// Float and flow labels stand just above the symbol, the foot switches'
// above the pedal.
constexpr Point kLabel{0.25, -0.175};
constexpr Point kFootLabel{0.25, -0.3};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNC)
{
    drawTableSymbol({"InsertFloatSwitchNC", kFloatNC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNO)
{
    drawTableSymbol({"InsertFloatSwitchNO", kFloatNO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNCHO)
{
    drawTableSymbol({"InsertFloatSwitchNCHO", kFloatNCHO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNOHC)
{
    drawTableSymbol({"InsertFloatSwitchNOHC", kFloatNOHC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNO)
{
    drawTableSymbol({"InsertFlowSwitchNO", kFlowNO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNC)
{
    drawTableSymbol({"InsertFlowSwitchNC", kFlowNC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNC)
{
    drawTableSymbol({"InsertFootSwitchNC", kFootNC, kFootLabel, true}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNO)
{
    drawTableSymbol({"InsertFootSwitchNO", kFootNO, kFootLabel}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
