#include "symbols/iec_pressure_switches.h"

#include "symbols/iec_flow_twist.h"

namespace symbols {
namespace {

// The letter P: stem, top bar, middle bar, and its bowl, the right half of a
// circle. Every figure has numbers of its own for it, as it was drawn.
struct Letter {
    Segment stem, top, middle;
    ArcStroke bowl;
};
constexpr float kBowlFrom = 4.712389f;
constexpr float kBowlTo = 1.570796f;
constexpr double kBowlRadius = 0.01875;

void drawLetter(DeviceFrame& f, const Letter& p)
{
    const Segment bars[] = {p.stem, p.top, p.middle};
    f.lines(bars);
    f.arc(p.bowl);
}

constexpr Letter kVertClosedLetter{{-0.2125, 0.1, -0.2125, 0.1625},
                                   {-0.2125, 0.1, -0.1875, 0.1},
                                   {-0.2125, 0.1375, -0.1875, 0.1375},
                                   {-0.1874, 0.1183, kBowlRadius, kBowlFrom, kBowlTo}};
constexpr Letter kVertOpenLetter{{-0.3312, 0.1, -0.3312, 0.1625},
                                 {-0.3312, 0.1, -0.3062, 0.1},
                                 {-0.3312, 0.1375, -0.3062, 0.1375},
                                 {-0.3065, 0.1191, kBowlRadius, kBowlFrom, kBowlTo}};
constexpr Letter kNoLetter{{-0.3375, 0.1, -0.3375, 0.1625},
                           {-0.3375, 0.1, -0.3125, 0.1},
                           {-0.3375, 0.1375, -0.3125, 0.1375},
                           {-0.3125, 0.1187, kBowlRadius, kBowlFrom, kBowlTo}};
constexpr Letter kHorzClosedLetter{{0.1063, -0.2125, 0.1063, -0.15},
                                   {0.1063, -0.2125, 0.1313, -0.2125},
                                   {0.1063, -0.175, 0.1313, -0.175},
                                   {0.131, -0.1934, kBowlRadius, kBowlFrom, kBowlTo}};
constexpr Letter kHorzOpenLetter{{0.1063, -0.3375, 0.1063, -0.275},
                                 {0.1063, -0.3375, 0.1313, -0.3375},
                                 {0.1063, -0.3, 0.1313, -0.3},
                                 {0.131, -0.3184, kBowlRadius, kBowlFrom, kBowlTo}};

// The pressure squares, side 0.125: top, right, bottom, left.
constexpr Segment kVertClosedSquare[] = {{-0.25, 0.0625, -0.125, 0.0625},
                                         {-0.125, 0.0625, -0.125, 0.1875},
                                         {-0.25, 0.1875, -0.125, 0.1875},
                                         {-0.25, 0.0625, -0.25, 0.1875}};
constexpr Segment kVertOpenSquare[] = {{-0.375, 0.0625, -0.25, 0.0625},
                                       {-0.25, 0.0625, -0.25, 0.1875},
                                       {-0.375, 0.1875, -0.25, 0.1875},
                                       {-0.375, 0.0625, -0.375, 0.1875}};
constexpr Segment kHorzClosedSquare[] = {{0.0625, -0.25, 0.1875, -0.25},
                                         {0.1875, -0.25, 0.1875, -0.125},
                                         {0.0625, -0.125, 0.1875, -0.125},
                                         {0.0625, -0.25, 0.0625, -0.125}};
constexpr Segment kHorzOpenSquare[] = {{0.0625, -0.375, 0.1875, -0.375},
                                       {0.1875, -0.375, 0.1875, -0.25},
                                       {0.0625, -0.25, 0.1875, -0.25},
                                       {0.0625, -0.375, 0.0625, -0.25}};

// Upright closed contact, drawn mark first: the link from the square to the
// blade, the leads, the blade and the seat it crosses.
constexpr Segment kVertClosedContact[] = {
    kIecClosedBody[4], kIecClosedBody[5], kIecClosedBody[6],  // dashed link
    kIecClosedBody[0], kIecClosedBody[3],                     // upper and lower lead
    kIecClosedBody[2], kIecClosedBody[1],                     // blade, seat
};
// The open form without variants: blade, lower and upper lead, link.
constexpr Segment kNoContact[] = {kIecOpenBody[1], kIecOpenBody[2], kIecOpenBody[0],
                                  kIecOpenBody[3], kIecOpenBody[4], kIecOpenBody[5]};
// Horizontal closed contact: leads, link, seat, blade.
constexpr Segment kHorzClosedContact[] = {
    kIecClosedBodyAcross[0], kIecClosedBodyAcross[3],                           // left and right lead
    kIecClosedBodyAcross[4], kIecClosedBodyAcross[5], kIecClosedBodyAcross[6],  // dashed link
    kIecClosedBodyAcross[1], kIecClosedBodyAcross[2],                           // seat, blade
};

constexpr Point kUprightLabel{-0.25, 0.375};

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECPSVert)
{
    DeviceFrame f("InsertIECPSVert", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    switch (f.rotation()) {
    case 0:
        f.lines(kVertClosedSquare);
        drawLetter(f, kVertClosedLetter);
        f.lines(kVertClosedContact);
        break;
    case 1:
        drawIecSwitchBody(f, IecContact::Open);
        f.lines(kVertOpenSquare);
        drawLetter(f, kVertOpenLetter);
        break;
    default: break;  // no figure; recorded and labelled all the same
    }
    f.record(kUprightLabel.a, kUprightLabel.b);
}

// The label stands 0.125 above the square of either variant.
VOLTRANE_DEVICE_ROUTINE(InsertIECPSHorz)
{
    DeviceFrame f("InsertIECPSHorz", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    switch (f.rotation()) {
    case 0:
        f.lines(kHorzClosedContact);
        f.lines(kHorzClosedSquare);
        drawLetter(f, kHorzClosedLetter);
        break;
    case 1:
        f.lines(kIecOpenBodyAcross);
        f.lines(kHorzOpenSquare);
        drawLetter(f, kHorzOpenLetter);
        break;
    default: break;
    }
    f.record(0.125, f.rotation() == 0 ? -0.375 : -0.5);
}

VOLTRANE_DEVICE_ROUTINE(InsertIECPSNO)
{
    DeviceFrame f("InsertIECPSNO", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    f.lines(kVertOpenSquare);
    f.lines(kNoContact);
    drawLetter(f, kNoLetter);
    f.record(kUprightLabel.a, kUprightLabel.b);
}

}  // namespace symbols
