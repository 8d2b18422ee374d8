#pragma once
// The desktop's services. Opening a file in the program the desktop
// associates with it (a bitmap in the image viewer, say): the file's path
// goes to the desktop service as a file URL, and nothing is ever run through
// a shell command line; tests put an opener of their own in place, so no
// program starts. And the clipboard, as plain text.
#include <QString>

#include <functional>

namespace platform {

// True when the desktop accepted the request.
bool openWithDefaultProgram(const QString& path);

using DesktopOpener = std::function<bool(const QString& path)>;
void setDesktopOpener(DesktopOpener opener);
void resetDesktopOpener();

void clearClipboard();
void setClipboardText(const QString& text);

}  // namespace platform
