#include "icons/coil_icons.h"

namespace icons {

namespace {

// The smaller coil circle in the upper half with its letters C and R (the R
// with a straight leg), shared by the coils with a diode or a suppressor.
void smallLetteredCoil(IconFrame& f)
{
    f.circle(0.5, -0.15, 0.25);
    f.polyline({{0.475, -0.225}, {0.45, -0.25}, {0.375, -0.25}, {0.35, -0.225}, {0.35, -0.075}, {0.375, -0.05},
                {0.45, -0.05}, {0.475, -0.075}});
    f.line(0.525, -0.25, 0.525, -0.05);
    f.polyline({{0.525, -0.25}, {0.625, -0.25}, {0.65, -0.225}, {0.65, -0.175}, {0.625, -0.15}, {0.525, -0.15}});
    f.line(0.575, -0.15, 0.65, -0.05);
}

// The wire loop from the coil's sides down to the diode's ends.
void diodeWires(IconFrame& f)
{
    f.polyline({{0.25, -0.15}, {0.125, -0.15}, {0.125, 0.3}, {0.425, 0.3}});
    f.polyline({{0.75, -0.15}, {0.875, -0.15}, {0.875, 0.3}, {0.575, 0.3}});
    f.lines({{0.425, 0.2, 0.425, 0.4}, {0.575, 0.2, 0.575, 0.4}});  // the diode's bars
}

// The special, on-delay and off-delay coils: a flat body with leads at the
// middle of the body without its side compartment.
void iecDelayBody(IconFrame& f)
{
    f.polyline({{0.1875, -0.1}, {0.6875, -0.1}, {0.6875, 0.1}, {0.1875, 0.1}});
}
void iecDelayLeads(IconFrame& f) { f.lines({{0.4375, -0.25, 0.4375, -0.1}, {0.4375, 0.1, 0.4375, 0.25}}); }
void iecSideCompartment(IconFrame& f)
{
    f.polyline({{0.1875, -0.1}, {0.0625, -0.1}, {0.0625, 0.1}, {0.1875, 0.1}});
    f.line(0.1875, -0.1, 0.1875, 0.1);  // the side it shares with the body
}

}  // namespace

VOLTRANE_PLAIN_ICON(DrawRelayTimerCoilIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.circle(0.5, 0, 0.375);
    f.polyline({{0.45, -0.1}, {0.425, -0.125}, {0.325, -0.125}, {0.3, -0.1}, {0.3, 0.1}, {0.325, 0.125},
                {0.425, 0.125}, {0.45, 0.1}});
    f.line(0.525, -0.125, 0.525, 0.125);
    f.polyline({{0.525, -0.125}, {0.65, -0.125}, {0.675, -0.1}, {0.675, -0.025}, {0.65, 0}, {0.525, 0}});
    f.polyline({{0.625, 0}, {0.675, 0.05}, {0.675, 0.125}});  // the bent leg
}

VOLTRANE_PLAIN_ICON(DrawCoilWithDiodeLeftIcon)
{
    IconFrame f(obj, X, Y, Color);
    smallLetteredCoil(f);
    diodeWires(f);
    f.polyline({{0.575, 0.2}, {0.425, 0.3}, {0.575, 0.4}});  // pointing left
}

VOLTRANE_PLAIN_ICON(DrawCoilWithDiodeRightIcon)
{
    IconFrame f(obj, X, Y, Color);
    smallLetteredCoil(f);
    diodeWires(f);
    f.polyline({{0.425, 0.2}, {0.575, 0.3}, {0.425, 0.4}});  // pointing right
}

VOLTRANE_PLAIN_ICON(DrawCoilWithSuppressorIcon)
{
    IconFrame f(obj, X, Y, Color);
    smallLetteredCoil(f);
    f.polyline({{0.25, -0.15}, {0.125, -0.15}, {0.125, 0.3}, {0.35, 0.3}});
    f.polyline({{0.75, -0.15}, {0.875, -0.15}, {0.875, 0.3}, {0.65, 0.3}});
    f.polyline({{0.35, 0.25}, {0.65, 0.25}, {0.65, 0.35}, {0.35, 0.35}, {0.35, 0.25}});
    f.polyline({{0.35, 0.225}, {0.425, 0.225}, {0.575, 0.375}, {0.65, 0.375}});
}

VOLTRANE_SCALED_ICON(DrawIECRelayCoilIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.polyline({{0.125, -0.125}, {0.625, -0.125}, {0.625, 0.125}, {0.125, 0.125}, {0.125, -0.125}});
    f.lines({{0.375, -0.25, 0.375, -0.125}, {0.375, 0.125, 0.375, 0.25}});
    // K, its lower arm starting on the upper one.
    f.lines({{0.35, -0.075, 0.35, 0.075}, {0.4375, -0.075, 0.35, 0.0125}, {0.375, -0.0125, 0.4375, 0.075}});
}

VOLTRANE_SCALED_ICON(DrawIECRelayCoilSpecialIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecDelayBody(f);
    iecSideCompartment(f);
    iecDelayLeads(f);
}

VOLTRANE_SCALED_ICON(DrawIECOnDelayCoilIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecDelayBody(f);
    iecSideCompartment(f);
    iecDelayLeads(f);
    f.lines({{0.1875, -0.1, 0.0625, 0.1}, {0.0625, -0.1, 0.1875, 0.1}});  // the compartment's diagonals
}

VOLTRANE_SCALED_ICON(DrawIECOffDelayCoilIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecDelayBody(f);
    iecDelayLeads(f);
    f.filledBox(0.0625, -0.1, 0.1875, 0.1);  // the compartment, solid; its right edge closes the body
}

VOLTRANE_SCALED_ICON(DrawIECSolenoidIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.polyline({{0.125, -0.1}, {0.625, -0.1}, {0.625, 0.1}, {0.125, 0.1}, {0.125, -0.1}});
    f.lines({{0.375, -0.25, 0.375, -0.1}, {0.375, 0.1, 0.375, 0.25}});
    f.line(0.5, -0.1, 0.25, 0.1);
    // The dashed link: three dashes 0.05 long from a = 0.625 in steps of 0.075.
    f.lines({{0.625, 0, 0.675, 0}, {0.7, 0, 0.75, 0}, {0.775, 0, 0.825, 0}});
    // The valve: two triangles meeting point to point where the last dash ends.
    f.lines({{0.775, -0.1, 0.875, 0.1}, {0.775, 0.1, 0.875, -0.1}, {0.775, -0.1, 0.875, -0.1},
             {0.775, 0.1, 0.875, 0.1}});
}

}  // namespace icons
