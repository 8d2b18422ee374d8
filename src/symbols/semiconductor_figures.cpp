/*
 * Draws the semiconductor figure that MyRotation picks from a kind's table, then records the
 * device without a label.
 */
#include "symbols/semiconductor_figures.h"

namespace symbols {

void drawEnvelopedFigure(const char* kindKey, std::span<const EnvelopedFigure> figures, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(kindKey, ErrorMode::IgnoreErrors, VOLTRANE_DEVICE_ARGS);
    const int rotation = f.rotation();
    // A negative rotation, or one at or past the table's size, draws nothing here, but the device
    // is still recorded below.
    if (rotation >= 0 && rotation < static_cast<int>(figures.size())) {
        const EnvelopedFigure& figure = figures[static_cast<std::size_t>(rotation)];
        f.circle(figure.centre.a, figure.centre.b, 0.25);
        for (std::span<const Segment> part : figure.parts) f.lines(part);
    }
    f.record();
}

}  // namespace symbols
