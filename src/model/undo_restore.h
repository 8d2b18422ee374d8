#pragma once
// Edit > Undo and Edit > Redo: the caller moves UndoPosition by one, then
// RestoreUndoState reads the snapshot there back into the drawing. Pictures
// are not part of a snapshot and stay as they are.
namespace model {

void RestoreUndoState();

}  // namespace model
