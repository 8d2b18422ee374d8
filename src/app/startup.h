#pragma once
// The start procedure: warns of another running copy, sets up the program's
// folders (copying the shipped drawings into a newly made data folder), sets
// the default user library, reads the screen metrics, the preferences and
// the favourite folders, and shows the main window.
#include <QString>

#include <memory>

namespace mainwindow {
class FrmVT;
}

namespace app {

// The screen's twips per pixel, read once at start.
struct ScreenTwips {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
};
ScreenTwips& screenTwips();

// Runs the program; returns its exit code.
int Main();

// The steps of Main, in their order.
// Tells the user when another copy is running; start-up goes on either way.
void WarnIfAnotherInstance(bool anotherInstanceRunning);
// MyDocumentsPath and VirtualMyDocumentsPath from the system's folders.
void SetDocumentFolders();
// Finds or makes the data folder "Voltrane" with "Drawings", "Bitmaps" and
// "Data Files"; a new one under the documents folder gets the shipped drawings.
void PrepareDataFolder();
// Copies the shipped drawings and templates into "Drawings".
void CopyExistingDrawings();
// The rest of start-up, ending with the main window shown. A failure is
// reported and ends start-up: the result is then empty.
std::unique_ptr<mainwindow::FrmVT> StartMainWindow();

}  // namespace app
