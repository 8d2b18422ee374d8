#pragma once
// Stand-ins for the drawing model that the main window calls before the model
// itself exists: the file-state flags, the start of a drawing, the redraw and
// the save question. The drawing-model code replaces this file as a whole.
#include "mainwindow/tool_state.h"

#include <QString>

#include <cstdint>

namespace model {

struct FileState {
    mainwindow::Flag DrawingChanged = mainwindow::False;
    mainwindow::Flag Closing = mainwindow::False;
    mainwindow::Flag CloseCancelled = mainwindow::False;
    mainwindow::Flag NewPending = mainwindow::False;
    mainwindow::Flag OpenPending = mainwindow::False;
    // 1 after a save or an open, 0 after a new drawing: which caption shows.
    std::int16_t CaptionMode = 0;
    QString CurrentFolder;  // ends with '/'
    QString CurrentFile;
};
FileState& fileState();

// Empties the drawing and sets the tool defaults of a new drawing.
void InitDrawing();
// Asks whether a changed drawing is to be saved; Cancel sets CloseCancelled.
void PromptSaveChanges();
// Draws the whole drawing again from its lists.
void RedrawCircuit();

}  // namespace model
