#include "icons/switch_icons.h"

namespace icons {

namespace {

constexpr double TerminalRadius = 0.0625;

// The switch body at terminal height t: the two terminals, and the blade
// from the left terminal's right-hand point to a = 0.875 at height e, just
// over or under the right terminal by the switch's normal and held state.
void terminals(IconFrame& f, double t)
{
    f.circle(0.1875, t, TerminalRadius);
    f.circle(0.8125, t, TerminalRadius);
}
void blade(IconFrame& f, double t, double e) { f.line(0.25, t, 0.875, e); }

// Thermal: a stem down from the blade from s to k, then a square wave right,
// down, left, down, right and down.
void thermalStemAndWave(IconFrame& f, double s, double k)
{
    f.line(0.5, s, 0.5, k);
    f.polyline({{0.5, k}, {0.625, k}, {0.625, k + 0.125}, {0.375, k + 0.125}, {0.375, k + 0.25}, {0.5, k + 0.25},
                {0.5, k + 0.375}});
}

// Float: a stem 0.4 long from s and a float of radius 0.1 hanging from it.
void floatStemAndFloat(IconFrame& f, double s)
{
    f.line(0.5, s, 0.5, s + 0.4);
    f.circle(0.5, s + 0.5, 0.1);
}

// Pressure: a stem 0.4 long from s, and the upper half circle closed by its
// base at h = s + 0.525, its top touching the stem's end.
void pressureStem(IconFrame& f, double s) { f.line(0.5, s, 0.5, s + 0.4); }
void pressureHalfCircle(IconFrame& f, double h)
{
    f.arc(0.5, h, 0.125, TwoPi, Pi);
    f.line(0.375, h, 0.625, h);
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawThermalSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.3);
    thermalStemAndWave(f, -0.225, -0.0125);
    blade(f, -0.3, -0.1);
}

VOLTRANE_PLAIN_ICON(DrawThermalSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.25);
    blade(f, -0.25, -0.325);
    thermalStemAndWave(f, -0.275, -0.0625);
}

VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, 0);
    blade(f, 0, -0.075);
}

VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.0875);
    blade(f, -0.0875, 0.1625);
}

VOLTRANE_PLAIN_ICON(DrawGeneralPurposeSwitch2PositionIcon)
{
    // Two right terminals; the blade touches the lower one on its way.
    IconFrame f(obj, X, Y, Color);
    f.circle(0.1875, 0, TerminalRadius);
    f.circle(0.8125, -0.1875, TerminalRadius);
    f.circle(0.8125, 0.1875, TerminalRadius);
    blade(f, 0, 0.1375);
}

VOLTRANE_PLAIN_ICON(DrawFloatSwitchNCHOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.175);
    blade(f, -0.175, -0.35);
    floatStemAndFloat(f, -0.25);
}

VOLTRANE_PLAIN_ICON(DrawFloatSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.3);
    floatStemAndFloat(f, -0.225);
    blade(f, -0.3, -0.1);
}

VOLTRANE_PLAIN_ICON(DrawFloatSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.25);
    floatStemAndFloat(f, -0.275);
    blade(f, -0.25, -0.325);
}

VOLTRANE_PLAIN_ICON(DrawFloatSwitchNOHCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.25);
    floatStemAndFloat(f, -0.225);
    blade(f, -0.25, -0.175);
}

VOLTRANE_PLAIN_ICON(DrawPressureSwitchNCHOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.15);
    pressureStem(f, -0.225);
    pressureHalfCircle(f, 0.3);
    blade(f, -0.15, -0.325);
}

VOLTRANE_PLAIN_ICON(DrawPressureSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.225);
    pressureStem(f, -0.25);
    pressureHalfCircle(f, 0.275);
    blade(f, -0.225, -0.3);
}

VOLTRANE_SCALED_ICON(DrawPressureSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.275);
    pressureStem(f, -0.2);
    pressureHalfCircle(f, 0.325);
    blade(f, -0.275, -0.1);
}

VOLTRANE_PLAIN_ICON(DrawPressureSwitchNOHCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.25);
    pressureStem(f, -0.225);
    blade(f, -0.25, -0.175);
    pressureHalfCircle(f, 0.3);
}

// Limit switches: a wedge under the blade from its pivot down to an apex A
// and up again to a point B on the blade.

VOLTRANE_PLAIN_ICON(DrawLimitSwitchNCHOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, 0.0875);
    blade(f, 0.0875, -0.1625);
    f.lines({{0.25, 0.0875, 0.65, 0.0625}, {0.65, 0.0625, 0.7, -0.0875}});
}

VOLTRANE_PLAIN_ICON(DrawLimitSwitchNOHCIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.05);
    blade(f, -0.05, 0.025);
    f.lines({{0.25, -0.05, 0.5625, 0.125}, {0.5625, 0.125, 0.7, 0}});
}

VOLTRANE_PLAIN_ICON(DrawLimitSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.1);
    blade(f, -0.1, 0.15);
    f.lines({{0.25, -0.1, 0.5, 0.175}, {0.5, 0.175, 0.675, 0.075}});
}

VOLTRANE_PLAIN_ICON(DrawLimitSwitchNCIcon)
{
    // Its wedge drawn the other way round: from the blade to the apex first.
    IconFrame f(obj, X, Y, Color);
    terminals(f, -0.0125);
    blade(f, -0.0125, -0.0875);
    f.lines({{0.6875, -0.0625, 0.625, 0.0875}, {0.25, -0.0125, 0.625, 0.0875}});
}

}  // namespace icons
