#pragma once
// The pictures of the fuses, thermal overloads and circuit breakers (and
// their IEC forms, which take the two scales), the battery, the incandescent
// lamp, the resistor, the varistor and the small coil.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawFuseIcon);
VOLTRANE_PLAIN_ICON(DrawFuseVertIcon);
VOLTRANE_PLAIN_ICON(DrawThermalOverloadIcon);
VOLTRANE_PLAIN_ICON(DrawThermalOverloadVertIcon);
VOLTRANE_PLAIN_ICON(DrawCircuitBreakerIcon);
VOLTRANE_PLAIN_ICON(DrawCircuitBreakerVertIcon);
VOLTRANE_SCALED_ICON(DrawIECCircuitBreakerIcon);
VOLTRANE_SCALED_ICON(DrawIECCircuitBreakerVertIcon);
VOLTRANE_SCALED_ICON(DrawIECFuseIcon);
VOLTRANE_SCALED_ICON(DrawIECFuseVertIcon);
VOLTRANE_PLAIN_ICON(DrawBatteryIcon);
VOLTRANE_PLAIN_ICON(DrawIncadescentLampIcon);
VOLTRANE_PLAIN_ICON(DrawResistorVertIcon);
VOLTRANE_PLAIN_ICON(DrawResistorIcon);
VOLTRANE_PLAIN_ICON(DrawVaristorIcon);
VOLTRANE_PLAIN_ICON(DrawVaristorVertIcon);
VOLTRANE_PLAIN_ICON(DrawSmallCoilIcon);
VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV1);
VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV2);
VOLTRANE_PLAIN_ICON(DrawSmallCoilIconV3);

}  // namespace icons
