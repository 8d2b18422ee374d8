#include "platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

bool openThroughDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

DesktopOpener& opener()
{
    static DesktopOpener o = openThroughDesktop;
    return o;
}

}  // namespace

bool openWithDefaultProgram(const QString& path) { return opener()(path); }
void setDesktopOpener(DesktopOpener o) { opener() = std::move(o); }
void resetDesktopOpener() { opener() = openThroughDesktop; }

}  // namespace platform
