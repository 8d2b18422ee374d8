#pragma once

namespace app {

// The start procedure: sets up the folders and preferences, then shows the
// main window and runs the event loop. Returns the program's exit code.
int Main();

}  // namespace app
