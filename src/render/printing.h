#pragma once
// Printing the open drawing at full scale: the current printer gets the paper
// size and orientation of the drawing's layout key and a user scale of the
// page in inches; then, once per copy, the labels and elements anchored on
// the page and every inserted picture are printed with the print line
// weight, white printed black. The printer's own settings are put back at
// the end.
#include <QString>

#include <array>
#include <cstdint>

namespace render {

struct PrintState {
    // Set by the print dialog before a run; back to 1 when the run closes it.
    std::int16_t PrintCopies = 1;
    // Set by the print dialog's Cancel Print; a run clears it when it
    // starts and when it ends.
    std::int16_t PrintCancelled = 0;
    // True while a run goes on: a Print pressed while the run lets window
    // events through starts nothing.
    bool PrintInProgress = false;
    // The five print status markers of the last run, shown on the status line.
    std::array<std::int16_t, 5> Markers{};
};
PrintState& printState();

// Prints PrintCopies copies of the open drawing on the current printer. A
// set-up failure other than a refused setting is reported and ends the run;
// a failure while the pages are printed skips that one step.
void PrintDrawing();

// The smallest font size the label fitting goes down to, in points.
inline constexpr float SmallestLabelFontSize = 1.0f;

}  // namespace render
