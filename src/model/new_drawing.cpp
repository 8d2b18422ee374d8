/*
 * Empties the open drawing through app::ResumeNext, which runs each step, one lambda each, in
 * order: click sequences, controls, copy buffer, lists, zoom, canvas, file name and undo ring. The
 * zoom is read before it is reset, so the canvas is redrawn only when it had been zoomed.
 */
#include "model/new_drawing.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/window.h"
#include "model/copy_buffer.h"
#include "model/parsers.h"
#include "model/scroll_bars.h"
#include "model/selection_ops.h"
#include "platform/prompts.h"

namespace model {

void NewDrawing()
{
    Drawing& d = drawing();
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    Window& win = window();
    Window& canvas = window();

    // Each step that fails is passed over; the drawing ends up empty anyway.
    bool zoomed = false;
    // DrawingsBegun grows first, so an edit begun on the old drawing finds no target afterwards,
    // even where a label with the same record line turns up.
    app::ResumeNext({
        [&] { ++d.DrawingsBegun; },
        [&] { EndClickSequences(); },
        [&] {
            if (d.PictureCount > 0) {
                // Pictures are unloaded from the top down; control 0 stays and is only cleared.
                for (int i = d.PictureCount - 1; i >= 1; --i) win.unloadPictureControl(i);
            }
        },
        [&] {
            if (d.PictureCount > 0) win.clearPictureControl0();
        },
        [&] {
            if (d.PictureCount > 0) {
                d.PictureCount = 0;
                // The list keeps one empty entry at a count of 0, as the picture parser leaves it.
                d.Pictures.assign(1, PictureItem{});
            }
        },
        [&] {
            unloadLabelControlsAbove(0);
        },
        [&] {
            // An active copy keeps its buffer, so it can still paste into the new drawing.
            if (!t.CopyMoveActive) ClearCopyBuffers();
        },
        [&] { d.EditedLabel = 0; },
        [&] {
            // Parsing the emptied text resets the device count and lists as a read of the drawing
            // does.
            d.DeviceStrings = QString();
            ParseDeviceStrings(d);
        },
        [&] {
            d.LabelStrings = QString();
            ParseLabelStrings(d);
        },
        [&] { canvas.clearCanvas(); },
        [&] { zoomed = view.ZoomFactor != 1.0f; },
        [&] { win.restoreZoomButtons(); },
        [&] {
            view.ZoomInClick = False;
            view.ZoomOutClick = False;
            // zoomed was taken before this reset; it decides the redraw at the end.
            view.ZoomFactor = 1.0f;
            canvas.setScaleLeft(0.0f);
            canvas.setScaleTop(0.0f);
            view.ZoomStep = 0;
            view.VScrollValue = 0;
            view.HScrollValue = 0;
        },
        [&] {
            // Back at 100 %: the page-sized canvas a zoom may have grown.
            if (!t.DesignSymbolMode) FitCanvasToPage();
        },
        [&] {
            // The scale corner is set to 0 again after FitCanvasToPage.
            canvas.setScaleLeft(0.0f);
            canvas.setScaleTop(0.0f);
        },
        [&] {
            FileState& files = fileState();
            files.TemplateLoaded = false;
            // The template texts become the empty sections just parsed.
            files.TemplateDevices = d.DeviceStrings.toString();
            files.TemplateLabels = d.LabelStrings.toString();
        },
        [&] { window().setLabelVisible(0, false); },
        [&] { t.DashedLine = 0; },
        [&] {
            if (t.ShowGrid) canvas.drawGrid();
        },
        [&] {
            // During a pending open the present file name and caption are kept.
            if (!t.DesignSymbolMode && !d.OpenPending) {
                d.CurrentFile.clear();
                // A new drawing has no folder of its own: its Save As opens
                // among the user's drawings, as at start-up, and never beside
                // the program, where a demonstration drawing came from.
                d.CurrentFolder = app::folders().DrawingsFolder;
                d.CaptionMode = 0;
                rememberDrawingName();
                win.updateCaption();
            }
        },
        [&] {
            d.UndoTop = 0;
            d.UndoPosition = 0;
            // Every undo slot gets the same blank snapshot, and both positions go to 0.
            for (UndoSnapshot& entry : d.UndoStates) entry = UndoSnapshot(QStringLiteral("\r\n\r\n"));
        },
        [&] { UpdateSelectionStatus(); },
        [&] {
            if (t.CopyMoveActive) win.setResetHighlighted(true);
        },
        [&] {
            if (zoomed) canvas.redraw();
        },
        [&] { UpdateScrollBars(); },
    });
}

bool NewRefusedForCopyPoint()
{
    // CopyMoveState 1 is the wait for the first point; any other state lets New go on.
    if (editState().CopyMoveState != 1) return false;
    platform::MsgBox(QStringLiteral("New drawing not possible. Copy point not selected.\r\n"
                                    "Please select a copy start point then select New\r\n"
                                    "- or - press the ESC key to abort the copy process."),
                     platform::vbOKOnly);
    return true;
}

}  // namespace model
