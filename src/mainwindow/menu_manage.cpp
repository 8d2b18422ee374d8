/*
 * Carries out the user-library commands. Copy, Transfer, Open and Merge go through
 * ShowLibraryDialog: it does nothing while DrawingSaveWaits reports true, and otherwise passes 4
 * and a purpose callback to ShowFileDialogFor. New Library creates a folder and an empty list file
 * in the data folder and makes them current. Next and Previous move a wrapping index through
 * LibraryList. Both paths clear the selected and previous button indexes before the library is
 * reloaded.
 */
#include "mainwindow/menu_manage.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/manage_symbols.h"

#include <algorithm>

namespace mainwindow {

namespace {

// Both are set to -1, so neither the edit state nor the tool state keeps an index into the library
// being replaced.
void selectNoButton()
{
    model::editState().SelectedButton = -1;
    tool().PreviousButton = -1;
}

// Makes the list file f of the data folder the current library and loads it.
void openDataFolderLibrary(const QString& f)
{
    usersymbols::LibraryState& lib = usersymbols::library();
    const QString& data = app::folders().DataFolder;
    // The last four characters are the list file's extension, so "Motors Symbols.lib" gives the
    // name "Motors Symbols".
    lib.CurrentLibraryName = f.left(f.size() - 4);
    lib.LibraryFolder = data;
    // The folder's case is resolved against the disk, and a trailing slash is added so file names
    // can be appended directly.
    lib.CurrentLibraryFolder = platform::withTrailingSlash(platform::resolveCase(data + lib.CurrentLibraryName));
    lib.CurrentLibraryFile = f;
    usersymbols::ReloadCurrentLibrary();
}

// Next (+1) or Previous (-1) user library of the data folder, round the
// list. A position left beyond a list that has since grown shorter starts
// again from its end.
void stepLibrary(int step)
{
    usersymbols::LibraryState& lib = usersymbols::library();
    if (lib.LibraryCount == 0) {
        platform::MsgBox(QStringLiteral("User library does not exist in ") + app::folders().DataFolder);
        return;
    }
    // The count is capped by the list's real size so the index never passes LibraryList's end: a
    // LibraryCount of 5 with 3 names gives a count of 3.
    const int count = std::min<int>(lib.LibraryCount, static_cast<int>(lib.LibraryList.size()));
    if (count == 0) return;
    int index = lib.LibraryIndex;
    // With count 3, forward goes 1→2 and 2→0. Backward goes 1→0 and 0→2, and a stale index of 5
    // also becomes 2.
    if (step > 0) index = index >= count - 1 ? 0 : index + 1;
    else index = index <= 0 || index > count - 1 ? count - 1 : index - 1;
    lib.LibraryIndex = static_cast<std::int16_t>(index);
    selectNoButton();
    openDataFolderLibrary(lib.LibraryList[index]);
}

}  // namespace

void ShowLibraryDialog(void (*setPurpose)())
{
    // When a drawing save is still waiting, the dialog is not opened and setPurpose is never
    // called.
    if (!DrawingSaveWaits()) dialogs::ShowFileDialogFor(4, setPurpose);
}

void mnuManageDeleteButton_Click(FrmVT&) { usersymbols::DeleteUserButton(); }

void mnuManageCopyButton_Click(FrmVT&)
{
    // Copy sets the same TransferMode as Transfer and also sets CopyInsteadOfMove, which is the
    // only difference between the two commands.
    ShowLibraryDialog([] {
        usersymbols::manageSymbols().CopyInsteadOfMove = model::True;
        dialogs::fileDialog().TransferMode = -1;
    });
}

void mnuManageTransferButton_Click(FrmVT&)
{
    ShowLibraryDialog([] { dialogs::fileDialog().TransferMode = -1; });
}

// No purpose callback is passed, so none of the transfer or merge flags are set.
void mnuLibOpen_Click(FrmVT&) { ShowLibraryDialog(); }

void mnuLibMergeSymbols_Click(FrmVT&)
{
    ShowLibraryDialog([] { dialogs::fileDialog().MergeMode = -1; });
}

void mnuLibNewLibrary_Click(FrmVT&)
{
    const QString answer = platform::InputBox(QStringLiteral("Please enter a name for the User Library in the box provided."),
                                              QStringLiteral("Adding New User Library"));
    // An empty answer or an illegal file name ends the command without a message.
    if (answer.isEmpty() || app::IsIllegalFileName(answer)) return;
    // The answer "Motors" becomes the folder "Motors Symbols" and the list file "Motors
    // Symbols.lib".
    const QString name = answer + QStringLiteral(" Symbols");
    const QString& data = app::folders().DataFolder;
    // The current library stays as it was until the new one stands.
    if (app::FolderExists(data, name)) {
        platform::MsgBox(QStringLiteral("Symbol Folder Already Exists - Cannot Overwrite"));
        return;
    }
    const QString file = name + QStringLiteral(".lib");
    // If creation fails, made is false and the current library's state is left untouched.
    const bool made = app::ReportAndStop(QStringLiteral("Creating New User Library"), [&] {
        platform::makeFolder(data + name);
        // A list of that name without its folder keeps its names.
        if (!app::FileExists(data, file)) platform::replaceFile(data + file, QByteArray());
    });
    if (!made) return;

    usersymbols::LibraryState& lib = usersymbols::library();
    lib.CurrentLibraryName = name;
    lib.LibraryFolder = data;
    lib.CurrentLibraryFolder = data + name + QLatin1Char('/');
    // The list file's name as found in the data folder is kept when findEntry finds it; otherwise
    // the name just written is used.
    lib.CurrentLibraryFile = platform::findEntry(data, file, platform::EntryKind::File).value_or(file);
    selectNoButton();
    // The new library starts empty. It is written, reloaded, and the library list is rebuilt so
    // that Next and Previous can reach it.
    lib.clearSymbols();
    app::IgnoreErrors([] { usersymbols::WriteLibraryStructure(); });
    usersymbols::ReloadCurrentLibrary();
    app::IgnoreErrors([] { usersymbols::ListUserLibraries(); });
    platform::MsgBox(name + QStringLiteral(" has been successfully created."));
}

void mnuLibraryNext_Click(FrmVT&) { stepLibrary(+1); }

void mnuLibraryPrevious_Click(FrmVT&) { stepLibrary(-1); }

}  // namespace mainwindow
