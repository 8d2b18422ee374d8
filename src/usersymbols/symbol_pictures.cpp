/*
 * Draws a staged user symbol onto a button picture. DrawSymbolPicture first squares the staged
 * bounds, then sets a user scale 1.2 times the larger extent and shifts every element so that the
 * symbol sits inside the picture. It then draws each element kind with the surface's circle, line
 * and box calls. SymbolPictureSide picks the picture's side in twips from the screen's twips per
 * pixel.
 */
#include "usersymbols/symbol_pictures.h"

#include "app/error_report.h"

#include <algorithm>
#include <numbers>

namespace usersymbols {

// Exactly 15 twips per pixel gives 375 (25 × 15); any other value, 12 included, gives 372 (31 ×
// 12).
float SymbolPictureSide(float twipsPerPixel) { return twipsPerPixel == 15.0f ? 375.0f : 372.0f; }

void DrawSymbolPicture(platform::Surface& picture, StagingState& s)
{
    const float W = s.SymbolWidth, H = s.SymbolHeight;
    const float M = std::max(W, H);
    // This writes back into the staging state, so anything that reads SymbolWidth or SymbolHeight
    // afterwards sees the square bounds, not the drawn ones.
    s.SymbolWidth = s.SymbolHeight = M;
    const float S = 1.2f * M;
    if (S > 0.0f) {
        app::IgnoreErrors([&] {
            picture.setScaleWidth(S);
            picture.setScaleHeight(S);
            // With M = 100, S is 120 and the left edge is 4.08 − 10 = −5.92. The picture then
            // spans −5.92 to 114.08, while the symbol spans 2.5 to 102.5.
            picture.setScaleLeft(0.034f * S - (S - M) / 2);
            picture.setScaleTop(0.034f * S - (S - M) / 2);
        });
    }
    picture.setDrawWidth(1);
    picture.setFillStyle(1);  // transparent
    // The larger extent runs from 0.025 M to 1.025 M; the smaller is centred.
    float dx = 0.025f * M - s.SymbolMinX, dy = 0.025f * M - s.SymbolMinY;
    // Only the smaller extent gets the half difference. For example, W = 40 and H = 100 give M =
    // 100, and dx grows by 30.
    if (W < M)
        dx += (M - W) / 2;
    else if (H < M)
        dy += (M - H) / 2;
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr platform::Color Black = 0;
    for (std::size_t i = 0; i < s.SymbolElementKind.size(); ++i) {
        app::IgnoreErrors([&] {
            const QString& kind = s.SymbolElementKind[i];
            const float x = s.SymbolElementX[i] + dx, y = s.SymbolElementY[i] + dy, r = s.SymbolElementRadius[i];
            if (kind == QLatin1String("InsertCircle")) {
                // The X of an InsertCircle is its left edge, so the centre lies r to the right. A
                // solid circle stores its centre and, like every element here, is drawn without
                // fill.
                picture.Circle(x + r, y, r, Black);
            } else if (kind == QLatin1String("InsertSolidCircle")) {
                picture.Circle(x, y, r, Black);
            } else if (kind == QLatin1String("InsertConnectionPoint")) {
                picture.Circle(x, y, 0.025f, Black);
            } else if (kind == QLatin1String("InsertSavedLine")) {
                picture.Line(s.SymbolElementX1[i] + dx, s.SymbolElementY1[i] + dy, s.SymbolElementX2[i] + dx,
                             s.SymbolElementY2[i] + dy, Black);
            } else if (kind == QLatin1String("InsertSavedSquare")) {
                picture.Box(x, y, s.SymbolElementX2[i] + dx, s.SymbolElementY2[i] + dy, Black);
            } else if (kind == QLatin1String("InsertArc")) {
                picture.Circle(x, y, r, Black, s.SymbolElementStartAngle[i], s.SymbolElementEndAngle[i]);
            } else if (kind == QLatin1String("InsertSemiCircle")) {
                // Each direction moves the centre r away from (x, y) along one axis and draws half
                // the circle. A direction outside 1 to 4 draws nothing.
                switch (s.SymbolElementDirection[i]) {
                case 1: picture.Circle(x + r, y, r, Black, Pi / 2, 3 * Pi / 2); break;
                case 2: picture.Circle(x - r, y, r, Black, 3 * Pi / 2, Pi / 2); break;
                case 3: picture.Circle(x, y + r, r, Black, 2 * Pi, Pi); break;
                case 4: picture.Circle(x, y - r, r, Black, Pi, 2 * Pi); break;
                default: break;
                }
            }
        });
    }
}

}  // namespace usersymbols
