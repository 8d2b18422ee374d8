#include "symbols/field_effect_transistor.h"

#include "symbols/semiconductor_figures.h"

namespace symbols {
namespace {

// The horizontal arrow heads reach less far below the axis (0.05) than above
// it (0.0625), as the channel bar reaches further below.
constexpr Segment kGateIntoChannel[] = {
    {0, 0, 0.1375, 0},                // gate lead
    {0.1375, -0.0625, 0.25, 0},       // arrow head, upper side, tip on the bar
    {0.25, 0, 0.1375, 0.05},          // arrow head, lower side
    {0.1375, -0.0625, 0.1375, 0.05},  // arrow head, base
};
constexpr Segment kGateOutOfChannel[] = {
    {0.1125, 0, 0.25, 0},             // gate lead, from the arrow head's base to the bar
    {0.1125, -0.0625, 0.1125, 0.05},  // arrow head, base
    {0.1125, 0.05, 0, 0},             // arrow head, lower side, tip on the gate terminal
    {0, 0, 0.1125, -0.0625},          // arrow head, upper side
};
constexpr Segment kVerticalGateOutOfChannel[] = {
    {0, 0, 0.0625, 0.1125},           // arrow head, right side, tip on the gate terminal
    {-0.0625, 0.1125, 0.0625, 0.1125},  // arrow head, base
    {-0.0625, 0.1125, 0, 0},          // arrow head, left side
    {0, 0.1125, 0, 0.25},             // gate lead, from the arrow head's base to the bar
};
constexpr Segment kVerticalGateLead[] = {
    {0, 0, 0, 0.1375},
};
constexpr Segment kVerticalArrowIntoChannel[] = {
    {-0.0625, 0.1375, 0.0625, 0.1375},  // base
    {0.0625, 0.1375, 0, 0.25},        // right side, tip on the bar
    {0, 0.25, -0.0625, 0.1375},       // left side
};

constexpr EnvelopedFigure kFet[] = {
    {{0.25, 0}, {kHorizontalChannel, kGateIntoChannel}},
    {{0.25, 0}, {kHorizontalChannel, kGateOutOfChannel}},
    {{0, 0.25}, {kVerticalGateOutOfChannel, kVerticalChannel}},
    {{0, 0.25}, {kVerticalGateLead, kVerticalChannel, kVerticalArrowIntoChannel}},
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertFET) { drawEnvelopedFigure("InsertFET", kFet, VOLTRANE_DEVICE_ARGS); }

}  // namespace symbols
