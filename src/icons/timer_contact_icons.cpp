#include "icons/timer_contact_icons.h"

namespace icons {

namespace {

// A NEMA timer contact lying across the box: terminals at height t, the
// blade from the left terminal's right edge to a = 0.875 at height e, a stem
// from s1 rising to the blade, and at its lower end s2 an arrowhead whose
// strokes reach d to each side and h down (on-delay) or up (off-delay).
struct NemaTimer {
    double t, e, s1, s2, d, h;
};

void nemaTimer(IconFrame& f, const NemaTimer& n)
{
    f.circle(0.1875, n.t, 0.0625);
    f.circle(0.8125, n.t, 0.0625);
    f.line(0.25, n.t, 0.875, n.e);
    f.line(0.5, n.s1, 0.5, n.s2);
    f.line(0.5, n.s2, 0.5 + n.d, n.s2 + n.h);
    f.line(0.5, n.s2, 0.5 - n.d, n.s2 + n.h);
}

// An IEC timer contact: a vertical contact at a = c, its blade leaning left
// (normally open) or right across a hook (normally closed), a link of two
// lines from a = k to the blade (p and q: the blade's a at b = -0.125 and
// -0.075), and a delay bracket of depth w at the link's left end.
struct IecTimer {
    double c;
    bool normallyClosed;
    double k, p, q, w;
};

void iecTimer(IconFrame& f, const IecTimer& t)
{
    f.line(t.c, -0.25, t.c, -0.1875);
    f.line(t.c, 0, t.c, 0.25);
    if (t.normallyClosed) {
        f.line(t.c + 0.125, -0.25, t.c, 0);
        f.line(t.c, -0.1875, t.c + 0.1375, -0.1875);
    } else {
        f.line(t.c - 0.125, -0.25, t.c, 0);
    }
    f.line(t.k, -0.125, t.p, -0.125);
    f.line(t.k, -0.075, t.q, -0.075);
    f.polyline({{t.k + t.w, -0.1875}, {t.k, -0.125}, {t.k, -0.075}, {t.k + t.w, -0.0125}});
}

// On-delay brackets open toward the contact, off-delay ones away from it.
constexpr double OnDelay = 0.0375;
constexpr double OffDelay = -0.0375;

}  // namespace

VOLTRANE_PLAIN_ICON(DrawTimerOffDelayNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    nemaTimer(f, {-0.2, 0.025, -0.1125, 0.2625, 0.1375, -0.1375});
}

VOLTRANE_PLAIN_ICON(DrawTimerOffDelayNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    nemaTimer(f, {-0.1375, -0.2125, -0.1625, 0.2125, 0.1375, -0.1375});
}

VOLTRANE_PLAIN_ICON(DrawTimerOnDelayNCIcon)
{
    IconFrame f(obj, X, Y, Color);
    nemaTimer(f, {-0.225, -0.3, -0.25, 0.15, 0.15, 0.15});
}

VOLTRANE_SCALED_ICON(DrawTimerOnDelayNOIcon)
{
    IconFrame f(obj, X, Y, Color);
    nemaTimer(f, {-0.275, -0.1, -0.2, 0.2, 0.15, 0.15});
}

VOLTRANE_SCALED_ICON(DrawIECTimerOnDelayNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecTimer(f, {0.4125, false, 0.1875, 0.35, 0.375, OnDelay});
}

VOLTRANE_SCALED_ICON(DrawIECTimerOnDelayNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecTimer(f, {0.3125, true, 0.1875, 0.375, 0.35, OnDelay});
}

VOLTRANE_SCALED_ICON(DrawIECTimerOffDelayNOIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecTimer(f, {0.4375, false, 0.2125, 0.375, 0.4, OffDelay});
}

VOLTRANE_SCALED_ICON(DrawIECTimerOffDelayNCIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    iecTimer(f, {0.3375, true, 0.2125, 0.4, 0.375, OffDelay});
}

}  // namespace icons
