#include "symbols/limit_switches.h"

#include "symbols/switch_terminals.h"

namespace symbols {
namespace {

using P = Primitive;

// Each switch: the terminal pair, the blade from the left terminal's right
// edge, and an actuator, a triangle under the blade of which the blade is
// the third side. Where the actuator meets the blade is a constant of its
// own, a hair off the blade's line.
constexpr Primitive kNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, -0.0375),         // blade, closed
    P::line(0.075, 0, 0.3125, 0.0625),       // actuator, root down to the apex
    P::line(0.3125, 0.0625, 0.375, -0.025),  // actuator, apex up to the blade
};
// Held open, the triangle stands on the terminal line under the raised blade.
constexpr Primitive kNCHO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, -0.125),     // blade, held open
    P::line(0.375, -0.0875, 0.375, 0),  // actuator, blade down to the terminal line
    P::line(0.075, 0, 0.375, 0),        // actuator, along the terminal line
};
constexpr Primitive kNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, 0.15),        // blade, open
    P::line(0.075, 0, 0.25, 0.1625),     // actuator, root down to the apex
    P::line(0.25, 0.1625, 0.3625, 0.1),  // actuator, apex up to the blade
};
// Held closed, the blade passes just under the right terminal and beyond it.
constexpr Primitive kNOHC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5125, 0.05),       // blade, held closed
    P::line(0.075, 0, 0.3, 0.1125),        // actuator, root down to the apex
    P::line(0.3, 0.1125, 0.3875, 0.0375),  // actuator, apex up to the blade
};

// "LS" above the middle of the symbol, moving with the scale.
constexpr Point kLabel{0.25, -0.175};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertLSNC) { drawTableSymbol({"InsertLSNC", kNC, kLabel}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertLSNCHO) { drawTableSymbol({"InsertLSNCHO", kNCHO, kLabel}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertLSNO) { drawTableSymbol({"InsertLSNO", kNO, kLabel}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertLSNOHC) { drawTableSymbol({"InsertLSNOHC", kNOHC, kLabel}, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
