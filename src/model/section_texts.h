#pragma once
// Rebuilding the record lines and section texts from the lists. A count of 0
// leaves its section text as it is.
#include "model/drawing.h"

namespace model {

// Every label record and LabelStrings. Failures are reported as "Save Devices".
void SaveLabels();
// Every element record and DeviceStrings, then the labels. Failures are
// reported as "Save Devices and Labels".
void SaveDevicesAndLabels();

// The rebuilds themselves, on any model; they raise what fails.
void rebuildLabelSection(Drawing& d);
void rebuildDeviceSection(Drawing& d);

}  // namespace model
