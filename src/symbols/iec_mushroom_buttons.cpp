#include "symbols/iec_mushroom_buttons.h"

#include "symbols/arc_angles.h"

#include <span>

namespace symbols {
namespace {

using namespace angles;

// One stroke of a figure: a line, or the head's half circle centred on
// (a1, b1).
struct Row {
    bool head;
    double a1, b1, a2, b2;
};
constexpr double HeadRadius = 0.075;

constexpr Row line(double a1, double b1, double a2, double b2) { return {false, a1, b1, a2, b2}; }
constexpr Row head(double a, double b) { return {true, a, b, 0, 0}; }

// The vertical figures, terminals at (0, 0) and (0, 0.5), the head on the
// left. Closed contact, notched link.
constexpr Row kClosedNotched[] = {
    line(0, 0, 0, 0.0625),             // upper terminal stub
    line(0, 0.0625, 0.1375, 0.0625),   // fixed-contact bar
    line(0.125, 0, 0, 0.25),           // blade
    line(0, 0.25, 0, 0.5),             // lower terminal stub
    line(-0.125, 0.125, -0.075, 0.125),  // link from the head
    line(0, 0.125, 0.0625, 0.125),     // link to the blade
    line(0, 0.125, -0.0375, 0.2),      // notch
    line(-0.0375, 0.2, -0.075, 0.125),  // notch
    head(-0.125, 0.125),
    line(-0.125, 0.05, -0.125, 0.2),   // flat side of the head
};
// Open contact, notched link: the notch sits off-centre.
constexpr Row kOpenNotched[] = {
    line(-0.25, 0.125, -0.2, 0.125),   // link from the head
    head(-0.25, 0.125),
    line(-0.25, 0.05, -0.25, 0.2),     // flat side of the head
    line(0, 0, 0, 0.0625),             // upper terminal stub
    line(-0.125, 0, 0, 0.25),          // blade
    line(0, 0.25, 0, 0.5),             // lower terminal stub
    line(-0.1125, 0.125, -0.0625, 0.125),  // link to the blade
    line(-0.2, 0.125, -0.15, 0.2),     // notch
    line(-0.15, 0.2, -0.1125, 0.125),  // notch
};
// Closed contact, dashed link.
constexpr Row kClosedDashed[] = {
    kClosedNotched[0], kClosedNotched[1], kClosedNotched[2], kClosedNotched[3],
    line(0.025, 0.125, 0.0625, 0.125),  // dash at the blade
    line(-0.05, 0.125, 0, 0.125),       // middle dash
    line(-0.125, 0.125, -0.075, 0.125),  // dash at the head
    head(-0.125, 0.125),
    line(-0.125, 0.05, -0.125, 0.2),    // flat side of the head
};
// Open contact, dashed link.
constexpr Row kOpenDashed[] = {
    line(0, 0, 0, 0.0625),               // upper terminal stub
    line(-0.125, 0, 0, 0.25),            // blade
    line(0, 0.25, 0, 0.5),               // lower terminal stub
    line(-0.25, 0.125, -0.2, 0.125),     // dash at the head
    line(-0.175, 0.125, -0.125, 0.125),  // middle dash
    line(-0.1, 0.125, -0.0625, 0.125),   // dash at the blade
    line(-0.25, 0.05, -0.25, 0.2),       // flat side of the head
    head(-0.25, 0.125),
};
// The horizontal open contact with a notched link is a figure of its own,
// head above: its notch is symmetric, not the vertical one turned over.
constexpr Row kHorzOpenNotched[] = {
    line(0, 0, 0.0625, 0),                // left terminal stub
    line(0, -0.125, 0.25, 0),             // blade
    line(0.25, 0, 0.5, 0),                // right terminal stub
    line(0.125, -0.25, 0.125, -0.2),      // link from the head
    line(0.125, -0.125, 0.125, -0.0625),  // link to the blade
    line(0.125, -0.125, 0.2125, -0.1625),  // notch
    line(0.125, -0.2, 0.2125, -0.1625),   // notch
    line(0.05, -0.25, 0.2, -0.25),        // flat side of the head
    head(0.125, -0.25),
};

// The other horizontal figures are vertical ones with the two offsets of
// every point exchanged, drawn in their own order of rows (1-based).
constexpr int kHorzClosedNotchedOrder[] = {1, 4, 5, 6, 2, 3, 7, 8, 10, 9};
constexpr int kHorzClosedDashedOrder[] = {1, 4, 7, 6, 5, 2, 3, 8, 9};
constexpr int kHorzOpenDashedOrder[] = {1, 2, 3, 4, 5, 6, 8, 7};

struct Figure {
    std::span<const Row> rows;
    std::span<const int> order;  // exchanged figures only
    bool exchanged;
};

void drawRow(DeviceFrame& f, const Row& r, bool exchanged, bool headUp)
{
    const double a1 = exchanged ? r.b1 : r.a1, b1 = exchanged ? r.a1 : r.b1;
    const double a2 = exchanged ? r.b2 : r.a2, b2 = exchanged ? r.a2 : r.b2;
    if (!r.head) {
        f.line(a1, b1, a2, b2);
        return;
    }
    // The curved side faces away from the contact: left of a vertical
    // contact, above a horizontal one.
    if (headUp) f.arc({a1, b1, HeadRadius, FullTurn, HalfTurn});
    else f.arc({a1, b1, HeadRadius, QuarterTurn, ThreeQuarterTurn});
}

void drawFigure(DeviceFrame& f, const Figure& fig, bool headUp)
{
    if (fig.order.empty()) {
        for (const Row& r : fig.rows) drawRow(f, r, fig.exchanged, headUp);
        return;
    }
    for (int row : fig.order) drawRow(f, fig.rows[static_cast<std::size_t>(row - 1)], fig.exchanged, headUp);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertIECMHPBVert)
{
    DeviceFrame f("InsertIECMHPBVert", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    static const Figure figures[] = {
        {kClosedNotched, {}, false}, {kOpenNotched, {}, false}, {kClosedDashed, {}, false}, {kOpenDashed, {}, false}};
    const std::int16_t v = f.rotation();
    if (v >= 0 && v <= 3) drawFigure(f, figures[v], false);
    f.record(-0.1875, 0.375);
}

// Variants 1 and 2 stand the other way round from the vertical kind's.
VOLTRANE_DEVICE_ROUTINE(InsertIECMHPBHorz)
{
    DeviceFrame f("InsertIECMHPBHorz", ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    static const Figure figures[] = {{kClosedNotched, kHorzClosedNotchedOrder, true},
                                     {kClosedDashed, kHorzClosedDashedOrder, true},
                                     {kHorzOpenNotched, {}, false},
                                     {kOpenDashed, kHorzOpenDashedOrder, true}};
    const std::int16_t v = f.rotation();
    if (v >= 0 && v <= 3) drawFigure(f, figures[v], true);
    // The open contacts' head stands further out, and so does the label.
    f.record(0.1375, v <= 1 ? -0.3125 : -0.5);
}

}  // namespace symbols
