#pragma once
// Short ways for tests to record elements through the real AddElement.
#include "model/add_element.h"
#include "platform/text_codec.h"

#include <QString>

#include <cstdint>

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

// A record line written with '|' in place of the separator, for reading.
inline QString bars(const QString& text)
{
    QString out = text;
    out.replace(platform::RecordSeparator, QLatin1Char('|'));
    return out;
}

}  // namespace testsupport
