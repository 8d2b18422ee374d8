#pragma once
// Deleting the symbol of a user button from the current library, copying or
// moving it into another library (a transfer), and merging every symbol of
// another library into the current one. A symbol travels as its three files
// ("<name>.bmp", "<name>_Cyan.bmp", "<name>.uds") plus its line in a list
// file. Delete acts on the user button last right-clicked
// (LibraryState::ManagedButton). A copy or transfer acts on the symbol the
// library dialog was opened for, which it names, and a merge on the current
// library; the dialog picks the other library and fills in the state below
// before it calls a transfer or a merge.
//
// A copy goes only where none of the symbol's files are, in any letter case
// (a symbolic link counts, even one that leads nowhere), and nothing is lost
// on a failure: a symbol whose files cannot all be copied is not listed in
// the other library, the copies made so far are taken away again (only
// those: never a file that was there before), a moved symbol's own files
// and line stay until it is safely in the other library, and the user is
// told once. A symbol's files go only where no other listed symbol owns
// them: "Motor_Cyan.bmp" is Motor's pressed picture and Motor_Cyan's plain
// one. List files are rewritten through a temporary file and a rename.
#include "model/drawing.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace usersymbols {

struct ManageSymbolsState {
    // Set by Copy: the transfer keeps the source files. Cleared when the
    // transfer returns and when the library dialog closes without one.
    model::Flag CopyInsteadOfMove = model::False;

    // The target of a copy or transfer: the list file's folder (ending
    // with '/'), its name, and its symbol folder (ending with '/').
    QString TransferLibraryFolder;
    QString TransferLibraryFile;
    QString TransferSymbolFolder;

    // The source of a merge, and the number of its list file's lines.
    QString MergeSourceFolder;
    QString MergeSourceFile;
    QString MergeSourceSymbolFolder;
    std::int16_t MergeSourceLineCount = 0;
    // The names read from the source list by the last merge.
    QStringList MergeSourceNames;
};
ManageSymbolsState& manageSymbols();

enum class TransferOutcome {
    NoButton,  // the current library does not list the symbol: no file touched
    Refused,   // the target already holds one of the symbol's files
    Failed,    // a copy or the target list failed: both libraries as they were
    Copied,    // also a move whose own list could not be rewritten: told
    Moved,
};

// Asks, then deletes the managed symbol's line in the current list and its
// files (those another listed symbol owns stay), and reloads the library; an armed user symbol is disarmed, an armed
// built-in tool stays. Nothing without a managed user button.
void DeleteUserButton();
// The name of the user button last right-clicked, when that button shows a
// symbol whose name can be a file name; nothing before the first such click.
std::optional<QString> ManagedSymbol();
// Whether the list file folder + file is the current library's, the same
// file on disk in whatever spelling.
bool IsCurrentLibrary(const QString& folder, const QString& file);
// The loaded symbol of the current library that symbol names, letter case
// ignored as the library ignores it, spelt as its list spells it now;
// nothing once the library no longer lists it.
std::optional<QString> ListedSymbol(const QString& symbol);
// Copies the loaded symbol of the current library that symbol names
// (ListedSymbol) into TransferSymbolFolder and lists it in the target list,
// refused when the target holds any of its files; unless CopyInsteadOfMove
// is set its files and line in the current library then go and the library
// is reloaded. Afterwards no palette button is selected, except after a
// refusal.
TransferOutcome TransferUserButton(const QString& symbol);
// Copies every symbol of the source list that has its three files there and
// none here into the current library, lists those copied, and reloads. The
// symbols kept out by files of their names that the current list does not
// name are told in one message with the failures; a symbol it names is
// passed over in silence.
void MergeSymbolLibrary();

}  // namespace usersymbols
