#pragma once
// The twelve relay contacts: eight of the NEMA Electrical library, labelled
// "CR", and four IEC contacts, labelled "K". All are straight lines, scaled,
// without variants and without an error trap.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertContactNO);
VOLTRANE_DEVICE_ROUTINE(InsertContactNC);
VOLTRANE_DEVICE_ROUTINE(InsertContactNOClosed);
VOLTRANE_DEVICE_ROUTINE(InsertContactNCOpened);
VOLTRANE_DEVICE_ROUTINE(InsertContactNO90);
VOLTRANE_DEVICE_ROUTINE(InsertContactNC90);
VOLTRANE_DEVICE_ROUTINE(InsertContactNO90Closed);
VOLTRANE_DEVICE_ROUTINE(InsertContactNC90Opened);
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNOHorz);
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNCHorz);
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNO);
VOLTRANE_DEVICE_ROUTINE(InsertIECContactNC);

}  // namespace symbols
