#include "symbols/push_buttons.h"

#include "symbols/switch_terminals.h"

namespace symbols {
namespace {

using P = Primitive;

// Every button: the terminal pair, a plunger 0.25 long ending on the middle
// of the contact bar, and the bar across the whole width. Where the bar
// stands tells the contact's state: just under the terminals (closed),
// pushed clear below them (closed, held open), clear above them (open), or
// pushed onto them (open, held closed).

// The stop's dome: the upper quarter of a circle whose top, at equal
// scales, is the plunger's upper end.
constexpr Primitive kEStop[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0, 0.0375, 0.5, 0.0375),                      // contact bar
    P::line(0.25, -0.2125, 0.25, 0.0375),                 // plunger
    P::arc(0.25, -0.0375, 0.175, 0.7853982f, 2.356194f),  // mushroom head
};
constexpr Primitive kPBNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.2125, 0.25, 0.0375),  // plunger
    P::line(0, 0.0375, 0.5, 0.0375),       // contact bar
};
constexpr Primitive kPBNCDown[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.125, 0.25, 0.125),  // plunger
    P::line(0, 0.125, 0.5, 0.125),       // contact bar
};
constexpr Primitive kPBNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.375, 0.25, -0.125),  // plunger
    P::line(0, -0.125, 0.5, -0.125),      // contact bar
};
constexpr Primitive kPBNODown[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.2875, 0.25, -0.0375),  // plunger
    P::line(0, -0.0375, 0.5, -0.0375),      // contact bar
};

}  // namespace

// The labels stand above the plunger, each at a height of its own.
VOLTRANE_DEVICE_ROUTINE(InsertEStop)
{
    drawTableSymbol({"InsertEStop", kEStop, {0.25, -0.4375}}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertPBNC) { drawTableSymbol({"InsertPBNC", kPBNC, {0.25, -0.375}}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPBNCDown)
{
    drawTableSymbol({"InsertPBNCDown", kPBNCDown, {0.25, -0.25}}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertPBNO) { drawTableSymbol({"InsertPBNO", kPBNO, {0.25, -0.5}}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPBNODown)
{
    drawTableSymbol({"InsertPBNODown", kPBNODown, {0.25, -0.4375}}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
