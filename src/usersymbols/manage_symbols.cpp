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

bool hasAnyFile(const QString& folder, const QString& symbol)
{
    return std::any_of(SymbolFileEndings.cbegin(), SymbolFileEndings.cend(),
                       [&](const QString& ending) { return hasFile(folder, symbol + ending); });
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

// Whether folder holds a file of symbol that a line of its list names
// (letter case ignored, as the loader ignores it): a copy must not take its
// place. Files no line names are nobody's, left by a delete or a save cut
// short, and a copy replaces them. Without a list that can be read, every
// file is in the way.
bool symbolInTheWay(const QString& folder, const std::optional<QStringList>& listed, const QString& symbol)
{
    return hasAnyFile(folder, symbol) && (!listed || listed->contains(symbol, Qt::CaseInsensitive));
}

// Each file made writable and deleted; a file that is missing or stays
// stops nothing.
void deleteSymbolFiles(const QString& folder, const QString& symbol)
{
    for (const QString& ending : SymbolFileEndings) {
        app::IgnoreErrors([&] { platform::clearAttributes(folder + symbol + ending); });
        app::IgnoreErrors([&] { platform::deleteFile(folder + symbol + ending); });
    }
}

// Copies the three files into a folder that holds none of them. When one
// fails, the copies made so far go again and the failure goes on to the
// caller, so the target is as it was.
void copySymbol(const QString& from, const QString& to, const QString& symbol)
{
    int copied = 0;
    try {
        for (const QString& ending : SymbolFileEndings) {
            platform::copyFileOverwrite(from + symbol + ending, to + symbol + ending);
            ++copied;
        }
    } catch (...) {
        for (int i = 0; i < copied; ++i)
            app::IgnoreErrors([&] { platform::deleteFile(to + symbol + SymbolFileEndings[std::size_t(i)]); });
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

// The managed symbol: the name of the user button last right-clicked, when
// that button shows a symbol whose name can be a file name.
std::optional<QString> managedSymbol()
{
    const LibraryState& lib = library();
    const int firstUserButton = model::editState().LastBuiltInButton + 1;
    const int k = lib.ManagedButton - firstUserButton;
    if (k < 0 || k >= lib.UserSymbolCount || k >= lib.UserSymbolNames.size()) return std::nullopt;
    const QString& name = lib.UserSymbolNames[k];
    if (!IsSafeSymbolName(name)) return std::nullopt;
    return name;
}

// The managed symbol's line left out of the current list. When the list
// cannot be written the failure goes on to the caller, and the name stays.
void unlistManagedSymbol()
{
    LibraryState& lib = library();
    const int k = lib.ManagedButton - (model::editState().LastBuiltInButton + 1);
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

void DeleteUserButton()
{
    const std::optional<QString> name = managedSymbol();
    if (!name) return;
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete this button?"), platform::vbYesNo,
                         QStringLiteral("Preparing to Delete User Button")) != platform::vbYes)
        return;
    // The symbol leaves the list first and its files go only then, so a
    // crash in between leaves files that no list names, never a listed
    // symbol without its files. A list that cannot be written keeps it whole.
    bool unlisted = true;
    try {
        unlistManagedSymbol();
    } catch (...) {
        unlisted = false;
        platform::MsgBox(QStringLiteral("The button could not be deleted: ") + *name +
                             QStringLiteral(" could not be taken out of the library's list (") +
                             failureText(std::current_exception()) + QStringLiteral("). The symbol is kept."),
                         platform::vbOKOnly, QStringLiteral("Deleting User Button"));
    }
    // A name the list holds twice keeps the files its other line loads.
    if (unlisted && !library().UserSymbolNames.contains(*name, Qt::CaseInsensitive))
        deleteSymbolFiles(library().CurrentLibraryFolder, *name);
    ReloadCurrentLibrary();
    // An armed user symbol is placed by its position, which the symbols
    // after the deleted one have just left: the tool ends rather than place
    // another symbol. A built-in tool stays armed.
    if (unlisted && model::editState().SelectedButton > model::editState().LastBuiltInButton) selectNoButton();
}

TransferOutcome TransferUserButton()
{
    ManageSymbolsState& m = manageSymbols();
    TransferOutcome outcome = TransferOutcome::NoButton;
    if (const std::optional<QString> name = managedSymbol()) {
        const QString& symbol = *name;
        if (symbolInTheWay(m.TransferSymbolFolder, listedNames(m.TransferLibraryFolder, m.TransferLibraryFile),
                           symbol)) {
            platform::MsgBox(QStringLiteral("Symbol transfer failed. Symbol already exists in selected library."));
            m.CopyInsteadOfMove = model::False;
            return TransferOutcome::Refused;
        }
        // The symbol is listed in the other library only with all its files
        // there, and leaves this one only once it is listed there.
        try {
            copySymbol(library().CurrentLibraryFolder, m.TransferSymbolFolder, symbol);
            try {
                appendToList(m.TransferLibraryFolder, m.TransferLibraryFile, {symbol});
            } catch (...) {
                deleteSymbolFiles(m.TransferSymbolFolder, symbol);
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
                unlistManagedSymbol();
                deleteSymbolFiles(library().CurrentLibraryFolder, symbol);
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
    // 2., 3. Names with their three files there and none of a listed
    // symbol's here, in list order; a name that could leave its folder
    // touches no file.
    std::optional<QStringList> listed = listedNames(lib.LibraryFolder, lib.CurrentLibraryFile);
    QStringList merged, failed;
    QString failure;
    for (const QString& symbol : m.MergeSourceNames) {
        if (!IsSafeSymbolName(symbol) || !hasAllFiles(m.MergeSourceSymbolFolder, symbol)) continue;
        if (symbolInTheWay(lib.CurrentLibraryFolder, listed, symbol)) continue;
        try {
            copySymbol(m.MergeSourceSymbolFolder, lib.CurrentLibraryFolder, symbol);
            merged.append(symbol);
            if (listed) listed->append(symbol);  // a name the source lists twice is copied once
        } catch (...) {
            failed.append(symbol);
            failure = failureText(std::current_exception());
        }
    }
    // 4. The copied names listed; when the list cannot be written, their
    // copies go again.
    if (!merged.isEmpty()) {
        try {
            appendToList(lib.LibraryFolder, lib.CurrentLibraryFile, merged);
        } catch (...) {
            failure = failureText(std::current_exception());
            for (const QString& symbol : merged) deleteSymbolFiles(lib.CurrentLibraryFolder, symbol);
            failed += merged;
        }
    }
    if (!failed.isEmpty())
        platform::MsgBox(QStringLiteral("These symbols could not be merged and were left out: ") +
                             failed.join(QStringLiteral(", ")) + QStringLiteral(" (") + failure +
                             QStringLiteral(")."),
                         platform::vbOKOnly, QStringLiteral("Merging Symbols"));
    // 5.
    selectNoButton();
    ReloadCurrentLibrary();
}

}  // namespace usersymbols
