#include "symbols/accessory_coil.h"

#include <iterator>

namespace symbols {
namespace {

// The leads run from the terminal points 0.125 outside the coil straight
// down to b = 0.5 and inward to the accessory below the coil.
constexpr Segment kLeftDown{-0.125, 0, -0.125, 0.5};
constexpr Segment kRightDown{0.625, 0, 0.625, 0.5};

constexpr Segment kSuppressor[] = {
    kLeftDown, {-0.125, 0.5, 0.125, 0.5},
    kRightDown, {0.625, 0.5, 0.375, 0.5},
    // rectangle outline
    {0.125, 0.45, 0.375, 0.45},
    {0.375, 0.45, 0.375, 0.5375},
    {0.375, 0.5375, 0.125, 0.5375},
    {0.125, 0.5375, 0.125, 0.45},
    // slanted stroke with two flat tails, through the rectangle
    {0.375, 0.4, 0.3, 0.4},
    {0.3, 0.4, 0.1875, 0.5875},
    {0.1875, 0.5875, 0.125, 0.5875},
};
constexpr Segment kDiodeLeads[] = {kLeftDown, {-0.125, 0.5, 0.2, 0.5}, kRightDown, {0.625, 0.5, 0.3, 0.5}};
constexpr Segment kDiodeRight[] = {
    kDiodeLeads[0], kDiodeLeads[1], kDiodeLeads[2], kDiodeLeads[3],
    {0.2, 0.425, 0.2, 0.575},  // back of the triangle
    {0.2, 0.575, 0.3, 0.5},    // sloping sides, apex right
    {0.3, 0.5, 0.2, 0.425},
    {0.3, 0.425, 0.3, 0.575},  // bar
};
constexpr Segment kDiodeLeft[] = {
    kDiodeLeads[0], kDiodeLeads[1], kDiodeLeads[2], kDiodeLeads[3],
    {0.2, 0.425, 0.2, 0.575},  // bar
    {0.3, 0.425, 0.3, 0.575},  // back of the triangle
    {0.3, 0.425, 0.2, 0.5},    // sloping sides, apex left
    {0.2, 0.5, 0.3, 0.575},
};
// Resistor and diode, apart from the triangle's sloping sides. The zig-zag's
// coordinates are the four-decimal values the drawings were made with, not
// the fractions near them.
constexpr Segment kResistorDiode[] = {
    kLeftDown, {-0.125, 0.5, 0, 0.5},
    kRightDown, {0.625, 0.5, 0.425, 0.5},
    {0, 0.5, 0.0187, 0.4438},
    {0.0187, 0.4438, 0.0562, 0.5562},
    {0.0562, 0.5562, 0.0937, 0.4438},
    {0.0937, 0.4438, 0.1312, 0.5562},
    {0.1312, 0.5562, 0.1687, 0.4438},
    {0.1687, 0.4438, 0.2062, 0.5562},
    {0.2062, 0.5562, 0.225, 0.5},
    {0.225, 0.5, 0.325, 0.5},       // link to the diode
    {0.325, 0.425, 0.325, 0.575},
    {0.425, 0.425, 0.425, 0.575},
};
constexpr Segment kApexLeft[] = {{0.425, 0.425, 0.325, 0.5}, {0.325, 0.5, 0.425, 0.575}};  // towards the resistor
constexpr Segment kApexRight[] = {{0.325, 0.425, 0.425, 0.5}, {0.425, 0.5, 0.325, 0.575}};

struct Accessory {
    std::span<const Segment> lines;
    std::span<const Segment> sides;  // drawn after the lines
};
constexpr Accessory kAccessories[] = {
    {kSuppressor, {}}, {kDiodeRight, {}}, {kDiodeLeft, {}}, {kResistorDiode, kApexLeft}, {kResistorDiode, kApexRight},
};
constexpr Point kTerminals[] = {{-0.125, 0}, {0.625, 0}};

}  // namespace

void drawCoilWithAccessory(const char* key, int accessory, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(key, ErrorMode::IgnoreLater, VOLTRANE_DEVICE_ARGS);
    if (accessory >= 0 && accessory < static_cast<int>(std::size(kAccessories))) {
        f.circle(0.25, 0, 0.25);
        f.lines(kAccessories[accessory].lines);
        f.lines(kAccessories[accessory].sides);
    }
    f.ignoreErrorsFromHere();
    f.dots(kTerminals);
    f.record(0.25, 0);
}

VOLTRANE_DEVICE_ROUTINE(InsertSpecialCoil)
{
    drawCoilWithAccessory("InsertSpecialCoil", MyRotation, VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
