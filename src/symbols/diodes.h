#pragma once
// The diode, the LED (with two arrows of emitted light) and the zener diode
// (its cathode bar bent at both ends), each in four orientations chosen by
// MyRotation. No labels. The diode and the zener diode have no error trap;
// the LED ignores run-time errors.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertDiode);
VOLTRANE_DEVICE_ROUTINE(InsertLED);
VOLTRANE_DEVICE_ROUTINE(InsertZenerDiode);

}  // namespace symbols
