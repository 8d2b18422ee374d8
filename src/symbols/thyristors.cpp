#include "symbols/thyristors.h"

#include "symbols/semiconductor_figures.h"

namespace symbols {
namespace {

// SCR: the triangle's apex touches the middle of the cathode bar; the gate
// leaves the bar halfway out to its end and runs to a corner.
constexpr Segment kScrPointingRight[] = {
    {0, 0, 0.2, 0},              // anode lead
    {0.2, -0.075, 0.3, 0},       // triangle, upper edge
    {0.3, 0, 0.2, 0.075},        // triangle, lower edge
    {0.2, -0.075, 0.2, 0.075},   // triangle, base
    {0.3, -0.1, 0.3, 0.1},       // cathode bar
    {0.3, 0, 0.5, 0},            // cathode lead
};
constexpr Segment kScrPointingLeft[] = {
    {0, 0, 0.2, 0},              // cathode lead
    {0.2, 0, 0.3, -0.075},       // triangle, upper edge
    {0.3, -0.075, 0.3, 0.075},   // triangle, base
    {0.3, 0.075, 0.2, 0},        // triangle, lower edge
    {0.3, 0, 0.5, 0},            // anode lead
    {0.2, -0.1, 0.2, 0.1},       // cathode bar
};
constexpr Segment kScrGate0[] = {{0.3, 0.05, 0.5, 0.25}};
constexpr Segment kScrGate1[] = {{0.5, -0.25, 0.3, -0.05}};
constexpr Segment kScrGate2[] = {{0.2, 0.05, 0, 0.25}};
constexpr Segment kScrGate3[] = {{0, -0.25, 0.2, -0.05}};

constexpr Point kCentre{0.25, 0};
constexpr EnvelopedFigure kScr[] = {
    {kCentre, {kScrPointingRight, kScrGate0}},
    {kCentre, {kScrPointingRight, kScrGate1}},
    {kCentre, {kScrPointingLeft, kScrGate2}},
    {kCentre, {kScrPointingLeft, kScrGate3}},
};

// Triac: the gate lead runs from the middle of one bar through the apex of
// the triangle on its side and doubles as that triangle's fourth edge.
// Variant 1 is drawn larger (bars to ±0.15, apexes at ±0.075) with a straight
// gate lead; variant 2 bends its gate at 0.2 rather than 0.1875.
constexpr Segment kTriac0[] = {
    {0.3, 0.0625, 0.2, 0.125},   // lower triangle, lower edge
    {0.2, 0, 0.5, 0.1875},       // gate lead, through the lower triangle's apex
    {0.5, 0.1875, 0.5, 0.25},    // gate lead, end piece
};
constexpr Segment kTriac1[] = {
    {0, 0, 0.2, 0},              // left main lead
    {0.3, 0, 0.5, 0},            // right main lead
    {0.2, -0.15, 0.2, 0.15},     // left bar
    {0.3, -0.15, 0.3, 0.15},     // right bar
    {0.3, 0.15, 0.2, 0.075},     // lower triangle, lower edge
    {0.2, 0.075, 0.3, 0},        // lower triangle, upper edge
    {0.2, -0.15, 0.3, -0.075},   // upper triangle, upper edge
    {0.5, -0.25, 0.2, 0},        // gate lead, past the upper triangle's apex
};
constexpr Segment kTriac2[] = {
    {0.2, -0.125, 0.3, -0.0625}, // upper triangle, upper edge
    {0.3, -0.0625, 0.2, 0},      // upper triangle, lower edge
    {0.3, 0, 0, 0.2},            // gate lead, past the lower triangle's apex
    {0, 0.2, 0, 0.25},           // gate lead, end piece
    {0.2, 0.0625, 0.3, 0.125},   // lower triangle, lower edge
};
constexpr Segment kTriac3[] = {
    {0.3, -0.125, 0.2, -0.0625}, // upper triangle, upper edge
    {0.2, 0, 0.3, 0.0625},       // lower triangle, upper edge
    {0.3, 0.0625, 0.2, 0.125},   // lower triangle, lower edge
    {0, -0.25, 0, -0.1875},      // gate lead, end piece
    {0, -0.1875, 0.3, 0},        // gate lead, through the upper triangle's apex
};
constexpr EnvelopedFigure kTriac[] = {
    {kCentre, {kTwoBarsAndLeads, kUpperTriangleToLeftBar, kTriac0}},
    {kCentre, {kTriac1}},
    {kCentre, {kTwoBarsAndLeads, kTriac2}},
    {kCentre, {kTwoBarsAndLeads, kTriac3}},
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertSCR) { drawEnvelopedFigure("InsertSCR", kScr, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertTriac) { drawEnvelopedFigure("InsertTriac", kTriac, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
