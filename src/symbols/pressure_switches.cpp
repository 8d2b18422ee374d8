#include "symbols/pressure_switches.h"

namespace symbols {
namespace {

// The horizontal members differ in three heights: the blade's free end, the
// stem (always 0.25 long; its top is held per member, close to the blade but
// not worked out from it) and the diaphragm's flat base, whose dome's top is
// the stem's lower end.
struct DiaphragmSwitch {
    const char* key;
    double bladeEnd;
    double stemTop, stemBottom;
    double base;
    bool domeFirst;  // the held-closed one draws the dome before the blade
};

constexpr DiaphragmSwitch kNC{"InsertPSNC", -0.0375, -0.0125, 0.2375, 0.3125, false};
constexpr DiaphragmSwitch kNO{"InsertPSNO", 0.1125, 0.05, 0.3, 0.375, false};
constexpr DiaphragmSwitch kNCHO{"InsertPSNCHO", -0.1125, -0.05, 0.2, 0.275, false};
constexpr DiaphragmSwitch kNOHC{"InsertPSNOHC", 0.0375, 0.0125, 0.2625, 0.3375, true};

constexpr float kUpperHalfFrom = 6.283185f;
constexpr float kUpperHalfTo = 3.141593f;

void drawDiaphragmSwitch(const DiaphragmSwitch& s, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(s.key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    const ArcStroke dome{0.25, s.base, 0.075, kUpperHalfFrom, kUpperHalfTo};
    f.circle(0.0375, 0, 0.0375);  // left terminal
    f.circle(0.4625, 0, 0.0375);  // right terminal
    if (s.domeFirst) f.arc(dome);
    f.line(0.075, 0, 0.5, s.bladeEnd);
    f.line(0.25, s.stemTop, 0.25, s.stemBottom);
    f.line(0.175, s.base, 0.325, s.base);
    if (!s.domeFirst) f.arc(dome);
    f.record(0.25, -0.175);
}

// The IEC one, standing: the actuator square with its letter P, the dashed
// linkage, the leads, and the blade crossing the fixed contact's stop.
constexpr Segment kActuator[] = {
    {-0.25, 0.0625, -0.125, 0.0625},    // top side
    {-0.125, 0.0625, -0.125, 0.1875},   // right side
    {-0.25, 0.1875, -0.125, 0.1875},    // bottom side
    {-0.25, 0.0625, -0.25, 0.1875},     // left side
    {-0.2125, 0.1, -0.2125, 0.1625},    // letter P, stem
    {-0.2125, 0.1, -0.1875, 0.1},       // letter P, upper bar
    {-0.2125, 0.1375, -0.1875, 0.1375}, // letter P, middle bar
};
// The bowl's centre is held as these values, a hair off the bars' ends.
constexpr ArcStroke kBowl{-0.1874, 0.1183, 0.01875, 4.712389f, 1.570796f};
constexpr Segment kLinkageAndContact[] = {
    {-0.125, 0.125, -0.075, 0.125},  // linkage, first dash
    {-0.05, 0.125, 0, 0.125},        // linkage, second dash
    {0.025, 0.125, 0.0625, 0.125},   // linkage, third dash
    {0, 0, 0, 0.0625},               // upper lead
    {0, 0.25, 0, 0.5},               // lower lead
    {0.125, 0, 0, 0.25},             // blade
    {0, 0.0625, 0.1375, 0.0625},     // fixed contact's stop
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertPSNC) { drawDiaphragmSwitch(kNC, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPSNO) { drawDiaphragmSwitch(kNO, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPSNCHO) { drawDiaphragmSwitch(kNCHO, VOLTRANE_DEVICE_ARGS); }
VOLTRANE_DEVICE_ROUTINE(InsertPSNOHC) { drawDiaphragmSwitch(kNOHC, VOLTRANE_DEVICE_ARGS); }

VOLTRANE_DEVICE_ROUTINE(InsertIECPSNC)
{
    DeviceFrame f("InsertIECPSNC", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kActuator);
    f.arc(kBowl);
    f.lines(kLinkageAndContact);
    f.record(-0.25, 0.375);
}

}  // namespace symbols
