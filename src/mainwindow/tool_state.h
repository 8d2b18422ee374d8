#pragma once
// What the user is doing on the canvas: the current tool, colours, snap, the
// placement parameters, the click sequences in progress, zoom and page, the
// modes and the display options. One instance, shared by the main window's
// handlers, the model, the renderer and the device routines. Flags are
// 16-bit integers, -1 for true and 0 for false.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace mainwindow {

using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

// Colours as the files store them: r + 256*g + 65536*b.
constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct ToolState {
    // Current tool
    std::int16_t SelectedButton = -1;
    std::int16_t PreviousButton = 0;
    std::int16_t RepeatButton = 0;
    QString CurrentInsertKey;
    QString SelectedTag;
    QString DispatchCaption;
    Flag DeviceArmed = False;
    Flag ToolChosen = False;
    Flag SymbolPreviewOn = False;
    Flag TestSymbolArmed = False;
    std::vector<std::int16_t> SymbolOrientation = std::vector<std::int16_t>(92, 0);

    // Colours
    std::int32_t DrawingColor = 0;
    std::int32_t SelectionColor = RGB(128, 128, 255);
    Flag ChooseSelectionColor = False;

    // Snap, pointer and focus
    float SnapValue = 0.25f;
    float SnapX = 0.0f;
    float SnapY = 0.0f;
    float DesignOriginX = 1.0f;
    float DesignOriginY = 0.75f;
    QPointer<QWidget> LastFocusControl;  // empty once that control is gone

    // Symbol placement parameters
    float SymbolScaleX = 1.0f;
    float SymbolScaleY = 1.0f;
    QString SymbolText;
    Flag SymbolFlag = False;

    // Line, square, circle and arc tools
    std::int16_t DashedLine = 0;  // 1 while the line tool draws dashes (1, not -1)
    Flag HeavyLines = False;
    float LineStartX = -1.0f;
    float LineStartY = 0.0f;
    float LineEndX = 0.0f;
    float LineEndY = 0.0f;
    Flag SquareStarted = False;
    float CircleRadius = 0.0375f;
    float ArcRadius = 0.0f;
    float SavedArcRadius = 0.0f;
    float SavedSmallCircleRadius = 0.0f;
    float SavedLargeCircleRadius = 0.0f;
    float ToolArcStart = 0.0f;
    float ToolArcEnd = 0.0f;

    // Mouse, rubber band and copy or move
    Flag MouseIsDown = False;
    Flag RubberBandActive = False;
    Flag RubberBandDragged = False;
    std::array<float, 2> RubberBandX{};
    std::array<float, 2> RubberBandY{};
    Flag CopyMoveActive = False;
    std::int16_t CopyMoveState = 0;
    Flag MoveNotCopy = False;
    float MoveFromX = 0.0f;
    float MoveFromY = 0.0f;
    float MoveToX = 0.0f;
    float MoveToY = 0.0f;
    Flag NudgeUndoPending = False;

    // Zoom, page and view
    float ZoomFactor = 1.0f;
    std::int16_t ZoomStep = 0;
    Flag ZoomInClick = False;
    Flag ZoomOutClick = False;
    float ZoomPointX = 0.0f;
    float ZoomPointY = 0.0f;
    QString PageLayout = QStringLiteral("8.5x11Portrait");
    float PageWidth = 8.5f;
    float PageHeight = 11.0f;
    float ViewWidth = 8.5f;
    float ViewHeight = 6.75f;

    // Modes and options
    Flag DesignSymbolMode = False;
    Flag SaveSelectionAsSymbol = False;
    Flag SimulationMode = False;
    std::int32_t SimulationPeriod = 5000;
    Flag ShowGrid = True;
    Flag ThickSymbols = False;
    Flag BlackBackground = False;
    Flag AttachLabels = True;
    Flag ColorLabels = True;
    Flag AddSpaceToLabels = False;
    Flag AutoIncrement = False;

    // Recording guards: while either is set, drawing routines record nothing.
    Flag RedrawInProgress = False;
    Flag DrawingButtonImages = False;
    Flag DrawingUserSymbol = False;

    // Text tool
    QString TextToolText;
    Flag TypingText = False;
    Flag NewTextPending = False;
    float TextPreviewX = 0.0f;
    float TextPreviewY = 0.0f;
    float TextPointX = 0.0f;
    float TextPointY = 0.0f;

    // Default label font
    QString DefaultFontName = QStringLiteral("Arial");
    std::int16_t DefaultFontSize = 8;
    Flag DefaultFontBold = False;
    Flag DefaultFontItalic = False;

    // Palette sizes
    std::int16_t LastBuiltInButton = 91;
    std::int16_t LastButtonIndex = 91;
    std::int16_t UserButtonColumns = 0;
    std::int16_t UserButtonCapacity = 0;
    std::int16_t TallScreen = 1;

    // Fields of the main window that several handlers share
    Flag PointerOnSnapPoint = False;
    std::array<std::int16_t, 97> ShowVariantStrip{};
    Flag ChangingButtonOrder = False;
};

ToolState& tool();

}  // namespace mainwindow
