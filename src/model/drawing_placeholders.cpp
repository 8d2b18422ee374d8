#include "model/drawing_placeholders.h"

#include "platform/prompts.h"

namespace model {

FileState& fileState()
{
    static FileState state;
    return state;
}

// InitDrawing is the drawing model's own (model/drawing.cpp).

// Placeholder until the drawing files land: asks the question; the answer
// Yes cannot save yet and keeps the window open, as a save through the
// Save As dialog does.
void PromptSaveChanges()
{
    const int answer = platform::MsgBox(
        QStringLiteral("The current file has been changed. Do you want to save those changes?"), platform::vbYesNoCancel,
        QStringLiteral("File Has Changed"));
    if (answer == platform::vbCancel || answer == platform::vbYes) fileState().CloseCancelled = mainwindow::True;
}

// Placeholder until the redraw lands: there is nothing stored to draw.
void RedrawCircuit() {}

}  // namespace model
