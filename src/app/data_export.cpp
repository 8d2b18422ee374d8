#include "app/data_export.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <QDir>

#include <algorithm>

namespace app {

namespace {

const QString OldDataName = QStringLiteral("Voltrane");
// The default library's list as start-up installs it in the data folder.
const QString DefaultLibrary = QStringLiteral("User Symbols.lib");

// The source folder of each kind of file, empty when there is none; nothing
// when there is no old data folder at all (the user has been told).
struct Sources {
    bool found = false;
    QString folderOf(const QString& sub) const;
    QString root;         // the old data folder, ending with '/'
    bool tested = true;   // sub-folders are looked up; in the home folder they are taken as named
};

QString Sources::folderOf(const QString& sub) const
{
    if (!tested) return root + sub + QLatin1Char('/');
    if (!FolderExists(root, sub)) return QString();
    return platform::resolveCase(root + sub) + QLatin1Char('/');
}

Sources findSources()
{
    Sources s;
    // The local application-data folder, else the roaming one; the home
    // folder stands for a system that has neither.
    QString oldRoot = platform::specialFolder(28);
    if (oldRoot.isEmpty()) oldRoot = platform::specialFolder(26);
    const bool noAppData = oldRoot.isEmpty();
    if (noAppData) oldRoot = platform::withTrailingSlash(QDir::homePath());
    if (!FolderExists(oldRoot, OldDataName)) {
        platform::MsgBox(QStringLiteral("Unable to find old drawings."));
        return s;
    }
    s.found = true;
    s.root = platform::resolveCase(oldRoot + OldDataName) + QLatin1Char('/');
    s.tested = !noAppData;
    return s;
}

struct Kind {
    const char* pattern;
    const char* target;  // below the documents folder
    const char* copied;
    const char* duplicates;
};

const Kind DrawingsKind{"*.vtd", "Voltrane/Drawings/", " Drawings were successfully exported.",
                        " Duplicate drawings were not exported."};
const Kind BitmapsKind{"*.bmp", "Voltrane/Bitmaps/", " Bitmaps were successfully exported.",
                       " Duplicate bitmaps were not exported."};
const Kind SymbolsKind{"*.uds", "Voltrane/User Symbols/", " Symbols were successfully exported.",
                       " Duplicate symbols were not exported."};
const Kind ButtonsKind{"*.bmp", "Voltrane/User Symbols/", " Bitmaps were successfully exported.",
                       " Duplicate bitmaps were not exported."};

// Copies the source's files of one kind that the target lacks (letter case
// ignored); returns the names copied. A copy that fails counts as copied.
QStringList copyKind(const QString& source, const Kind& kind, int& found, int& duplicates)
{
    found = 0;
    duplicates = 0;
    QStringList copied;
    if (source.isEmpty()) return copied;
    const QString target = folders().MyDocumentsPath + QString::fromLatin1(kind.target);
    QStringList names;
    IgnoreErrors([&] { names = platform::listEntries(source, QString::fromLatin1(kind.pattern), platform::EntryKind::File); });
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('.'))) continue;  // hidden
        ++found;
        if (FileExists(target, name)) {
            ++duplicates;
            continue;
        }
        // The copy goes through a temporary file: a target is never cut short.
        IgnoreErrors([&] { platform::copyFileOverwrite(source + name, platform::resolveCase(target) + name); });
        copied << name;
    }
    return copied;
}

void tell(const Kind& kind, int found, int duplicates)
{
    platform::MsgBox(QString::number(found - duplicates) + QString::fromLatin1(kind.copied) + QStringLiteral("\r\n") +
                     QString::number(duplicates) + QString::fromLatin1(kind.duplicates));
}

// A symbol name goes into the library's list only when it can name the
// symbol's files and stay one line of the list.
bool listableSymbolName(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    if (name.isEmpty()) return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return forbidden.contains(c) || c.category() == QChar::Other_Control;
    });
}

// Appends the names to the list file, each on a line of its own, also when
// the list's last line lacks its line end.
void appendToLibrary(const QStringList& names)
{
    if (names.isEmpty()) return;
    const QString path = platform::resolveCase(folders().DataFolder + DefaultLibrary);
    QString text;
    const QByteArray before = platform::readWholeFile(path);
    if (!before.isEmpty() && !before.endsWith('\n') && !before.endsWith('\r')) text = QStringLiteral("\r\n");
    for (const QString& name : names) text += name + QStringLiteral("\r\n");
    platform::appendToFile(path, platform::encodeWindows1252(text));
}

}  // namespace

void ExportDrawings()
{
    const Sources s = findSources();
    if (!s.found) return;
    int found = 0;
    int duplicates = 0;
    copyKind(s.folderOf(QStringLiteral("Drawings")), DrawingsKind, found, duplicates);
    tell(DrawingsKind, found, duplicates);
    copyKind(s.folderOf(QStringLiteral("Bitmaps")), BitmapsKind, found, duplicates);
    tell(BitmapsKind, found, duplicates);
}

void ExportUserSymbols()
{
    if (!FileExists(folders().DataFolder, DefaultLibrary)) {
        platform::MsgBox(QStringLiteral("Cannot find User Symbol Library."));
        return;
    }
    const Sources s = findSources();
    if (!s.found) return;
    int found = 0;
    int duplicates = 0;
    const QStringList copied = copyKind(s.folderOf(QStringLiteral("User Symbols")), SymbolsKind, found, duplicates);
    QStringList names;
    for (const QString& file : copied) {
        const QString name = file.left(file.size() - 4);
        if (listableSymbolName(name)) names << name;
    }
    IgnoreErrors([&] { appendToLibrary(names); });
    tell(SymbolsKind, found, duplicates);
    copyKind(s.folderOf(QStringLiteral("User Buttons")), ButtonsKind, found, duplicates);
    tell(ButtonsKind, found, duplicates);
}

}  // namespace app
