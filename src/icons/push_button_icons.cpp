#include "icons/push_button_icons.h"

namespace icons {

namespace {

// A terminal pair at height t.
void terminalPair(IconFrame& f, double t)
{
    f.circle(0.1875, t, 0.0625);
    f.circle(0.8125, t, 0.0625);
}

// The bridge bar at height u: flush with the left terminal's outer edge, and
// 0.0125 beyond the right one's.
void bridge(IconFrame& f, double u) { f.line(0.125, u, 0.8875, u); }

// The rod midway between the terminal centres, from rodTop down to the bridge.
void rod(IconFrame& f, double rodTop, double u) { f.line(0.5, rodTop, 0.5, u); }

void bridgeBody(IconFrame& f, double t, double u)
{
    terminalPair(f, t);
    bridge(f, u);
}

// The selector switches: an upper pair with the bridge, a lower pair, the
// rod, and the letters J and K (K with its upright at a = m) as strokes.
void selectorSwitch(IconFrame& f, double u, double rodTop, double m)
{
    bridgeBody(f, 0.0125, u);
    terminalPair(f, 0.3375);
    rod(f, rodTop, u);
    f.lines({{0.25, -0.4, 0.25, -0.3}, {0.25, -0.3, 0.225, -0.275}, {0.175, -0.275, 0.225, -0.275},
             {0.175, -0.275, 0.15, -0.3}, {0.2, -0.4, 0.3, -0.4}});
    f.lines({{m, -0.4, m, -0.275}, {m + 0.075, -0.4, m, -0.325}, {m + 0.025, -0.35, m + 0.1, -0.275}});
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawPushButtonNOHCIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeBody(f, 0.2, 0.1375);  // the bridge on the terminals' tops
    rod(f, -0.2625, 0.1375);
}

VOLTRANE_PLAIN_ICON(DrawPushButtonNCHOIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeBody(f, 0, 0.2);  // the rod passes between the terminals down to the bridge below them
    rod(f, -0.2, 0.2);
}

VOLTRANE_PLAIN_ICON(DrawPushButtonNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeBody(f, 0.3125, 0.125);
    rod(f, -0.375, 0.125);
}

VOLTRANE_PLAIN_ICON(DrawNCAuxiliaryContactsIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeBody(f, -0.0125, 0.05);
}

VOLTRANE_PLAIN_ICON(DrawNOAuxiliaryContactsIcon)
{
    IconFrame f(obj, X, Y, Color);
    bridgeBody(f, 0.0625, -0.125);
}

VOLTRANE_PLAIN_ICON(DrawSelectorSwitch3PositionIcon)
{
    IconFrame f(obj, X, Y, Color);
    selectorSwitch(f, 0.175, -0.225, 0.475);
    f.lines({{0.5, -0.225, 0.375, -0.1}, {0.5, -0.225, 0.625, -0.1}});      // a caret pointing up at the K
    f.lines({{0.75, -0.4, 0.75, -0.275}, {0.75, -0.275, 0.85, -0.275}});   // L
}

VOLTRANE_PLAIN_ICON(DrawSelectorSwitch2PositionIcon)
{
    IconFrame f(obj, X, Y, Color);
    selectorSwitch(f, 0.075, -0.1, 0.725);
    // An arrow up and left toward the J, head first, then the shaft.
    f.lines({{0.325, -0.275, 0.45, -0.275}, {0.325, -0.275, 0.325, -0.175}, {0.325, -0.275, 0.5, -0.1}});
}

}  // namespace icons
