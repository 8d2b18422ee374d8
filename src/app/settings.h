#pragma once
// The program's own settings: one small INI file beside the program,
// "Voltrane.ini", read through QSettings. It holds what the person who
// installs the program chooses, such as the addresses the Help menu opens;
// a setting that is missing reads as empty.
#include <QString>

namespace app {

// "Voltrane.ini" in the application folder.
QString settingsFile();
// The value of key ("Help/TutorialsPage"), without surrounding blanks.
QString programSetting(const QString& key);

// The keys of the Help menu's addresses.
inline const QString TutorialsPageKey = QStringLiteral("Help/TutorialsPage");
inline const QString UpdatesPageKey = QStringLiteral("Help/UpdatesPage");
inline const QString CommentMailKey = QStringLiteral("Help/CommentMail");

}  // namespace app
