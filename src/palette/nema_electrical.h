#pragma once
// The NEMA Electrical library: the palette shown from start-up on, 92
// buttons on a tall screen and 88 on a short one, where the four actuated
// contact buttons are left out and every later button moves up by four.
#include "palette/palette_library.h"

namespace palette {

const PaletteLibrary& NemaElectricalLibrary();

}  // namespace palette
