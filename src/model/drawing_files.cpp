#include "model/drawing_files.h"

#include "model/drawing.h"
#include "platform/prompts.h"

namespace model {

// Placeholder until the drawing files land: asks the question; the answer
// Yes cannot save yet and keeps the window open, as a save through the
// Save As dialog does.
void PromptSaveChanges()
{
    const int answer = platform::MsgBox(
        QStringLiteral("The current file has been changed. Do you want to save those changes?"), platform::vbYesNoCancel,
        QStringLiteral("File Has Changed"));
    if (answer == platform::vbCancel || answer == platform::vbYes) drawing().CloseCancelled = True;
}

}  // namespace model
