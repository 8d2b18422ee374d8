#pragma once
// The plain geometric elements of a drawing: circles, solid circles (and the
// dots of user symbols), semicircles, arcs, and stored lines and squares.
// Every argument is the caller's variable: a radius, aspect or angle that a
// routine replaces by its default is written back.
//
// The five circle and arc routines record what they drew as a new element
// (AddElement) only when they draw on the canvas and no redraw, print or
// button-picture pass is running; lines and squares are only drawn here.
#include "platform/surface.h"

#include <QString>

#include <cstdint>

namespace render {

void InsertCircle(platform::Surface& obj, float& X, float& Y, float& Radius, std::int32_t& MyColor, QString& MyText,
                  float& Aspect);
void InsertSolidCircle(platform::Surface& obj, float& X, float& Y, float& Radius, std::int32_t& MyColor,
                       QString& MyText, float& Aspect);
// The device routines' form; the scale, rotation and flag are not used: the
// dot keeps its size at any symbol scale.
void DrawSymbolDot(platform::Surface& obj, float& X, float& Y, std::int32_t& MyColor, QString& MyText,
                   float& MyScaleX, float& MyScaleY, std::int16_t& MyRotation, std::int16_t& MyFlag);
void InsertSemiCircle(platform::Surface& obj, float& X, float& Y, float& Radius, std::int16_t& Direction,
                      std::int32_t& MyColor, QString& MyText);
void InsertArc(platform::Surface& obj, float& X, float& Y, float& Radius, std::int16_t& Direction,
               std::int32_t& MyColor, QString& MyText, float& StartAngle, float& EndAngle, float& Aspect);
void DrawSavedLine(platform::Surface& obj, float& X1, float& Y1, float& X2, float& Y2, std::int32_t& MyColor,
                   QString& MyText);
void DrawSavedSquare(platform::Surface& obj, float& X, float& Y, float& X2, float& Y2, std::int32_t& MyColor,
                     QString& MyText);

}  // namespace render
