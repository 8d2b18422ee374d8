#pragma once
// The common refresh of the canvas: the grid or a clear background, every
// stored element through DrawDevice, every label control fitted to the zoom,
// every inserted picture; then the section texts rebuilt from the lists.
// And the recolouring of the selection.
#include "model/drawing.h"
#include "platform/surface.h"

#include <cstdint>

namespace render {

// Rebuilds the canvas image from the open drawing. Records nothing.
void RedrawCircuit();
// Gives every selected element and label the colour, draws the selected
// elements again in it on target, and takes one undo snapshot.
void RecolorSelected(platform::Surface& target, std::int32_t& colour);

struct RedrawState {
    // Set at the end of every redraw; the zoom clears it to learn whether a
    // redraw has happened since.
    model::Flag RedrawDone = model::False;
};
RedrawState& redrawState();

// The canvas frmVT.picVT; none until the main window names it.
platform::Surface* canvas();

}  // namespace render
