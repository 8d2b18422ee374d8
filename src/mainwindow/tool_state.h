#pragma once
// The main window's own tool and view state: the buttons pressed before, the
// focus, the rubber band, the typing on the canvas, the arc and circle radii
// kept between tools, the palette's geometry and the variant strips. One
// instance, tool(), shared by the window's handlers.
//
// What the layers below also read lives with them, and is included here for
// the window's handlers: the tool chosen, its points, colours, options,
// modes and recording guards in model::EditState (model::editState()), the
// page and zoom in model::PageView (model::pageView()). Flags are 16-bit
// integers, -1 for true and 0 for false.
#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/page_view.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

namespace mainwindow {

using model::Flag;
using model::False;
using model::True;
using model::RGB;

struct ToolState {
    // Current tool
    std::int16_t PreviousButton = 0;
    std::int16_t RepeatButton = 0;
    QString DispatchCaption;
    Flag TestSymbolArmed = False;

    // Colours
    Flag ChooseSelectionColor = False;

    // Symbol placement
    QString SymbolText;

    // Pointer and focus
    float DesignOriginX = 1.0f;
    float DesignOriginY = 0.75f;
    QPointer<QWidget> LastFocusControl;  // empty once that control is gone

    // Line, circle and arc tools
    Flag HeavyLines = False;
    float ArcRadius = 0.0f;
    float SavedArcRadius = 0.0f;
    float SavedSmallCircleRadius = 0.0f;
    float SavedLargeCircleRadius = 0.0f;

    // Rubber band
    Flag RubberBandActive = False;
    Flag RubberBandDragged = False;
    std::array<float, 2> RubberBandX{};
    std::array<float, 2> RubberBandY{};

    // Copy and paste: each hint is shown once a run (the paste hint until
    // it is acknowledged with OK).
    Flag CopyHintShown = False;
    Flag PasteHintShown = False;

    // Modes and options
    Flag AutoIncrement = False;

    // Text tool
    Flag TypingText = False;
    float TextPreviewX = 0.0f;
    float TextPreviewY = 0.0f;
    float TextPointX = 0.0f;
    float TextPointY = 0.0f;

    // Fields of the main window that several handlers share
    Flag PointerOnSnapPoint = False;
    std::array<std::int16_t, 97> ShowVariantStrip{};
    Flag ChangingButtonOrder = False;

    // Reordering the user buttons by dragging: the drag under way, the
    // dragged button's picture and tag, and the palette indexes it went
    // from and to (-1 for none).
    Flag DragInProgress = False;
    QImage DragPicture;
    std::int16_t DragSourceIndex = -1;
    std::int16_t DropTargetIndex = -1;
    QString DragSourceTag;
};

ToolState& tool();

}  // namespace mainwindow
