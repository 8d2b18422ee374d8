#include "icons/iec_switch_icons.h"

namespace icons {

namespace {

// The actuator line of the vertical contacts lies on this level and ends at
// the middle of the blade.
constexpr double ActuatorLevel = -0.125;

// A vertical contact in column c: terminals above and below, and the blade
// leaning left and open (NO) or leaning right across a hook (NC).
void upperTerminal(IconFrame& f, double c) { f.line(c, -0.25, c, -0.1875); }
void lowerTerminal(IconFrame& f, double c) { f.line(c, 0, c, 0.25); }
void openBlade(IconFrame& f, double c) { f.line(c - 0.125, -0.25, c, 0); }

void normallyOpen(IconFrame& f, double c)
{
    upperTerminal(f, c);
    lowerTerminal(f, c);
    openBlade(f, c);
}

void normallyClosed(IconFrame& f, double c)
{
    upperTerminal(f, c);
    lowerTerminal(f, c);
    f.line(c, -0.1875, c + 0.1375, -0.1875);  // hook
    f.line(c, 0, c + 0.125, -0.25);           // blade
}

// Three dashes from s to the blade's middle 0.1875 further on, across (on
// the actuator level) or downward (on a = 0.25).
void dashesAcross(IconFrame& f, double s)
{
    f.lines({{s, ActuatorLevel, s + 0.05, ActuatorLevel},
             {s + 0.075, ActuatorLevel, s + 0.125, ActuatorLevel},
             {s + 0.15, ActuatorLevel, s + 0.1875, ActuatorLevel}});
}
void dashesDown(IconFrame& f, double s)
{
    f.lines({{0.25, s, 0.25, s + 0.05}, {0.25, s + 0.075, 0.25, s + 0.125}, {0.25, s + 0.15, 0.25, s + 0.1875}});
}

// Marks of the switch kinds, each touching the actuator line's start.
void upright(IconFrame& f, double a) { f.line(a, -0.1875, a, -0.0625); }

void pushMark(IconFrame& f)
{
    f.line(0.1875, -0.1875, 0.2375, -0.1875);
    upright(f, 0.1875);
    f.line(0.1875, -0.0625, 0.2375, -0.0625);
}

void keyMark(IconFrame& f)
{
    f.circle(0.2125, -0.125, 0.0375);
    f.lines({{0.2, -0.0875, 0.175, -0.025}, {0.225, -0.0875, 0.25, -0.025}, {0.175, -0.025, 0.25, -0.025}});
}

// Upright at a with its top bent right to `right` and its foot left to `left`.
void twistMark(IconFrame& f, double a, double right, double left)
{
    upright(f, a);
    f.line(a, -0.1875, right, -0.1875);
    f.line(left, -0.0625, a, -0.0625);
}

// Raised step on the actuator level from a to a + 0.15, its top from a + 0.05.
void thermalMark(IconFrame& f, double a)
{
    f.polyline({{a, ActuatorLevel}, {a + 0.05, ActuatorLevel}, {a + 0.05, -0.2125}, {a + 0.15, -0.2125},
                {a + 0.15, ActuatorLevel}});
}

void flowMark(IconFrame& f)
{
    f.lines({{0.125, -0.1875, 0.3, -0.1875},
             {0.25, -0.1875, 0.25, -0.0625},
             {0.125, -0.0625, 0.25, -0.0625},
             {0.125, -0.1875, 0.125, -0.0625}});
}

// A square on its corner, corners 0.0875 from the centre, with two uprights
// inside; drawn at the vertical icons' place moved by (da, db).
void proximityDiamond(IconFrame& f, double da, double db)
{
    const double a = 0.1631 + da;
    const double b = -0.1224 + db;
    f.polyline({{a, b - 0.0875}, {a + 0.0875, b}, {a, b + 0.0875}, {a - 0.0875, b}, {a, b - 0.0875}});
    f.line(a - 0.0313, b - 0.0562, a - 0.0313, b + 0.0562);
    f.line(a + 0.0312, b - 0.0562, a + 0.0312, b + 0.0562);
}

// The horizontal contacts, the vertical one mirrored in the diagonal: pivot
// (p, q), short terminal at the left, long one at the right.
void horizontalTerminals(IconFrame& f, double p, double q)
{
    f.line(p - 0.25, q, p - 0.1875, q);
    f.line(p, q, p + 0.25, q);
}

}  // namespace

VOLTRANE_SCALED_ICON(DrawPullSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.3125);
    // Shorter dashes than the other switches have.
    f.lines({{0.225, ActuatorLevel, 0.2625, ActuatorLevel},
             {0.2875, ActuatorLevel, 0.325, ActuatorLevel},
             {0.35, ActuatorLevel, 0.375, ActuatorLevel}});
    f.polyline({{0.1875, -0.175}, {0.225, -0.175}, {0.225, -0.075}, {0.1875, -0.075}});
}

