#include "app/settings.h"

#include "app/folders.h"

#include <QSettings>

namespace app {

QString settingsFile() { return folders().AppFolder + QStringLiteral("Voltrane.ini"); }

QString programSetting(const QString& key)
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(key).toString().trimmed();
}

}  // namespace app
