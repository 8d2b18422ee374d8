#pragma once
// Button pictures drawn by a device kind's own drawing routine instead of an
// icon: the routine found by kind key in the device-kind table, called on
// the picture surface with colour 0, an empty text and flag 0. The fill's
// recording guard keeps it from recording anything.
#include <QString>

#include <cstdint>

namespace platform {
class Surface;
}

namespace palette {

// False, and nothing drawn, for a kind key the device-kind table does not
// know.
bool DrawDevicePicture(const QString& kindKey, platform::Surface& surface, float x, float y, float scaleX,
                       float scaleY, std::int16_t rotation);

}  // namespace palette
