/*
 * Draws a button picture through the routine that the kind key finds, passing a fixed colour, text
 * and flag.
 */
#include "palette/device_pictures.h"

#include "symbols/device_routines.h"

namespace palette {

bool DrawDevicePicture(const QString& kindKey, platform::Surface& surface, float x, float y, float scaleX,
                       float scaleY, std::int16_t rotation)
{
    const symbols::DeviceSymbolRoutine routine = symbols::routineForKey(kindKey);
    if (!routine) return false;
    // These three values are the same for every picture drawn here.
    std::int32_t color = 0;
    QString text;
    std::int16_t flag = 0;
    routine(surface, x, y, color, text, scaleX, scaleY, rotation, flag);
    return true;
}

}  // namespace palette
