#pragma once
// The program's own settings: "Voltrane.ini" beside the program, in Qt's INI
// form, read when asked. Nothing here is written by the program; an
// administrator edits the file. A missing file or key reads as empty.
#include <QString>

namespace app {

QString settingsFile();
QString setting(const QString& key);
// "true", "yes", "on" or a non-zero number, letter case ignored.
bool settingIsOn(const QString& key);

}  // namespace app
