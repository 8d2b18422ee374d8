/*
 * Reads keys from the INI file in the application folder, opening it anew on each call so edits to
 * it show at once.
 */
#include "app/settings.h"

#include "app/folders.h"

#include <QSettings>

namespace app {

QString settingsFile() { return folders().AppFolder + QStringLiteral("Voltrane.ini"); }

QString setting(const QString& key)
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(key).toString();
}

bool settingIsOn(const QString& key)
{
    const QString value = setting(key).trimmed().toLower();
    // Example: " On " becomes "on" and counts as on; "0" or "no" counts as off.
    if (value == QLatin1String("true") || value == QLatin1String("yes") || value == QLatin1String("on")) return true;
    bool number = false;
    const int n = value.toInt(&number);
    return number && n != 0;
}

}  // namespace app
