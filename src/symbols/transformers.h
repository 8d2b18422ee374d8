#pragma once
// Transformers and transformer coils: windings of half-loops with a lead at
// each end and junction, on both sides of a core of two lines for the
// transformers. The transformer and the two coils have four variants
// (MyRotation 0 to 3; any other value draws nothing but still records);
// the control transformer has one picture. None is labelled, none traps.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertTransformer);
VOLTRANE_DEVICE_ROUTINE(InsertControlTransformer);
VOLTRANE_DEVICE_ROUTINE(InsertTransformerCoil);
VOLTRANE_DEVICE_ROUTINE(InsertSmallTransformerCoil);

// The control transformer's 35 strokes, which the older step-down
// transformer draws too before its terminal dots.
void drawControlTransformerFigure(DeviceFrame& f);

}  // namespace symbols
