#pragma once
// The file dialog's previews in its preview box (frmFile.picPreview): a
// drawing's elements drawn in black from a preview model of their own, and a
// picture file shown at its own size from the box's top left corner. The
// open drawing is never touched.
#include "model/drawing.h"
#include "platform/surface.h"

#include <QString>

#include <functional>

namespace render {

// The preview box while the file dialog is open; none otherwise, and then
// the previews draw nothing. fitToPage, when given, runs before a drawing is
// drawn in it: the dialog gives the box the size and scale that the page
// layout worked out for the previewed drawing (render::filePreviewLayout).
platform::Surface* previewBox();
void setPreviewBox(platform::Surface* box, std::function<void()> fitToPage = {});

// Clears the box and draws every element of preview on it in black with
// its stored scales. Records nothing. Failures are reported as
// "Preview Circuit: Line n" and the preview goes on.
void PreviewCircuit(model::Drawing& preview);
void PreviewCircuit(model::Drawing& preview, platform::Surface& box);

// Reads folder + file into the preview model (model::filePreview()) and has
// it drawn in the preview box; the open drawing, its page and its state stay
// as they are.
void PreviewDrawing(const QString& folder, const QString& file);

// Clears the box and paints the picture file folder + fileName at its own
// size at the box's top left. A picture that cannot be loaded is reported as
// "Preview Picture: Line 1" and leaves the box cleared.
void PreviewPicture(const QString& folder, const QString& fileName);
void PreviewPicture(platform::Surface& box, const QString& folder, const QString& fileName);

}  // namespace render
