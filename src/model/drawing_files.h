#pragma once
// Drawing files: reading and writing drawings, templates and the temporary
// drawing. For now only the save question that closing asks.
namespace model {

// Asks whether a changed drawing is to be saved; Cancel sets CloseCancelled.
void PromptSaveChanges();

}  // namespace model
