// frmFile's user-library purpose: "Open this File" on a chosen list file
// copies or moves the symbol the dialog was opened for into that library,
// merges that library into the one that was current then, or opens it,
// with their capacity tests. The dialog stays open while the user works on:
// a copy or transfer goes ahead only while the library it was opened in is
// still the current one and still lists the symbol, a merge only while that
// library is current and there; otherwise the user is told and nothing
// changes.
#include "dialogs/frm_file.h"

#include "app/file_utils.h"
#include "model/edit_state.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"

#include <optional>

namespace dialogs {

namespace {

const QString NoLibraryFolder = QStringLiteral("Library folder does not exist.");

QString libraryName(const QString& listFile) { return listFile.left(listFile.size() - 4); }

// The symbol a copy or transfer was opened for, as its library lists it
// now; nothing, with the user told why, once that library is no longer the
// current one or no longer lists it (or no symbol was managed at opening).
std::optional<QString> symbolStillThere(const FileDialogState& s)
{
    if (s.OpenedForSymbol.isEmpty()) return std::nullopt;
    const QString library = libraryName(s.OpenedForLibraryFile);
    QString why;
    std::optional<QString> symbol;
    if (!usersymbols::IsCurrentLibrary(s.OpenedForLibraryFolder, s.OpenedForLibraryFile))
        why = s.OpenedForSymbol + QStringLiteral(" is in ") + library +
              QStringLiteral(", which is no longer the current library.");
    else if (!(symbol = usersymbols::ListedSymbol(s.OpenedForSymbol)))
        why = s.OpenedForSymbol + QStringLiteral(" is no longer in ") + library + QLatin1Char('.');
    if (!symbol)
        platform::MsgBox(QStringLiteral("Symbol transfer failed. ") + why +
                             QStringLiteral(" Both libraries are as they were."),
                         platform::vbOKOnly, QStringLiteral("Transferring Symbol"));
    return symbol;
}

}  // namespace

void FrmFile::rememberLibraryPurpose()
{
    FileDialogState& s = fileDialog();
    const usersymbols::LibraryState& lib = usersymbols::library();
    s.OpenedForLibraryFolder = lib.LibraryFolder;
    s.OpenedForLibraryFile = lib.CurrentLibraryFile;
    s.OpenedForSymbol = s.TransferMode ? usersymbols::ManagedSymbol().value_or(QString()) : QString();
}

void FrmFile::chooseLibrary()
{
    FileDialogState& s = fileDialog();
    usersymbols::ManageSymbolsState& m = usersymbols::manageSymbols();
    usersymbols::LibraryState& lib = usersymbols::library();
    const int capacity = model::editState().UserButtonCapacity;
    // The library is named by its list file; its symbol folder beside it
    // bears that name, in whatever letter case it has on disk.
    const QString name = libraryName(s.DialogFile);
    const QString symbolFolder = platform::withTrailingSlash(platform::resolveCase(s.DialogFolder + name));

    // 1. Copy or transfer of the symbol the dialog was opened for.
    if (s.TransferMode) {
        const std::optional<QString> symbol = symbolStillThere(s);
        if (!symbol) {
            close();
            return;
        }
        if (usersymbols::CountFileLines(s.DialogFolder, s.DialogFile) >= capacity) {
            platform::MsgBox(QStringLiteral("Symbol library is full. Please select another library."));
            return;
        }
        m.TransferLibraryFile = s.DialogFile;
        m.TransferLibraryFolder = s.DialogFolder;
        m.TransferSymbolFolder = symbolFolder;
        // A move reloads the user symbols, which ends the library purpose.
        if (usersymbols::TransferUserButton(*symbol) == usersymbols::TransferOutcome::Moved) s.FileDialogMode = 0;
        close();
        return;
    }

    // 2. Merge into the library that was current at opening, while it is
    // and while its list and folder are there: a merge never makes a list
    // anew for a library removed meanwhile.
    if (s.MergeMode) {
        QString why;
        if (!usersymbols::IsCurrentLibrary(s.OpenedForLibraryFolder, s.OpenedForLibraryFile))
            why = QStringLiteral(" is no longer the current library.");
        else if (!app::FileExists(lib.LibraryFolder, lib.CurrentLibraryFile) ||
                 !app::FolderExists(lib.LibraryFolder, libraryName(lib.CurrentLibraryFile)))
            why = QStringLiteral(" no longer exists.");
        if (!why.isEmpty()) {
            platform::MsgBox(QStringLiteral("Symbol merge failed. ") + libraryName(s.OpenedForLibraryFile) + why +
                                 QStringLiteral(" No library was changed."),
                             platform::vbOKOnly, QStringLiteral("Merging Symbols"));
            close();
            return;
        }
        if (!app::FolderExists(s.DialogFolder, name)) {
            platform::MsgBox(NoLibraryFolder);
            return;
        }
        s.MergeMode = 0;
        m.MergeSourceLineCount = usersymbols::CountFileLines(s.DialogFolder, s.DialogFile);
        const int current = usersymbols::CountFileLines(lib.LibraryFolder, lib.CurrentLibraryFile);
        if (m.MergeSourceLineCount + current > capacity) {
            platform::MsgBox(QStringLiteral("Current library count of %1 symbols \r\n"
                                            "plus the merge count of %2 exceeds \r\n"
                                            "the maximum allowed which is %3.\r\n"
                                            "Please open another library and try again later.")
                                 .arg(current)
                                 .arg(m.MergeSourceLineCount)
                                 .arg(capacity));
            close();
            return;
        }
        m.MergeSourceFolder = s.DialogFolder;
        m.MergeSourceSymbolFolder = symbolFolder;
        m.MergeSourceFile = s.DialogFile;
        usersymbols::MergeSymbolLibrary();
        s.FileDialogMode = 0;
        close();
        return;
    }

    // 3. Open the library.
    if (!app::FolderExists(s.DialogFolder, name)) {
        platform::MsgBox(NoLibraryFolder);
        return;
    }
    model::editState().SelectedButton = -1;
    model::window().setPreviousButton(-1);
    lib.CurrentLibraryName = name;
    lib.LibraryFolder = s.DialogFolder;
    lib.CurrentLibraryFolder = symbolFolder;
    lib.CurrentLibraryFile = s.DialogFile;
    usersymbols::ReloadCurrentLibrary();
    s.FileDialogMode = 0;
    close();
}

}  // namespace dialogs
