#include "icons/diode_capacitor_icons.h"

namespace icons {

namespace {

constexpr double TerminalRadius = 0.0625;

// The capacitor's quarter arcs, as decimal constants.
constexpr float QuarterPi = 0.7853982f;
constexpr float ThreeQuartersPi = 2.356194f;
constexpr float FiveQuartersPi = 3.926991f;
constexpr float SevenQuartersPi = 5.497787f;

void terminals(IconFrame& f, double b)
{
    f.circle(0.1875, b, TerminalRadius);
    f.circle(0.8125, b, TerminalRadius);
}

// The normally closed push button: terminals, a bar touching them from below
// and ending at `barEnd`, and the stem.
void pushButtonNC(IconFrame& f, double barEnd)
{
    terminals(f, 0.1875);
    f.line(0.125, 0.25, barEnd, 0.25);
    f.line(0.5, -0.25, 0.5, 0.25);
}

void proximityDiamondAndTerminals(IconFrame& f)
{
    f.polyline({{0.5, -0.375}, {0.875, 0}, {0.5, 0.375}, {0.125, 0}, {0.5, -0.375}});
    f.circle(0.2875, 0, 0.0375);
    f.circle(0.7125, 0, 0.0375);
}

// The diode in its four directions. Horizontal: leads on the middle line,
// base and bar 0.35 long at a = 0.4 and 0.6, the sides meeting at the tip.
// Vertical: leads on a = 0.5, base and bar from 0.5 - w to 0.5 + w at
// b = 0.1 and -0.1.
enum class Points { Right, Left, Up, Down };

void diode(IconFrame& f, Points to, double w = 0.2)
{
    if (to == Points::Right || to == Points::Left) {
        f.line(0.125, 0, 0.4, 0);
        f.line(0.6, 0, 0.875, 0);
        f.line(0.4, -0.175, 0.4, 0.175);
        f.line(0.6, -0.175, 0.6, 0.175);
        const double back = to == Points::Right ? 0.4 : 0.6;
        const double tip = to == Points::Right ? 0.6 : 0.4;
        f.line(back, -0.175, tip, 0);
        f.line(back, 0.175, tip, 0);
    } else {
        f.line(0.5, -0.375, 0.5, -0.1);
        f.line(0.5, 0.1, 0.5, 0.375);
        f.line(0.5 - w, 0.1, 0.5 + w, 0.1);
        f.line(0.5 - w, -0.1, 0.5 + w, -0.1);
        const double back = to == Points::Up ? 0.1 : -0.1;
        const double tip = -back;
        f.line(0.5 - w, back, 0.5, tip);
        f.line(0.5 + w, back, 0.5, tip);
    }
}

// Two light arrows up and to the right of the bar, mirrored across a = 0.5
// (sa = -1) or the middle line (sb = -1): shaft, then a right-angled head
// of two strokes 0.0625 long at the tip.
void ledArrows(IconFrame& f, double sa, double sb)
{
    const auto a = [&](double v) { return 0.5 + sa * (v - 0.5); };
    const auto b = [&](double v) { return sb * v; };
    for (const IconPoint& tip : {IconPoint{0.6875, -0.3125}, IconPoint{0.8125, -0.1875}}) {
        f.line(a(tip.a - 0.125), b(tip.b + 0.125), a(tip.a), b(tip.b));
        f.line(a(tip.a - 0.0625), b(tip.b), a(tip.a), b(tip.b));
        f.line(a(tip.a), b(tip.b), a(tip.a), b(tip.b + 0.0625));
    }
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawPushButtonNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    pushButtonNC(f, 0.8875);
}

VOLTRANE_PLAIN_ICON(DrawPushButtonMushroomHeadNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    pushButtonNC(f, 0.875);
    f.polyline({{0.25, -0.15}, {0.425, -0.25}, {0.575, -0.25}, {0.75, -0.15}});  // the cap
}

VOLTRANE_PLAIN_ICON(DrawFlowSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.2);
    f.line(0.25, -0.2, 0.875, -0.275);
    f.line(0.5, -0.225, 0.5, 0.25);
    f.polyline({{0.5, 0.25}, {0.75, 0.25}, {0.5, 0.075}});  // the flag
}

VOLTRANE_PLAIN_ICON(DrawFlowSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.225);
    f.line(0.25, -0.225, 0.875, -0.025);
    f.line(0.5, -0.15, 0.5, 0.3);
    f.polyline({{0.5, 0.3}, {0.75, 0.3}, {0.5, 0.125}});
}

VOLTRANE_PLAIN_ICON(DrawDisconnectIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, 0.075, 0.3, 0.075}, {0.7, 0.075, 0.875, 0.075}, {0.7, 0.075, 0.125, -0.075}});
}

VOLTRANE_PLAIN_ICON(DrawDisconnectVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.4125, -0.375, 0.4125, -0.2}, {0.4125, 0.2, 0.4125, 0.375}, {0.4125, 0.2, 0.6, -0.375}});
}

