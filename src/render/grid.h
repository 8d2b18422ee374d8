#pragma once
// The background grid of the canvas: a quarter-inch grid over the page in
// drawing mode, an eighth-inch grid with cyan guides over the symbol design
// area in design mode. It clears the canvas first and leaves it in
// persistent drawing, so the grid is part of the canvas image that previews
// are cleared back to. Any surface other than the canvas is left untouched.
#include "platform/surface.h"

namespace render {

void DrawGrid(platform::Surface& obj);

}  // namespace render
