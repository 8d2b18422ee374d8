#pragma once
// The common refresh of the canvas: the grid or a clear background, every
// stored element through DrawDevice, every label control fitted to the zoom,
// every inserted picture; then the section texts rebuilt from the lists.
// And the recolouring of the selection.
#include "model/drawing.h"
#include "platform/surface.h"

#include <cstdint>
#include <functional>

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

// What the redraw needs of the main window besides the canvas (which comes
// from the primitives' hooks) and the label controls. Empty hooks do nothing.
struct RedrawHooks {
    std::function<void(bool)> setCanvasVisible;  // frmVT.picVT
    std::function<void()> hideGuideLines;        // frmVT.LineV, frmVT.LineH
    std::function<void(int)> hidePicture;        // frmVT.img(i), now part of the canvas image
    // The focus back to LastFocusControl; failing that to the canvas when it
    // is visible, else to the main window.
    std::function<void()> restoreFocus;
};
RedrawHooks& redrawHooks();
void resetRedrawHooks();

// The canvas frmVT.picVT; none until the main window names it.
platform::Surface* canvas();

}  // namespace render
