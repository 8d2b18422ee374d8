#pragma once
// Symbol design mode: the canvas becomes an enlarged design area on a fine
// snap while the open drawing waits in the temporary drawing and its undo
// ring in a stash of its own. The Design Symbol button toggles it; every
// other way out leaves it first (LeaveSymbolDesignMode), so the save
// question is about the drawing and not the design.
#include "model/drawing.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mainwindow {

class FrmVT;

// What of the drawing put aside the temporary drawing does not hold: its
// undo ring, its pictures and its changed mark, given back as they were on
// entering. Empty outside the mode.
struct DrawingPutAside {
    std::array<model::UndoSnapshot, model::UndoRingSize> SavedUndoStates{};
    std::int16_t SavedUndoTop = 0;
    std::int16_t SavedUndoPosition = 0;
    std::vector<model::PictureItem> SavedPictures;
    model::Flag SavedDrawingChanged = model::False;
};
DrawingPutAside& drawingPutAside();

// Entering writes the drawing to the temporary drawing before anything else
// changes: when that fails the mode is not entered (false) and the drawing
// stays open as it was, since leaving could not give it back.
bool EnterSymbolDesignMode(FrmVT& form);
// Every step runs even when one before it fails, so the drawing put aside
// and its undo ring always come back.
void ExitSymbolDesignMode(FrmVT& form);

// The Design Symbol / Exit Design button.
void cmdDesignSymbol_Click(FrmVT& form);
// Leaves the mode as Exit Design does, when it is on. Every command that
// would replace, save or end the drawing (New, Open, the demonstration
// drawings, Restore File from Crash, the simulation, the file dialog's open
// and Save As, closing the window) calls it first: the drawing put aside
// comes back with its undo ring, so the save question and the save are
// about it, never about the design area.
void LeaveSymbolDesignMode(FrmVT& form);
// Save Symbol: starts a new symbol when the library has a free user button.
void cmdSaveSymbol_Click(FrmVT& form);
// Edit > Save Selected as New User Symbol: the selection becomes the symbol.
void mnuEditSaveUserSymbol_Click(FrmVT& form);

}  // namespace mainwindow
