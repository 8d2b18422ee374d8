/*
 * Tests the selection status, the deletion of selected devices, labels and pictures, and the
 * drawing reset. All of them work on the shared drawing and edit state and on the fake window,
 * which records status text, menu state, controls and redraws. Helpers add labels and pictures
 * directly. Tests that mark a selection call UpdateSelectionStatus before DeleteSelected, and then
 * check the counts, the order of the kept entries, the rebuilt section texts, the undo top and the
 * redraw count.
 */
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "model/undo_ring.h"
#include "support/fake_window.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using model::drawing;
using model::EditMenuItem;
using testsupport::fakeWindow;
using testsupport::prompts;
namespace ts = testsupport;

void addLabel(const char* text, float x)
{
    // The label is placed at (x, 1) in Arial 8, with the remaining arguments 0.
    model::AddLabel(QLatin1String(text), x, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
}

// Adds a picture by hand at index PictureCount. The list grows only when it has no entry there, so
// a blank entry left over is reused. Names run p0.png, p1.png and so on, and selection is stored
// as -1.
void addPicture(float x, bool selected)
{
    model::Drawing& d = drawing();
    const auto n = static_cast<std::size_t>(d.PictureCount);
    if (d.Pictures.size() <= n) d.Pictures.resize(n + 1);
    d.Pictures[n].X = x;
    d.Pictures[n].FileName = QStringLiteral("p%1.png").arg(n);
    d.Pictures[n].Selected = selected ? -1 : 0;
    ++d.PictureCount;
}

// One selected label counts as one device: Text is enabled, that label becomes the edited one,
// reset is highlighted and the scale controls are disabled. Two selected pictures disable Text.
// With nothing selected the resting status returns, the scale controls come back, and Copy, Move
// and Delete are disabled.
TEST(SelectionStatus, CountsAndTexts)
{
    model::Drawing& d = drawing();
    addLabel("A", 1);
    addLabel("B", 2);
    addPicture(1, false);
    addPicture(2, false);

    d.LabelSelected[1] = -1;
    model::UpdateSelectionStatus();
    EXPECT_EQ(model::drawing().SelectedCount, 1);
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("1 device has been selected for Move, Copy or Delete."));
    EXPECT_TRUE(fakeWindow().menuEnabled(EditMenuItem::Text));
    EXPECT_EQ(d.EditedLabel, 1);
    EXPECT_TRUE(fakeWindow().resetHighlighted());
    EXPECT_FALSE(fakeWindow().scaleControlsEnabled());
    EXPECT_TRUE(fakeWindow().menuEnabled(EditMenuItem::Delete));

    d.LabelSelected[1] = 0;
    d.Pictures[0].Selected = d.Pictures[1].Selected = -1;
    model::UpdateSelectionStatus();
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("2 devices have been selected for Move, Copy or Delete."));
    EXPECT_FALSE(fakeWindow().menuEnabled(EditMenuItem::Text));

    d.Pictures[0].Selected = d.Pictures[1].Selected = 0;
    model::UpdateSelectionStatus();
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("Task completed. Drawing reset and ready."));
    EXPECT_TRUE(fakeWindow().scaleControlsEnabled());
    EXPECT_FALSE(fakeWindow().resetHighlighted());
    for (EditMenuItem item : {EditMenuItem::Copy, EditMenuItem::Move, EditMenuItem::Delete})
        EXPECT_FALSE(fakeWindow().menuEnabled(item));
}

TEST(DeleteSelected, NothingSelectedChangesNothing)
{
    // Nothing is marked, so the delete only prompts. The device, the undo top and the status text
    // stay unchanged.
    ts::addElement(ts::device("InsertLamp", 1, 1));
    model::Drawing& d = drawing();
    fakeWindow().setStatus(QStringLiteral("before"));
    const std::int16_t top = d.UndoTop;
    model::DeleteSelected();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Nothing selected to delete.")});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.UndoTop, top);
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("before"));
}

