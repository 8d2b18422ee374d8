#include "model/undo_ring.h"

#include "app/error_report.h"
#include "model/temp_drawing.h"

#include <algorithm>

namespace model {

void PushUndoState() { PushUndoState(drawing()); }

void PushUndoState(Drawing& d)
{
    app::ResumeNext({
        [&] { d.UndoTop = static_cast<std::int16_t>(d.UndoTop + 1); },
        [&] {
            if (d.UndoTop >= UndoRingSize) {
                // The oldest snapshot drops out; the others move down by one.
                std::move(d.UndoStates.begin() + 1, d.UndoStates.end(), d.UndoStates.begin());
                d.UndoTop = UndoRingSize - 1;
            }
        },
        [&] { d.UndoPosition = d.UndoTop; },
        [&] { at(d.UndoStates, d.UndoTop) = d.snapshot(); },
    });
    // Every completed change ends here: the crash copy follows it.
    if (&d == &drawing()) UpdateCrashCopy();
}

}  // namespace model
