#include "symbols/timer_contacts.h"

#include "symbols/switch_terminals.h"

namespace symbols {
namespace {

using P = Primitive;

// NEMA forms: the terminal pair, the blade from the left terminal's right
// edge (open: down clear of the right terminal; closed: up across it), and
// a stem hanging from the blade at x = 0.25 with an arrow at its foot. The
// arrow tells the delay: on-delay points up at the blade, off-delay points
// down away from it. The stem's upper end is a constant of its own, a hair
// off the blade's line.
constexpr Primitive kOnDelayNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, 0.05, 0.25, 0.2875),     // stem
    P::line(0.1625, 0.375, 0.25, 0.2875),  // arrowhead, left arm up to the apex
    P::line(0.075, 0, 0.5, 0.125),         // blade, open
    P::line(0.25, 0.2875, 0.3375, 0.375),  // arrowhead, right arm down from the apex
};
constexpr Primitive kOnDelayNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, -0.0125, 0.25, 0.225),   // stem
    P::line(0.1625, 0.3125, 0.25, 0.225),  // arrowhead, left arm up to the apex
    P::line(0.25, 0.225, 0.3375, 0.3125),  // arrowhead, right arm down from the apex
    P::line(0.075, 0, 0.5, -0.0375),       // blade, closed
};
constexpr Primitive kOffDelayNO[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.25, 0.05, 0.25, 0.3125),     // stem
    P::line(0.175, 0.2125, 0.25, 0.3125),  // arrowhead, left arm down to the tip
    P::line(0.25, 0.3125, 0.325, 0.2125),  // arrowhead, right arm up from the tip
    P::line(0.075, 0, 0.5, 0.125),         // blade, open
};
constexpr Primitive kOffDelayNC[] = {
    kLeftTerminal,
    kRightTerminal,
    P::line(0.075, 0, 0.5, -0.0375),     // blade, closed
    P::line(0.25, -0.0125, 0.25, 0.25),  // stem
    P::line(0.175, 0.15, 0.25, 0.25),    // arrowhead, left arm down to the tip
    P::line(0.25, 0.25, 0.325, 0.15),    // arrowhead, right arm up from the tip
};

// IEC forms: line terminals on x = 0, the blade from its free end at the
// top down to the lower terminal, and two linkage lines from the blade to
// the left ending on a 120-degree delay arc of radius 0.1. On-delay takes
// the circle's left third, its hollow towards the contact; off-delay the
// right third through angle 0, its bulge towards the contact. The normally
// closed forms add a seat the blade crosses, and are drawn a hair to the
// right of and above the normally open ones; the tables hold what is drawn.
constexpr float kOnDelayFrom = 2.094395f;
constexpr float kOnDelayTo = 4.18879f;
constexpr float kOffDelayFrom = 5.235988f;
constexpr float kOffDelayTo = 1.047198f;

constexpr Primitive kIECOnDelayNO[] = {
    P::line(0, 0, 0, 0.0625),                            // upper terminal
    P::line(-0.125, 0, 0, 0.25),                         // blade, open
    P::line(0, 0.25, 0, 0.5),                            // lower terminal
    P::line(-0.25, 0.125, -0.0625, 0.125),               // linkage, upper line
    P::line(-0.25, 0.175, -0.0375, 0.175),               // linkage, lower line
    P::arc(-0.15, 0.15, 0.1, kOnDelayFrom, kOnDelayTo),  // delay arc
};

constexpr Primitive kIECOffDelayNO[] = {
    P::line(0, 0, 0, 0.0625),                                 // upper terminal
    P::line(0, 0.25, 0, 0.5),                                 // lower terminal
    P::line(-0.225, 0.125, -0.0625, 0.125),                   // linkage, upper line
    P::line(-0.225, 0.175, -0.0375, 0.175),                   // linkage, lower line
    P::arc(-0.321, 0.1529, 0.1, kOffDelayFrom, kOffDelayTo),  // delay arc
    P::line(-0.125, 0, 0, 0.25),                              // blade, open
};

// The normally closed forms share their contact and linkage; only the arc
// tells the delay.
constexpr Primitive kIECClosedContact[] = {
    P::line(0.0006, -0.0017, 0.0006, 0.0608),  // upper terminal
    P::line(0.0006, 0.2483, 0.0006, 0.4983),   // lower terminal
    P::line(0.0006, 0.0608, 0.1381, 0.0608),   // seat
    P::line(0.1256, -0.0017, 0.0006, 0.2483),  // blade, closed
    P::line(-0.1244, 0.1233, 0.0631, 0.1233),  // linkage, upper line
    P::line(-0.1244, 0.1733, 0.0381, 0.1733),  // linkage, lower line
};
constexpr ArcStroke kIECOnDelayNCArc{-0.0307, 0.1483, 0.1, kOnDelayFrom, kOnDelayTo};
constexpr ArcStroke kIECOffDelayNCArc{-0.2204, 0.1512, 0.1, kOffDelayFrom, kOffDelayTo};

constexpr Point kNemaLabel{0.25, -0.175};  // scaled
constexpr Point kIECLabel{-0.375, 0.125};  // plain inches

void drawIEC(const char* key, std::span<const Primitive> table, VOLTRANE_DEVICE_PARAMS)
{
    TableSymbol symbol{key, table, kIECLabel};
    symbol.labelFixed = true;
    drawTableSymbol(symbol, VOLTRANE_DEVICE_ARGS);
}

void drawIECClosed(const char* key, const ArcStroke& delay, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.primitives(kIECClosedContact);
    f.arc(delay);
    f.record(kIECLabel.a, kIECLabel.b, true);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertOnDelayNO)
{
    drawTableSymbol({"InsertOnDelayNO", kOnDelayNO, kNemaLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertOnDelayNC)
{
    drawTableSymbol({"InsertOnDelayNC", kOnDelayNC, kNemaLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertOffDelayNO)
{
    drawTableSymbol({"InsertOffDelayNO", kOffDelayNO, kNemaLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertOffDelayNC)
{
    drawTableSymbol({"InsertOffDelayNC", kOffDelayNC, kNemaLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayNO) { drawIEC("InsertIECOnDelayNO", kIECOnDelayNO, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertIECOnDelayNC)
{
    drawIECClosed("InsertIECOnDelayNC", kIECOnDelayNCArc, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayNO) { drawIEC("InsertIECOffDelayNO", kIECOffDelayNO, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertIECOffDelayNC)
{
    drawIECClosed("InsertIECOffDelayNC", kIECOffDelayNCArc, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
