/*
 * Joins and compares undo snapshots, builds a Drawing whose parallel lists each start with one
 * entry, and keeps the open drawing as a function-local static. InitDrawing resets that drawing
 * and sets the start-up defaults of the tool state and the view.
 */
#include "model/drawing.h"

#include "app/folders.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "platform/numbers.h"

#include <QTime>

namespace model {

QString UndoSnapshot::text() const
{
    // A snapshot built from one whole text, such as the constructor's blank one, is returned as it
    // is.
    if (!joined_) return devices_.toString();
    QString out;
    // The extra 4 is the CR LF CR LF that sits between the two sections.
    out.reserve(devices_.size() + labels_.size() + 4);
    out += devices_.view();
    out += QStringLiteral("\r\n\r\n");
    out += labels_.view();
    return out;
}

bool UndoSnapshot::sameText(const UndoSnapshot& other) const
{
    // Comparing sizes first avoids building any text. For example, devices "AB" with labels "C"
    // give 2 + 4 + 1 = 7.
    if (size() != other.size()) return false;
    // When the device sections have equal length and the totals match, the label sections match in
    // length too, so they are compared section by section without joining.
    if (joined_ && other.joined_ && devices_.size() == other.devices_.size())
        return devices_ == other.devices_ && labels_ == other.labels_;
    return text() == other.text();
}

Drawing::Drawing()
{
    resizeDeviceLists(1);
    resizeLabelLists(1);
    LabelFont[0] = QStringLiteral("Arial");
    LabelFontSize[0] = 8.0f;
    // "\r\n\r\n" equals the joined text of two empty sections, so this snapshot compares equal to
    // an empty drawing's snapshot through text().
    UndoStates[0] = UndoSnapshot(QStringLiteral("\r\n\r\n"));
}

void Drawing::resizeDeviceLists(std::size_t length)
{
    DeviceRecord.resize(length);
    DeviceKind.resize(length);
    DeviceX.resize(length);
    DeviceY.resize(length);
    DeviceRadius.resize(length);
    DeviceDirection.resize(length);
    DeviceColor.resize(length);
    DeviceText.resize(length);
    DeviceX1.resize(length);
    DeviceY1.resize(length);
    DeviceX2.resize(length);
    DeviceY2.resize(length);
    DeviceAspect.resize(length);
    DeviceStartAngle.resize(length);
    DeviceEndAngle.resize(length);
    DeviceScaleX.resize(length);
    DeviceScaleY.resize(length);
    DeviceRotation.resize(length);
    DeviceFlag.resize(length);
    DeviceSelected.resize(length);
}

void Drawing::resizeLabelLists(std::size_t length)
{
    LabelRecord.resize(length);
    LabelCaption.resize(length);
    LabelX.resize(length);
    LabelY.resize(length);
    LabelColor.resize(length);
    LabelFont.resize(length);
    LabelFontSize.resize(length);
    LabelBold.resize(length);
    LabelItalic.resize(length);
    LabelSelected.resize(length);
}

Drawing& drawing()
{
    static Drawing open;
    return open;
}

void InitDrawing()
{
    // Every list gets its one empty entry, the first label font is Arial 8,
    // the undo ring starts with the empty snapshot, and there is no picture.
    // At start-up the counts are 0 already; a fresh model keeps the lists and
    // counts in step should this ever run again.
    Drawing& d = drawing();
    // A fresh Drawing also replaces the undo ring, the pictures and every flag and name.
    d = Drawing();

    // Tool state and view defaults.
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    t.CopyMoveState = 0;
    t.SnapValue = 0.25f;
    t.SelectedButton = -1;
    t.LineStartX = -1.0f;
    view.ZoomFactor = 1.0f;
    t.CircleRadius = 0.0375f;
    t.SelectionColor = model::RGB(128, 128, 255);
    t.SymbolScaleX = 1.0f;
    t.SymbolScaleY = 1.0f;
    t.SymbolFlag = 0;
    view.PageWidth = 8.5f;
    view.PageHeight = 11.0f;
    view.ViewWidth = 8.5f;
    view.ViewHeight = 6.75f;
    t.LastBuiltInButton = 91;
    // The file date is today's date at midnight, as a day number.
    d.DrawingFileDate = platform::DayNumber(QDateTime(platform::Now().date(), QTime(0, 0)));
    d.CurrentFolder = app::folders().DrawingsFolder;
}

}  // namespace model