// Devices 1 and 3 and label A are deleted. The kept entries keep their order, and the device text
// is rebuilt from their records.
TEST(DeleteSelected, KeepsTheRestInTheirOrder)
{
    testsupport::FakeLabelControls fakeLabels;
    model::Drawing& d = drawing();
    for (int i = 0; i < 5; ++i) ts::addElement(ts::device("InsertLamp", static_cast<float>(i + 1), 1));
    addLabel("A", 1);
    addLabel("B", 2);
    addLabel("C", 3);
    const QString r0 = d.DeviceRecord[0], r2 = d.DeviceRecord[2], r4 = d.DeviceRecord[4];
    d.DeviceSelected[1] = d.DeviceSelected[3] = -1;
    d.LabelSelected[0] = -1;
    model::UpdateSelectionStatus();
    const std::int16_t top = d.UndoTop;
    // Label controls up to index 2 are loaded first; afterwards the ubound is 1, one control per
    // remaining label.
    testsupport::fakeWindow().loadLabel(1);
    testsupport::fakeWindow().loadLabel(2);

    model::DeleteSelected();
    ASSERT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(d.deviceListLength(), 3u);
    EXPECT_EQ(d.DeviceRecord[0], r0);
    EXPECT_EQ(d.DeviceRecord[1], r2);
    EXPECT_EQ(d.DeviceRecord[2], r4);
    EXPECT_EQ(d.DeviceX[1], 3.0f);
    EXPECT_EQ(d.DeviceStrings.toString(), r0 + "\r\n" + r2 + "\r\n" + r4 + "\r\n");
    ASSERT_EQ(d.LabelCount, 2);
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("B"));
    EXPECT_EQ(d.LabelCaption[1], QStringLiteral("C"));
    EXPECT_EQ(model::labelControlsUbound(), 1);
    for (auto f : d.DeviceSelected) EXPECT_EQ(f, 0);
    for (auto f : d.LabelSelected) EXPECT_EQ(f, 0);
    EXPECT_EQ(d.EditedLabel, 0);
    EXPECT_EQ(model::drawing().SelectedCount, 0);
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("Selected Items Deleted"));
    EXPECT_FALSE(fakeWindow().resetHighlighted());
    // The delete marks the drawing changed, takes one undo snapshot and redraws once.
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_EQ(d.UndoTop, top + 1);
    EXPECT_EQ(testsupport::fakeWindow().redrawCount(), 1);
}

TEST(DeleteSelected, KeptDevicesCarryTheFieldsOfTheirKind)
{
    // The kept devices are copied field by field by kind. The saved line keeps X1..Y2, with text 0
    // and X 0. The arc keeps its direction, angles and aspect. The relay coil keeps its scale,
    // rotation, flag and text.
    model::Drawing& d = drawing();
    ts::ElementArgs line;
    line.kind = QStringLiteral("InsertSavedLine");
    line.x = 1, line.y = 2, line.x2 = 3, line.y2 = 4, line.colour = 255;
    ts::addElement(line);
    ts::ElementArgs arc;
    arc.kind = QStringLiteral("InsertArc");
    arc.x = 2, arc.y = 2, arc.radius = 0.5f, arc.direction = 3, arc.start = 0.1f, arc.end = 0.2f, arc.aspect = 0.5f;
    ts::addElement(arc);
    ts::ElementArgs coil = ts::device("InsertRelayCoil", 4, 5);
    coil.scaleX = 1.5f, coil.rotation = 2, coil.flag = -1, coil.text = QStringLiteral("t");
    ts::addElement(coil);
    ts::addElement(ts::device("InsertLamp", 9, 9));
    d.DeviceSelected[3] = -1;
    model::UpdateSelectionStatus();
    model::DeleteSelected();
    ASSERT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(d.DeviceX1[0], 1.0f);
    EXPECT_EQ(d.DeviceY2[0], 4.0f);
    EXPECT_EQ(d.DeviceText[0], QStringLiteral("0"));
    EXPECT_EQ(d.DeviceX[0], 0.0f);
    EXPECT_EQ(d.DeviceDirection[1], 3);
    EXPECT_EQ(d.DeviceStartAngle[1], 0.1f);
    EXPECT_EQ(d.DeviceEndAngle[1], 0.2f);
    EXPECT_EQ(d.DeviceAspect[1], 0.5f);
    EXPECT_EQ(d.DeviceX[2], 4.0f);
    EXPECT_EQ(d.DeviceScaleX[2], 1.5f);
    EXPECT_EQ(d.DeviceRotation[2], 2);
    EXPECT_EQ(d.DeviceFlag[2], -1);
    EXPECT_EQ(d.DeviceText[2], QStringLiteral("t"));
}

