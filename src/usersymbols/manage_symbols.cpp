#include "usersymbols/manage_symbols.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <optional>

namespace usersymbols {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The file name as it is, without regard to case and without wildcards: a
// symbol name may hold '*' or '?'.
bool hasFile(const QString& folder, const QString& name)
{
    return QFileInfo(platform::resolveCase(folder + name)).isFile();
}

bool hasAllFiles(const QString& folder, const QString& symbol)
{
    return std::all_of(SymbolFileEndings.cbegin(), SymbolFileEndings.cend(),
                       [&](const QString& ending) { return hasFile(folder, symbol + ending); });
}

// The names of symbol's files that folder holds in any letter case, as they
// stand there: a file, or a symbolic link of any kind, even one that leads
// nowhere (a copy would write where it leads). A folder is none: a copy
// fails on it.
QStringList filesThere(const QString& folder, const QString& symbol)
{
    QStringList found;
    const QString dir = platform::withTrailingSlash(platform::resolveCase(folder));
    if (folder.isEmpty() || !QFileInfo(dir).isDir()) return found;
    for (const QString& entry :
         QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir + entry);
        if ((info.isSymLink() || !info.isDir()) && IsFileOfSymbol(entry, symbol)) found.append(entry);
    }
    return found;
}

// The names a list file holds; nothing when it is missing or cannot be read.
std::optional<QStringList> listedNames(const QString& folder, const QString& file)
{
    if (!hasFile(folder, file)) return std::nullopt;
    try {
        return platform::decodeWindows1252(platform::readWholeFile(folder + file)).split(CrLf, Qt::SkipEmptyParts);
    } catch (...) {
        return std::nullopt;
    }
}

// Each file of symbol made writable and deleted, except those that another
// symbol of the list still owns (a name listed twice owns all three, and
// "Motor_Cyan.bmp" stays while Motor_Cyan is listed); a file that is
// missing or stays stops nothing.
void deleteSymbolFiles(const QString& folder, const QString& symbol, const QStringList& listed)
{
    for (const QString& ending : SymbolFileEndings) {
        const QString file = symbol + ending;
        if (!OwnersOfFile(file, listed).isEmpty()) continue;
        app::IgnoreErrors([&] { platform::clearAttributes(folder + file); });
        app::IgnoreErrors([&] { platform::deleteFile(folder + file); });
    }
}

// Takes away the files an operation wrote, by the paths it wrote them under:
// nothing that was there before it.
void removeWritten(const QStringList& written)
{
    for (const QString& path : written) app::IgnoreErrors([&] { platform::deleteFile(path); });
}

// Copies the three files into a folder that holds none of them, each
// written only where it still finds no file of its name, and notes each
// path it wrote in written. When one fails, the copies of this symbol go
// again and the failure goes on to the caller, so the target is as it was.
void copySymbol(const QString& from, const QString& to, const QString& symbol, QStringList& written)
{
    const qsizetype before = written.size();
    try {
        for (const QString& ending : SymbolFileEndings) {
            const QString file = symbol + ending;
            if (filesThere(to, symbol).contains(file, Qt::CaseInsensitive))
                platform::raiseError(platform::err::FileAlreadyExists);
            platform::copyFileOverwrite(from + file, to + file);
            written.append(to + file);
        }
    } catch (...) {
        removeWritten(written.mid(before));
        written.resize(before);
        throw;
    }
}

// Adds names, each with CR LF, to the end of a list file (a missing one
// reads as empty). A last line without its CR LF gets one first, so the two
// names are not joined into one. The list is replaced whole through a
// temporary file, so a failed write keeps the old list.
void appendToList(const QString& folder, const QString& file, const QStringList& names)
{
    QString text;
    if (hasFile(folder, file)) {
        text = platform::decodeWindows1252(platform::readWholeFile(folder + file));
        platform::clearAttributes(folder + file);
    }
    if (!text.isEmpty() && !text.endsWith(CrLf)) text += CrLf;
    for (const QString& name : names) text += name + CrLf;
    platform::replaceFile(platform::resolveCase(folder + file), platform::encodeWindows1252(text));
}

// The position among the loaded symbols of the user button last
// right-clicked, or -1.
int managedIndex()
{
    const LibraryState& lib = library();
    const int k = lib.ManagedButton - (model::editState().LastBuiltInButton + 1);
    return k >= 0 && k < lib.UserSymbolCount && k < lib.UserSymbolNames.size() ? k : -1;
}

