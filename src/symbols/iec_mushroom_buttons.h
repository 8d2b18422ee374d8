#pragma once
// The IEC mushroom-head push buttons, vertical and horizontal: a contact
// between two terminals and a half-disc head joined to the blade by a
// notched or dashed link. MyRotation 0 to 3 picks contact form and link;
// any other value draws nothing but still records. Labelled "EM".
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECMHPBVert);
VOLTRANE_DEVICE_ROUTINE(InsertIECMHPBHorz);

}  // namespace symbols
