#pragma once
// A coil with an accessory wired across its terminals. MyRotation does not
// turn it: it chooses the accessory, 0 a suppressor, 1 a diode pointing
// right, 2 a diode pointing left, 3 and 4 a resistor in series with a diode
// pointing left or right. The three coil buttons place accessories 0 to 2;
// 3 and 4 come only from stored drawings.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertSpecialCoil);

// The figure of that accessory (none for a number outside 0 to 4), then the
// two terminal dots, then the record under the key with the label "CR" at the
// coil's centre. The older coil kinds draw through it as well. Errors end the
// routine while the coil is drawn and are passed over from the dots on.
void drawCoilWithAccessory(const char* key, int accessory, VOLTRANE_DEVICE_PARAMS);

}  // namespace symbols
