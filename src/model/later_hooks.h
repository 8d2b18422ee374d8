#pragma once
// Routines of parts of the program that are not built yet, called through
// one declaration each. Each body does only what the drawing files and edit
// operations rely on until the real routine replaces it.
#include "model/drawing.h"

namespace model {

// The copy buffer's reset (Edit > Copy / Move): every device and label
// unselected, the copy or move ended, the buffer emptied, the selection
// status updated.
void ClearCopyBuffers();

}  // namespace model
