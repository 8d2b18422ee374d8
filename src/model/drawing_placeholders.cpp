#include "model/drawing_placeholders.h"

#include "platform/prompts.h"

namespace model {

FileState& fileState()
{
    static FileState state;
    return state;
}

// Placeholder until the drawing model lands: the tool defaults only.
void InitDrawing()
{
    mainwindow::ToolState& t = mainwindow::tool();
    t.SelectedButton = -1;
    t.SelectionColor = mainwindow::RGB(128, 128, 255);
    t.SnapValue = 0.25f;
    t.SymbolScaleX = 1.0f;
    t.SymbolScaleY = 1.0f;
    t.SymbolFlag = mainwindow::False;
    t.LineStartX = -1.0f;
    t.LineStartY = 0.0f;
    t.CircleRadius = 0.0375f;
    t.CopyMoveState = 0;
    t.ZoomFactor = 1.0f;
    t.PageWidth = 8.5f;
    t.PageHeight = 11.0f;
    t.ViewWidth = 8.5f;
    t.ViewHeight = 6.75f;
}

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
