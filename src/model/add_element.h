#pragma once
// Records one new drawing element in the open drawing. All arguments are the
// caller's variables: Text and Aspect are written back (an empty line or
// square text becomes "0", an aspect of 0 becomes 1).
#include <QString>

#include <cstdint>

namespace model {

void AddElement(QString& Kind, float& X, float& Y, std::int32_t& Color, QString& Text, float& X2, float& Y2,
                float& Radius, std::int16_t& Direction, float& StartAngle, float& EndAngle, float& Aspect,
                float& ScaleX, float& ScaleY, std::int16_t& Rotation, std::int16_t& Flag);

}  // namespace model
