#include "symbols/connectors.h"

namespace symbols {
namespace {

// pi/2, pi, 3pi/2 and 2pi as the stored constants give them.
constexpr float kQuarter = 1.570796f;
constexpr float kHalf = 3.141593f;
constexpr float kThreeQuarters = 4.712389f;
constexpr float kFull = 6.283185f;

// An IEC pin and socket, drawn in this order.
struct PinAndSocket {
    ArcStroke socket;
    Segment pin;  // a filled box between these corners
    Segment leads[2];
};

// Horizontal, socket on the right: the pin comes in from the left.
constexpr PinAndSocket kSocketRight{
    {0.1375, 0, 0.0375, kThreeQuarters, kQuarter},
    {0.0625, -0.0125, 0.1375, 0.0125},
    {{0, 0, 0.0625, 0}, {0.175, 0, 0.25, 0}},
};
// Horizontal, socket on the left: the mirror image about a = 0.125.
constexpr PinAndSocket kSocketLeft{
    {0.1125, 0, 0.0375, kQuarter, kThreeQuarters},
    {0.1125, -0.0125, 0.1875, 0.0125},
    {{0, 0, 0.075, 0}, {0.1875, 0, 0.25, 0}},
};
// Vertical, socket below. Not a plain transpose of the horizontal form: its
// pin is 0.0875 long and its top lead 0.05.
constexpr PinAndSocket kSocketBelow{
    {0, 0.1375, 0.0375, kHalf, kFull},
    {-0.0125, 0.05, 0.0125, 0.1375},
    {{0, 0, 0, 0.05}, {0, 0.175, 0, 0.25}},
};
// Vertical, socket above; its pin is again 0.0875 long.
constexpr PinAndSocket kSocketAbove{
    {0, 0.1125, 0.0375, kFull, kHalf},
    {-0.0125, 0.1125, 0.0125, 0.2},
    {{0, 0, 0, 0.075}, {0, 0.2, 0, 0.25}},
};

void drawPinAndSocket(DeviceFrame& f, const PinAndSocket& c)
{
    f.arc(c.socket);
    f.filledBox(c.pin.a1, c.pin.b1, c.pin.a2, c.pin.b2);
    f.lines(c.leads);
}

// The variant of a rotation; nullptr where the kind has no drawing for it.
const PinAndSocket* iecConnectorVariant(std::int16_t rotation)
{
    switch (rotation) {
    case 0: return &kSocketRight;
    case 1: return &kSocketLeft;
    case 3: return &kSocketBelow;
    case 4: return &kSocketAbove;
    default: return nullptr;
    }
}

// Two chevrons, a small one with its tip at 0.125 and a larger one at 0.175.
constexpr Segment kChevronsRight[] = {
    {0, 0, 0.125, 0},
    {0.075, -0.05, 0.125, 0},
    {0.125, 0, 0.075, 0.05},
    {0.1125, -0.075, 0.175, 0},
    {0.175, 0, 0.1125, 0.075},
    {0.175, 0, 0.25, 0},
};
// The same pointing down, but the larger chevron's arms start at 0.1.
constexpr Segment kChevronsDown[] = {
    {0, 0, 0, 0.125},
    {-0.05, 0.075, 0, 0.125},
    {0, 0.125, 0.05, 0.075},
    {0.075, 0.1, 0, 0.175},
    {0, 0.175, -0.075, 0.1},
    {0, 0.175, 0, 0.25},
};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECConnector)
{
    DeviceFrame f("InsertIECConnector", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    if (const PinAndSocket* v = iecConnectorVariant(f.rotation())) drawPinAndSocket(f, *v);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertIECConnector90)
{
    DeviceFrame f("InsertIECConnector90", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    if (f.rotation() == 0) drawPinAndSocket(f, kSocketBelow);
    else if (f.rotation() == 1) drawPinAndSocket(f, kSocketAbove);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertConnectorRight)
{
    DeviceFrame f("InsertConnectorRight", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    f.lines(kChevronsRight);
    f.record();
}

VOLTRANE_DEVICE_ROUTINE(InsertConnectorDown)
{
    DeviceFrame f("InsertConnectorDown", ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    f.lines(kChevronsDown);
    f.record();
}

}  // namespace symbols
