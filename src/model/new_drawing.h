#pragma once
// Turns the open drawing into an empty one: no devices, labels or pictures,
// 100 % zoom, an empty undo ring and (outside symbol design mode and a
// pending open) an untitled caption. Every click sequence of the drawing
// going away ends (EndClickSequences); a copy whose first point is taken
// keeps its buffer and goes on pasting. It does not ask whether to save;
// its callers do.
namespace model {

void NewDrawing();
// File > New refuses while a copy or move waits for its first point (the
// items it is to take would be gone): says so and returns true. Asked before
// the save question, so that nothing is saved for a New that is refused.
bool NewRefusedForCopyPoint();

}  // namespace model
