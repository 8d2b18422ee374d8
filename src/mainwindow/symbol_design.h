#pragma once
// Symbol design mode: the canvas becomes an enlarged design area on a fine
// snap while the open drawing waits in the temporary drawing and its undo
// ring in a stash of its own. The Design Symbol button toggles it; every
// other way out leaves it first (LeaveSymbolDesignMode; closing the program
// only to ask, KeepDesignForClose), so the save question is about the
// drawing and not the design.
#include "model/drawing.h"
#include "usersymbols/create_symbol.h"
#include "usersymbols/definition.h"
#include "usersymbols/staging.h"

#include <QString>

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

// The design drawn so far while a close asks about the drawing put aside
// (see KeepDesignForClose).
struct KeptDesign {
    bool kept = false;
    // The close waits for the Save As its save question opened.
    bool waitsForSaveAs = false;
    QString devices;
    QString labels;
    std::vector<model::PictureItem> pictures;
    std::array<model::UndoSnapshot, model::UndoRingSize> undoStates{};
    std::int16_t undoTop = 0;
    std::int16_t undoPosition = 0;
    model::Flag changed = model::False;
    // A symbol save under way: its insertion point and staged elements, and
    // the Symbol Manager with the name typed into it.
    usersymbols::CreationState creation;
    usersymbols::StagingState staging;
    usersymbols::DefinitionState definition;
    bool managerShown = false;
};
KeptDesign& keptDesign();

// Entering writes the drawing to the temporary drawing before anything else
// changes: when that fails the mode is not entered (false) and the drawing
// stays open as it was, since leaving could not give it back.
bool EnterSymbolDesignMode(FrmVT& form);
// Every step runs even when one before it fails, so the drawing put aside
// and its undo ring always come back.
void ExitSymbolDesignMode(FrmVT& form);

// The Design Symbol / Exit Design button. While a Save As of the drawing
// waits it only brings that dialog to the front; while a simulation runs
// (the button is off) it does nothing. Entering closes the windows
// left open on the drawing (CloseWindowsActingOnTheDrawing).
void cmdDesignSymbol_Click(FrmVT& form);
// Leaves the mode as Exit Design does, when it is on. Every command that
// would replace or save the drawing (New, Open, the demonstration drawings,
// Restore File from Crash, the simulation, the file dialog's open and Save
// As) calls it first: the drawing put aside comes back with its undo ring,
// so the save question and the save are about it, never about the design
// area. Closing the program leaves it only to ask (KeepDesignForClose).
void LeaveSymbolDesignMode(FrmVT& form);

// Closing the program in symbol design mode. The save question is about the
// drawing put aside, never the design, so when that drawing has changes the
// mode is left for the question (and a save) and the design kept meanwhile;
// with none, nothing is asked and the mode stays on. A close that finds an
// earlier one still waiting for its Save As keeps that close's design.
void KeepDesignForClose(FrmVT& form);
// The close was called off, by the save question or by another window: the
// mode is entered again, putting the drawing aside anew, and the design
// comes back with its undo ring and its changed mark. Nothing when no design
// was kept or the mode is on again meanwhile.
void GiveDesignBack(FrmVT& form);
// The close now waits for the Save As of its save question; that dialog
// closed unsaved, or another window keeping the program running after that
// save, calls it off (GiveDesignBackToWaitingClose).
void DesignWaitsWithTheClose();
void GiveDesignBackToWaitingClose(FrmVT& form);
// Save Symbol: starts a new symbol when the library has a free user button.
void cmdSaveSymbol_Click(FrmVT& form);
// Edit > Save Selected as New User Symbol: the selection becomes the symbol.
void mnuEditSaveUserSymbol_Click(FrmVT& form);

}  // namespace mainwindow
