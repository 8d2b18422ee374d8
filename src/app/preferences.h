#pragma once
// The preferences file "UserPreferences.upf": numbered lines, each a label of
// 15 characters followed by its value. Lines 22 to 24 hold the default
// printer, a printer option and the print line weight; every other line is
// kept as it is. Line 0 carries the first-start mark of a newly installed
// file ("First Start:   1"), cleared once the first start is done.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace app {

struct Preferences {
    QString PreferencesFile = QStringLiteral("UserPreferences.upf");
    QString PreferencesFolder;  // "Data Files" once it holds the file, else the application folder
    QStringList PreferenceLines;
    std::int16_t PreferenceLineCount = 0;

    QString PrinterName;
    std::int16_t PrinterOption = 0;
    std::int16_t SavedLineWeight = 2;
    std::int16_t PrintLineWeight = 2;
    // The installed printer made current by the file (empty: the system default).
    QString CurrentPrinter;

    // True when the user's numbers use a decimal mark other than the point;
    // once set it stays set.
    std::int16_t DecimalComma = 0;
};
Preferences& preferences();

void ReadUserPreferences();
// True when the file was written; a failure is reported and leaves the
// previous file in place.
bool SaveUserPreferences();

// True when bytes have the form of a preferences file: at least 25 lines,
// each with its 15-character label, no NUL byte, and the printer option and
// line weight (lines 23 and 24) empty or numbers within the 16-bit range.
bool IsPreferencesFile(const QByteArray& bytes);

}  // namespace app
