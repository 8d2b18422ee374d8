#include "symbols/solenoids_selectors.h"

namespace symbols {
namespace {

constexpr double kTerminalRadius = 0.0375;

// Plain: one zigzag along the device length, a short rise, a long fall
// across the axis and a short rise back.
constexpr Segment kSolenoidPlain[] = {
    {0, 0, 0.0625, 0},
    {0.0625, 0, 0.1625, -0.1625},
    {0.1625, -0.1625, 0.3375, 0.15},
    {0.3375, 0.15, 0.4375, 0},
    {0.4375, 0, 0.5, 0},
};
// With terminals: leads from the circles' edges and a symmetric zigzag.
constexpr Point kSolenoidTerminals[] = {{0.0375, 0}, {0.4625, 0}};
constexpr Segment kSolenoidLinked[] = {
    {0.075, 0, 0.125, 0},
    {0.375, 0, 0.425, 0},
    {0.125, 0, 0.1875, -0.175},
    {0.1875, -0.175, 0.3125, 0.175},
    {0.3125, 0.175, 0.375, 0},
};
// The vertical forms: the horizontal ones a quarter turn clockwise, except
// that the linked zigzag reaches 0.1875 to the left.
constexpr Segment kSolenoid90Plain[] = {
    {0, 0, 0, 0.0625},
    {0, 0.0625, 0.1625, 0.1625},
    {0.1625, 0.1625, -0.15, 0.3375},
    {-0.15, 0.3375, 0, 0.4375},
    {0, 0.4375, 0, 0.5},
};
constexpr Point kSolenoid90Terminals[] = {{0, 0.0375}, {0, 0.4625}};
constexpr Segment kSolenoid90Linked[] = {
    {0, 0.075, 0, 0.125},
    {0, 0.125, 0.175, 0.1875},
    {0.175, 0.1875, -0.1875, 0.3125},
    {-0.1875, 0.3125, 0, 0.375},
    {0, 0.375, 0, 0.425},
};

struct SolenoidForm {
    const char* key;
    std::span<const Segment> plain;
    std::span<const Point> terminals;
    std::span<const Segment> linked;
    Point label;
};

void drawSolenoid(const SolenoidForm& s, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(s.key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    switch (f.rotation()) {
    case 0: f.lines(s.plain); break;
    case 1:
        for (const Point& p : s.terminals) f.circle(p.a, p.b, kTerminalRadius);
        f.lines(s.linked);
        break;
    default: break;  // no figure; recorded and labelled all the same
    }
    f.record(s.label.a, s.label.b);
}

// Selector switches: two rows of open terminals, a stem, a bar and a pointer.
constexpr Point kUpperTerminals[] = {{0.0375, 0}, {0.4625, 0}};
constexpr Point kLowerTerminals[] = {{0.0375, 0.25}, {0.4625, 0.25}};
constexpr Point kSelectorLabel{0.25, -0.4375};

struct Selector {
    const char* key;
    Segment stem;
    Segment bar;
    std::span<const Segment> pointer;
};

// Two positions: the bar touches the upper terminals; the pointer's tip is
// up and to the left, with a sloping shaft to the stem.
constexpr Segment kPointer2[] = {
    {0.125, -0.25, 0.25, -0.125}, {0.125, -0.25, 0.25, -0.25}, {0.125, -0.25, 0.125, -0.125}};
// Three positions: the bar lies between the rows; the pointer is the stem's
// top, pointing straight up.
constexpr Segment kPointer3[] = {{0.25, -0.25, 0.35, -0.15}, {0.25, -0.25, 0.15, -0.15}};

void drawSelector(const Selector& s, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(s.key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    for (const Point& p : kUpperTerminals) f.circle(p.a, p.b, kTerminalRadius);
    f.line(s.stem.a1, s.stem.b1, s.stem.a2, s.stem.b2);
    f.line(s.bar.a1, s.bar.b1, s.bar.a2, s.bar.b2);
    for (const Point& p : kLowerTerminals) f.circle(p.a, p.b, kTerminalRadius);
    f.lines(s.pointer);
    f.record(kSelectorLabel.a, kSelectorLabel.b);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertSolenoid)
{
    drawSolenoid({"InsertSolenoid", kSolenoidPlain, kSolenoidTerminals, kSolenoidLinked, {0.25, -0.3125}},
                 VOLTRANE_DEVICE_ARGS);
}
// Its label stands right of the symbol, a little below its middle.
VOLTRANE_DEVICE_ROUTINE(InsertSolenoid90)
{
    drawSolenoid({"InsertSolenoid90", kSolenoid90Plain, kSolenoid90Terminals, kSolenoid90Linked, {0.25, 0.35}},
                 VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertSS2Pos)
{
    drawSelector({"InsertSS2Pos", {0.25, -0.125, 0.25, 0.0375}, {0, 0.0375, 0.5, 0.0375}, kPointer2},
                 VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertSS3Pos)
{
    drawSelector({"InsertSS3Pos", {0.25, -0.25, 0.25, 0.125}, {0, 0.125, 0.5, 0.125}, kPointer3},
                 VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
