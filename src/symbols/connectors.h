#pragma once
// Plug-and-socket connectors, half a standard device long (0.25): the IEC
// connector, a pin entering a half-circle socket, horizontal and vertical
// with two variants each; and the connector of the NEMA Electrical and
// Electronic libraries, two nested chevrons pointing right or down. All
// ignore run-time errors and attach no label.
#include "symbols/device_frame.h"

namespace symbols {

VOLTRANE_DEVICE_ROUTINE(InsertIECConnector);
VOLTRANE_DEVICE_ROUTINE(InsertIECConnector90);
VOLTRANE_DEVICE_ROUTINE(InsertConnectorRight);
VOLTRANE_DEVICE_ROUTINE(InsertConnectorDown);

}  // namespace symbols
