#include "symbols/wiring_protection.h"

namespace symbols {
namespace {

using S = Stroke;

// Vertical disconnect: leads at both ends and the blade hinged at the lower
// lead, standing open to the right.
constexpr Stroke kDisconnect[] = {
    S::line(0, 0, 0, 0.1),        // upper lead
    S::line(0.125, 0, 0, 0.375),  // blade, open
    S::line(0, 0.375, 0, 0.5),    // lower lead
};
// Horizontal disconnect: the blade hinged at the right lead, open upward.
constexpr Stroke kDisconnect90[] = {
    S::line(0, 0, 0.1, 0),         // left lead
    S::line(0, -0.125, 0.375, 0),  // blade, open
    S::line(0.375, 0, 0.5, 0),     // right lead
};
// Horizontal fuse: a body 0.4 by 0.15 of four lines with two cross bars.
constexpr Stroke kFuse[] = {
    S::line(0, 0, 0.05, 0),               // left lead
    S::line(0.45, 0, 0.5, 0),             // right lead
    S::line(0.05, -0.075, 0.45, -0.075),  // body, upper side
    S::line(0.45, -0.075, 0.45, 0.075),   // body, right end
    S::line(0.05, 0.075, 0.45, 0.075),    // body, lower side
    S::line(0.05, -0.075, 0.05, 0.075),   // body, left end
    S::line(0.15, -0.075, 0.15, 0.075),   // left cross bar
    S::line(0.35, -0.075, 0.35, 0.075),   // right cross bar
};
// Vertical fuse: the same body standing along the y axis.
constexpr Stroke kFuse90[] = {
    S::line(0, 0, 0, 0.05),               // upper lead
    S::line(0, 0.45, 0, 0.5),             // lower lead
    S::line(-0.075, 0.05, 0.075, 0.05),   // body, upper end
    S::line(0.075, 0.05, 0.075, 0.45),    // body, right side
    S::line(-0.075, 0.45, 0.075, 0.45),   // body, lower end
    S::line(-0.075, 0.05, -0.075, 0.45),  // body, left side
    S::line(-0.075, 0.15, 0.075, 0.15),   // upper cross bar
    S::line(-0.075, 0.35, 0.075, 0.35),   // lower cross bar
};
// Electronic ground: a bar with three strokes slanting down to the left; the
// left stroke is drawn from its lower end up.
constexpr Stroke kEGround[] = {
    S::line(0, 0, 0, 0.125),                 // lead
    S::line(0, 0.125, -0.0625, 0.25),        // middle stroke
    S::line(-0.25, 0.25, -0.1875, 0.125),    // left stroke
    S::line(-0.1875, 0.125, 0.1875, 0.125),  // bar
    S::line(0.1875, 0.125, 0.125, 0.25),     // right stroke
};
// Ground: three shrinking bars under the lead.
constexpr Stroke kGround[] = {
    S::line(0, 0, 0, 0.175),             // lead
    S::line(-0.15, 0.175, 0.15, 0.175),  // long bar
    S::line(-0.1, 0.275, 0.1, 0.275),    // middle bar
    S::line(-0.05, 0.375, 0.05, 0.375),  // short bar
};
// Vertical jumper: a half circle hopping to the right between two leads.
constexpr Stroke kJumper[] = {
    S::line(0, 0, 0, 0.125),                       // upper lead
    S::line(0, 0.375, 0, 0.5),                     // lower lead
    S::arc(0, 0.25, 0.125, 4.712389f, 1.570796f),  // hop, right half
};
// Horizontal jumper: the hop bulges upward.
constexpr Stroke kJumper90[] = {
    S::line(0, 0, 0.125, 0),                       // left lead
    S::line(0.375, 0, 0.5, 0),                     // right lead
    S::arc(0.25, 0, 0.125, 6.283185f, 3.141593f),  // hop, upper half
};
// Lamp: the bulb, leads ending on it, and four rays at the corners of the
// half-inch square pointing at the bulb's centre.
constexpr Stroke kLamp[] = {
    S::circle(0.25, 0, 0.175),           // bulb
    S::line(0, 0, 0.075, 0),             // left lead
    S::line(0.425, 0, 0.5, 0),           // right lead
    S::line(0, -0.25, 0.075, -0.175),    // ray, upper left
    S::line(0.5, -0.25, 0.425, -0.175),  // ray, upper right
    S::line(0.425, 0.175, 0.5, 0.25),    // ray, lower right
    S::line(0.075, 0.175, 0, 0.25),      // ray, lower left
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertDisconnect)
{
    drawStrokeSymbol({"InsertDisconnect", kDisconnect}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertDisconnect90)
{
    drawStrokeSymbol({"InsertDisconnect90", kDisconnect90}, VOLTRANE_DEVICE_ARGS);
}
// "FU" above the middle of the body.
VOLTRANE_DEVICE_ROUTINE(InsertFuse) { drawStrokeSymbol({"InsertFuse", kFuse, {0.25, -0.25}}, VOLTRANE_DEVICE_ARGS); }
// "FU" to the right of the body's middle.
VOLTRANE_DEVICE_ROUTINE(InsertFuse90)
{
    drawStrokeSymbol({"InsertFuse90", kFuse90, {0.25, 0.25}}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertEGround) { drawStrokeSymbol({"InsertEGround", kEGround}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertGround) { drawStrokeSymbol({"InsertGround", kGround}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertJumper) { drawStrokeSymbol({"InsertJumper", kJumper}, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertJumper90) { drawStrokeSymbol({"InsertJumper90", kJumper90}, VOLTRANE_DEVICE_ARGS); }
// "PL" on the bulb's centre.
VOLTRANE_DEVICE_ROUTINE(InsertLamp) { drawStrokeSymbol({"InsertLamp", kLamp, {0.25, 0}}, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
