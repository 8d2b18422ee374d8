#pragma once
// The desktop's services. Opening a file in the program the desktop
// associates with it (a bitmap in the image viewer, say): the file's path
// goes to the desktop service as a file URL, and nothing is ever run through
// a shell command line; tests put an opener of their own in place, so no
// program starts. The same for web pages and mail links. And the clipboard, as plain text.
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// True when the desktop accepted the request.
bool openWithDefaultProgram(const QString& path);

using DesktopOpener = std::function<bool(const QString& path)>;
void setDesktopOpener(DesktopOpener opener);
void resetDesktopOpener();

// Opening an address (a web page, a mail link) with the desktop's program
// for it; true when the desktop accepted it. Tests put their own in place.
bool openAddress(const QUrl& address);

using AddressOpener = std::function<bool(const QUrl& address)>;
void setAddressOpener(AddressOpener opener);
void resetAddressOpener();

void clearClipboard();
void setClipboardText(const QString& text);

}  // namespace platform
