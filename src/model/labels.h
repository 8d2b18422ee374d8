#pragma once
// Text labels: free texts on the drawing, each shown by its own label control
// over the canvas and held as a record line in LabelStrings.
#include "model/drawing.h"
#include "model/window.h"

#include <QString>

#include <cstdint>

namespace model {

// Adds a label in the default label font, centred on (X, Y), its control's
// font fitted to the zoom, and takes the undo snapshot of the placement.
// Text, X, Y and Color are written back: the text as stored, the label's
// top-left corner, the colour its control shows. An attached label (Attached
// set) is skipped while "Attach Labels for Popular Devices" is off.
void AddTextLabel(QString& Text, float& X, float& Y, std::int32_t& Color, Flag Attached);

// Adds a label at an explicit top-left corner in an explicit font, without
// fitting and without an undo snapshot (the texts of user symbols).
void AddLabel(const QString& Text, float Left, float Top, std::int32_t Color, const QString& FontName,
              float FontSize, Flag Bold, Flag Italic);

// The font size at which the reference text takes as much room on the zoomed
// canvas as it does on the page at its nominal size: starting from
// canvasFont.size, step by step, measuring before each step, so the result
// lies one step past the size at which the widths cross. The size stays
// within sane bounds and the rounds are limited, so the search ends on any
// surface. The canvas keeps the fitted font.
float fitFontToZoom(Window& controls, LabelFontSpec canvasFont, float nominalSize, float step,
                    const QString& referenceText);

}  // namespace model
