/*
 * Keeps one copy buffer for the program and carries out the paste and move edits of a copy or
 * move, both shifting by MoveTo − MoveFrom of the edit state. PasteDevices appends elements, then
 * labels (and rebuilds the label section), then pictures, and ends in pasteTail, which redraws,
 * sets the menus and status and takes one undo snapshot. MoveSelected shifts the selected elements
 * and labels in place and clears the selection. Every coordinate goes through shifted and every
 * count through grown, so a float or 16-bit overflow raises Overflow. A failure in the paste steps
 * before the label controls, or in any step of a move, is reported through editFailed.
 */
#include "model/copy_buffer.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/section_texts.h"
#include "model/selection_ops.h"
#include "model/undo_ring.h"
#include "model/window.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// A coordinate shifted in single precision; a sum that leaves the range of a
// single overflows as the classic runtime does.
float shifted(float v, float by)
{
    // The sum is taken in single precision: 3e38f + 1e38f is infinite and raises Overflow, and an
    // input that is already infinite or NaN raises too.
    const float r = v + by;
    if (!std::isfinite(r)) platform::raiseError(platform::err::Overflow);
    return r;
}

// A 16-bit count grown by n; past 32767 it overflows before it is stored.
std::int16_t grown(std::int16_t count, int n)
{
    // Adding in int catches the overflow before narrowing: 32767 + 1 gives 32768, which raises
    // instead of wrapping to -32768.
    const int r = count + n;
    if (r > 32767) platform::raiseError(platform::err::Overflow);
    return static_cast<std::int16_t>(r);
}

// The error handler of the edit routines: the Save-As flag cleared, the
// caption shown untitled, the failure reported.
void editFailed(const QString& title)
{
    Drawing& d = drawing();
    // std::current_exception only has a value inside a catch handler, so this may only be called
    // from one.
    const platform::RuntimeError e = platform::currentError(std::current_exception());
    d.SaveAsPending = False;
    d.CaptionMode = 0;
    app::ReportError(title, e);
}

