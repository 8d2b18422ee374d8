#pragma once
// The colour palette of the tool bar, which the main window's start-up
// builds. Until that part of the program exists this is a placeholder that
// does nothing; it is replaced by its own part, and this file then goes.
namespace mainwindow {

class FrmVT;

// Builds the colour palette of the tool bar.
void LoadMyColors(FrmVT& form);

}  // namespace mainwindow
