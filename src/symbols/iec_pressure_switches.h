#pragma once
// The IEC pressure switch: upright and horizontal, each closed (variant 0)
// or open (variant 1), and an upright open form without variants that only
// stored drawings hold. A contact, a dashed link ending on the blade and a
// square holding the letter P; labelled "PS", scaled, without an error trap.
// The IEC palette draws the two variant buttons' pictures with them.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECPSVert);
VOLTRANE_DEVICE_ROUTINE(InsertIECPSHorz);
VOLTRANE_DEVICE_ROUTINE(InsertIECPSNO);

}  // namespace symbols
