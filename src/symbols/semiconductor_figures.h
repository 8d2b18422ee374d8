#pragma once
// What the semiconductor symbols have in common: a figure of straight strokes
// inside a circular envelope of radius 0.25, one figure per variant, chosen by
// MyRotation; a variant the kind does not have draws nothing and the device
// is recorded all the same. These kinds carry no label and skip a stroke that
// fails.
//
// Also the stroke groups that several of these symbols share, as the drawing
// order of each symbol uses them.
#include "symbols/device_frame.h"

#include <array>
#include <span>

namespace symbols {

// One variant: the envelope's centre, then the groups of strokes in drawing
// order (unused groups empty).
struct EnvelopedFigure {
    Point centre;
    std::array<std::span<const Segment>, 3> parts;
};

// Draws figures[MyRotation] (nothing for a rotation outside them), then
// records the device under kindKey without a label.
void drawEnvelopedFigure(const char* kindKey, std::span<const EnvelopedFigure> figures, VOLTRANE_DEVICE_PARAMS);

// A bar across a horizontal axis through the envelope's centre, reaching
// further below than above, with two leads that leave it 0.125 from the axis
// and turn out to the corners (0.5, -0.25) and (0.5, 0.25).
inline constexpr Segment kHorizontalChannel[] = {
    {0.25, -0.175, 0.25, 0.1875},  // bar
    {0.25, -0.125, 0.5, -0.125},   // upper lead, from the bar
    {0.5, -0.25, 0.5, -0.125},     // upper lead, up to its end
    {0.25, 0.125, 0.5, 0.125},     // lower lead, from the bar
    {0.5, 0.125, 0.5, 0.25},       // lower lead, down to its end
};
// The same along a vertical axis, symmetric, the leads ending at (±0.25, 0.5).
inline constexpr Segment kVerticalChannel[] = {
    {-0.175, 0.25, 0.175, 0.25},   // bar
    {0.125, 0.25, 0.125, 0.5},     // right lead, from the bar
    {0.125, 0.5, 0.25, 0.5},       // right lead, out to its end
    {-0.125, 0.25, -0.125, 0.5},   // left lead, from the bar
    {-0.25, 0.5, -0.125, 0.5},     // left lead, out to its end
};
// Two leads along the horizontal axis to two parallel bars at x 0.2 and 0.3,
// each 0.125 to both sides; then a triangle above the axis with its base on
// the right bar and its tip on the left one.
inline constexpr Segment kTwoBarsAndLeads[] = {
    {0, 0, 0.2, 0},                // left lead
    {0.3, 0, 0.5, 0},              // right lead
    {0.2, -0.125, 0.2, 0.125},     // left bar
    {0.3, -0.125, 0.3, 0.125},     // right bar
};
inline constexpr Segment kUpperTriangleToLeftBar[] = {
    {0.3, -0.125, 0.2, -0.0625},   // upper edge, to the tip
    {0.2, -0.0625, 0.3, 0},        // lower edge
};

}  // namespace symbols
