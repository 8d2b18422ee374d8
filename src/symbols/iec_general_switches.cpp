#include "symbols/iec_general_switches.h"

#include "symbols/iec_flow_twist.h"

namespace symbols {
namespace {

constexpr Segment kStemNC[] = {{-0.125, 0.0625, -0.125, 0.1875}};
constexpr Segment kStemNO[] = {{-0.25, 0.0625, -0.25, 0.1875}};
// A bracket open to the left, arms 0.05 long.
constexpr Segment kPullNC[] = {kStemNC[0], {-0.175, 0.0625, -0.125, 0.0625}, {-0.175, 0.1875, -0.125, 0.1875}};
constexpr Segment kPullNO[] = {kStemNO[0], {-0.3, 0.0625, -0.25, 0.0625}, {-0.3, 0.1875, -0.25, 0.1875}};

// The roller covers the first 0.025 of the link's first dash.
constexpr Point kLabel{-0.25, 0.375};

// A float 0.1 by 0.075 with half-circle ends whose right end touches the
// link's outer end, and a rod rising from its top. The angles are the
// decimal values the drawings were made with.
constexpr float kUp = 1.570796f;
constexpr float kDown = 4.712389f;
struct Float {
    ArcStroke leftEnd, rightEnd;
    Segment edges[3];  // top, bottom, rod
};
constexpr Float kFloatNO{{-0.3125, 0.125, 0.0375, kUp, kDown},
                         {-0.2875, 0.125, 0.0375, kDown, kUp},
                         {{-0.3125, 0.0875, -0.2875, 0.0875},
                          {-0.3125, 0.1625, -0.2875, 0.1625},
                          {-0.3, 0.0375, -0.3, 0.0875}}};
constexpr Float kFloatNC{{-0.1875, 0.125, 0.0375, kUp, kDown},
                         {-0.1625, 0.125, 0.0375, kDown, kUp},
                         {{-0.1875, 0.0875, -0.1625, 0.0875},
                          {-0.1875, 0.1625, -0.1625, 0.1625},
                          {-0.175, 0.0375, -0.175, 0.0875}}};

void drawFloat(const char* key, IecContact form, const Float& fl, Point label, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    drawIecSwitchBody(f, form);
    f.arc(fl.leftEnd);
    f.arc(fl.rightEnd);
    f.lines(fl.edges);
    f.record(label.a, label.b);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECGPNC)
{
    drawIecSwitch({"InsertIECGPNC", ErrorMode::IgnoreErrors, IecContact::Closed, kStemNC}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECGPNO)
{
    drawIecSwitch({"InsertIECGPNO", ErrorMode::IgnoreErrors, IecContact::Open, kStemNO}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECMicroNC)
{
    drawIecSwitch({"InsertIECMicroNC", ErrorMode::IgnoreErrors, IecContact::Closed, {}, kLabel, Point{-0.1375, 0.125}},
                  VOLTRANE_DEVICE_ARGS);
}
// A failure in its figure ends it; from the record step on, one is passed over.
VOLTRANE_DEVICE_ROUTINE(InsertIECMicroNO)
{
    drawIecSwitch({"InsertIECMicroNO", ErrorMode::IgnoreLater, IecContact::Open, {}, kLabel, Point{-0.2625, 0.125}},
                  VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECPullNC)
{
    drawIecSwitch({"InsertIECPullNC", ErrorMode::IgnoreErrors, IecContact::Closed, kPullNC}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECPullNO)
{
    drawIecSwitch({"InsertIECPullNO", ErrorMode::IgnoreErrors, IecContact::Open, kPullNO}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECFloatNO)
{
    drawFloat("InsertIECFloatNO", IecContact::Open, kFloatNO, kLabel, VOLTRANE_DEVICE_ARGS);
}
// Its label stands 0.1875 left of the insertion point, not 0.25.
VOLTRANE_DEVICE_ROUTINE(InsertIECFloatNC)
{
    drawFloat("InsertIECFloatNC", IecContact::Closed, kFloatNC, {-0.1875, 0.375}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