// The position among the loaded symbols of the one symbol names, or -1. The
// name's own spelling comes first; a list that also holds it in another
// letter case could only have been written by hand.
int listedIndex(const QString& symbol)
{
    if (symbol.isEmpty()) return -1;
    const LibraryState& lib = library();
    const int loaded = std::min<int>(lib.UserSymbolCount, static_cast<int>(lib.UserSymbolNames.size()));
    const QStringList names = lib.UserSymbolNames.mid(0, loaded);
    const int exact = static_cast<int>(names.indexOf(symbol));
    if (exact >= 0) return exact;
    for (int k = 0; k < loaded; ++k)
        if (names[k].compare(symbol, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

// The line of loaded symbol k left out of the current list. When the list
// cannot be written the failure goes on to the caller, and the name stays.
void unlistSymbol(int k)
{
    LibraryState& lib = library();
    if (k < 0 || k >= lib.UserSymbolNames.size()) return;
    const QString name = lib.UserSymbolNames[k];
    lib.UserSymbolNames[k].clear();
    try {
        WriteLibraryStructure();
    } catch (...) {
        lib.UserSymbolNames[k] = name;
        throw;
    }
}

// A symbol a merge left out for the files of its name that stand in the
// current folder: "Motor_Cyan (Motor_Cyan.bmp, a file of Motor)". Each file
// is named as it stands, with the listed symbols it is a file of.
QString whyInTheWay(const QString& symbol, const QStringList& there, const QStringList& listed)
{
    QStringList files;
    for (const QString& file : there) {
        const QStringList owners = OwnersOfFile(file, listed);
        files.append(owners.isEmpty() ? file
                                      : file + QStringLiteral(", a file of ") + owners.join(QStringLiteral(" and ")));
    }
    return symbol + QStringLiteral(" (") + files.join(QStringLiteral("; ")) + QLatin1Char(')');
}

void selectNoButton()
{
    model::editState().SelectedButton = -1;
    model::window().setPreviousButton(-1);
}

QString failureText(std::exception_ptr error)
{
    return platform::currentError(error).Description;
}

}  // namespace

ManageSymbolsState& manageSymbols()
{
    static ManageSymbolsState state;
    return state;
}

std::optional<QString> ManagedSymbol()
{
    const int k = managedIndex();
    if (k < 0 || !IsSafeSymbolName(library().UserSymbolNames[k])) return std::nullopt;
    return library().UserSymbolNames[k];
}

bool IsCurrentLibrary(const QString& folder, const QString& file)
{
    const LibraryState& lib = library();
    const QString current = lib.LibraryFolder + lib.CurrentLibraryFile;
    if (folder + file == current) return true;
    const QString canonical = QFileInfo(platform::resolveCase(folder + file)).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(platform::resolveCase(current)).canonicalFilePath();
}

std::optional<QString> ListedSymbol(const QString& symbol)
{
    const int k = listedIndex(symbol);
    if (k < 0 || !IsSafeSymbolName(library().UserSymbolNames[k])) return std::nullopt;
    return library().UserSymbolNames[k];
}

void DeleteUserButton()
{
    const std::optional<QString> name = ManagedSymbol();
    if (!name) return;
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete this button?"), platform::vbYesNo,
                         QStringLiteral("Preparing to Delete User Button")) != platform::vbYes)
        return;
    // The symbol leaves the list first and its files go only then, so a
    // crash in between leaves files that no list names, never a listed
    // symbol without its files. A list that cannot be written keeps it whole.
    bool unlisted = true;
    try {
        unlistSymbol(managedIndex());
    } catch (...) {
        unlisted = false;
        platform::MsgBox(QStringLiteral("The button could not be deleted: ") + *name +
                             QStringLiteral(" could not be taken out of the library's list (") +
                             failureText(std::current_exception()) + QStringLiteral("). The symbol is kept."),
                         platform::vbOKOnly, QStringLiteral("Deleting User Button"));
    }
    if (unlisted) deleteSymbolFiles(library().CurrentLibraryFolder, *name, library().listLines());
    ReloadCurrentLibrary();
    // An armed user symbol is placed by its position, which the symbols
    // after the deleted one have just left: the tool ends rather than place
    // another symbol. A built-in tool stays armed.
    if (unlisted && model::editState().SelectedButton > model::editState().LastBuiltInButton) selectNoButton();
}

