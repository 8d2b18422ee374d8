#pragma once
// Records one new drawing element in the open drawing. All arguments are the
// caller's variables: Text and Aspect are written back (an empty line or
// square text becomes "0", an aspect of 0 becomes 1).
#include "model/drawing.h"

#include <QString>

#include <cstdint>

namespace model {

// Appends the element to the lists and its record line to DeviceStrings,
// marks the drawing changed and takes the undo snapshot, unless a label is
// about to follow, a dashed line is not yet complete or a user symbol is being
// drawn part by part. An empty Kind records nothing. Raises 6 (Overflow),
// changing nothing, when the drawing already holds 32767 elements.
void AddElement(QString& Kind, float& X, float& Y, std::int32_t& Color, QString& Text, float& X2, float& Y2,
                float& Radius, std::int16_t& Direction, float& StartAngle, float& EndAngle, float& Aspect,
                float& ScaleX, float& ScaleY, std::int16_t& Rotation, std::int16_t& Flag);

}  // namespace model
