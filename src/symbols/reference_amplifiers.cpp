#include "symbols/reference_amplifiers.h"

namespace symbols {
namespace {

// Diamonds whose left corner is the insertion point.
constexpr Segment kSmallDiamond[] = {
    {0, 0, 0.125, -0.125}, {0.125, -0.125, 0.25, 0}, {0.25, 0, 0.125, 0.125}, {0.125, 0.125, 0, 0}};
constexpr Segment kLargeDiamond[] = {
    {0.25, -0.25, 0.5, 0}, {0.5, 0, 0.25, 0.25}, {0.25, 0.25, 0, 0}, {0, 0, 0.25, -0.25}};
// Two input leads and a triangle pointing right, apex midway between them;
// no output lead.
constexpr Segment kAmplifier[] = {
    {0, 0, 0.25, 0},
    {0, 0.25, 0.25, 0.25},
    {0.25, -0.125, 0.25, 0.375},
    {0.25, 0.375, 0.75, 0.125},
    {0.75, 0.125, 0.25, -0.125},
};
// The operational amplifier's triangle has a bowed back, drawn between its
// two sides and the inputs; the lower lead is a little longer than the upper.
constexpr Segment kOpAmpSides[] = {{0.25, -0.125, 0.75, 0.125}, {0.75, 0.125, 0.25, 0.375}};
constexpr ArcStroke kOpAmpBack{0.6875, 0.125, 0.5, 2.617994f, 3.665191f};
constexpr Segment kOpAmpInputs[] = {
    {0, 0, 0.2, 0},
    {0, 0.25, 0.2125, 0.25},
    {0.3, -0.0375, 0.3, 0.0375},  // plus at the upper input
    {0.2625, 0, 0.3375, 0},
    {0.2625, 0.25, 0.3375, 0.25},  // minus at the lower input
};
// A square of side 0.16 about the insertion point, as four lines.
constexpr Segment kTerminalSquare[] = {
    {-0.08, 0.08, 0.08, 0.08}, {0.08, 0.08, 0.08, -0.08}, {0.08, -0.08, -0.08, -0.08}, {-0.08, -0.08, -0.08, 0.08}};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertReferenceSmall)
{
    DeviceFrame f("InsertReferenceSmall", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesFixed(kSmallDiamond);
    f.record(0.125, 0, true);
}
VOLTRANE_DEVICE_ROUTINE(InsertReferenceLarge)
{
    DeviceFrame f("InsertReferenceLarge", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kLargeDiamond);
    f.record(0.25, 0);
}
VOLTRANE_DEVICE_ROUTINE(InsertAmplifier)
{
    DeviceFrame f("InsertAmplifier", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kAmplifier);
    f.record();
}
VOLTRANE_DEVICE_ROUTINE(InsertOpAmp)
{
    DeviceFrame f("InsertOpAmp", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesFixed(kOpAmpSides);
    f.arcFixed(kOpAmpBack);
    f.linesFixed(kOpAmpInputs);
    f.record();
}
VOLTRANE_DEVICE_ROUTINE(InsertCircularReference)
{
    DeviceFrame f("InsertCircularReference", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.circleFixed(0, 0, 0.125);
    f.record(0, 0, true);
}
VOLTRANE_DEVICE_ROUTINE(InsertReferencePoint)
{
    DeviceFrame f("InsertReferencePoint", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.linesFixed(kTerminalSquare);
    f.record(0, 0, true);
}

}  // namespace symbols
