#pragma once
// Kinds that only older drawings hold. The step-down transformer is the
// control transformer with six filled terminal dots (placed only by the
// caption "Step Down Transformer", which no palette button bears); the
// three coils with a suppressor or a diode across them are the first
// generation of those coils: fixed size whatever the symbol scale, labelled
// "CR", and never placed by a click.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(Insert480Transformer);
VOLTRANE_DEVICE_ROUTINE(InsertCoilWithSuppressor);
VOLTRANE_DEVICE_ROUTINE(InsertCoilWithDiodeRight);
VOLTRANE_DEVICE_ROUTINE(InsertCoilWithDiodeLeft);

}  // namespace symbols
