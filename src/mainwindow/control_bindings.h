#pragma once
// frmVT as the window that the layers below it see (model/window.h): the
// status line, the Edit menu, the label and picture controls, the tool
// option panels, the canvas with its frame and scroll bars, the dialogs.
// Installed when the window is built and taken out when it goes, so nothing
// below ever reaches a destroyed control.
namespace mainwindow {

class FrmVT;

void bindFormControls(FrmVT& form);
void unbindFormControls(FrmVT& form);

}  // namespace mainwindow
