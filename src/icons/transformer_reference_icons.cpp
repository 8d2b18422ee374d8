#include "icons/transformer_reference_icons.h"

namespace icons {

namespace {

// Half loops of a winding, named by the side they bulge to.
void downLoop(IconFrame& f, double a, double b, double k) { f.arc(a, b, k, Pi, TwoPi); }
void upLoop(IconFrame& f, double a, double b, double k) { f.arc(a, b, k, TwoPi, Pi); }
void rightLoop(IconFrame& f, double a, double b, double k) { f.arc(a, b, k, ThreeHalvesPi, HalfPi); }
void leftLoop(IconFrame& f, double a, double b, double k) { f.arc(a, b, k, HalfPi, ThreeHalvesPi); }

// Horizontal windings: loops of radius 0.1 at a pitch of 0.2 on level b, and
// leads from b to `leadEnd` at both ends and every joint.
void downWinding(IconFrame& f, double b, double leadEnd)
{
    for (double a : {0.2, 0.4, 0.6, 0.8}) downLoop(f, a, b, 0.1);
    for (double a : {0.1, 0.3, 0.5, 0.7, 0.9}) f.line(a, b, a, leadEnd);
}
void upWinding(IconFrame& f, double b, double leadEnd)
{
    for (double a : {0.2, 0.4, 0.6, 0.8}) upLoop(f, a, b, 0.1);
    for (double a : {0.1, 0.3, 0.5, 0.7, 0.9}) f.line(a, b, a, leadEnd);
}

// Vertical windings: loops of radius 0.09 at a pitch of 0.175 (they overlap
// slightly) centred at these levels, and leads 0.1 long between them.
constexpr double UprightLoops[] = {-0.2875, -0.1125, 0.0625, 0.2375};
constexpr double UprightLeads[] = {-0.375, -0.2, -0.025, 0.15, 0.325};

// The transformer turned upright: the four-loop winding on the left, the
// core, and on the right the two middle loops only or all four.
void uprightTransformer(IconFrame& f, bool fourLoopsRight)
{
    for (double b : UprightLoops) rightLoop(f, 0.2875, b, 0.09);
    for (double b : UprightLeads) f.line(0.1875, b, 0.2875, b);
    f.lines({{0.45, -0.375, 0.45, 0.325}, {0.55, -0.375, 0.55, 0.325}});
    for (std::size_t i = fourLoopsRight ? 0 : 1; i < (fourLoopsRight ? 4u : 3u); ++i)
        leftLoop(f, 0.7125, UprightLoops[i], 0.09);
    for (std::size_t i = fourLoopsRight ? 0 : 1; i < (fourLoopsRight ? 5u : 4u); ++i)
        f.line(0.7125, UprightLeads[i], 0.8125, UprightLeads[i]);
}

// The letter R of the reference symbols, in strokes rather than text.
void letterR(IconFrame& f)
{
    f.line(0.425, -0.125, 0.425, 0.125);
    f.line(0.425, -0.125, 0.525, -0.125);
    rightLoop(f, 0.5125, -0.0625, 0.0625);
    f.line(0.425, 0, 0.5125, 0);
    f.line(0.5, 0, 0.5875, 0.125);
}

void diamond(IconFrame& f, double r)
{
    f.polyline({{0.5, -r}, {0.5 + r, 0}, {0.5, r}, {0.5 - r, 0}, {0.5, -r}});
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawArcDownIcon)
{
    IconFrame f(obj, X, Y, Color);
    downLoop(f, 0.5, -0.2, 0.375);
}

VOLTRANE_PLAIN_ICON(DrawArcUpIcon)
{
    IconFrame f(obj, X, Y, Color);
    upLoop(f, 0.5, 0.175, 0.375);
}

VOLTRANE_PLAIN_ICON(DrawArcLeftIcon)
{
    IconFrame f(obj, X, Y, Color);
    leftLoop(f, 0.675, 0, 0.375);
}

VOLTRANE_PLAIN_ICON(DrawArcRightIcon)
{
    IconFrame f(obj, X, Y, Color);
    rightLoop(f, 0.3, 0, 0.375);
}

VOLTRANE_PLAIN_ICON(DrawTransformerCoilIcon)
{
    IconFrame f(obj, X, Y, Color);
    downWinding(f, 0, -0.1125);
}

VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV1)
{
    IconFrame f(obj, X, Y, Color);
    upWinding(f, -0.0125, 0.1);
}

VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV2)
{
    IconFrame f(obj, X, Y, Color);
    for (double b : {-0.2625, -0.0875, 0.0875, 0.2625}) rightLoop(f, 0.4975, b, 0.09);
    for (double b : {-0.35, -0.175, 0.0, 0.175, 0.35}) f.line(0.4, b, 0.5, b);
}

