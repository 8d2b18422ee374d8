#pragma once
// The end of a selection: counting it into the status line and the Edit
// menu, deleting the selected devices, labels and pictures, and returning the
// main window to its resting state.
#include <cstdint>

namespace model {

struct SelectionState {
    // Selected labels, as last counted (the whole count is the drawing's
    // SelectedCount).
    std::int16_t SelectedLabelCount = 0;
};
SelectionState& selection();

// Counts the selected items and sets the status line, the RESET button's
// colour and the Edit menu items that act on a selection. Ignores failures.
void UpdateSelectionStatus();
// Removes the selected devices, labels and pictures, keeping the order of
// the rest; "Nothing selected to delete." when nothing is selected.
void DeleteSelected();
// No tool, no selection, no copy or move, no zoom click; redraws.
void ResetDrawing();
// Ends, as ResetDrawing does, every click sequence that a drawing going away
// leaves half done: a line's or square's first point, the text tool's text
// waiting for its click, a selection band, a copy or move waiting for its
// first point, a move waiting for its second, a selection waiting to become
// a user symbol, and the colour palette (and with it Change Selection Color);
// then the text box's edit (EndLabelEdit). The armed tool stays armed, and a
// copy whose first point is taken keeps its buffer, its point and its state,
// so that each further click pastes into the drawing that comes in. Called
// by whatever replaces the drawing (NewDrawing, OpenDrawing).
void EndClickSequences();

}  // namespace model