// Appends copies after the last element in use. For example, with DeviceCount 5 and three buffered
// elements they land at indices 5, 6 and 7, and DeviceCount ends at 8.
void pasteElements(Drawing& d, const CopyBuffer& b, float dx, float dy)
{
    if (b.CopyDeviceCount == 0) return;
    const int first = d.DeviceCount;
    // grown raises before any list is touched, so a paste that would pass 32767 elements changes
    // nothing.
    const std::int16_t count = grown(d.DeviceCount, b.CopyDeviceCount);
    // max means the lists only ever grow here; lists already longer than the new count keep their
    // spare entries.
    d.resizeDeviceLists(std::max<std::size_t>(d.deviceListLength(), static_cast<std::size_t>(count)));
    for (int k = 0; k < b.CopyDeviceCount; ++k) {
        const CopiedDevice& c = b.CopyDevices[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(first + k);
        d.DeviceKind[i] = c.Kind;
        d.DeviceX[i] = shifted(c.X, dx);
        d.DeviceY[i] = shifted(c.Y, dy);
        d.DeviceRadius[i] = c.Radius;
        d.DeviceDirection[i] = c.Direction;
        d.DeviceColor[i] = c.Color;
        d.DeviceText[i] = c.Text;
        d.DeviceX1[i] = shifted(c.X1, dx);
        d.DeviceX2[i] = shifted(c.X2, dx);
        d.DeviceY1[i] = shifted(c.Y1, dy);
        d.DeviceY2[i] = shifted(c.Y2, dy);
        d.DeviceAspect[i] = c.Aspect;
        d.DeviceStartAngle[i] = c.StartAngle;
        d.DeviceEndAngle[i] = c.EndAngle;
        d.DeviceScaleX[i] = c.ScaleX;
        d.DeviceScaleY[i] = c.ScaleY;
        d.DeviceRotation[i] = c.Rotation;
        d.DeviceFlag[i] = c.DeviceFlag;
        // Pasted copies start unselected, whatever the originals were.
        d.DeviceSelected[i] = False;
        d.DeviceRecord[i].clear();  // the redraw writes it
        // What was appended until a failure stays, counted.
        d.DeviceCount = static_cast<std::int16_t>(first + k + 1);
    }
    d.DrawingChanged = True;
}

// Appends labels in the same way as pasteElements, and the counting rule on failure is the same.
void pasteLabels(Drawing& d, const CopyBuffer& b, float dx, float dy)
{
    if (b.CopyLabelCount == 0) return;
    const int first = d.LabelCount;
    const std::int16_t count = grown(d.LabelCount, b.CopyLabelCount);
    d.resizeLabelLists(std::max<std::size_t>(d.labelListLength(), static_cast<std::size_t>(count)));
    for (int k = 0; k < b.CopyLabelCount; ++k) {
        const CopiedLabel& c = b.CopyLabels[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(first + k);
        d.LabelCaption[i] = c.Caption;
        d.LabelX[i] = shifted(c.X, dx);
        d.LabelY[i] = shifted(c.Y, dy);
        d.LabelColor[i] = c.Color;
        d.LabelFont[i] = c.Font;
        d.LabelFontSize[i] = c.FontSize;
        d.LabelBold[i] = c.Bold;
        d.LabelItalic[i] = c.Italic;
        d.LabelSelected[i] = False;
        d.LabelCount = static_cast<std::int16_t>(first + k + 1);
    }
    // This runs only once every label is in the lists, so the rebuilt section holds all of them.
    rebuildLabelSection(d);
}

// Each label's load runs under its own IgnoreErrors, so one failed load does not stop the loads of
// the labels after it.
void loadNewLabelControls(const Drawing& d, int first)
{
    Window& win = window();
    for (int i = first; i < d.LabelCount; ++i)
        app::IgnoreErrors([&] {
            if (!win.isLabelLoaded(i)) win.loadLabel(i);
        });
}

void pastePictures(Drawing& d, const CopyBuffer& b, float dx, float dy)
{
    if (b.CopyPictureCount <= 0) return;
    Window& win = window();
    const int first = d.PictureCount;
    const std::int16_t count = grown(d.PictureCount, b.CopyPictureCount);
    // The count is checked and the picture list grown before the loop. PictureCount is then set to
    // the full new count at once.
    d.Pictures.resize(std::max<std::size_t>(d.Pictures.size(), static_cast<std::size_t>(count)));
    d.PictureCount = count;
    for (int k = 0; k < b.CopyPictureCount; ++k) {
        const int i = first + k;
        // Controls are loaded without gaps; control 0 always is.
        if (i > win.pictureControlsUbound()) win.loadPictureControl(i);
        PictureItem& p = d.Pictures[static_cast<std::size_t>(i)];
        // This copies the whole item, image and file names included; X and Y are shifted just
        // after.
        p = b.CopyPictures[static_cast<std::size_t>(k)];
        p.X = shifted(p.X, dx);
        p.Y = shifted(p.Y, dy);
    }
}

// Runs under ResumeNext, so a failed redraw or menu update still lets the later steps run, and the
// undo snapshot is taken last. The buffer is kept, so each further insertion point pastes it
// again.
void pasteTail(Drawing& d)
{
    Window& win = window();
    app::ResumeNext({
        [&] { win.redraw(); },
        [&] { win.setStatus(QStringLiteral("Select another insertion point or press ESC to end.")); },
        [&] {
            win.setMenuEnabled(EditMenuItem::Copy, false);
            win.setMenuEnabled(EditMenuItem::Move, false);
        },
        [&] { PushUndoState(d); },
    });
}

}  // namespace

CopyBuffer& copyBuffer()
{
    // A function-local static, built on the first call and shared by every caller.
    static CopyBuffer buffer;
    return buffer;
}

// Assigning a fresh buffer empties all three lists, pictures included, and zeroes their counts.
void EmptyCopyBuffer() { copyBuffer() = CopyBuffer{}; }

// This appends and never clears, so EmptyCopyBuffer must run first or a second fill duplicates the
// entries. at raises Subscript out of range if a selected-flag list is shorter than its count.
void FillCopyBuffer()
{
    const Drawing& d = drawing();
    CopyBuffer& b = copyBuffer();
    for (int i = 0; i < d.DeviceCount; ++i) {
        if (!at(d.DeviceSelected, i)) continue;
        const auto k = static_cast<std::size_t>(i);
        b.CopyDevices.push_back({d.DeviceKind[k], d.DeviceX[k], d.DeviceY[k], d.DeviceRadius[k], d.DeviceDirection[k],
                                 d.DeviceColor[k], d.DeviceText[k], d.DeviceX1[k], d.DeviceX2[k], d.DeviceY1[k],
                                 d.DeviceY2[k], d.DeviceAspect[k], d.DeviceStartAngle[k], d.DeviceEndAngle[k],
                                 d.DeviceScaleX[k], d.DeviceScaleY[k], d.DeviceRotation[k], d.DeviceFlag[k]});
        b.CopyDeviceCount = grown(b.CopyDeviceCount, 1);
    }
    for (int i = 0; i < d.LabelCount; ++i) {
        if (!at(d.LabelSelected, i)) continue;
        const auto k = static_cast<std::size_t>(i);
        b.CopyLabels.push_back({d.LabelCaption[k], d.LabelX[k], d.LabelY[k], d.LabelColor[k], d.LabelFont[k],
                                d.LabelFontSize[k], d.LabelBold[k], d.LabelItalic[k]});
        b.CopyLabelCount = grown(b.CopyLabelCount, 1);
    }
    for (int i = 0; i < d.PictureCount; ++i) {
        if (!at(d.Pictures, i).Selected) continue;
        b.CopyPictures.push_back(d.Pictures[static_cast<std::size_t>(i)]);
        b.CopyPictureCount = grown(b.CopyPictureCount, 1);
    }
}

void PasteDevices()
{
    Drawing& d = drawing();
    const EditState& t = editState();
    const CopyBuffer& b = copyBuffer();
    // 1.
    const float dx = t.MoveToX - t.MoveFromX;
    const float dy = t.MoveToY - t.MoveFromY;
    // Taken before the labels are appended, so loadNewLabelControls loads only the controls of the
    // pasted labels.
    const int firstLabel = d.LabelCount;
    try {
        // 2.-4., up to the rebuilt label section.
        d.DrawingChanged = True;
        window().enableUndoMenu();
        pasteElements(d, b, dx, dy);
        pasteLabels(d, b, dx, dy);
    } catch (...) {
        editFailed(QStringLiteral("Paste Devices"));
        return;
    }
    // Without pasted labels, a picture failure goes to editFailed and returns before pasteTail, so
    // no undo snapshot is taken.
    if (b.CopyLabelCount != 0) {
        // With labels pasted every later step's failure is passed over.
        app::ResumeNext({
            [&] { loadNewLabelControls(d, firstLabel); },
            [&] { d.DrawingChanged = True; },
            [&] { pastePictures(d, b, dx, dy); },
        });
        pasteTail(d);
        return;
    }
    try {
        // 5.
        pastePictures(d, b, dx, dy);
    } catch (...) {
        editFailed(QStringLiteral("Paste Devices"));
        return;
    }
    // 6.-9.
    pasteTail(d);
}

void MoveSelected()
{
    Drawing& d = drawing();
    EditState& t = editState();
    Window& win = window();
    // 1.
    if (d.SelectedCount == 0) return;
    // 2.
    const float dx = t.MoveToX - t.MoveFromX;
    const float dy = t.MoveToY - t.MoveFromY;
    try {
        // 3. Lines move their ends, squares both corners, the rest their
        // insertion point.
        for (int i = 0; i < d.DeviceCount; ++i) {
            if (!at(d.DeviceSelected, i)) continue;
            const auto k = static_cast<std::size_t>(i);
            const QString& kind = d.DeviceKind[k];
            // Lines are stored by both ends in X1/Y1 and X2/Y2, and squares by two corners in X/Y
            // and X2/Y2. Every other kind moves only X/Y. If shifted raises, the elements already
            // shifted stay moved.
            if (kind == QLatin1String("InsertSavedLine")) {
                d.DeviceX1[k] = shifted(d.DeviceX1[k], dx);
                d.DeviceX2[k] = shifted(d.DeviceX2[k], dx);
                d.DeviceY1[k] = shifted(d.DeviceY1[k], dy);
                d.DeviceY2[k] = shifted(d.DeviceY2[k], dy);
            } else if (kind == QLatin1String("InsertSavedSquare")) {
                d.DeviceX[k] = shifted(d.DeviceX[k], dx);
                d.DeviceX2[k] = shifted(d.DeviceX2[k], dx);
                d.DeviceY[k] = shifted(d.DeviceY[k], dy);
                d.DeviceY2[k] = shifted(d.DeviceY2[k], dy);
            } else {
                d.DeviceX[k] = shifted(d.DeviceX[k], dx);
                d.DeviceY[k] = shifted(d.DeviceY[k], dy);
            }
        }
        // 4. Labels; 5. pictures stay where they are.
        for (int i = 0; i < d.LabelCount; ++i) {
            if (!at(d.LabelSelected, i)) continue;
            at(d.LabelX, i) = shifted(d.LabelX[static_cast<std::size_t>(i)], dx);
            at(d.LabelY, i) = shifted(d.LabelY[static_cast<std::size_t>(i)], dy);
        }
        // 6., 7.
        win.setMenuEnabled(EditMenuItem::Copy, false);
        win.setMenuEnabled(EditMenuItem::Move, false);
        // This reads the count before it is zeroed below, so the number includes selected
        // pictures.
        win.setStatus(QString::number(d.SelectedCount) + QStringLiteral(" items moved."));
        // 8.
        d.SelectedCount = 0;
        t.MoveNotCopy = False;
        t.CopyMoveActive = False;
        t.CopyMoveState = 0;
        t.MoveFromX = t.MoveFromY = t.MoveToX = t.MoveToY = 0.0f;
        // 9. The moved items show in the selection colour once more.
        win.redraw();
        // 10.
        if (d.LabelCount > 0) std::fill(d.LabelSelected.begin(), d.LabelSelected.end(), False);
        if (d.DeviceCount > 0) std::fill(d.DeviceSelected.begin(), d.DeviceSelected.end(), False);
        // 11.
        d.DrawingChanged = True;
        win.enableUndoMenu();
        // 12. Selected pictures are still selected and counted.
        UpdateSelectionStatus();
        // 13.
        PushUndoState(d);
    } catch (...) {
        editFailed(QStringLiteral("Move Devices"));
    }
}

// Picture selections and the buffer's picture list are left as they are.
void ClearCopyBuffers()
{
    Drawing& d = drawing();
    EditState& t = editState();
    // 1. The flags are cleared in place: they stay as long as their
    // parallel lists.
    std::fill(d.DeviceSelected.begin(), d.DeviceSelected.end(), False);
    std::fill(d.LabelSelected.begin(), d.LabelSelected.end(), False);
    // 2.
    d.SelectedCount = 0;
    t.CopyMoveActive = False;
    t.CopyMoveState = 0;
    t.MoveFromX = t.MoveFromY = t.MoveToX = t.MoveToY = 0.0f;
    // 3.
    CopyBuffer& b = copyBuffer();
    b.CopyDevices.clear();
    b.CopyDeviceCount = 0;
    b.CopyLabels.clear();
    b.CopyLabelCount = 0;
    // 4.
    UpdateSelectionStatus();
}

}  // namespace model
