#pragma once
// The Electronic library: 61 buttons, every picture drawn by an icon routine.
// Icons record nothing, so its fill leaves the recording guard as it finds it.
#include "palette/palette_library.h"

namespace palette {

const PaletteLibrary& ElectronicLibrary();

}  // namespace palette
