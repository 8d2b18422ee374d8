#pragma once
// Diodes of one fixed orientation and size, kept for older drawings: no
// palette button carries them, but stored devices of these kinds are drawn,
// printed and previewed. Each draws the diode of its direction at scale 1,
// whatever the factors it is given (and records those factors). No variants,
// no labels, no error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertDiodeRight);
VOLTRANE_DEVICE_ROUTINE(InsertDiodeLeft);
VOLTRANE_DEVICE_ROUTINE(InsertDiodeUp);
VOLTRANE_DEVICE_ROUTINE(InsertDiodeDown);

}  // namespace symbols
