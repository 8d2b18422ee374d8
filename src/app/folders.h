#pragma once
// The program's folders, set once by the start procedure. Every folder text
// ends with '/', so a path is the folder followed directly by a name.
#include <QString>

namespace app {

struct AppFolders {
    QString AppFolder;           // the program file's folder
    QString DataFolder;          // "Voltrane/" under the documents folder
    QString DrawingsFolder;      // DataFolder + "Drawings/"
    QString BitmapsFolder;       // DataFolder + "Bitmaps/"
    QString DataFilesFolder;     // DataFolder + "Data Files/"
    QString TempDrawingFolder;   // where the crash copy lives: DataFilesFolder, the user's own
    QString MyDocumentsPath;     // the documents folder, or "/" when the system has none
    QString VirtualMyDocumentsPath;
    QString ComputerName;
};

AppFolders& folders();

// The crash copy of the drawing, "Temp_Drawing.vtd" in TempDrawingFolder.
QString tempDrawingFileName();

// Points every folder below DataFolder at its sub-folder of dataFolder, the
// crash copy's folder included.
void setDataFolder(AppFolders& f, const QString& dataFolder);

}  // namespace app
