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

}  // namespace model
