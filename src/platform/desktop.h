#pragma once
// Opening a file in the program the desktop associates with it (a bitmap in
// the image viewer, say). The file's path goes to the desktop service as a
// file URL: nothing is ever run through a shell command line. Tests put an
// opener of their own in place, so no program starts.
#include <QString>

#include <functional>

namespace platform {

// True when the desktop accepted the request.
bool openWithDefaultProgram(const QString& path);

using DesktopOpener = std::function<bool(const QString& path)>;
void setDesktopOpener(DesktopOpener opener);
void resetDesktopOpener();

}  // namespace platform
