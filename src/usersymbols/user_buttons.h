#pragma once
// The user buttons: palette buttons 92 and up show the loaded symbols of the
// current library, row by row to the right of the canvas frame and below the
// tool bar, each with its symbol's picture and its name as Tag and tip.
namespace usersymbols {

// Lays out and shows one button per loaded symbol, as many as there are
// user buttons; the rest are hidden without a picture. When the library
// holds more symbols than there are user buttons, the user is told once per
// load how many could not be shown.
void ShowUserSymbolButtons();

// Hides every user button (92 to LastButtonIndex).
void HideUserButtons();

}  // namespace usersymbols
