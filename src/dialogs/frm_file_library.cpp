// frmFile's user-library purpose: "Open this File" on a chosen list file
// copies or moves the managed user button into that library, merges that
// library into the current one, or opens it, with their capacity tests.
#include "dialogs/frm_file.h"

#include "app/file_utils.h"
#include "model/edit_state.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"

namespace dialogs {

namespace {

const QString NoLibraryFolder = QStringLiteral("Library folder does not exist.");

}  // namespace

void FrmFile::chooseLibrary()
{
    FileDialogState& s = fileDialog();
    usersymbols::ManageSymbolsState& m = usersymbols::manageSymbols();
    usersymbols::LibraryState& lib = usersymbols::library();
    const int capacity = model::editState().UserButtonCapacity;
    // The library is named by its list file; its symbol folder beside it
    // bears that name, in whatever letter case it has on disk.
    const QString name = s.DialogFile.left(s.DialogFile.size() - 4);
    const QString symbolFolder = platform::withTrailingSlash(platform::resolveCase(s.DialogFolder + name));

    // 1. Copy or transfer of the managed user button.
    if (s.TransferMode) {
        if (usersymbols::CountFileLines(s.DialogFolder, s.DialogFile) >= capacity) {
            platform::MsgBox(QStringLiteral("Symbol library is full. Please select another library."));
            return;
        }
        m.TransferLibraryFile = s.DialogFile;
        m.TransferLibraryFolder = s.DialogFolder;
        m.TransferSymbolFolder = symbolFolder;
        // A move reloads the user symbols, which ends the library purpose.
        if (usersymbols::TransferUserButton() == usersymbols::TransferOutcome::Moved) s.FileDialogMode = 0;
        close();
        return;
    }

    // 2. Merge into the current library.
    if (s.MergeMode) {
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