VOLTRANE_SCALED_ICON(DrawPullSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.4125);
    dashesAcross(f, 0.1625);
    f.polyline({{0.125, -0.1875}, {0.1625, -0.1875}, {0.1625, -0.0625}, {0.125, -0.0625}});
}

VOLTRANE_SCALED_ICON(DrawIECGeneralPurposeNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.3125);
    dashesAcross(f, 0.1875);
    upright(f, 0.1875);
}

VOLTRANE_SCALED_ICON(DrawIECGeneralPurposeNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.4375);
    dashesAcross(f, 0.1875);
    upright(f, 0.1875);
}

VOLTRANE_SCALED_ICON(DrawIECPushButtonNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.3125);
    dashesAcross(f, 0.1875);
    pushMark(f);
}

VOLTRANE_SCALED_ICON(DrawIECPushButtonNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    upperTerminal(f, 0.4375);
    lowerTerminal(f, 0.4375);
    dashesAcross(f, 0.1875);
    pushMark(f);
    openBlade(f, 0.4375);
}

VOLTRANE_SCALED_ICON(DrawIECKeySwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.375);
    dashesAcross(f, 0.25);
    keyMark(f);
}

VOLTRANE_SCALED_ICON(DrawIECKeySwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.5);
    dashesAcross(f, 0.25);
    keyMark(f);
}

VOLTRANE_SCALED_ICON(DrawIECTwistSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.3125);
    dashesAcross(f, 0.1875);
    twistMark(f, 0.1875, 0.2375, 0.1375);
}

VOLTRANE_SCALED_ICON(DrawIECTwistSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.4125);
    dashesAcross(f, 0.1625);
    twistMark(f, 0.1625, 0.2, 0.125);
}

VOLTRANE_SCALED_ICON(DrawIECMicroNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.3125);
    dashesAcross(f, 0.1875);
    f.circle(0.15, ActuatorLevel, 0.0375);
}

VOLTRANE_SCALED_ICON(DrawIECMicroNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.4375);
    dashesAcross(f, 0.1875);
    f.circle(0.15, ActuatorLevel, 0.0375);
}

VOLTRANE_SCALED_ICON(DrawIECThermalSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.4375);
    dashesAcross(f, 0.3125);
    thermalMark(f, 0.1625);
}

VOLTRANE_SCALED_ICON(DrawIECThermalSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.525);
    dashesAcross(f, 0.275);
    thermalMark(f, 0.125);
}

VOLTRANE_SCALED_ICON(DrawIECFlowSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.375);
    dashesAcross(f, 0.25);
    flowMark(f);
}

VOLTRANE_SCALED_ICON(DrawIECFlowSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.5);
    dashesAcross(f, 0.25);
    flowMark(f);
}

VOLTRANE_SCALED_ICON(DrawIECProximityNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.375);
    dashesAcross(f, 0.25);
    proximityDiamond(f, 0, 0);
}

VOLTRANE_SCALED_ICON(DrawIECProximityNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.5);
    dashesAcross(f, 0.25);
    proximityDiamond(f, 0, 0);
}

VOLTRANE_SCALED_ICON(DrawIECProximityHorzNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    horizontalTerminals(f, 0.375, 0.125);
    f.line(0.1875, 0.125, 0.1875, 0.2625);  // hook
    f.line(0.375, 0.125, 0.125, 0.25);      // blade
    dashesDown(f, 0);
    proximityDiamond(f, 0.0875, 0.0375);
}

VOLTRANE_SCALED_ICON(DrawIECProximityHorzNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    horizontalTerminals(f, 0.375, 0.1875);
    f.line(0.375, 0.1875, 0.125, 0.0625);  // blade
    dashesDown(f, -0.0625);
    proximityDiamond(f, 0.0875, -0.025);
}

VOLTRANE_SCALED_ICON(DrawIECLevelNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyClosed(f, 0.375);
    dashesAcross(f, 0.25);
    f.line(0.2, -0.225, 0.2, -0.175);  // stem
    f.circle(0.2, ActuatorLevel, 0.05);
}

VOLTRANE_SCALED_ICON(DrawIECLevelNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    upperTerminal(f, 0.5);
    openBlade(f, 0.5);
    lowerTerminal(f, 0.5);
    dashesAcross(f, 0.25);
    // A capsule hanging from its stem: two edges and two end arcs, whose
    // angles are decimal constants.
    f.line(0.1875, -0.2125, 0.1875, -0.1625);
    f.line(0.1625, -0.1625, 0.2125, -0.1625);
    f.line(0.1625, -0.0875, 0.2125, -0.0875);
    f.arc(0.1625, ActuatorLevel, 0.0375, 1.570796f, 4.712389f);
    f.arc(0.2125, ActuatorLevel, 0.0375, 4.712389f, 1.570796f);
}

VOLTRANE_SCALED_ICON(DrawIECFootSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    normallyOpen(f, 0.5);
    dashesAcross(f, 0.25);
    f.polyline({{0.2875, -0.1875}, {0.2, -0.0625}, {0.1375, -0.1125}});  // pedal
}

}  // namespace icons