TransferOutcome TransferUserButton(const QString& chosen)
{
    ManageSymbolsState& m = manageSymbols();
    TransferOutcome outcome = TransferOutcome::NoButton;
    if (const std::optional<QString> name = ListedSymbol(chosen)) {
        const QString& symbol = *name;
        if (!filesThere(m.TransferSymbolFolder, symbol).isEmpty()) {
            platform::MsgBox(QStringLiteral("Symbol transfer failed. Symbol already exists in selected library."));
            m.CopyInsteadOfMove = model::False;
            return TransferOutcome::Refused;
        }
        // The symbol is listed in the other library only with all its files
        // there, and leaves this one only once it is listed there.
        try {
            QStringList written;
            copySymbol(library().CurrentLibraryFolder, m.TransferSymbolFolder, symbol, written);
            try {
                appendToList(m.TransferLibraryFolder, m.TransferLibraryFile, {symbol});
            } catch (...) {
                removeWritten(written);
                throw;
            }
            outcome = m.CopyInsteadOfMove ? TransferOutcome::Copied : TransferOutcome::Moved;
        } catch (...) {
            outcome = TransferOutcome::Failed;
            platform::MsgBox(QStringLiteral("Symbol transfer failed. ") + symbol +
                                 QStringLiteral(" could not be copied into the selected library (") +
                                 failureText(std::current_exception()) +
                                 QStringLiteral("). Both libraries are as they were."),
                             platform::vbOKOnly, QStringLiteral("Transferring Symbol"));
        }
        // A move: the symbol leaves this list first and its files go only
        // then, so a crash leaves it in both libraries, never in neither.
        if (outcome == TransferOutcome::Moved) {
            try {
                unlistSymbol(listedIndex(symbol));
                deleteSymbolFiles(library().CurrentLibraryFolder, symbol, library().listLines());
            } catch (...) {
                outcome = TransferOutcome::Copied;
                platform::MsgBox(QStringLiteral("Symbol transfer failed. ") + symbol +
                                     QStringLiteral(" was copied into the selected library but could not be taken "
                                                    "out of this one (") +
                                     failureText(std::current_exception()) +
                                     QStringLiteral("). It is now in both libraries."),
                                 platform::vbOKOnly, QStringLiteral("Transferring Symbol"));
            }
            ReloadCurrentLibrary();
        }
    }
    m.CopyInsteadOfMove = model::False;
    selectNoButton();
    return outcome;
}

void MergeSymbolLibrary()
{
    ManageSymbolsState& m = manageSymbols();
    const LibraryState& lib = library();
    // 1. The complete lines of the source list, as many as were counted.
    m.MergeSourceNames.clear();
    app::IgnoreErrors([&m] {
        QStringList lines =
            platform::decodeWindows1252(platform::readWholeFile(m.MergeSourceFolder + m.MergeSourceFile)).split(CrLf);
        lines.removeLast();  // what follows the last CR LF is no complete line
        m.MergeSourceNames = lines.mid(0, std::max<int>(0, m.MergeSourceLineCount));
    });
    // 2., 3. Names with their three files there and none here, in list
    // order; a name that could leave its folder touches no file. A symbol
    // the current list names already is passed over in silence; one kept
    // out by files of its name that no line of the list accounts for (left
    // by a delete cut short, or another symbol's) is told.
    QStringList known = listedNames(lib.LibraryFolder, lib.CurrentLibraryFile).value_or(QStringList());
    QStringList merged, failed, inTheWay, written;
    QString failure;
    for (const QString& symbol : m.MergeSourceNames) {
        if (!IsSafeSymbolName(symbol) || !hasAllFiles(m.MergeSourceSymbolFolder, symbol)) continue;
        const QStringList there = filesThere(lib.CurrentLibraryFolder, symbol);
        if (!there.isEmpty()) {
            if (!known.contains(symbol, Qt::CaseInsensitive)) inTheWay.append(whyInTheWay(symbol, there, known));
            continue;
        }
        try {
            copySymbol(m.MergeSourceSymbolFolder, lib.CurrentLibraryFolder, symbol, written);
            merged.append(symbol);
            known.append(symbol);  // a name the source lists twice is copied once
        } catch (...) {
            failed.append(symbol);
            failure = failureText(std::current_exception());
        }
    }
    // 4. The copied names listed; when the list cannot be written, the
    // copies go again.
    if (!merged.isEmpty()) {
        try {
            appendToList(lib.LibraryFolder, lib.CurrentLibraryFile, merged);
        } catch (...) {
            failure = failureText(std::current_exception());
            removeWritten(written);
            failed += merged;
        }
    }
    // One message for every symbol left out.
    QStringList told;
    if (!failed.isEmpty())
        told.append(QStringLiteral("These symbols could not be merged and were left out: ") +
                    failed.join(QStringLiteral(", ")) + QStringLiteral(" (") + failure + QStringLiteral(")."));
    if (!inTheWay.isEmpty())
        told.append(QStringLiteral("These symbols were left out because files of their names are already in this "
                                   "library: ") +
                    inTheWay.join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (!told.isEmpty())
        platform::MsgBox(told.join(CrLf), platform::vbOKOnly, QStringLiteral("Merging Symbols"));
    // 5.
    selectNoButton();
    ReloadCurrentLibrary();
}

}  // namespace usersymbols
