#include "palette/device_pictures.h"

namespace palette {

bool DrawDevicePicture(const QString& kindKey, platform::Surface& surface, float x, float y, float scaleX,
                       float scaleY, std::int16_t rotation)
{
    return false;
}

}  // namespace palette
