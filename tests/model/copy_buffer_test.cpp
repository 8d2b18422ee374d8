// The copy buffer and its three operations on the open drawing: pasting the
// buffer shifted, moving the selection, clearing the buffer.
#include "model/add_element.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/labels.h"
#include "support/fake_window.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using model::drawing;
using testsupport::fakeWindow;
using testsupport::prompts;

class CopyBufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model::EmptyCopyBuffer();
        model::editState() = model::EditState{};
    }
    void TearDown() override
    {
        model::EmptyCopyBuffer();
        model::editState() = model::EditState{};
    }
    // An element of the kind with every coordinate field set apart.
    static void addElement(const char* kind, float base)
    {
        model::Drawing& d = drawing();
        const int i = d.DeviceCount;
        d.resizeDeviceLists(static_cast<std::size_t>(i + 1));
        d.DeviceKind[i] = QLatin1String(kind);
        d.DeviceX[i] = base;
        d.DeviceY[i] = base + 0.5f;
        d.DeviceX1[i] = base + 1;
        d.DeviceY1[i] = base + 2;
        d.DeviceX2[i] = base + 3;
        d.DeviceY2[i] = base + 4;
        d.DeviceRadius[i] = 0.1f;
        d.DeviceColor[i] = 255;
        d.DeviceText[i] = QStringLiteral("K");
        d.DeviceScaleX[i] = d.DeviceScaleY[i] = 1;
        d.DeviceCount = static_cast<std::int16_t>(i + 1);
    }
    static void addPicture(float x, bool selected)
    {
        model::Drawing& d = drawing();
        const auto n = static_cast<std::size_t>(d.PictureCount);
        if (d.Pictures.size() <= n) d.Pictures.resize(n + 1);
        d.Pictures[n].X = x;
        d.Pictures[n].Y = 1;
        d.Pictures[n].Width = d.Pictures[n].Height = 0.5f;
        d.Pictures[n].Picture = QImage(4, 4, QImage::Format_RGB32);
        d.Pictures[n].Selected = selected ? -1 : 0;
        ++d.PictureCount;
    }
    static void copyFrom(float x, float y, float toX, float toY)
    {
        model::EditState& t = model::editState();
        model::EmptyCopyBuffer();
        model::FillCopyBuffer();
        t.MoveFromX = x;
        t.MoveFromY = y;
        t.MoveToX = toX;
        t.MoveToY = toY;
    }
};

TEST_F(CopyBufferTest, EveryKindPastesShiftedInEveryCoordinateAndTheBufferStays)
{
    addElement("InsertSavedLine", 1);
    addElement("InsertSavedSquare", 2);
    addElement("InsertRelayCoil", 3);
    model::AddLabel(QStringLiteral("CR1"), 1, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
    model::Drawing& d = drawing();
    d.DeviceSelected[0] = d.DeviceSelected[1] = d.DeviceSelected[2] = -1;
    d.LabelSelected[0] = -1;
    copyFrom(1, 1, 1.5f, 3);
    ASSERT_EQ(model::copyBuffer().CopyDeviceCount, 3);
    const int undo = d.UndoTop;
    for (int paste = 1; paste <= 3; ++paste) {
        SCOPED_TRACE(paste);
        model::editState().MoveToX = 1.0f + 0.5f * paste;
        model::PasteDevices();
        ASSERT_EQ(d.DeviceCount, 3 + 3 * paste);
        ASSERT_EQ(d.LabelCount, 1 + paste);
        EXPECT_EQ(model::copyBuffer().CopyDeviceCount, 3);
        EXPECT_EQ(model::copyBuffer().CopyLabelCount, 1);
        EXPECT_EQ(d.UndoTop, undo + paste);
    }
    // The last paste: dx 1.5, dy 2 on X, X1, X2 and Y, Y1, Y2 whatever the kind.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int i = 9 + k;
        EXPECT_EQ(d.DeviceKind[i], d.DeviceKind[k]);
        EXPECT_FLOAT_EQ(d.DeviceX[i], d.DeviceX[k] + 1.5f);
        EXPECT_FLOAT_EQ(d.DeviceX1[i], d.DeviceX1[k] + 1.5f);
        EXPECT_FLOAT_EQ(d.DeviceX2[i], d.DeviceX2[k] + 1.5f);
        EXPECT_FLOAT_EQ(d.DeviceY[i], d.DeviceY[k] + 2);
        EXPECT_FLOAT_EQ(d.DeviceY1[i], d.DeviceY1[k] + 2);
        EXPECT_FLOAT_EQ(d.DeviceY2[i], d.DeviceY2[k] + 2);
        EXPECT_EQ(d.DeviceSelected[i], 0);  // pasted items are not selected
        EXPECT_EQ(d.DeviceSelected[k], -1);  // the copied ones still are
    }
    EXPECT_FLOAT_EQ(d.LabelX[3], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[3], 3.0f);
    // Every label's record, old and new, in label order.
    QString expected;
    for (int i = 0; i < d.LabelCount; ++i) expected += d.LabelRecord[i] + QStringLiteral("\r\n");
    EXPECT_EQ(QString(d.LabelStrings), expected);
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("Select another insertion point or press ESC to end."));
}

