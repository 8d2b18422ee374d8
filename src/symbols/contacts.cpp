#include "symbols/contacts.h"

namespace symbols {
namespace {

// Normally open contact: two plates 0.15 apart, 0.3 long, leads to both ends
// of the 0.5 span.
constexpr Segment kTableA[] = {
    {0, 0, 0.175, 0},            // left lead
    {0.175, -0.15, 0.175, 0.15},  // left plate
    {0.325, -0.15, 0.325, 0.15},  // right plate
    {0.325, 0, 0.5, 0},           // right lead
};
// Normally closed contact: table A and a diagonal from upper left to lower right.
constexpr Segment kTableB[] = {
    kTableA[0], kTableA[1], kTableA[2], kTableA[3],
    {0.1, -0.1, 0.4, 0.1},
};
// Normally open contact held closed: plates with returns, the leads, and a
// diagonal from upper right to lower left.
constexpr Segment kTableC[] = {
    {0.1125, -0.15, 0.175, -0.15},   // top return of the left plate
    {0.175, -0.15, 0.175, 0.15},     // left plate
    {0.1125, 0.15, 0.175, 0.15},     // bottom return of the left plate
    {0, 0, 0.175, 0},                // left lead
    {0.325, -0.15, 0.3875, -0.15},   // top return of the right plate
    {0.325, -0.15, 0.325, 0.15},     // right plate
    {0.325, 0.15, 0.3875, 0.15},     // bottom return of the right plate
    {0.325, 0, 0.5, 0},              // right lead
    {0.4, -0.1, 0.1, 0.1},           // diagonal
};
// Normally closed contact held open: table C without the diagonal.
constexpr std::span<const Segment> kTableD(kTableC, 8);
// IEC normally open contact: a blade from above the left stub down to the
// start of the right lead.
constexpr Segment kTableE[] = {
    {0, -0.125, 0.25, 0},  // blade
    {0.25, 0, 0.5, 0},     // right lead
    {0, 0, 0.0625, 0},     // left stub
};
// IEC normally closed contact: the blade below the axis and a stop across it.
constexpr Segment kTableF[] = {
    {0.25, 0, 0.5, 0},          // right lead
    {0, 0, 0.0625, 0},          // left stub
    {0.25, 0, 0, 0.125},        // blade
    {0.0625, 0, 0.0625, 0.1375},  // stop
};
// IEC normally closed contact, vertical: table F along the y axis, but with
// a stop 0.15 long; given as it is drawn.
constexpr Segment kTableG[] = {
    {0, 0, 0, 0.0625},          // top stub
    {0, 0.0625, 0.15, 0.0625},  // stop
    {0.125, 0, 0, 0.25},        // blade
    {0, 0.25, 0, 0.5},          // bottom lead
};

struct ContactSpec {
    const char* key;
    std::span<const Segment> table;
    bool transposed;
    std::span<const int> order;  // rows of a transposed table, 1-based; empty: all in order
    Point label;                        // scaled offsets from the insertion point
};

constexpr int kHeldClosedOrder[] = {4, 8, 1, 2, 3, 5, 6, 7, 9};
constexpr int kHeldOpenOrder[] = {4, 1, 2, 3, 5, 6, 7, 8};
constexpr int kIecOpenOrder[] = {3, 1, 2};

constexpr Point kNemaHorizontalLabel{0.25, -0.275};
constexpr Point kNemaVerticalLabel{0.25, 0.25};
constexpr Point kIecHorizontalLabel{0.25, -0.25};

void drawContact(const ContactSpec& c, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(c.key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    if (c.transposed) f.linesTransposed(c.table, c.order);
    else f.lines(c.table);
    f.record(c.label.a, c.label.b);
}

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertContactNO)
{
    drawContact({"InsertContactNO", kTableA, false, {}, kNemaHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNC)
{
    drawContact({"InsertContactNC", kTableB, false, {}, kNemaHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNOClosed)
{
    drawContact({"InsertContactNOClosed", kTableC, false, {}, kNemaHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNCOpened)
{
    drawContact({"InsertContactNCOpened", kTableD, false, {}, kNemaHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNO90)
{
    drawContact({"InsertContactNO90", kTableA, true, {}, kNemaVerticalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNC90)
{
    drawContact({"InsertContactNC90", kTableB, true, {}, kNemaVerticalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNO90Closed)
{
    drawContact({"InsertContactNO90Closed", kTableC, true, kHeldClosedOrder, kNemaVerticalLabel},
                VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertContactNC90Opened)
{
    drawContact({"InsertContactNC90Opened", kTableD, true, kHeldOpenOrder, kNemaVerticalLabel},
                VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNOHorz)
{
    drawContact({"InsertIECContactNOHorz", kTableE, false, {}, kIecHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNCHorz)
{
    drawContact({"InsertIECContactNCHorz", kTableF, false, {}, kIecHorizontalLabel}, VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNO)
{
    drawContact({"InsertIECContactNO", kTableE, true, kIecOpenOrder, {-0.25, 0.25}}, VOLTRANE_DEVICE_ARGS);
}
// Its label sits closer to the plates than the normally open one's.
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNC)
{
    drawContact({"InsertIECContactNC", kTableG, false, {}, {-0.1875, 0.25}}, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
