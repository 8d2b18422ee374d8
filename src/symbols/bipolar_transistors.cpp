#include "symbols/bipolar_transistors.h"

#include "symbols/semiconductor_figures.h"

namespace symbols {
namespace {

// Variant 0 has the base from the left, collector up and emitter down on the
// right; 1 mirrors it top to bottom, 2 left to right, 3 both ways. The NPN's
// arrow head has its tip on the emitter's knee and points away from the bar.
constexpr Segment kNpn0[] = {
    {0, 0, 0.2, 0},                      // base lead
    {0.2, -0.125, 0.2, 0.125},           // base bar
    {0.2, -0.075, 0.4375, -0.1625},      // collector stroke
    {0.4375, -0.25, 0.4375, -0.1625},    // collector lead
    {0.2, 0.075, 0.325, 0.125},          // emitter stroke
    {0.35, 0.075, 0.3125, 0.1625},       // arrow head, back edge
    {0.3125, 0.1625, 0.4375, 0.1625},    // arrow head, to the tip on the knee
    {0.4375, 0.1625, 0.35, 0.075},       // arrow head, slanted side
    {0.4375, 0.1625, 0.4375, 0.25},      // emitter lead
};
constexpr Segment kNpn1[] = {
    {0, 0, 0.2, 0},                      // base lead
    {0.2, -0.125, 0.2, 0.125},           // base bar
    {0.2, -0.075, 0.325, -0.125},        // emitter stroke
    {0.3125, -0.1625, 0.4375, -0.1625},  // arrow head, to the tip on the knee
    {0.4375, -0.1625, 0.35, -0.075},     // arrow head, slanted side
    {0.35, -0.075, 0.3125, -0.1625},     // arrow head, back edge
    {0.4375, -0.25, 0.4375, -0.1625},    // emitter lead
    {0.2, 0.075, 0.4375, 0.1625},        // collector stroke
    {0.4375, 0.1625, 0.4375, 0.25},      // collector lead
};
// Its collector knee lies at -0.175, a little higher than the mirror image
// of variant 0 would put it; lead and stroke both end there.
constexpr Segment kNpn2[] = {
    {0.0625, -0.25, 0.0625, -0.175},     // collector lead
    {0.0625, -0.175, 0.3, -0.075},       // collector stroke
    {0.3, -0.125, 0.3, 0.125},           // base bar
    {0.3, 0, 0.5, 0},                    // base lead
    {0.3, 0.075, 0.175, 0.125},          // emitter stroke
    {0.15, 0.075, 0.1875, 0.1625},       // arrow head, back edge
    {0.0625, 0.1625, 0.1875, 0.1625},    // arrow head, from the tip on the knee
    {0.0625, 0.1625, 0.15, 0.075},       // arrow head, slanted side
    {0.0625, 0.1625, 0.0625, 0.25},      // emitter lead
};
constexpr Segment kNpn3[] = {
    {0.0625, -0.25, 0.0625, -0.1625},    // emitter lead
    {0.0625, -0.1625, 0.1875, -0.1625},  // arrow head, from the tip on the knee
    {0.1875, -0.1625, 0.15, -0.075},     // arrow head, back edge
    {0.15, -0.075, 0.0625, -0.1625},     // arrow head, slanted side
    {0.175, -0.125, 0.3, -0.075},        // emitter stroke
    {0.3, -0.125, 0.3, 0.125},           // base bar
    {0.3, 0, 0.5, 0},                    // base lead
    {0.3, 0.075, 0.0625, 0.1625},        // collector stroke
    {0.0625, 0.1625, 0.0625, 0.25},      // collector lead
};

// The PNP's arrow head has its tip on the bar and points at it.
constexpr Segment kPnp0[] = {
    {0.4375, -0.25, 0.4375, -0.1625},    // collector lead
    {0.4375, -0.1625, 0.2, -0.075},      // collector stroke
    {0, 0, 0.2, 0},                      // base lead
    {0.2, -0.125, 0.2, 0.125},           // base bar
    {0.2, 0.075, 0.325, 0.075},          // arrow head, from the tip on the bar
    {0.325, 0.075, 0.2875, 0.1625},      // arrow head, back edge
    {0.2875, 0.1625, 0.2, 0.075},        // arrow head, slanted side
    {0.4375, 0.1625, 0.4375, 0.25},      // emitter lead
    {0.4375, 0.1625, 0.3, 0.1125},       // emitter stroke
};
constexpr Segment kPnp1[] = {
    {0.4375, -0.25, 0.4375, -0.1625},    // emitter lead
    {0, 0, 0.2, 0},                      // base lead
    {0.2, -0.125, 0.2, 0.125},           // base bar
    {0.4375, 0.1625, 0.4375, 0.25},      // collector lead
    {0.3, -0.1125, 0.4375, -0.1625},     // emitter stroke
    {0.2875, -0.1625, 0.325, -0.075},    // arrow head, back edge
    {0.2, -0.075, 0.325, -0.075},        // arrow head, from the tip on the bar
    {0.2, -0.075, 0.2875, -0.1625},      // arrow head, slanted side
    {0.2, 0.075, 0.4375, 0.1625},        // collector stroke
};
constexpr Segment kPnp2[] = {
    {0.0625, -0.25, 0.0625, -0.1625},    // collector lead
    {0.3, 0, 0.5, 0},                    // base lead
    {0.3, -0.125, 0.3, 0.125},           // base bar
    {0.0625, 0.1625, 0.0625, 0.25},      // emitter lead
    {0.0625, -0.1625, 0.3, -0.075},      // collector stroke
    {0.0625, 0.1625, 0.2, 0.1125},       // emitter stroke
    {0.175, 0.075, 0.3, 0.075},          // arrow head, to the tip on the bar
    {0.3, 0.075, 0.2125, 0.1625},        // arrow head, slanted side
    {0.2125, 0.1625, 0.175, 0.075},      // arrow head, back edge
};
constexpr Segment kPnp3[] = {
    {0.0625, -0.25, 0.0625, -0.1625},    // emitter lead
    {0.3, 0, 0.5, 0},                    // base lead
    {0.3, -0.125, 0.3, 0.125},           // base bar
    {0.0625, 0.1625, 0.0625, 0.25},      // collector lead
    {0.0625, -0.1625, 0.2, -0.1125},     // emitter stroke
    {0.2125, -0.1625, 0.3, -0.075},      // arrow head, slanted side to the tip on the bar
    {0.175, -0.075, 0.3, -0.075},        // arrow head, to the tip
    {0.175, -0.075, 0.2125, -0.1625},    // arrow head, back edge
    {0.3, 0.075, 0.0625, 0.1625},        // collector stroke
};

constexpr Point kCentre{0.25, 0};
constexpr EnvelopedFigure kNpn[] = {
    {kCentre, {kNpn0}}, {kCentre, {kNpn1}}, {kCentre, {kNpn2}}, {kCentre, {kNpn3}}};
constexpr EnvelopedFigure kPnp[] = {
    {kCentre, {kPnp0}}, {kCentre, {kPnp1}}, {kCentre, {kPnp2}}, {kCentre, {kPnp3}}};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertNPNTransistor) { drawEnvelopedFigure("InsertNPNTransistor", kNpn, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPNPTransistor) { drawEnvelopedFigure("InsertPNPTransistor", kPnp, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
