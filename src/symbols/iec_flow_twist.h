#pragma once
// The IEC flow and twist switches, normally closed and open, and the IEC
// switch body that every upright IEC switch symbol draws: a contact from the
// insertion point (the upper terminal) down to (0, 0.5), whose dashed link
// at b = 0.125 runs from the blade out to the kind's actuator mark. The
// mark meets the link at (-0.25, 0.125) in the open form and at
// (-0.125, 0.125) in the closed form.
#include "symbols/device_frame.h"

#include <optional>

namespace symbols {

// Open: upper lead, blade rising to the left clear of the upper lead, lower
// lead, and three dashes every 0.075 from a = -0.25, the last ending on the
// blade.
inline constexpr Segment kIecOpenBody[] = {
    {0, 0, 0, 0.0625},
    {-0.125, 0, 0, 0.25},
    {0, 0.25, 0, 0.5},
    {-0.25, 0.125, -0.2, 0.125},
    {-0.175, 0.125, -0.125, 0.125},
    {-0.1, 0.125, -0.0625, 0.125},
};
// Closed: upper lead, seat, blade rising to the right across the seat, lower
// lead, and three dashes every 0.075 from a = -0.125.
inline constexpr Segment kIecClosedBody[] = {
    {0, 0, 0, 0.0625},
    {0, 0.0625, 0.1375, 0.0625},
    {0.125, 0, 0, 0.25},
    {0, 0.25, 0, 0.5},
    {-0.125, 0.125, -0.075, 0.125},
    {-0.05, 0.125, 0, 0.125},
    {0.025, 0.125, 0.0625, 0.125},
};

// The bodies laid across, running right from the insertion point with the
// link rising along a = 0.125: each point (a, b) carried to (b, a), except
// that the closed blade is drawn from the right lead.
inline constexpr Segment kIecOpenBodyAcross[] = {
    {0, 0, 0.0625, 0},
    {0, -0.125, 0.25, 0},
    {0.25, 0, 0.5, 0},
    {0.125, -0.25, 0.125, -0.2},
    {0.125, -0.175, 0.125, -0.125},
    {0.125, -0.1, 0.125, -0.0625},
};
inline constexpr Segment kIecClosedBodyAcross[] = {
    {0, 0, 0.0625, 0},
    {0.0625, 0, 0.0625, 0.1375},
    {0.25, 0, 0, 0.125},
    {0.25, 0, 0.5, 0},
    {0.125, -0.125, 0.125, -0.075},
    {0.125, -0.05, 0.125, 0},
    {0.125, 0.025, 0.125, 0.0625},
};

enum class IecContact { Open, Closed };

// The body of an upright IEC switch, through the routine's frame.
void drawIecSwitchBody(DeviceFrame& f, IecContact form);

// An upright IEC switch: the body, then its mark (a ring of radius 0.0375
// first, where it has one, then its lines), then the record with the label
// at (-0.25, 0.375) unless another point is given. Under
// ErrorMode::IgnoreLater errors are passed over from the end of the figure.
struct IecSwitch {
    const char* key;
    ErrorMode mode;
    IecContact form;
    std::span<const Segment> mark;
    Point label{-0.25, 0.375};
    std::optional<Point> ring{};
};
void drawIecSwitch(const IecSwitch& s, VOLTRANE_DEVICE_PARAMS);

VOLTRANE_DEVICE_ROUTINE(InsertIECFlowNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECFlowNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECTwistNC);
VOLTRANE_DEVICE_ROUTINE(InsertIECTwistNO);

}  // namespace symbols
