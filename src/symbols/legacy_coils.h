#pragma once
// Three older kinds of a coil with an accessory, kept so that drawings that
// hold them still draw, and drawn by the pointer preview of the three coil
// buttons (whose click places InsertSpecialCoil with the same figure). Each
// is one accessory of the special coil, drawn only for MyRotation 0; any
// other value draws the two terminal dots alone.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertCoilSuppressor);
VOLTRANE_DEVICE_ROUTINE(InsertCoilDiodeRight);
VOLTRANE_DEVICE_ROUTINE(InsertCoilDiodeLeft);

}  // namespace symbols
