#pragma once
// The start procedure: warns of another running copy, sets up the program's
// folders (app/startup.h), sets the default user library, reads the screen
// metrics, the preferences and the favourite folders, and shows the main
// window.
#include <memory>

namespace mainwindow {

class FrmVT;

// What crashed replacements of the program's own files left beside them
// (platform::recoverReplacement): the preferences, the favourite folders,
// the help topics and the drawings of the "Drawings" folder. The user
// libraries' lists and symbols are seen to when they are listed and loaded,
// a drawing elsewhere when it is opened or saved. Nothing a user named is
// touched.
void RecoverInterruptedWrites();

// Runs the program; returns its exit code.
int Main();

// The rest of start-up after the folders, ending with the main window shown.
// A failure is reported and ends start-up: the result is then empty.
std::unique_ptr<FrmVT> StartMainWindow();

}  // namespace mainwindow
