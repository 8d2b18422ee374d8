#pragma once
// Staging the parts of a new user symbol: the elements of the kinds a user
// symbol can hold are copied out of the open drawing into lists of their
// own, each with a box, and the symbol's bounds are worked out from the
// boxes; a symbol made from a selection also takes the selected text labels.
// Coordinates are copied unchanged (inches of the drawing); making them
// relative to the insertion point is the definition writer's work. Each
// staging replaces what the previous one left.
#include "model/drawing.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace usersymbols {

using model::Flag;

struct StagingState {
    // Staged elements, parallel lists, in the drawing's order.
    std::vector<QString> SymbolElementKind;
    std::vector<float> SymbolElementX;
    std::vector<float> SymbolElementY;
    std::vector<float> SymbolElementRadius;
    std::vector<std::int16_t> SymbolElementDirection;
    std::vector<float> SymbolElementX1;
    std::vector<float> SymbolElementY1;
    std::vector<float> SymbolElementX2;
    std::vector<float> SymbolElementY2;
    std::vector<float> SymbolElementStartAngle;
    std::vector<float> SymbolElementEndAngle;
    // Each staged element's box, only for the bounds.
    std::vector<float> SymbolElementLeft;
    std::vector<float> SymbolElementTop;
    std::vector<float> SymbolElementRight;
    std::vector<float> SymbolElementBottom;
    std::int16_t SymbolElementCount = 0;

    // The bounds of the staged elements (labels never enter them).
    float SymbolMinX = 8.5f;
    float SymbolMinY = 11.0f;
    float SymbolMaxX = 0.0f;
    float SymbolMaxY = 0.0f;
    float SymbolWidth = 0.0f;
    float SymbolHeight = 0.0f;

    // Staged text labels, parallel lists, in the drawing's label order.
    std::vector<float> SymbolLabelX;  // left edge
    std::vector<float> SymbolLabelY;  // top edge
    std::vector<std::int32_t> SymbolLabelColor;
    std::vector<QString> SymbolLabelText;
    std::vector<QString> SymbolLabelFontName;
    std::vector<float> SymbolLabelFontSize;
    std::vector<Flag> SymbolLabelBold;
    std::vector<Flag> SymbolLabelItalic;
    std::int16_t SymbolLabelCount = 0;

    // No elements, no labels, the bounds at their start values.
    void clear();
    // Appends device i of the drawing as a staged element (box still empty).
    void stageElement(const model::Drawing& d, int i);
    void stageLabel(const model::Drawing& d, int i);
};

StagingState& staging();

// The seven kinds that can become parts of a user symbol, compared exactly.
bool IsSymbolCapableKind(const QString& kind);

// Every symbol-capable element of the design drawing; no labels.
void CollectDesignSymbolElements();
// The selected symbol-capable elements and the selected labels.
void CollectSelectedSymbolElements();

// The same for a given drawing and page, for whoever stages outside the
// open drawing (the tools that make the shipped library, the tests).
void CollectDesignSymbolElements(const model::Drawing& d, float pageWidth, float pageHeight);
void CollectSelectedSymbolElements(const model::Drawing& d, float pageWidth, float pageHeight);

}  // namespace usersymbols
