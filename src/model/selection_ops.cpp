/*
 * Counts and deletes the current selection and returns the window to its resting state.
 * UpdateSelectionStatus recounts selected devices, labels and pictures into the drawing's
 * SelectedCount and sets the status line and Edit menu from it. DeleteSelected compacts the
 * device, label and picture lists, keeping the rest in order, then recounts, redraws and pushes an
 * undo state. A delete marks a device or label by emptying its record line, and only non-empty
 * lines are kept. ResumeNext steps run in order, and a failing step does not stop the next.
 */
#include "model/selection_ops.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/undo_ring.h"
#include "platform/prompts.h"
#include "model/tool_option_panels.h"

#include <algorithm>

namespace model {

// One state for the whole program, created on first use.
SelectionState& selection()
{
    static SelectionState state;
    return state;
}

void UpdateSelectionStatus()
{
    Drawing& d = drawing();
    SelectionState& s = selection();
    Window& win = window();
    // Stays -1 unless a label is selected; after the loop it holds the highest selected label
    // index.
    int labelIndex = -1;
    app::ResumeNext({
        [&] {
            // Every call starts from zero; the Text item turns on again only when a label is found
            // selected.
            d.SelectedCount = 0;
            s.SelectedLabelCount = 0;
            win.setMenuEnabled(EditMenuItem::Text, false);
        },
        [&] {
            for (int i = 0; i < d.DeviceCount; ++i)
                if (at(d.DeviceSelected, i)) ++d.SelectedCount;
        },
        [&] {
            for (int i = 0; i < d.LabelCount; ++i) {
                if (!at(d.LabelSelected, i)) continue;
                win.setMenuEnabled(EditMenuItem::Text, true);
                ++d.SelectedCount;
                ++s.SelectedLabelCount;
                labelIndex = i;
            }
        },
        [&] {
            // EditedLabel follows the selection only when exactly one label is selected. With
            // labels 2 and 5 selected, SelectedLabelCount is 2 and EditedLabel keeps its old
            // value.
            if (s.SelectedLabelCount == 1) d.EditedLabel = static_cast<std::int16_t>(labelIndex);
        },
        [&] {
            for (int i = 0; i < d.PictureCount; ++i)
                if (at(d.Pictures, i).Selected) ++d.SelectedCount;
        },
        [&] {
            const bool any = d.SelectedCount != 0;
            if (d.SelectedCount == 1)
                win.setStatus(QStringLiteral("1 device has been selected for Move, Copy or Delete."));
            else if (!any)
                win.setStatus(QStringLiteral("Task completed. Drawing reset and ready."));
            else
                win.setStatus(QString::number(d.SelectedCount) +
                                 QStringLiteral(" devices have been selected for Move, Copy or Delete."));
            // With anything selected the scale controls are locked and RESET is highlighted.
            win.setScaleControlsEnabled(!any);
            win.setResetHighlighted(any);
            win.setMenuEnabled(EditMenuItem::Copy, any);
            win.setMenuEnabled(EditMenuItem::Move, any);
            win.setMenuEnabled(EditMenuItem::Delete, any);
        },
    });
}

namespace {

// The fields a kept device carries through a delete, by its kind; every
// other numeric field reads 0 afterwards.
void keepDevice(const Drawing& from, std::size_t i, Drawing& to, std::size_t k)
{
    const QString& kind = from.DeviceKind[i];
    to.DeviceRecord[k] = from.DeviceRecord[i];
    to.DeviceKind[k] = kind;
    to.DeviceColor[k] = from.DeviceColor[i];
    to.DeviceText[k] = from.DeviceText[i];
    to.DeviceScaleX[k] = from.DeviceScaleX[i];
    to.DeviceScaleY[k] = from.DeviceScaleY[i];
    to.DeviceRotation[k] = from.DeviceRotation[i];
    // A line keeps only its two end points; DeviceX and DeviceY are not carried.
    if (kind == QLatin1String("InsertSavedLine")) {
        to.DeviceX1[k] = from.DeviceX1[i];
        to.DeviceY1[k] = from.DeviceY1[i];
        to.DeviceX2[k] = from.DeviceX2[i];
        to.DeviceY2[k] = from.DeviceY2[i];
        return;
    }
    to.DeviceX[k] = from.DeviceX[i];
    to.DeviceY[k] = from.DeviceY[i];
    // Squares carry a second corner, circles radius and aspect, semicircles and arcs their angles
    // too; any other kind carries only its flag.
    if (kind == QLatin1String("InsertSavedSquare")) {
        to.DeviceX2[k] = from.DeviceX2[i];
        to.DeviceY2[k] = from.DeviceY2[i];
    } else if (kind == QLatin1String("InsertCircle") || kind == QLatin1String("InsertSolidCircle")) {
        to.DeviceRadius[k] = from.DeviceRadius[i];
        to.DeviceAspect[k] = from.DeviceAspect[i];
    } else if (kind == QLatin1String("InsertSemiCircle") || kind == QLatin1String("InsertArc")) {
        to.DeviceRadius[k] = from.DeviceRadius[i];
        to.DeviceDirection[k] = from.DeviceDirection[i];
        to.DeviceStartAngle[k] = from.DeviceStartAngle[i];
        to.DeviceEndAngle[k] = from.DeviceEndAngle[i];
        to.DeviceAspect[k] = from.DeviceAspect[i];
    } else {
        to.DeviceFlag[k] = from.DeviceFlag[i];
    }
}

QString joinRecords(const std::vector<QString>& records, int count)
{
    QString text;
    // Each of the first count records is followed by CR LF; a count of 0 gives an empty text.
    for (int i = 0; i < count; ++i) text += records[static_cast<std::size_t>(i)] + QStringLiteral("\r\n");
    return text;
}

void deleteSelectedDevices(Drawing& d)
{
    // The cap keeps every loop inside the lists even when DeviceCount exceeds their length.
    const int count = std::min<int>(d.DeviceCount, static_cast<int>(d.deviceListLength()));
    for (int i = 0; i < count; ++i)
        if (d.DeviceSelected[static_cast<std::size_t>(i)]) d.DeviceRecord[static_cast<std::size_t>(i)].clear();
    // Survivors are copied aside because d's lists are emptied and resized below.
    Drawing kept;  // only its device lists are used
    kept.resizeDeviceLists(static_cast<std::size_t>(std::max(count, 1)));
    std::size_t n = 0;
    // n advances only for kept devices, so they pack to 0..n-1 in their old order. Devices 0 to 3
    // with 1 selected become 0, 1, 2 from old 0, 2, 3, and n is 3.
    for (int i = 0; i < count; ++i)
        if (!d.DeviceRecord[static_cast<std::size_t>(i)].isEmpty()) keepDevice(d, static_cast<std::size_t>(i), kept, n++);
    d.DeviceStrings = QString();
    d.DeviceCount = static_cast<std::int16_t>(n);
    // Resizing to 0 and back discards the old entries, so nothing of a deleted device remains in
    // the slots.
    d.resizeDeviceLists(0);
    d.resizeDeviceLists(std::max<std::size_t>(n, 1));
    for (std::size_t k = 0; k < n; ++k) keepDevice(kept, k, d, k);
    // Built from the kept record lines, so it matches the compacted lists.
    d.DeviceStrings = joinRecords(d.DeviceRecord, d.DeviceCount);
}

void deleteSelectedLabels(Drawing& d)
{
    const int count = std::min<int>(d.LabelCount, static_cast<int>(d.labelListLength()));
    for (int i = 0; i < count; ++i)
        if (d.LabelSelected[static_cast<std::size_t>(i)]) d.LabelRecord[static_cast<std::size_t>(i)].clear();
    // Every label control above 0 is unloaded, highest first; failures are ignored. Controls for
    // the kept labels are loaded again below.
    for (int i = labelControlsUbound(); i >= 1; --i) app::IgnoreErrors([&] { window().unloadLabel(i); });
    std::vector<std::size_t> keep;
    for (int i = 0; i < count; ++i)
        if (!d.LabelRecord[static_cast<std::size_t>(i)].isEmpty()) keep.push_back(static_cast<std::size_t>(i));
    Drawing old;
    old.resizeLabelLists(0);
    // The label lists are swapped into the scratch drawing rather than copied; d then gets fresh
    // lists and the kept entries are copied back by index.
    std::swap(old.LabelRecord, d.LabelRecord);
    std::swap(old.LabelCaption, d.LabelCaption);
    std::swap(old.LabelX, d.LabelX);
    std::swap(old.LabelY, d.LabelY);
    std::swap(old.LabelColor, d.LabelColor);
    std::swap(old.LabelFont, d.LabelFont);
    std::swap(old.LabelFontSize, d.LabelFontSize);
    std::swap(old.LabelBold, d.LabelBold);
    std::swap(old.LabelItalic, d.LabelItalic);
    d.LabelCount = static_cast<std::int16_t>(keep.size());
    d.resizeLabelLists(0);
    d.resizeLabelLists(std::max<std::size_t>(keep.size(), 1));
    for (std::size_t k = 0; k < keep.size(); ++k) {
        const std::size_t i = keep[k];
        d.LabelRecord[k] = old.LabelRecord[i];
        d.LabelCaption[k] = old.LabelCaption[i];
        d.LabelX[k] = old.LabelX[i];
        d.LabelY[k] = old.LabelY[i];
        d.LabelColor[k] = old.LabelColor[i];
        d.LabelFont[k] = old.LabelFont[i];
        d.LabelFontSize[k] = old.LabelFontSize[i];
        d.LabelBold[k] = old.LabelBold[i];
        d.LabelItalic[k] = old.LabelItalic[i];
    }
    d.LabelStrings = QString();
    // Indices have shifted, so the edited label index goes back to 0 whatever it named.
    d.EditedLabel = 0;
    // Control 0 was never unloaded, so loading 1 to LabelCount-1 gives each kept label one
    // control.
    for (int i = 1; i < d.LabelCount; ++i) app::IgnoreErrors([&] { window().loadLabel(i); });
    d.LabelStrings = joinRecords(d.LabelRecord, d.LabelCount);
    // Control 0 stays loaded; with no label left it must not show the last caption.
    if (d.LabelCount == 0) app::IgnoreErrors([] { window().setLabelVisible(0, false); });
}

void deleteSelectedPictures(Drawing& d)
{
    // With no pictures, the list and its controls are left untouched.
    if (d.PictureCount <= 0) return;
    Window& win = window();
    std::vector<PictureItem> kept;
    const int count = std::min<int>(d.PictureCount, static_cast<int>(d.Pictures.size()));
    for (int i = 0; i < count; ++i)
        if (!d.Pictures[static_cast<std::size_t>(i)].Selected) kept.push_back(d.Pictures[static_cast<std::size_t>(i)]);
    // Control 0 is cleared and all others unloaded before the kept pictures are shown again.
    app::IgnoreErrors([&] { win.clearPictureControl0(); });
    for (int i = win.pictureControlsUbound(); i >= 1; --i)
        app::IgnoreErrors([&] { win.unloadPictureControl(i); });
    d.PictureCount = static_cast<std::int16_t>(kept.size());
    // With nothing kept, the Pictures list keeps its old entries and only PictureCount says none
    // remain.
    if (kept.empty()) return;
    d.Pictures.assign(kept.size(), PictureItem{});
    for (std::size_t i = 0; i < kept.size(); ++i) {
        d.Pictures[i] = kept[i];
        d.Pictures[i].Selected = False;
        // Control 0 stays loaded, so only controls from index 1 are loaded.
        if (i != 0) app::IgnoreErrors([&] { win.loadPictureControl(static_cast<int>(i)); });
        win.showPictureControl(static_cast<int>(i), d.Pictures[i].Picture, d.Pictures[i].X, d.Pictures[i].Y);
    }
}

void endCopyOrMove(EditState& t)
{
    t.MoveNotCopy = False;
    t.CopyMoveActive = False;
    t.CopyMoveState = 0;
    t.MoveFromX = t.MoveFromY = t.MoveToX = t.MoveToY = 0.0f;
}

void forgetTextToolText(EditState& t)
{
    t.TextToolText.clear();
    t.NewTextPending = False;
}

void forgetLinePoints(EditState& t)
{
    // Only the X values are reset; the Y values keep whatever they held.
    t.LineStartX = -1.0f;
    t.LineEndX = -1.0f;
}

}  // namespace

void DeleteSelected()
{
    // This reads the count left by the last UpdateSelectionStatus, not the selection flags
    // themselves.
    if (drawing().SelectedCount == 0) {
        platform::MsgBox(QStringLiteral("Nothing selected to delete."), platform::vbOKOnly);
        return;
    }
    Drawing& d = drawing();
    Window& win = window();
    // Devices go first, then their flags are cleared, then labels and pictures; only then is the
    // selection recounted, so the status reads none selected. PushUndoState comes last so the
    // snapshot holds the compacted section texts.
    app::ResumeNext({
        [&] { deleteSelectedDevices(d); },
        [&] { std::fill(d.DeviceSelected.begin(), d.DeviceSelected.end(), False); },
        [&] { deleteSelectedLabels(d); },
        [&] { deleteSelectedPictures(d); },
        [&] { UpdateSelectionStatus(); },
        [&] { window().redraw(); },
        [&] { win.setStatus(QStringLiteral("Selected Items Deleted")); },
        [&] { win.setResetHighlighted(false); },
        [&] { d.DrawingChanged = True; },
        [&] { PushUndoState(); },
    });
}

void EndClickSequences()
{
    EditState& t = editState();
    Window& win = window();
    t.MouseIsDown = False;
    t.SaveSelectionAsSymbol = False;
    t.SquareStarted = False;
    forgetLinePoints(t);
    // The text waiting for its click goes with the box that shows it.
    const bool textWaiting = t.NewTextPending != 0;
    forgetTextToolText(t);
    win.endSelectionBand();
    // A copy whose first point is taken carries its items in the buffer; a
    // move, or a copy still waiting for its first point, only points at
    // items of the drawing that goes away.
    const bool pasting = t.CopyMoveActive != 0 && t.CopyMoveState == 2 && t.MoveNotCopy == 0;
    // A copy with CopyMoveActive set, state 2 and MoveNotCopy 0 is left as it is; a move in state
    // 2, a copy in any other state, or a leftover nonzero state with nothing active is ended.
    if ((t.CopyMoveActive != 0 || t.CopyMoveState != 0) && !pasting) {
        endCopyOrMove(t);
        win.setMenuEnabled(EditMenuItem::SelectAll, true);
        win.setResetHighlighted(false);
    }
    win.hideVariantStripAndGuides();
    // EndLabelEdit leaves alone a box that edits no label, so the text tool's waiting text needs
    // its own close.
    EndLabelEdit();
    if (textWaiting) CloseTextBox();
}

void ResetDrawing()
{
    Drawing& d = drawing();
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    Window& win = window();

    t.MouseIsDown = False;
    view.ZoomInClick = False;
    view.ZoomOutClick = False;
    win.restoreZoomButtons();
    t.CurrentInsertKey.clear();
    t.SaveSelectionAsSymbol = False;
    win.setScaleControlsEnabled(true);
    win.hideVariantStripAndGuides();
    // A label the box was editing shows what the drawing holds again.
    app::IgnoreErrors([] { EndLabelEdit(); });
    HideToolOptions();
    t.SquareStarted = False;
    t.DashedLine = 0;
    t.SelectedTag.clear();
    t.SymbolPreviewOn = False;
    t.DrawingButtonImages = False;
    t.ToolChosen = False;
    // SelectedCount is zeroed directly without a recount, so the menu items are set here by hand.
    drawing().SelectedCount = 0;
    win.setMenuEnabled(EditMenuItem::Copy, false);
    win.setMenuEnabled(EditMenuItem::Move, false);
    win.setMenuEnabled(EditMenuItem::Delete, false);
    win.setMenuEnabled(EditMenuItem::SelectAll, true);
    // Paste depends on the copy or move state, so it must be read before endCopyOrMove resets it.
    win.setMenuEnabled(EditMenuItem::Paste, t.CopyMoveState > 0);
    endCopyOrMove(t);
    forgetTextToolText(t);
    std::fill(d.DeviceSelected.begin(), d.DeviceSelected.end(), False);
    std::fill(d.LabelSelected.begin(), d.LabelSelected.end(), False);
    for (PictureItem& p : d.Pictures) p.Selected = False;

    app::ResumeNext({
        [&] {
            // The button picture is restored while SelectedButton still names it; it is forgotten
            // in a later step.
            if (t.SelectedButton != -1) win.restoreCurrentButtonPicture();
        },
        [&] { win.wipeTransientDrawing(); },
        [&] {
            forgetLinePoints(t);
            t.SelectedButton = -1;
            t.DeviceArmed = False;
        },
        [&] { window().redraw(); },
        [&] { win.focusCanvas(); },
        [&] { win.setStatus(QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement.")); },
        [&] { win.setResetHighlighted(false); },
    });
}

}  // namespace model
