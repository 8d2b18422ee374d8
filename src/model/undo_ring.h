#pragma once
// The undo ring: the last 500 snapshots of the drawing's section texts.
#include "model/drawing.h"

namespace model {

// Stores a snapshot of the current section texts after the newest one,
// dropping the oldest when the ring is full; a snapshot the same as the
// newest is not stored again. Never fails towards its caller.
void PushUndoState();
void PushUndoState(Drawing& d);

}  // namespace model
