#pragma once
// The user-library commands of the main window: the Manage items Delete,
// Copy and Transfer, which act on the user button last right-clicked, and
// the Libraries items that open, create, merge and step through the user
// libraries. Copy, Transfer, Open and Merge let the user pick a library's
// list file in the file dialog, whose OK does the work.
namespace mainwindow {

class FrmVT;

// The file dialog opened afresh to choose a user library: an open one
// closes first (its closing clears the purpose flags), then setPurpose sets
// this opening's flags.
void ShowLibraryDialog(void (*setPurpose)() = nullptr);

void mnuManageDeleteButton_Click(FrmVT& form);
void mnuManageCopyButton_Click(FrmVT& form);
void mnuManageTransferButton_Click(FrmVT& form);

void mnuLibOpen_Click(FrmVT& form);
void mnuLibNewLibrary_Click(FrmVT& form);
void mnuLibMergeSymbols_Click(FrmVT& form);
void mnuLibraryNext_Click(FrmVT& form);
void mnuLibraryPrevious_Click(FrmVT& form);

}  // namespace mainwindow
