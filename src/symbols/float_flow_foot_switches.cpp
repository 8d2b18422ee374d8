#include "symbols/float_flow_foot_switches.h"

#include "symbols/switch_terminals.h"

namespace symbols {
namespace {

using S = Stroke;

// Each switch: the terminal pair and a blade from the left terminal's right
// edge to x = 0.5, whose end height tells the contact's state; then its
// actuator. Where a stem or a pedal starts on the blade, the start is a
// constant of its own, a hair off the blade's line.

// Float switches: a stem hanging from the blade to the top of a float.
constexpr Stroke kFloatNC[] = {
    kLeftTerminal,
    kRightTerminal,
    S::circle(0.25, 0.3125, 0.075),        // float
    S::line(0.075, 0, 0.5, -0.0375),       // blade, closed
    S::line(0.25, -0.0125, 0.25, 0.2375),  // stem
};
constexpr Stroke kFloatNO[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.075, 0, 0.5, 0.15),         // blade, open
    S::line(0.25, 0.0625, 0.25, 0.3125),  // stem
    S::circle(0.25, 0.3875, 0.075),       // float
};
constexpr Stroke kFloatNCHO[] = {
    kLeftTerminal,
    kRightTerminal,
    S::circle(0.25, 0.2875, 0.075),      // float
    S::line(0.075, 0, 0.5, -0.125),      // blade, held open
    S::line(0.25, -0.05, 0.25, 0.2125),  // stem
};
constexpr Stroke kFloatNOHC[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.075, 0, 0.5, 0.0375),     // blade, held closed
    S::line(0.25, 0.0125, 0.25, 0.25),  // stem
    S::circle(0.25, 0.325, 0.075),      // float
};
// Flow switches: a stem with a flag at its foot, a triangle of the stem's
// lowest 0.125, a lower edge to the right and a slanted edge back up.
constexpr Stroke kFlowNO[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.25, 0.05, 0.25, 0.375),  // stem
    S::line(0.25, 0.375, 0.4, 0.375),  // flag, lower edge
    S::line(0.4, 0.375, 0.25, 0.25),   // flag, slanted edge
    S::line(0.075, 0, 0.5, 0.125),     // blade, open
};
constexpr Stroke kFlowNC[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.25, -0.0125, 0.25, 0.3125),  // stem
    S::line(0.075, 0, 0.5, -0.0375),       // blade, closed
    S::line(0.25, 0.3125, 0.4, 0.3125),    // flag, lower edge
    S::line(0.4, 0.3125, 0.25, 0.1875),    // flag, slanted edge
};
// Foot switches: a pedal above the blade, an upright from the blade to the
// pedal's corner and the tread down to the left. The two pedals differ.
constexpr Stroke kFootNC[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.075, 0, 0.5, 0.0375),        // blade, closed
    S::line(0.325, 0.025, 0.35, -0.1),     // pedal, upright
    S::line(0.35, -0.1, 0.1423, -0.1223),  // pedal, tread
};
constexpr Stroke kFootNO[] = {
    kLeftTerminal,
    kRightTerminal,
    S::line(0.075, 0, 0.5, -0.125),         // blade, open
    S::line(0.3375, -0.075, 0.3, -0.1875),  // pedal, upright
    S::line(0.3, -0.1875, 0.125, -0.125),   // pedal, tread
};

// Float and flow labels stand just above the symbol, the foot switches'
// above the pedal.
constexpr Point kLabel{0.25, -0.175};
constexpr Point kFootLabel{0.25, -0.3};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNC)
{
    drawStrokeSymbol({"InsertFloatSwitchNC", kFloatNC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNO)
{
    drawStrokeSymbol({"InsertFloatSwitchNO", kFloatNO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNCHO)
{
    drawStrokeSymbol({"InsertFloatSwitchNCHO", kFloatNCHO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFloatSwitchNOHC)
{
    drawStrokeSymbol({"InsertFloatSwitchNOHC", kFloatNOHC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNO)
{
    drawStrokeSymbol({"InsertFlowSwitchNO", kFlowNO, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFlowSwitchNC)
{
    drawStrokeSymbol({"InsertFlowSwitchNC", kFlowNC, kLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNC)
{
    drawStrokeSymbol({"InsertFootSwitchNC", kFootNC, kFootLabel, true}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertFootSwitchNO)
{
    drawStrokeSymbol({"InsertFootSwitchNO", kFootNO, kFootLabel}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
