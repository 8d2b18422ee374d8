#include "usersymbols/libraries.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "usersymbols/definition.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_files.h"
#include "usersymbols/user_buttons.h"

#include <QHash>
#include <QImage>

namespace usersymbols {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString DefaultListName = QStringLiteral("User Symbols.lib");
const QString OldListName = QStringLiteral("User Symbol Structure.txt");

// The files of a folder by their names in lower case: one listing answers
// every lookup of a load, without regard to case and without wildcards.
class FolderFiles {
public:
    explicit FolderFiles(const QString& folder) : folder_(platform::withTrailingSlash(folder))
    {
        for (const QString& name : platform::listEntries(folder_, QStringLiteral("*"), platform::EntryKind::File))
            names_.insert(name.toLower(), name);
    }
    bool has(const QString& name) const { return names_.contains(name.toLower()); }
    QString path(const QString& name) const { return folder_ + names_.value(name.toLower(), name); }

private:
    QString folder_;
    QHash<QString, QString> names_;
};

QImage loadPicture(const QString& path)
{
    QImage picture;
    if (!picture.load(path, "BMP")) platform::raiseError(481, QStringLiteral("Invalid picture"));
    return picture;
}

// Copies every file of from matching pattern into to, one by one, under the
// same name.
void copyMatching(const QString& from, const QString& to, const QString& pattern)
{
    for (const QString& name : platform::listEntries(from, pattern, platform::EntryKind::File)) {
        platform::copyFileOverwrite(from + name, to + name);
        platform::clearAttributes(from + name);
    }
}

}  // namespace

bool IsSafeSymbolName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String(".."))) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0)
            return false;
    return true;
}

void ListUserLibraries()
{
    LibraryState& lib = library();
    // List files whose replacement a crash cut short, first: a list whose
    // only copy is such a temporary file is listed again.
    platform::recoverReplacementsIn(app::folders().DataFolder, QStringLiteral("*.lib"));
    const QStringList found =
        platform::listEntries(app::folders().DataFolder, QStringLiteral("*.lib"), platform::EntryKind::File);
    lib.LibraryCount = platform::toInt16(found.size());
    if (lib.LibraryCount == 0) return;
    lib.LibraryList = found;
}

void UpdateOldUserSymbols()
{
    app::ReportAndStop(QStringLiteral("Exporting Old User Symbols"), [] {
        const app::AppFolders& f = app::folders();
        if (app::FileExists(f.DataFolder, DefaultListName)) return;
        const QString shipped = QStringLiteral("Default User Symbols.lib");
        if (!app::FileExists(f.AppFolder, shipped)) return;
        platform::copyFileOverwrite(f.AppFolder + shipped, f.DataFolder + DefaultListName);
        platform::clearAttributes(f.AppFolder + shipped);
        const QString symbols = QStringLiteral("User Symbols");
        if (!app::FolderExists(f.DataFolder, symbols)) platform::makeFolder(f.DataFolder + symbols);
        if (app::FolderExists(f.AppFolder, symbols))
            copyMatching(f.AppFolder + symbols + QLatin1Char('/'), f.DataFolder + symbols + QLatin1Char('/'),
                         QStringLiteral("*.uds"));
        // The shipped pictures go where the loader looks for them, beside
        // the definitions; a "User Buttons" folder of the data folder would
        // leave the shipped symbols without pictures, and so unloaded.
        const QString buttons = QStringLiteral("User Buttons");
        if (app::FolderExists(f.AppFolder, buttons))
            copyMatching(f.AppFolder + buttons + QLatin1Char('/'), f.DataFolder + symbols + QLatin1Char('/'),
                         QStringLiteral("*.bmp"));
    });
}

void ReadLibraryStructure()
{
    LibraryState& lib = library();
    app::ReportAndStop(QStringLiteral("Reading User Symbol Structure"), [&lib] {
        const QString& data = app::folders().DataFolder;
        // 1. The default list's older name.
        if (app::FileExists(data, OldListName)) {
            platform::clearAttributes(data + OldListName);
            if (!app::FileExists(data, DefaultListName))
                platform::renameFile(data + OldListName, data + DefaultListName);
        }
        // What a crashed rewrite of the list left beside it.
        platform::recoverReplacement(platform::resolveCase(lib.LibraryFolder + lib.CurrentLibraryFile));
        // 2. No list file or no symbol folder: no user library.
        if (!app::FileExists(lib.LibraryFolder, lib.CurrentLibraryFile) ||
            !app::FolderExists(lib.LibraryFolder, lib.CurrentLibraryName)) {
            lib.NoUserLibrary = model::True;
            return;
        }
        // 3. One entry per line; a last line without CR LF counts too.
        const QString text =
            platform::decodeWindows1252(platform::readWholeFile(lib.LibraryFolder + lib.CurrentLibraryFile));
        QStringList lines = text.split(CrLf);
        if (lines.last().isEmpty()) lines.removeLast();
        lib.LibraryEntryCount = 0;
        lib.LibraryEntries.clear();
        for (const QString& line : lines) {
            lib.LibraryEntries.append(line);
            lib.LibraryEntryCount = platform::toInt16(lib.LibraryEntryCount + 1);
        }
    });
}