TEST_F(CopyBufferTest, PicturesOnlyPasteIntoAnEmptyDrawingAndStaySelected)
{
    addPicture(1, true);
    addPicture(3, false);
    copyFrom(0, 0, 2, 1);
    model::Drawing& d = drawing();
    d = model::Drawing{};  // File > New keeps the buffer
    const int undo = d.UndoTop;
    model::PasteDevices();
    ASSERT_EQ(d.PictureCount, 1);
    EXPECT_FLOAT_EQ(d.Pictures[0].X, 3.0f);
    EXPECT_FLOAT_EQ(d.Pictures[0].Y, 2.0f);
    EXPECT_EQ(d.Pictures[0].Selected, -1);
    EXPECT_EQ(d.DeviceCount, 0);
    // Snapshots hold no pictures: the drawing's snapshot is the newest one
    // still, and an Undo that would change nothing is not stored.
    EXPECT_EQ(d.UndoTop, undo);
}

TEST_F(CopyBufferTest, APastePastTheCountLimitIsReportedAndAddsNothing)
{
    addElement("InsertRelayCoil", 1);
    model::Drawing& d = drawing();
    d.DeviceSelected[0] = -1;
    copyFrom(0, 0, 1, 1);
    d.DeviceCount = 32767;
    d.SaveAsPending = -1;
    d.CaptionMode = 1;
    const int undo = d.UndoTop;
    model::PasteDevices();
    EXPECT_EQ(d.DeviceCount, 32767);
    EXPECT_EQ(d.UndoTop, undo);
    EXPECT_EQ(d.SaveAsPending, 0);
    EXPECT_EQ(d.CaptionMode, 0);
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_TRUE(prompts().shown().back().prompt.contains(QStringLiteral("Paste Devices")));
    d.DeviceCount = 1;
}

TEST_F(CopyBufferTest, MoveShiftsLineEndsSquareCornersAndInsertionPointsButNotPictures)
{
    addElement("InsertSavedLine", 1);
    addElement("InsertSavedSquare", 2);
    addElement("InsertRelayCoil", 3);
    addPicture(1, true);
    model::Drawing& d = drawing();
    const model::Drawing before = d;
    d.DeviceSelected[0] = d.DeviceSelected[1] = d.DeviceSelected[2] = -1;
    d.SelectedCount = 4;
    model::EditState& t = model::editState();
    t.CopyMoveActive = -1;
    t.CopyMoveState = 2;
    t.MoveNotCopy = -1;
    t.MoveToX = 1;
    t.MoveToY = -0.5f;
    // The window's redraw writes the moved records into the section text
    // before the snapshot; the fake window's does not, so this stands in.
    d.DeviceStrings = QStringLiteral("moved\r\n");
    const int undo = d.UndoTop;
    model::MoveSelected();
    // The line's ends move, its X and Y stay.
    EXPECT_FLOAT_EQ(d.DeviceX1[0], before.DeviceX1[0] + 1);
    EXPECT_FLOAT_EQ(d.DeviceY2[0], before.DeviceY2[0] - 0.5f);
    EXPECT_FLOAT_EQ(d.DeviceX[0], before.DeviceX[0]);
    // The square's corners move, X1 and Y1 stay.
    EXPECT_FLOAT_EQ(d.DeviceX[1], before.DeviceX[1] + 1);
    EXPECT_FLOAT_EQ(d.DeviceY2[1], before.DeviceY2[1] - 0.5f);
    EXPECT_FLOAT_EQ(d.DeviceX1[1], before.DeviceX1[1]);
    // The coil's insertion point moves, X2 stays.
    EXPECT_FLOAT_EQ(d.DeviceY[2], before.DeviceY[2] - 0.5f);
    EXPECT_FLOAT_EQ(d.DeviceX2[2], before.DeviceX2[2]);
    EXPECT_FLOAT_EQ(d.Pictures[0].X, 1.0f);
    EXPECT_EQ(d.Pictures[0].Selected, -1);
    EXPECT_EQ(d.DeviceSelected[0], 0);
    EXPECT_EQ(d.SelectedCount, 1);  // the picture, counted again
    EXPECT_EQ(t.CopyMoveState, 0);
    EXPECT_EQ(t.CopyMoveActive, 0);
    EXPECT_EQ(d.UndoTop, undo + 1);

    // With nothing selected nothing changes and nothing is said.
    d.SelectedCount = 0;
    fakeWindow().setStatus(QString());
    const float x = d.DeviceX[2];
    t.MoveToX = 5;
    model::MoveSelected();
    EXPECT_FLOAT_EQ(d.DeviceX[2], x);
    EXPECT_EQ(d.UndoTop, undo + 1);
    EXPECT_TRUE(fakeWindow().status().isEmpty());
}

TEST_F(CopyBufferTest, ClearingDropsTheSelectionAndTheElementsAndLabelsOfTheBuffer)
{
    addElement("InsertRelayCoil", 1);
    model::AddLabel(QStringLiteral("CR1"), 1, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
    addPicture(1, true);
    model::Drawing& d = drawing();
    d.DeviceSelected[0] = d.LabelSelected[0] = -1;
    model::FillCopyBuffer();
    model::editState().CopyMoveActive = -1;
    model::editState().CopyMoveState = 2;
    model::ClearCopyBuffers();
    EXPECT_EQ(d.DeviceSelected[0], 0);
    EXPECT_EQ(d.LabelSelected[0], 0);
    EXPECT_EQ(model::copyBuffer().CopyDeviceCount, 0);
    EXPECT_EQ(model::copyBuffer().CopyLabelCount, 0);
    EXPECT_EQ(model::copyBuffer().CopyPictureCount, 1);
    EXPECT_EQ(model::editState().CopyMoveState, 0);
    EXPECT_EQ(d.SelectedCount, 1);  // the picture stays selected
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("1 device has been selected for Move, Copy or Delete."));
}

}  // namespace
