/*
 * Sends file and address opening through replaceable function objects that default to
 * QDesktopServices::openUrl, with files passed as local-file URLs. Tests swap them with the set
 * functions and restore them with the reset functions; the clipboard calls go to the application
 * clipboard.
 */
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
    // A function-local static is made on first use, so an opener set before any open still takes
    // effect.
    static DesktopOpener o = openThroughDesktop;
    return o;
}

bool openAddressThroughDesktop(const QUrl& address) { return QDesktopServices::openUrl(address); }

AddressOpener& addressOpener()
{
    static AddressOpener o = openAddressThroughDesktop;
    return o;
}

}  // namespace

bool openAddress(const QUrl& address) { return addressOpener()(address); }
void setAddressOpener(AddressOpener o) { addressOpener() = std::move(o); }
void resetAddressOpener() { addressOpener() = openAddressThroughDesktop; }

bool openWithDefaultProgram(const QString& path) { return opener()(path); }
void setDesktopOpener(DesktopOpener o) { opener() = std::move(o); }
void resetDesktopOpener() { opener() = openThroughDesktop; }

// QGuiApplication::clipboard needs the application object to exist.
void clearClipboard() { QGuiApplication::clipboard()->clear(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace platform
