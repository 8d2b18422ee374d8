/*
 * Three coil routines hand drawCoilWithAccessory their own accessory index, 0, 1 or 2, but only at
 * rotation 0.
 */
#include "symbols/legacy_coils.h"

#include "symbols/accessory_coil.h"

namespace symbols {
namespace {

constexpr int kNoAccessory = -1;

// Any other rotation gives -1; rotation 1 with accessory 2 gives -1.
int accessoryAt(std::int16_t rotation, int accessory) { return rotation == 0 ? accessory : kNoAccessory; }

}  // namespace

VOLTRANE_DEVICE_ROUTINE(InsertCoilSuppressor)
{
    drawCoilWithAccessory("InsertCoilSuppressor", accessoryAt(MyRotation, 0), VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertCoilDiodeRight)
{
    drawCoilWithAccessory("InsertCoilDiodeRight", accessoryAt(MyRotation, 1), VOLTRANE_DEVICE_ARGS);
}
VOLTRANE_DEVICE_ROUTINE(InsertCoilDiodeLeft)
{
    drawCoilWithAccessory("InsertCoilDiodeLeft", accessoryAt(MyRotation, 2), VOLTRANE_DEVICE_ARGS);
}

}  // namespace symbols