VOLTRANE_PLAIN_ICON(DrawFootSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, 0.1);
    f.line(0.25, 0.1, 0.875, -0.1);
    f.polyline({{0.65, -0.025}, {0.575, -0.1875}, {0.3375, -0.1}});  // the pedal
}

VOLTRANE_PLAIN_ICON(DrawFootSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, 0.05);
    f.line(0.25, 0.05, 0.875, 0.125);
    f.polyline({{0.6375, 0.1}, {0.6625, -0.075}, {0.3875, -0.1125}});
}

VOLTRANE_PLAIN_ICON(DrawSolenoidMagneticOverloadVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.polyline({{0.5, -0.375}, {0.5, -0.2}, {0.725, -0.05}, {0.3, 0.05}, {0.5, 0.2}, {0.5, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawSolenoidMagneticOverloadIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.polyline({{0.125, 0}, {0.3, 0}, {0.45, -0.225}, {0.55, 0.225}, {0.7, 0}, {0.875, 0}});
}

VOLTRANE_PLAIN_ICON(DrawProximitySwitchIcon)
{
    IconFrame f(obj, X, Y, Color);
    proximityDiamondAndTerminals(f);
    f.line(0.325, 0, 0.725, 0.125);  // open, under the right terminal
    f.polyline({{0.325, 0}, {0.5, 0.175}, {0.6125, 0.0875}, {0.325, 0}});
}

VOLTRANE_PLAIN_ICON(DrawProximitySwitchIconV1)
{
    IconFrame f(obj, X, Y, Color);
    proximityDiamondAndTerminals(f);
    f.line(0.325, 0, 0.75, -0.0375);  // closed, on the right terminal
    f.polyline({{0.625, -0.025}, {0.5375, 0.1}, {0.325, 0}, {0.625, -0.025}});
}

VOLTRANE_PLAIN_ICON(DrawDiodeIcon)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Right);
}

VOLTRANE_PLAIN_ICON(DrawDiodeIconV1)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Left);
}

VOLTRANE_PLAIN_ICON(DrawDiodeIconV2)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Up);
}

VOLTRANE_PLAIN_ICON(DrawDiodeIconV3)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Down);
}

VOLTRANE_PLAIN_ICON(DrawLEDIcon)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Right);
    ledArrows(f, 1, 1);
}

VOLTRANE_PLAIN_ICON(DrawLEDIconV1)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Left);
    ledArrows(f, -1, 1);
}

VOLTRANE_PLAIN_ICON(DrawLEDIconV2)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Up, 0.175);
    ledArrows(f, 1, 1);
}

VOLTRANE_PLAIN_ICON(DrawLEDIconV3)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Down, 0.175);
    ledArrows(f, 1, -1);
}

VOLTRANE_PLAIN_ICON(DrawZenerDiodeIcon)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Right);
    f.lines({{0.6, -0.175, 0.5, -0.25}, {0.6, 0.175, 0.7, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV1)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Left);
    f.lines({{0.4, -0.175, 0.5, -0.25}, {0.4, 0.175, 0.3, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV2)
{
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Up);
    f.lines({{0.7, -0.1, 0.8, -0.2}, {0.3, -0.1, 0.2, 0}});
}

VOLTRANE_PLAIN_ICON(DrawZenerDiodeIconV3)
{
    // Variant 2 turned a half turn, so the wings keep their turning sense.
    IconFrame f(obj, X, Y, Color);
    diode(f, Points::Down);
    f.lines({{0.7, 0.1, 0.8, 0}, {0.3, 0.1, 0.2, 0.2}});
}

VOLTRANE_PLAIN_ICON(DrawCapacitorIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, 0, 0.425, 0}, {0.425, -0.25, 0.425, 0.25}, {0.575, 0, 0.875, 0}});
    // The curved plate bulges toward the straight one; its middle is where
    // the right lead begins.
    f.arc(0.925, 0, 0.35, ThreeQuartersPi, FiveQuartersPi);
}

VOLTRANE_PLAIN_ICON(DrawCapacitorIconV1)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, 0, 0.425, 0}, {0.575, -0.25, 0.575, 0.25}, {0.575, 0, 0.875, 0}});
    f.arc(0.075, 0, 0.35, SevenQuartersPi, QuarterPi);
}

VOLTRANE_PLAIN_ICON(DrawCapacitorIconV2)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.5, -0.375, 0.5, -0.075}, {0.25, 0.075, 0.75, 0.075}, {0.5, 0.075, 0.5, 0.375}});
    f.arc(0.5, -0.425, 0.35, FiveQuartersPi, SevenQuartersPi);
}

VOLTRANE_PLAIN_ICON(DrawCapacitorIconV3)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.5, -0.375, 0.5, -0.075}, {0.25, -0.075, 0.75, -0.075}, {0.5, 0.075, 0.5, 0.375}});
    f.arc(0.5, 0.425, 0.35, QuarterPi, ThreeQuartersPi);
}

}  // namespace icons
