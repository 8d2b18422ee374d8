#include "model/later_hooks.h"

#include "model/edit_state.h"
#include "model/selection_ops.h"

#include <algorithm>

namespace model {

// Placeholder until the copy buffer is built: it clears the selection and
// ends a copy or move; the buffer itself does not exist yet.
void ClearCopyBuffers()
{
    Drawing& d = drawing();
    std::fill(d.DeviceSelected.begin(), d.DeviceSelected.end(), False);
    std::fill(d.LabelSelected.begin(), d.LabelSelected.end(), False);
    drawing().SelectedCount = 0;
    model::EditState& t = model::editState();
    t.CopyMoveActive = False;
    t.CopyMoveState = 0;
    t.MoveFromX = t.MoveFromY = t.MoveToX = t.MoveToY = 0.0f;
    UpdateSelectionStatus();
}

}  // namespace model
