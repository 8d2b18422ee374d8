#include "model/undo_ring.h"

#include "app/error_report.h"
#include "model/temp_drawing.h"

#include <algorithm>

namespace model {

void PushUndoState() { PushUndoState(drawing()); }

void PushUndoState(Drawing& d)
{
    // A change that leaves the drawing as the newest snapshot holds it adds
    // no step, so that every Undo shows a difference; the drawing shown is
    // then the newest snapshot.
    bool unchanged = false;
    app::ResumeNext({
        [&] { unchanged = at(d.UndoStates, d.UndoTop).sameText(d.snapshot()); },
        [&] {
            if (!unchanged) d.UndoTop = static_cast<std::int16_t>(d.UndoTop + 1);
        },
        [&] {
            if (!unchanged && d.UndoTop >= UndoRingSize) {
                // The oldest snapshot drops out; the others move down by one.
                std::move(d.UndoStates.begin() + 1, d.UndoStates.end(), d.UndoStates.begin());
                d.UndoTop = UndoRingSize - 1;
            }
        },
        [&] { d.UndoPosition = d.UndoTop; },
        [&] {
            if (!unchanged) at(d.UndoStates, d.UndoTop) = d.snapshot();
        },
    });
    // Every completed change ends here: the crash copy follows it.
    if (&d == &drawing()) UpdateCrashCopy();
}

}  // namespace model
