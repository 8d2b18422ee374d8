#pragma once
// The user buttons' own mouse commands and their reordering. A right press
// on a user button opens the Manage popup for it, a middle press gives it its
// plain picture. Manage > Change User Button Order starts the reorder mode:
// a user button dragged onto another takes that place and the buttons
// between move up one, in the palette and in the loaded names only, until
// "Save User Symbol Order" writes the new order into the library's list file.
#include <cstdint>

namespace mainwindow {

class FrmVT;

// A mouse button pressed on palette button Index (buttons 1 left, 2 right,
// 4 middle). Nothing while the buttons are being reordered.
void cmdSym_MouseDown(FrmVT& form, std::int16_t Index, int Button, int Shift, float X, float Y);

// Manage > Change User Button Order: starts the reorder mode when a user
// button was right-clicked before.
void mnuManageButtonOrder_Click(FrmVT& form);

// The palette mouse move's part for user button Index: with the left button
// held in reorder mode, starts dragging it unless a drag is under way.
void BeginUserButtonDrag(FrmVT& form, std::int16_t Index, int Button);

// The dragged button was released over palette button Index.
void cmdSym_DragDrop(FrmVT& form, std::int16_t Index);

// Ends the drag under way without moving anything: for a release anywhere
// but on a palette button, so that the next drag can start.
void EndUserButtonDrag(FrmVT& form);

// "Save User Symbol Order": ends the reorder mode and writes the order.
void cmdSaveSymbolOrder_Click(FrmVT& form);

// Routes the presses and releases of every palette button loaded so far to
// the handlers above.
void RoutePaletteMouseButtons(FrmVT& form);

// Connects the menu item and the save button, and draws the drag pointer.
// Run once by the form's constructor.
void ConnectUserButtonOrder(FrmVT& form);

}  // namespace mainwindow
