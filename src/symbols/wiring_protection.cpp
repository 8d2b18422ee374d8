#include "symbols/wiring_protection.h"

namespace symbols {
namespace {

using P = Primitive;

// Vertical disconnect: leads at both ends and the blade hinged at the lower
// lead, standing open to the right.
constexpr Primitive kDisconnect[] = {
    P::line(0, 0, 0, 0.1),        // upper lead
    P::line(0.125, 0, 0, 0.375),  // blade, open
    P::line(0, 0.375, 0, 0.5),    // lower lead
};
// Horizontal disconnect: the blade hinged at the right lead, open upward.
constexpr Primitive kDisconnect90[] = {
    P::line(0, 0, 0.1, 0),         // left lead
    P::line(0, -0.125, 0.375, 0),  // blade, open
    P::line(0.375, 0, 0.5, 0),     // right lead
};
// Horizontal fuse: a body 0.4 by 0.15 of four lines with two cross bars.
constexpr Primitive kFuse[] = {
    P::line(0, 0, 0.05, 0),               // left lead
    P::line(0.45, 0, 0.5, 0),             // right lead
    P::line(0.05, -0.075, 0.45, -0.075),  // body, upper side
    P::line(0.45, -0.075, 0.45, 0.075),   // body, right end
    P::line(0.05, 0.075, 0.45, 0.075),    // body, lower side
    P::line(0.05, -0.075, 0.05, 0.075),   // body, left end
    P::line(0.15, -0.075, 0.15, 0.075),   // left cross bar
    P::line(0.35, -0.075, 0.35, 0.075),   // right cross bar
};
// Vertical fuse: the same body standing along the y axis.
constexpr Primitive kFuse90[] = {
    P::line(0, 0, 0, 0.05),               // upper lead
    P::line(0, 0.45, 0, 0.5),             // lower lead
    P::line(-0.075, 0.05, 0.075, 0.05),   // body, upper end
    P::line(0.075, 0.05, 0.075, 0.45),    // body, right side
    P::line(-0.075, 0.45, 0.075, 0.45),   // body, lower end
    P::line(-0.075, 0.05, -0.075, 0.45),  // body, left side
    P::line(-0.075, 0.15, 0.075, 0.15),   // upper cross bar
    P::line(-0.075, 0.35, 0.075, 0.35),   // lower cross bar
};
// Electronic ground: a bar with three strokes slanting down to the left; the
// left stroke is drawn from its lower end up.
constexpr Primitive kEGround[] = {
    P::line(0, 0, 0, 0.125),                 // lead
    P::line(0, 0.125, -0.0625, 0.25),        // middle stroke
    P::line(-0.25, 0.25, -0.1875, 0.125),    // left stroke
    P::line(-0.1875, 0.125, 0.1875, 0.125),  // bar
    P::line(0.1875, 0.125, 0.125, 0.25),     // right stroke
};
// Ground: three shrinking bars under the lead.
constexpr Primitive kGround[] = {
    P::line(0, 0, 0, 0.175),             // lead
    P::line(-0.15, 0.175, 0.15, 0.175),  // long bar
    P::line(-0.1, 0.275, 0.1, 0.275),    // middle bar
    P::line(-0.05, 0.375, 0.05, 0.375),  // short bar
};
// Vertical jumper: a half circle hopping to the right between two leads.
constexpr Primitive kJumper[] = {
    P::line(0, 0, 0, 0.125),                       // upper lead
    P::line(0, 0.375, 0, 0.5),                     // lower lead
    P::arc(0, 0.25, 0.125, 4.712389f, 1.570796f),  // hop, right half
};
// Horizontal jumper: the hop bulges upward.
constexpr Primitive kJumper90[] = {
    P::line(0, 0, 0.125, 0),                       // left lead
    P::line(0.375, 0, 0.5, 0),                     // right lead
    P::arc(0.25, 0, 0.125, 6.283185f, 3.141593f),  // hop, upper half
};
// Lamp: the bulb, leads ending on it, and four rays at the corners of the
// half-inch square pointing at the bulb's centre.
constexpr Primitive kLamp[] = {
    P::circle(0.25, 0, 0.175),           // bulb
    P::line(0, 0, 0.075, 0),             // left lead
    P::line(0.425, 0, 0.5, 0),           // right lead
    P::line(0, -0.25, 0.075, -0.175),    // ray, upper left
    P::line(0.5, -0.25, 0.425, -0.175),  // ray, upper right
    P::line(0.425, 0.175, 0.5, 0.25),    // ray, lower right
    P::line(0.075, 0.175, 0, 0.25),      // ray, lower left
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertDisconnect)
{
    drawTableSymbol({"InsertDisconnect", kDisconnect}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertDisconnect90)
{
    drawTableSymbol({"InsertDisconnect90", kDisconnect90}, VOLTRANE_DEVICE_ARGS);
}
// "FU" above the middle of the body.
VOLTRANE_DEVICE_ROUTINE(InsertFuse) { drawTableSymbol({"InsertFuse", kFuse, {0.25, -0.25}}, VOLTRANE_DEVICE_ARGS); }
// "FU" to the right of the body's middle.
VOLTRANE_DEVICE_ROUTINE(InsertFuse90)
{
    drawTableSymbol({"InsertFuse90", kFuse90, {0.25, 0.25}}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertEGround) { drawTableSymbol({"InsertEGround", kEGround}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertGround) { drawTableSymbol({"InsertGround", kGround}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertJumper) { drawTableSymbol({"InsertJumper", kJumper}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertJumper90) { drawTableSymbol({"InsertJumper90", kJumper90}, VOLTRANE_DEVICE_ARGS); }
// "PL" on the bulb's centre.
VOLTRANE_DEVICE_ROUTINE(InsertLamp) { drawTableSymbol({"InsertLamp", kLamp, {0.25, 0}}, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