VOLTRANE_PLAIN_ICON(DrawTransformerCoilIconV3)
{
    IconFrame f(obj, X, Y, Color);
    for (double b : {-0.2625, -0.0875, 0.0875, 0.2625}) leftLoop(f, 0.49, b, 0.09);
    for (double b : {-0.35, -0.175, 0.0, 0.175, 0.35}) f.line(0.4875, b, 0.5875, b);
}

VOLTRANE_PLAIN_ICON(DrawTransformerIcon)
{
    IconFrame f(obj, X, Y, Color);
    // Lower winding of two loops.
    upLoop(f, 0.4, 0.2125, 0.1);
    upLoop(f, 0.6, 0.2125, 0.1);
    f.lines({{0.3, 0.2125, 0.3, 0.325}, {0.5, 0.2125, 0.5, 0.325}, {0.7, 0.2125, 0.7, 0.325}});
    // Upper winding of four loops, with the upper core line among them.
    downLoop(f, 0.2, -0.2125, 0.1);
    f.line(0.1, -0.05, 0.9, -0.05);
    f.line(0.1, -0.325, 0.1, -0.2125);
    downLoop(f, 0.4, -0.2125, 0.1);
    f.line(0.3, -0.325, 0.3, -0.2125);
    downLoop(f, 0.6, -0.2125, 0.1);
    f.line(0.5, -0.325, 0.5, -0.2125);
    downLoop(f, 0.8, -0.2125, 0.1);
    f.line(0.7, -0.325, 0.7, -0.2125);
    f.line(0.9, -0.325, 0.9, -0.2125);
    f.line(0.1, 0.05, 0.9, 0.05);
}

VOLTRANE_PLAIN_ICON(DrawTransformerIconV1)
{
    IconFrame f(obj, X, Y, Color);
    uprightTransformer(f, false);
}

VOLTRANE_PLAIN_ICON(DrawTransformerIconV2)
{
    IconFrame f(obj, X, Y, Color);
    downWinding(f, -0.2125, -0.325);
    f.lines({{0.1, -0.05, 0.9, -0.05}, {0.1, 0.05, 0.9, 0.05}});
    upWinding(f, 0.2125, 0.325);
}

VOLTRANE_PLAIN_ICON(DrawTransformerIconV3)
{
    IconFrame f(obj, X, Y, Color);
    uprightTransformer(f, true);
}

VOLTRANE_PLAIN_ICON(DrawControlTransformerIcon)
{
    IconFrame f(obj, X, Y, Color);
    // Primary in two halves, joined by a crossed link above them.
    for (double a : {0.2, 0.35, 0.65, 0.8}) downLoop(f, a, -0.2, 0.075);
    f.lines({{0.125, -0.2, 0.125, -0.375},
             {0.875, -0.2, 0.875, -0.375},
             {0.425, -0.2, 0.575, -0.3},
             {0.575, -0.2, 0.425, -0.3},
             {0.575, -0.3, 0.575, -0.375},
             {0.425, -0.3, 0.425, -0.375},
             {0.425, -0.375, 0.575, -0.375}});
    f.lines({{0.125, -0.05, 0.875, -0.05}, {0.125, 0.05, 0.875, 0.05}});  // core
    upLoop(f, 0.425, 0.2, 0.075);
    upLoop(f, 0.575, 0.2, 0.075);
    f.lines({{0.35, 0.2, 0.35, 0.325}, {0.65, 0.2, 0.65, 0.325}});
}

VOLTRANE_PLAIN_ICON(DrawTerminalReferencePointIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.polyline({{0.3, -0.25}, {0.7, -0.25}, {0.7, 0.25}, {0.3, 0.25}, {0.3, -0.25}});
    letterR(f);
}

VOLTRANE_PLAIN_ICON(DrawCircularReferencePointIcon)
{
    IconFrame f(obj, X, Y, Color);
    letterR(f);
    f.circle(0.5, 0, 0.25);
    f.lines({{0.5, -0.375, 0.5, -0.25}, {0.75, 0, 0.875, 0}, {0.5, 0.25, 0.5, 0.375}, {0.125, 0, 0.25, 0}});
}

VOLTRANE_PLAIN_ICON(DrawSmallReferenceIcon)
{
    IconFrame f(obj, X, Y, Color);
    letterR(f);
    diamond(f, 0.325);
}

VOLTRANE_PLAIN_ICON(DrawLargeReferenceIcon)
{
    IconFrame f(obj, X, Y, Color);
    letterR(f);
    diamond(f, 0.375);
}

}  // namespace icons
