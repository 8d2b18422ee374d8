#include "app/preferences.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "app/startup.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

namespace app {

Preferences& preferences()
{
    static Preferences state;
    return state;
}

namespace {

constexpr int LabelLength = 15;
constexpr int FirstStartLine = 0;

// The lines of a file as line input reads them: CR LF, CR or LF ends a line;
// text after the last line end is a last line of its own.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

// The value of a line: the text after its 15-character label.
QString valueOf(const Preferences& p, int line)
{
    if (line >= p.PreferenceLineCount || line >= p.PreferenceLines.size())
        platform::raiseError(platform::err::SubscriptOutOfRange);
    const QString& text = p.PreferenceLines[line];
    if (text.size() < LabelLength)
        platform::raiseError(platform::err::InvalidCall,
                             QStringLiteral("Line %1 has no 15-character label").arg(line));
    return text.mid(LabelLength);
}

std::int16_t wholeNumber(const QString& value) { return platform::CInt(platform::TextToDouble(value)); }

bool firstStartMarked(const Preferences& p)
{
    if (p.PreferenceLines.size() <= FirstStartLine) return false;
    const QString& line = p.PreferenceLines[FirstStartLine];
    return line.size() >= LabelLength && line.mid(LabelLength).trimmed() == QLatin1String("1");
}

// The first start after installation: warn about a large screen font, then
// keep the preferences in "Data Files" from now on, with the mark cleared.
// The installed file in the application folder is left as it is, so a
// first start happens once, and a file the user already has in "Data Files"
// keeps its lines.
void firstStart(Preferences& p)
{
    const ScreenTwips& screen = screenTwips();
    if (screen.TwipsPerPixelX < 15.0f || screen.TwipsPerPixelY < 15.0f) {
        platform::MsgBox(QStringLiteral("Your computer font size is set to a value larger than Normal.\r\n"
                                        "Some of the program features may not be displayed in this mode.\r\n"
                                        "Search the internet for instructions on changing the font size."));
    }
    p.PreferenceLines[FirstStartLine] = p.PreferenceLines[FirstStartLine].left(LabelLength) + QLatin1Char('0');
    const QString readFrom = p.PreferencesFolder;
    p.PreferencesFolder = folders().DataFilesFolder;
    SaveUserPreferences();
    if (!FileExists(p.PreferencesFolder, p.PreferencesFile)) p.PreferencesFolder = readFrom;
}

void selectPrinter(Preferences& p)
{
    const QStringList installed = platform::printerNames();
    for (const QString& name : installed) {
        if (name == p.PrinterName) {
            platform::setCurrentPrinter(name);
            p.CurrentPrinter = name;
            return;
        }
    }
}

}  // namespace

void ReadUserPreferences()
{
    Preferences& p = preferences();
    const AppFolders& f = folders();
    try {
        // 1-2.
        p.PreferencesFile = QStringLiteral("UserPreferences.upf");
        p.PreferencesFolder = FileExists(f.DataFilesFolder, p.PreferencesFile) ? f.DataFilesFolder : f.AppFolder;
        p.PreferenceLineCount = 0;
        p.PreferenceLines.clear();
        const QStringList lines =
            splitLines(platform::decodeWindows1252(platform::readWholeFile(p.PreferencesFolder + p.PreferencesFile)));
        for (const QString& line : lines) {
            p.PreferenceLines << line;
            p.PreferenceLineCount = platform::toInt16(p.PreferenceLineCount + 1);
        }

        // 3. The decimal-comma test.
        if (platform::SingleToText(123.456f) != QLatin1String("123.456")) p.DecimalComma = -1;

        // 4.
        if (firstStartMarked(p)) firstStart(p);

        // 5-7.
        p.PrinterName = valueOf(p, 22);
        const QString option = valueOf(p, 23);
        if (!option.isEmpty()) p.PrinterOption = wholeNumber(option);
        const QString weight = valueOf(p, 24);
        p.SavedLineWeight = weight.isEmpty() ? std::int16_t{2} : wholeNumber(weight);
        p.PrintLineWeight = p.SavedLineWeight;
    } catch (...) {
        ReportError(QStringLiteral("ReadUserPreferences"), platform::currentError(std::current_exception()));
        return;
    }

    // 8. A printer that is no longer installed leaves the current one.
    try {
        if (!p.PrinterName.isEmpty()) selectPrinter(p);
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        if (e.Number == platform::err::PrinterError) platform::MsgBox(QStringLiteral("Printer error."));
        else ReportError(QStringLiteral("ReadUserPreferences"), e);
    }
}

// The file is replaced through a temporary file and a rename, so a failed
// write leaves the previous file whole; the "Temp_" copy in the application
// folder is kept while writing where that folder can be written, and is only
// ever deleted afterwards, never copied back. Callers
// that confirm a save to the user do so only on a true result.
bool SaveUserPreferences()
{
    Preferences& p = preferences();
    bool written = false;
    const QString path = p.PreferencesFolder + p.PreferencesFile;
    const QString backupName = QStringLiteral("Temp_") + p.PreferencesFile;
    const QString backup = folders().AppFolder + backupName;
    try {
        if (FileExists(p.PreferencesFolder, p.PreferencesFile)) {
            platform::clearAttributes(path);
            IgnoreErrors([&] { platform::copyFileOverwrite(path, backup); });
        }
        QString text;
        for (int i = 0; i < p.PreferenceLineCount && i < p.PreferenceLines.size(); ++i)
            text += p.PreferenceLines[i] + QStringLiteral("\r\n");
        platform::replaceFile(path, platform::encodeWindows1252(text));
        written = true;
    } catch (...) {
        // Nothing is put back: the failed write never touched the old file,
        // and a "Temp_" copy may be a stale one left by an earlier killed save.
        ReportError(QStringLiteral("SaveUserPreferences"), platform::currentError(std::current_exception()));
    }
    if (FileExists(folders().AppFolder, backupName)) {
        IgnoreErrors([&] { platform::clearAttributes(backup); });
        IgnoreErrors([&] { platform::deleteFile(backup); });
    }
    return written;
}

bool IsPreferencesFile(const QByteArray& bytes)
{
    constexpr int MinimumLines = 25;
    if (bytes.contains('\0')) return false;
    const QStringList lines = splitLines(platform::decodeWindows1252(bytes));
    if (lines.size() < MinimumLines || lines.size() > 32767) return false;
    for (const QString& line : lines)
        if (line.size() < LabelLength) return false;
    for (int number : {23, 24}) {
        const QString value = lines[number].mid(LabelLength);
        if (value.isEmpty()) continue;
        try {
            wholeNumber(value);
        } catch (const platform::RuntimeError&) {
            return false;
        }
    }
    return true;
}

}  // namespace app
