#pragma once
// The cursor preview: while a palette tool is armed, the symbol a click would
// place follows the pointer as a coloured outline, drawn on the canvas's
// transient layer and never recorded. The canvas mouse move fills the current
// element just before each call.
#include "platform/surface.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace render {

// The preview's parameters, filled from the tool state on every pointer move.
struct CurrentElement {
    float CurrentX = 0.0f;  // the raw pointer, inches
    float CurrentY = 0.0f;
    std::int32_t CurrentColor = 255;
    QString CurrentText;
    float CurrentScaleX = 1.0f;
    float CurrentScaleY = 1.0f;
    std::int16_t CurrentRotation = 0;
    std::int16_t CurrentFlag = 0;
    float CurrentRadius = 0.0f;
    float CurrentArcRadius = 0.0f;
    float CurrentArcStart = 0.0f;
    float CurrentArcEnd = 0.0f;
};
CurrentElement& currentElement();

// Draws the armed kind (CurrentInsertKey) at the current element on the
// canvas; a key of no table row draws the selected user symbol. A failure
// shows "Couldn't handle this symbol as requested.".
void DrawCurrentSymbol();

// DrawUserSymbol of the user symbols (obj, X, Y, user-symbol number,
// colour; 0 meaning the drawing colour), which sit above the renderer: the
// main window installs it. Without it a user-symbol button draws and places
// nothing.
using UserSymbolDrawer = std::function<void(platform::Surface& obj, float& X, float& Y, std::int16_t& Index,
                                            std::int32_t& Color)>;
UserSymbolDrawer& userSymbolDrawer();
void DrawUserSymbol(platform::Surface& obj, float& X, float& Y, std::int16_t& Index, std::int32_t& Color);

}  // namespace render
