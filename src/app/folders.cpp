/*
 * Keeps one program-wide folder set in a function-local static and derives each data sub-folder by
 * appending its name.
 */
#include "app/folders.h"

namespace app {

AppFolders& folders()
{
    static AppFolders instance;
    return instance;
}

QString tempDrawingFileName() { return QStringLiteral("Temp_Drawing.vtd"); }

void setDataFolder(AppFolders& f, const QString& dataFolder)
{
    f.DataFolder = dataFolder;
    f.DrawingsFolder = dataFolder + QStringLiteral("Drawings/");
    f.BitmapsFolder = dataFolder + QStringLiteral("Bitmaps/");
    f.DataFilesFolder = dataFolder + QStringLiteral("Data Files/");
    // The crash copy shares the "Data Files/" folder.
    f.TempDrawingFolder = f.DataFilesFolder;
}

}  // namespace app
