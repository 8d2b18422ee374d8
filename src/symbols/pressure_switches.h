#pragma once
// The pressure switches, labelled "PS": four drawn horizontally, a contact
// over a diaphragm (normally open or closed, each also held in its operated
// state), and the vertical IEC normally closed one, worked through a dashed
// linkage by a square marked P. One figure for every MyRotation; no error
// trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertPSNC);
VOLTRANE_DEVICE_ROUTINE(InsertPSNO);
VOLTRANE_DEVICE_ROUTINE(InsertPSNCHO);
VOLTRANE_DEVICE_ROUTINE(InsertPSNOHC);
VOLTRANE_DEVICE_ROUTINE(InsertIECPSNC);

}  // namespace symbols
