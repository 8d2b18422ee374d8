#pragma once
// Short ways for tests to record elements through the real AddElement.
#include "model/add_element.h"
#include "model/drawing.h"
#include "symbols/device_frame.h"
#include "platform/text_codec.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace testsupport {

struct ElementArgs {
    QString kind;
    float x = 0, y = 0;
    std::int32_t colour = 0;
    QString text;
    float x2 = 0, y2 = 0, radius = 0;
    std::int16_t direction = 0;
    float start = 0, end = 0, aspect = 0;
    float scaleX = 1, scaleY = 1;
    std::int16_t rotation = 0, flag = 0;
};

// Calls AddElement with copies of the arguments and returns them as they were
// written back.
inline ElementArgs addElement(ElementArgs a)
{
    model::AddElement(a.kind, a.x, a.y, a.colour, a.text, a.x2, a.y2, a.radius, a.direction, a.start, a.end,
                      a.aspect, a.scaleX, a.scaleY, a.rotation, a.flag);
    return a;
}

inline ElementArgs device(const char* kind, float x, float y)
{
    ElementArgs a;
    a.kind = QLatin1String(kind);
    a.x = x;
    a.y = y;
    return a;
}

// The arguments of one call of a device routine: at (1, 2), blue, scale 1.
struct RoutineCall {
    float X = 1.0f, Y = 2.0f;
    std::int32_t colour = 16711680;
    QString text;
    float scaleX = 1.0f, scaleY = 1.0f;
    std::int16_t rotation = 0, flag = 0;
};

inline void run(symbols::DeviceSymbolRoutine routine, platform::Surface& obj, RoutineCall& c)
{
    routine(obj, c.X, c.Y, c.colour, c.text, c.scaleX, c.scaleY, c.rotation, c.flag);
}
inline void run(symbols::DeviceSymbolRoutine routine, platform::Surface& obj, RoutineCall&& c) { run(routine, obj, c); }

// The elements of the open drawing with their fields as stored (a line's
// ends as x, y and x2, y2), in the order they were recorded.
inline std::vector<ElementArgs> recordedElements()
{
    const model::Drawing& d = model::drawing();
    std::vector<ElementArgs> out;
    for (int i = 0; i < d.DeviceCount; ++i) {
        ElementArgs a;
        a.kind = d.DeviceKind[i];
        const bool line = a.kind == QLatin1String("InsertSavedLine");
        a.x = line ? d.DeviceX1[i] : d.DeviceX[i];
        a.y = line ? d.DeviceY1[i] : d.DeviceY[i];
        a.colour = d.DeviceColor[i];
        a.text = d.DeviceText[i];
        a.x2 = d.DeviceX2[i];
        a.y2 = d.DeviceY2[i];
        a.radius = d.DeviceRadius[i];
        a.direction = d.DeviceDirection[i];
        a.start = d.DeviceStartAngle[i];
        a.end = d.DeviceEndAngle[i];
        a.aspect = d.DeviceAspect[i];
        a.scaleX = d.DeviceScaleX[i];
        a.scaleY = d.DeviceScaleY[i];
        a.rotation = d.DeviceRotation[i];
        a.flag = d.DeviceFlag[i];
        out.push_back(a);
    }
    return out;
}

// A record line written with '|' in place of the separator, for reading.
inline QString bars(const QString& text)
{
    QString out = text;
    out.replace(platform::RecordSeparator, QLatin1Char('|'));
    return out;
}

}  // namespace testsupport
