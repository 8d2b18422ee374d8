#pragma once
// What the canvas is doing, named. The canvas keeps no mode of its own: the
// mode is read from the tool state, in the order in which a click is claimed
// (a zoom click first, then simulation, the insertion point of a new user
// symbol, a drag of a picture or of labels, the points of a copy or move, a
// rubber band, the first point of a line or square, an armed tool), so that
// every canvas handler can switch on one value instead of testing flags.
namespace mainwindow {

enum class CanvasMode {
    Idle,            // no tool: hover marks, click selection, band start
    ZoomClick,       // a zoom tool is armed: a click zooms about the pointer
    Simulation,      // clicks and moves go to the circuit simulation
    SymbolOrigin,    // the insertion point of a new user symbol is awaited
    PictureDrag,     // an inserted picture follows the pointer
    LabelDrag,       // the selected labels follow the pointer
    CopyMovePoints,  // a copy or move waits for its first or a further point
    Band,            // a selection band is being dragged (left button down)
    LineChain,       // the line tool has its first point: the rubber line shows
    Square,          // the square tool has its first corner: the rubber box shows
    ToolArmed,       // a palette tool is armed and places at the next click
};

CanvasMode canvasMode();

}  // namespace mainwindow
