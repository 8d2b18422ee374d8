#pragma once
// Connects the main window's controls to the routines that drive them from
// outside the window: the label routines (lbl(), the canvas font, picSample,
// txtEdit, mnuEditUndo), the tool option panels, the redraw and the
// primitives' start-angle field. Bound when the window is built, unbound
// when it goes, so nothing outside ever reaches a destroyed control.
namespace mainwindow {

class FrmVT;

void bindFormControls(FrmVT& form);
void unbindFormControls(FrmVT& form);

}  // namespace mainwindow
