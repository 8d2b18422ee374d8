#include "icons/tool_icons.h"

namespace icons {

namespace {

// The end dots of the line tools, upper right and lower left.
constexpr double DotRadius = 0.0625;

void lineEndDots(IconFrame& f) { f.dots({{0.8125, -0.3125}, {0.1875, 0.3125}}, DotRadius); }

// A diamond across the box with a wire through it, broken by two plates.
void electronicSwitch(IconFrame& f)
{
    f.polyline({{0.125, 0}, {0.5, -0.375}, {0.875, 0}, {0.5, 0.375}, {0.125, 0}});
    f.lines({{0.125, 0, 0.45, 0}, {0.45, -0.125, 0.45, 0.125}, {0.55, -0.125, 0.55, 0.125}, {0.55, 0, 0.875, 0}});
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawTextIcon)
{
    // The word in capitals between b = -0.125 and 0.1375; the X has an
    // upright serif at each end.
    IconFrame f(obj, X, Y, Color);
    f.lines({
        {0.0875, -0.125, 0.2625, -0.125}, {0.175, -0.125, 0.175, 0.1375},                                      // T
        {0.325, -0.125, 0.325, 0.1375}, {0.325, 0.1375, 0.4625, 0.1375}, {0.325, -0.125, 0.4625, -0.125},      // E
        {0.325, 0, 0.425, 0},                                                                                  //
        {0.5125, -0.125, 0.5125, -0.0875}, {0.65, -0.125, 0.65, -0.0875}, {0.65, -0.0875, 0.5125, 0.1},        // X
        {0.5125, 0.1, 0.5125, 0.1375}, {0.5125, -0.0875, 0.65, 0.1}, {0.65, 0.1, 0.65, 0.1375},                //
        {0.7125, -0.125, 0.8875, -0.125}, {0.8, -0.125, 0.8, 0.1375},                                          // T
    });
}

VOLTRANE_PLAIN_ICON(DrawConnectionPointIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.dots({{0.5, 0}}, DotRadius);
    // Four arms from the dot's edge to 0.375 from its centre: up, right, left, down.
    f.lines({{0.5, -0.375, 0.5, -0.0625}, {0.5625, 0, 0.875, 0}, {0.125, 0, 0.4375, 0}, {0.5, 0.0625, 0.5, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawDashedLineIcon)
{
    IconFrame f(obj, X, Y, Color);
    lineEndDots(f);
    f.lines({{0.7625, -0.2625, 0.65, -0.15}, {0.625, -0.125, 0.525, -0.025}, {0.5, 0, 0.4, 0.1},
             {0.375, 0.125, 0.2625, 0.2375}});
}

VOLTRANE_PLAIN_ICON(DrawLineIcon)
{
    IconFrame f(obj, X, Y, Color);
    lineEndDots(f);
    f.line(0.7625, -0.2625, 0.2375, 0.2625);
}

VOLTRANE_PLAIN_ICON(DrawSmallCircleIcon) { IconFrame(obj, X, Y, Color).circle(0.5, 0, 0.125); }

VOLTRANE_PLAIN_ICON(DrawLargeCircleIcon) { IconFrame(obj, X, Y, Color).circle(0.5, 0, 0.25); }

VOLTRANE_PLAIN_ICON(DrawDashedSquareIcon)
{
    // Clockwise from the top left corner, three dashes of 0.125 on each side,
    // each followed by a gap of 0.125, every dash drawn in the direction of travel.
    IconFrame f(obj, X, Y, Color);
    f.lines({
        {0.125, -0.375, 0.25, -0.375}, {0.375, -0.375, 0.5, -0.375}, {0.625, -0.375, 0.75, -0.375},  // top
        {0.875, -0.375, 0.875, -0.25}, {0.875, -0.125, 0.875, 0}, {0.875, 0.125, 0.875, 0.25},      // right
        {0.875, 0.375, 0.75, 0.375}, {0.625, 0.375, 0.5, 0.375}, {0.375, 0.375, 0.25, 0.375},        // bottom
        {0.125, 0.375, 0.125, 0.25}, {0.125, 0.125, 0.125, 0}, {0.125, -0.125, 0.125, -0.25},        // left
    });
}

VOLTRANE_PLAIN_ICON(DrawSquareIcon)
{
    // Four lines, not a box: the inside keeps the background.
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, -0.375, 0.875, -0.375}, {0.875, -0.375, 0.875, 0.375}, {0.125, 0.375, 0.875, 0.375},
             {0.125, -0.375, 0.125, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawVerticalJumperIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.arc(0.5, 0, 0.15, ThreeHalvesPi, HalfPi);  // the right half circle
    f.lines({{0.5, -0.375, 0.5, -0.15}, {0.5, 0.15, 0.5, 0.375}});
}

VOLTRANE_PLAIN_ICON(DrawHorizontalJumperIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.arc(0.5, 0, 0.15, TwoPi, Pi);  // the upper half circle
    f.lines({{0.125, 0, 0.35, 0}, {0.65, 0, 0.875, 0}});
}

VOLTRANE_PLAIN_ICON(DrawConnectorHorzIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({
        {0.125, 0, 0.45, 0}, {0.45, 0, 0.325, -0.125}, {0.45, 0, 0.325, 0.125},  // plug and arrow head
        {0.375, -0.2, 0.575, 0}, {0.575, 0, 0.375, 0.2},                          // socket chevron
        {0.575, 0, 0.875, 0},                                                     // right wire
    });
}

VOLTRANE_PLAIN_ICON(DrawConnectorVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({
        {0.5, 0.075, 0.5, 0.375}, {0.5, -0.375, 0.5, -0.05},          // lower and upper wire
        {0.5, -0.05, 0.625, -0.175}, {0.5, -0.05, 0.375, -0.175},     // arrow head
        {0.5, 0.075, 0.7, -0.125}, {0.5, 0.075, 0.3, -0.125},         // socket chevron
    });
}

VOLTRANE_PLAIN_ICON(DrawGroundIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.5, -0.25, 0.5, 0}, {0.25, 0, 0.75, 0}, {0.325, 0.125, 0.675, 0.125}, {0.425, 0.25, 0.575, 0.25}});
}

VOLTRANE_PLAIN_ICON(DrawElectronicGroundIcon)
{
    // The bar is not centred on the stem; three strokes slant down to the left.
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.5, -0.375, 0.5, 0}, {0.2, 0, 0.825, 0}, {0.825, 0, 0.7, 0.35}, {0.5, 0, 0.375, 0.35},
             {0.2, 0, 0.075, 0.35}});
}

VOLTRANE_PLAIN_ICON(DrawLampIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines({{0.125, -0.375, 0.25, -0.25}, {0.875, -0.375, 0.75, -0.25}, {0.875, 0.375, 0.75, 0.25},
             {0.125, 0.375, 0.25, 0.25}});
    f.circle(0.5, 0, 0.25);
}

VOLTRANE_PLAIN_ICON(DrawSimpleLampIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.circle(0.5, 0, 0.375);
    f.lines({{0.7625, -0.2625, 0.2375, 0.2625}, {0.2375, -0.2625, 0.7625, 0.2625}});
}

VOLTRANE_PLAIN_ICON(DrawElectronicSwitchNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    electronicSwitch(f);
}

VOLTRANE_PLAIN_ICON(DrawElectronicSwitchNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    electronicSwitch(f);
    f.line(0.375, -0.125, 0.625, 0.125);  // the slash across the plates
}

VOLTRANE_PLAIN_ICON(DrawScrewTerminalIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.circle(0.5, 0, 0.175);
    f.line(0.625, -0.125, 0.375, 0.125);
}

}  // namespace icons
