#include "symbols/iec_proximity_thermal.h"

#include "symbols/iec_flow_twist.h"

namespace symbols {
namespace {

// Proximity marks: a diamond of half-diagonals 0.0875 and two vertical
// strokes inside it, at the four-decimal coordinates they were drawn with
// (uneven by a ten-thousandth here and there). The horizontal forms do not
// turn the mark.
constexpr Segment kProxNCMark[] = {
    {-0.125, 0.125, -0.2125, 0.0375},
    {-0.2125, 0.0375, -0.3, 0.125},
    {-0.3, 0.125, -0.2125, 0.2125},
    {-0.2125, 0.2125, -0.125, 0.125},
    {-0.2437, 0.0687, -0.2437, 0.1813},
    {-0.1812, 0.0688, -0.1812, 0.1813},
};
constexpr Segment kProxNOMark[] = {
    {-0.3369, 0.0401, -0.4244, 0.1276},
    {-0.4244, 0.1276, -0.3369, 0.2151},
    {-0.3369, 0.2151, -0.2494, 0.1276},
    {-0.2494, 0.1276, -0.3369, 0.0401},
    {-0.3682, 0.0714, -0.3682, 0.1838},
    {-0.3057, 0.0714, -0.3057, 0.1838},
};
constexpr Segment kProxNCHorzMark[] = {
    {0.1256, -0.2974, 0.0381, -0.2099},
    {0.0381, -0.2099, 0.1256, -0.1224},
    {0.1256, -0.1224, 0.2131, -0.2099},
    {0.2131, -0.2099, 0.1256, -0.2974},
    {0.0943, -0.2661, 0.0943, -0.1537},
    {0.1568, -0.2661, 0.1568, -0.1537},
};
constexpr Segment kProxNOHorzMark[] = {
    {0.1256, -0.4224, 0.0381, -0.3349},
    {0.0381, -0.3349, 0.1256, -0.2474},
    {0.1256, -0.2474, 0.2131, -0.3349},
    {0.2131, -0.3349, 0.1256, -0.4224},
    {0.0943, -0.3911, 0.0943, -0.2787},
    {0.1568, -0.3911, 0.1568, -0.2787},
};
// Thermal marks: a step whose right end is the outer end of the link.
constexpr Segment kThermalNCMark[] = {
    {-0.125, 0.0375, -0.125, 0.125},
    {-0.225, 0.0375, -0.125, 0.0375},
    {-0.225, 0.0375, -0.225, 0.125},
    {-0.275, 0.125, -0.225, 0.125},
};
constexpr Segment kThermalNOMark[] = {
    {-0.25, 0.0375, -0.25, 0.125},
    {-0.35, 0.0375, -0.25, 0.0375},
    {-0.35, 0.0375, -0.35, 0.125},
    {-0.4, 0.125, -0.35, 0.125},
};

void drawAcross(const char* key, std::span<const Segment> body, std::span<const Segment> mark, double labelB,
                VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(body);
    f.lines(mark);
    f.record(0.25, labelB);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECProxNC)
{
    drawIecSwitch({"InsertIECProxNC", ErrorMode::NoTrap, IecContact::Closed, kProxNCMark}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNO)
{
    drawIecSwitch({"InsertIECProxNO", ErrorMode::NoTrap, IecContact::Open, kProxNOMark}, VOLTRANE_DEVICE_ARGS);
}
// The horizontal labels stand above the diamond, the open form's 0.125
// higher, as its mark is.
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNCHorz)
{
    drawAcross("InsertIECProxNCHorz", kIecClosedBodyAcross, kProxNCHorzMark, -0.4375, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECProxNOHorz)
{
    drawAcross("InsertIECProxNOHorz", kIecOpenBodyAcross, kProxNOHorzMark, -0.5625, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECTSNC)
{
    drawIecSwitch({"InsertIECTSNC", ErrorMode::NoTrap, IecContact::Closed, kThermalNCMark}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECTSNO)
{
    drawIecSwitch({"InsertIECTSNO", ErrorMode::NoTrap, IecContact::Open, kThermalNOMark}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
