#pragma once
// The IEC library: 88 buttons. Six of its pictures are the IEC connectors,
// mushroom-head push buttons and pressure switches drawn by their own device
// routines, so the fill keeps recording off while it draws.
#include "palette/palette_library.h"

namespace palette {

const PaletteLibrary& IECLibrary();

}  // namespace palette
