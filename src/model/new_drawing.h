#pragma once
// Turns the open drawing into an empty one: no devices, labels or pictures,
// 100 % zoom, an empty undo ring and (outside symbol design mode and a
// pending open) an untitled caption. A copy or move under way keeps its
// buffers. It does not ask whether to save; its callers do.
namespace model {

void NewDrawing();

}  // namespace model
