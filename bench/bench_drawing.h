#pragma once
// Filling a benchmark's drawing: device i of the given kind (and variant) on a
// 0.25-inch grid over the page, never at x = 0, recorded as a placement
// records it.
#include "model/add_element.h"

#include <QString>

#include <cstdint>

inline void addBenchDevice(int i, const QString& kindKey, std::int16_t rotation = 0)
{
    QString kind = kindKey;
    float X = 0.25f + 0.25f * float(i % 32);
    float Y = 0.25f + 0.25f * float((i / 32) % 42);
    std::int32_t Color = 0;
    QString Text;
    float X2 = 0, Y2 = 0, Radius = 0, StartAngle = 0, EndAngle = 0, Aspect = 0, ScaleX = 1, ScaleY = 1;
    std::int16_t Direction = 0, Rotation = rotation, Flag = 0;
    model::AddElement(kind, X, Y, Color, Text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect, ScaleX,
                      ScaleY, Rotation, Flag);
}
