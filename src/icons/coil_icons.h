#pragma once
// The pictures of the coil buttons: the relay/timer coil and the coils with a
// diode or a suppressor across them, and the IEC coils and solenoid, which
// are drawn at their loader's scale.
#include "icons/icon_frame.h"

namespace icons {

VOLTRANE_PLAIN_ICON(DrawRelayTimerCoilIcon);
VOLTRANE_PLAIN_ICON(DrawCoilWithDiodeLeftIcon);
VOLTRANE_PLAIN_ICON(DrawCoilWithDiodeRightIcon);
VOLTRANE_PLAIN_ICON(DrawCoilWithSuppressorIcon);
VOLTRANE_SCALED_ICON(DrawIECRelayCoilIcon);
VOLTRANE_SCALED_ICON(DrawIECRelayCoilSpecialIcon);
VOLTRANE_SCALED_ICON(DrawIECOnDelayCoilIcon);
VOLTRANE_SCALED_ICON(DrawIECOffDelayCoilIcon);
VOLTRANE_SCALED_ICON(DrawIECSolenoidIcon);

}  // namespace icons
