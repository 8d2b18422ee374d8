#pragma once
// The first steps of the start procedure (mainwindow/start.h runs them):
// warns of another running copy and sets up the program's folders, copying
// the shipped drawings into a newly made data folder.
#include <QString>

namespace app {

// The screen's twips per pixel, read once at start.
struct ScreenTwips {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
};
ScreenTwips& screenTwips();

// The single-instance lock file.
QString InstanceLockFile();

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

}  // namespace app
