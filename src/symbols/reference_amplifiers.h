#pragma once
// Reference marks and amplifiers: the small and large diamond references,
// the circular and terminal reference points (all labelled "1"), the
// amplifier and the operational amplifier (unlabelled). The small reference,
// the operational amplifier and the two reference points keep their size at
// every symbol scale. None has variants or an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertReferenceSmall);
VOLTRANE_DEVICE_ROUTINE(InsertReferenceLarge);
VOLTRANE_DEVICE_ROUTINE(InsertAmplifier);
VOLTRANE_DEVICE_ROUTINE(InsertOpAmp);
VOLTRANE_DEVICE_ROUTINE(InsertCircularReference);
VOLTRANE_DEVICE_ROUTINE(InsertReferencePoint);

}  // namespace symbols
