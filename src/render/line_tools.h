#pragma once
// The line and square tools of the palette: "Line" and "Dashed Line" draw a
// chain of segments, one per click after the first; a dashed line is drawn
// and recorded as a row of short separate lines, one element per dash, with
// one undo snapshot after the last dash. "Square" and "Dashed Square" draw a
// box from two clicks. Both take their points from the snapped pointer
// (SnapX, SnapY), or, while a user symbol is drawn part by part, from the
// points its drawing routine puts into LineStartX .. LineEndY.
#include "platform/surface.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace render {

// Dash step along the dominant axis; each gap is as long as a dash.
inline constexpr float DashStep = 0.125f;

void DrawNewLine(platform::Surface& obj, std::int32_t& MyColor, QString& MyText);
void DrawNewSquare(platform::Surface& obj, std::int32_t& MyColor, QString& MyText);

// The dashes of a dashed line from (x1, y1) to (x2, y2), as DrawNewLine
// draws them: how many, and each one's ends.
struct Dash {
    float x1, y1, x2, y2;
};
std::vector<Dash> DashesOf(float x1, float y1, float x2, float y2);

}  // namespace render
