#include "platform/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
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

void clearClipboard() { QGuiApplication::clipboard()->clear(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace platform
