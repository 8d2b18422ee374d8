#pragma once
// The editing state that the drawing model, the renderer, the device symbols
// and the main window share: the tool chosen and its placement parameters,
// the line, square, circle and arc tools' points, the copy or move in
// progress, the colours, the label options, the display options and modes,
// and the recording guards. One instance, editState(). The window's own
// state (focus, rubber band, typing, palette geometry) is
// mainwindow::ToolState; the page and zoom are model::PageView. Flags are
// 16-bit integers, -1 for true and 0 for false.
#include "model/drawing.h"
#include "model/label_edit.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace model {

// Colours as the files store them: r + 256*g + 65536*b.
constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct EditState {
    // Current tool
    std::int16_t SelectedButton = -1;
    QString CurrentInsertKey;
    QString SelectedTag;
    Flag DeviceArmed = False;
    Flag ToolChosen = False;
    Flag SymbolPreviewOn = False;
    std::vector<std::int16_t> SymbolOrientation = std::vector<std::int16_t>(92, 0);
    Flag MouseIsDown = False;

    // Colours
    std::int32_t DrawingColor = 0;
    std::int32_t SelectionColor = RGB(128, 128, 255);

    // Snap
    float SnapValue = 0.25f;
    float SnapX = 0.0f;
    float SnapY = 0.0f;

    // Symbol placement parameters
    float SymbolScaleX = 1.0f;
    float SymbolScaleY = 1.0f;
    Flag SymbolFlag = False;

    // Line, square, circle and arc tools
    std::int16_t DashedLine = 0;  // 1 while the line tool draws dashes (1, not -1)
    float LineStartX = -1.0f;
    float LineStartY = 0.0f;
    float LineEndX = 0.0f;
    float LineEndY = 0.0f;
    Flag SquareStarted = False;
    float CircleRadius = 0.0375f;
    float ToolArcStart = 0.0f;
    float ToolArcEnd = 0.0f;

    // Copy or move
    Flag CopyMoveActive = False;
    std::int16_t CopyMoveState = 0;
    Flag MoveNotCopy = False;
    float MoveFromX = 0.0f;
    float MoveFromY = 0.0f;
    float MoveToX = 0.0f;
    float MoveToY = 0.0f;

    // Modes and options
    Flag DesignSymbolMode = False;
    Flag SaveSelectionAsSymbol = False;
    Flag SimulationMode = False;
    Flag ShowGrid = True;
    Flag ThickSymbols = False;
    Flag BlackBackground = False;
    Flag AttachLabels = True;
    Flag ColorLabels = True;
    Flag AddSpaceToLabels = False;

    // Recording guards: while any is set, drawing routines record nothing.
    Flag RedrawInProgress = False;
    Flag DrawingButtonImages = False;
    Flag DrawingUserSymbol = False;

    // Text tool
    QString TextToolText;
    Flag NewTextPending = False;
    // The label whose text the box shows for editing, and what it held then.
    LabelEdit TextBoxEdit;

    // Default label font
    QString DefaultFontName = QStringLiteral("Arial");
    float DefaultFontSize = 8.0f;  // points, fractions kept
    Flag DefaultFontBold = False;
    Flag DefaultFontItalic = False;

    // Palette sizes
    std::int16_t LastBuiltInButton = 91;
    std::int16_t TallScreen = 1;
    // The user buttons 92 to LastButtonIndex, UserButtonColumns to a row.
    std::int16_t LastButtonIndex = 91;
    std::int16_t UserButtonColumns = 0;
    std::int16_t UserButtonCapacity = 0;
};

EditState& editState();

}  // namespace model