void LoadUserSymbols()
{
    LibraryState& lib = library();
    const QString title = QStringLiteral("Loading User Symbols");
    QStringList badNames;
    QStringList tooLarge;
    qsizetype reached = 0;  // the entry the load is at
    const bool loaded = app::ReportAndStop(title, [&] {
        // 1. Nothing loaded, no user button shown.
        lib.clearSymbols();
        lib.OverflowTold = model::False;
        HideUserButtons();
        // Saves and copies a crash cut short are finished or undone first.
        RecoverSymbolFolder(lib.CurrentLibraryFolder);
        // 2. Every entry with its three files, in list order.
        const FolderFiles files(lib.CurrentLibraryFolder);
        for (; reached < lib.LibraryEntries.size(); ++reached) {
            const QString& name = lib.LibraryEntries[reached];
            if (!IsSafeSymbolName(name)) {
                badNames.append(name);
                continue;
            }
            const QString plain = name + QStringLiteral(".bmp");
            const QString selected = name + QStringLiteral("_Cyan.bmp");
            const QString definition = name + QStringLiteral(".uds");
            if (!files.has(plain) || !files.has(selected) || !files.has(definition)) continue;
            const QImage plainPicture = loadPicture(files.path(plain));
            const QImage selectedPicture = loadPicture(files.path(selected));
            const QString text = platform::decodeWindows1252(platform::readWholeFile(files.path(definition)));
            // A symbol no drawing could hold whole is never placed cut short.
            // Its line stays in the list all the same.
            if (!FitsInDrawing(CountDefinitionParts(text))) {
                tooLarge.append(name);
                lib.UnloadedLines.push_back({lib.UserSymbolCount, name});
                continue;
            }
            lib.appendSymbol(name, definition, text, plainPicture, selectedPicture);
        }
    });
    // A load that stopped keeps the lines it did not get to, the failing
    // one included: their files may well be there.
    for (; reached < lib.LibraryEntries.size(); ++reached)
        if (IsSafeSymbolName(lib.LibraryEntries[reached]))
            lib.UnloadedLines.push_back({lib.UserSymbolCount, lib.LibraryEntries[reached]});
    // One report for every name that could not be a file name.
    if (!badNames.isEmpty()) {
        QStringList shown;
        for (const QString& name : badNames)
            shown.append(QLatin1Char('"') + QString(name).replace(QChar(0), QLatin1Char('?')) + QLatin1Char('"'));
        app::ReportError(title, platform::RuntimeError(platform::err::BadFileName,
                                                       QStringLiteral("Bad file name or number: ") +
                                                           shown.join(QStringLiteral(", "))));
    }
    if (!tooLarge.isEmpty()) {
        QStringList shown;
        for (const QString& name : tooLarge) shown.append(QLatin1Char('"') + name + QLatin1Char('"'));
        platform::MsgBox(QStringLiteral("User symbol not loaded, too large for a drawing (at most 32767 elements "
                                        "and 32767 labels): ") +
                             shown.join(QStringLiteral(", ")) + QLatin1Char('.'),
                         platform::vbOKOnly, title);
    }
    // 3. The caption names the library.
    if (loaded) model::window().updateCaption();
}

void WriteLibraryStructure()
{
    const LibraryState& lib = library();
    if (lib.UserSymbolCount < 1) return;
    QString text;
    for (const QString& name : lib.listLines()) text += name + CrLf;
    const QString path = lib.LibraryFolder + lib.CurrentLibraryFile;
    if (app::FileExists(lib.LibraryFolder, lib.CurrentLibraryFile)) platform::clearAttributes(path);
    platform::replaceFile(platform::resolveCase(path), platform::encodeWindows1252(text));
}

void ReloadCurrentLibrary()
{
    app::IgnoreErrors([] { ReadLibraryStructure(); });
    app::IgnoreErrors([] { LoadUserSymbols(); });
    app::IgnoreErrors([] { ShowUserSymbolButtons(); });
}

std::int16_t CountFileLines(const QString& folder, const QString& name)
{
    if (!app::FileExists(folder, name)) return 0;
    const QByteArray bytes = platform::readWholeFile(folder + name);
    return platform::toInt16(bytes.count("\r\n"));
}

}  // namespace usersymbols
