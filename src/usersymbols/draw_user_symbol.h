#pragma once
// Placing a user symbol: its definition is cut into records and each record
// drawn at the insertion point through the ordinary element routines, which
// record it as an element of its own (labels through AddLabel), so the
// drawing keeps no trace of the symbol, its name or its library. The whole
// placement is one undo step. The cursor preview calls the same routine with
// DrawingButtonImages on: then nothing is recorded and no label is made.
#include "platform/surface.h"

#include <cstdint>

namespace usersymbols {

// obj the surface; (X, Y) the insertion point in inches; Index the loaded
// symbol (0 is the first user button); Color the elements' colour, 0 for
// the drawing colour (labels keep their own). Positions scale by
// SymbolScaleX across and SymbolScaleY down about the insertion point,
// radii and font sizes by SymbolScaleX alone; angles, the dot and line
// widths do not scale. Every failure is passed over, part by part; an index
// without a definition draws nothing but still makes its undo step.
void DrawUserSymbol(platform::Surface& obj, float& X, float& Y, std::int16_t& Index, std::int32_t& Color);

// The same for a definition text given directly.
void DrawUserSymbolDefinition(platform::Surface& obj, float X, float Y, const QString& definition,
                              std::int32_t Color);

}  // namespace usersymbols