TEST(DeleteSelected, DeletingEverythingLeavesOneBlankEntryEach)
{
    // Deleting every device and label empties both texts and leaves one blank entry each. Both
    // selected pictures go, and the picture control loaded at index 1 is dropped back to 0.
    testsupport::FakeLabelControls fakeLabels;
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    addLabel("A", 1);
    addLabel("B", 1);
    addPicture(1, true);
    addPicture(2, true);
    fakeWindow().loadPictureControl(1);
    d.DeviceSelected[0] = -1;
    d.LabelSelected[0] = d.LabelSelected[1] = -1;
    model::UpdateSelectionStatus();
    model::DeleteSelected();
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_TRUE(d.DeviceStrings.isEmpty());
    EXPECT_EQ(d.deviceListLength(), 1u);
    EXPECT_TRUE(d.DeviceKind[0].isEmpty());
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_TRUE(d.LabelStrings.isEmpty());
    EXPECT_EQ(d.labelListLength(), 1u);
    EXPECT_EQ(d.PictureCount, 0);
    EXPECT_EQ(fakeWindow().pictureControlsUbound(), 0);
    EXPECT_EQ(model::labelControlsUbound(), 0);
}

TEST(DeleteSelected, KeptPicturesLoseTheirSelection)
{
    model::Drawing& d = drawing();
    // The selected pictures at X 1 and 3 go. Those at X 2 and 4 move down to indices 0 and 1,
    // unselected, with controls up to index 1.
    addPicture(1, true);
    addPicture(2, false);
    addPicture(3, true);
    addPicture(4, false);
    model::UpdateSelectionStatus();
    model::DeleteSelected();
    ASSERT_EQ(d.PictureCount, 2);
    EXPECT_EQ(d.Pictures[0].X, 2.0f);
    EXPECT_EQ(d.Pictures[1].X, 4.0f);
    EXPECT_EQ(d.Pictures[1].Selected, 0);
    EXPECT_EQ(fakeWindow().pictureControlsUbound(), 1);
}

TEST(ResetDrawing, ReturnsToTheRestingState)
{
    // The reset clears the tool, zoom, copy/move and line-start state, deselects devices and
    // pictures, and redraws once with no undo snapshot. Paste is enabled because a copy was under
    // way; the second reset starts with no copy under way and leaves Paste disabled.
    model::EditState& t = model::editState();
    model::PageView& page = model::pageView();
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    addPicture(1, true);
    d.DeviceSelected[0] = -1;
    t.SelectedButton = 4;
    page.ZoomInClick = -1;
    t.CopyMoveState = 2;
    t.CopyMoveActive = -1;
    t.CurrentInsertKey = QStringLiteral("InsertLamp");
    t.LineStartX = 2;
    const std::int16_t top = d.UndoTop;
    model::ResetDrawing();
    EXPECT_EQ(t.SelectedButton, -1);
    EXPECT_EQ(page.ZoomInClick, 0);
    EXPECT_EQ(t.CopyMoveState, 0);
    EXPECT_EQ(t.CopyMoveActive, 0);
    EXPECT_TRUE(t.CurrentInsertKey.isEmpty());
    EXPECT_EQ(t.LineStartX, -1.0f);
    EXPECT_EQ(d.DeviceSelected[0], 0);
    EXPECT_EQ(d.Pictures[0].Selected, 0);
    EXPECT_TRUE(fakeWindow().menuEnabled(EditMenuItem::Paste));  // a copy was under way
    EXPECT_TRUE(fakeWindow().menuEnabled(EditMenuItem::SelectAll));
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
    EXPECT_EQ(d.UndoTop, top);
    EXPECT_EQ(testsupport::fakeWindow().redrawCount(), 1);

    model::ResetDrawing();
    EXPECT_FALSE(fakeWindow().menuEnabled(EditMenuItem::Paste));
}

// Every change takes its own snapshot, a nudge too: the reset takes none,
// also while an Undo shows an older snapshot, so that Redo still reaches the
// newer ones.
TEST(ResetDrawing, TakesNoSnapshotWhileAnUndoShowsAnOlderOne)
{
    model::Drawing& d = drawing();
    d.DeviceStrings = QStringLiteral("nudged\r\n");
    model::PushUndoState();
    const std::int16_t top = d.UndoTop;
    // The position is set one below the top, as an Undo would leave it. The reset must leave both
    // the top and the position where they are.
    d.UndoPosition = static_cast<std::int16_t>(top - 1);
    d.DeviceStrings.clear();
    model::ResetDrawing();
    EXPECT_EQ(d.UndoTop, top);
    EXPECT_EQ(d.UndoPosition, top - 1);
}

}  // namespace
