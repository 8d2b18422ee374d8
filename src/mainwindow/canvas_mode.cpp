/*
 * Works out the canvas mode afresh on each call from the shared edit, page, canvas and tool
 * states. It tests them in a fixed order and the first match wins, so a zoom click outranks even
 * simulation.
 */
#include "mainwindow/canvas_mode.h"

#include "mainwindow/canvas_events.h"
#include "usersymbols/create_symbol.h"
#include "mainwindow/tool_state.h"

namespace mainwindow {

CanvasMode canvasMode()
{
    const model::EditState& edit = model::editState();
    const model::PageView& page = model::pageView();
    const CanvasState& c = canvasState();
    const ToolState& t = tool();
    if (page.ZoomInClick != 0 || page.ZoomOutClick != 0) return CanvasMode::ZoomClick;
    if (edit.SimulationMode != 0) return CanvasMode::Simulation;
    // Only in symbol design or save-selection mode, and only while symbol creation awaits its
    // origin.
    if ((edit.DesignSymbolMode != 0 || edit.SaveSelectionAsSymbol != 0) && usersymbols::creation().WaitingForSymbolOrigin != 0)
        return CanvasMode::SymbolOrigin;
    if (c.PictureDragging != 0) return CanvasMode::PictureDrag;
    if (c.LabelDragActive != 0) return CanvasMode::LabelDrag;
    if (edit.CopyMoveActive != 0 && (edit.CopyMoveState == 1 || edit.CopyMoveState == 2))
        return CanvasMode::CopyMovePoints;
    if (t.RubberBandActive != 0) return CanvasMode::Band;
    if (edit.SelectedButton == -1) return CanvasMode::Idle;
    // -1 means no first point yet. With a first point, only the line and square captions give a
    // rubber-figure mode; any other caption stays ToolArmed.
    if (edit.LineStartX != -1.0f) {
        const QString& cap = t.DispatchCaption;
        if (cap == QLatin1String("Line") || cap == QLatin1String("Dashed Line")) return CanvasMode::LineChain;
        if (cap == QLatin1String("Square") || cap == QLatin1String("Dashed Square")) return CanvasMode::Square;
    }
    return CanvasMode::ToolArmed;
}

}  // namespace mainwindow
