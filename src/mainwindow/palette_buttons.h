#pragma once
// The palette on the main window: the grid of device buttons laid out once
// during start-up, and the NEMA Electrical library's pictures and captions
// filled in at start-up and from Libraries > NEMA Electrical.
namespace mainwindow {

void LoadDeviceButtons();
void LoadElectricalButtonImages();

}  // namespace mainwindow
