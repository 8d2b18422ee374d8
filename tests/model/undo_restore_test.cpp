/*
 * Drives undo and redo the way the editor does: UndoPosition is moved one step, then
 * RestoreUndoState rebuilds the device and label sections from the snapshot at that position. The
 * tests cover the prompts at both ends of the ring, how snapshots split into sections, where a new
 * change lands after undos, pictures surviving a restore, and the 500-entry cap.
 */
#include "model/drawing.h"
#include "model/labels.h"
#include "model/new_drawing.h"
#include "model/undo_restore.h"
#include "model/undo_ring.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using model::drawing;
using testsupport::prompts;
namespace ts = testsupport;

// RestoreUndoState reads the position as already moved; at either end of the ring it prompts and
// puts the position back, as the first test shows.
void undo()
{
    --drawing().UndoPosition;
    model::RestoreUndoState();
}

void redo()
{
    ++drawing().UndoPosition;
    model::RestoreUndoState();
}

// The push after AddLabel stores the drawing with the label as a snapshot of its own.
void addLabel(const char* text)
{
    model::AddLabel(QLatin1String(text), 1, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
    model::PushUndoState();
}

TEST(UndoRedo, TheEndsOfTheRingSayNoMore)
{
    model::NewDrawing();
    // A new drawing has only entry 0, so undo stops there.
    undo();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Nothing more can be undone.")});
    EXPECT_EQ(drawing().UndoPosition, 0);
    prompts().clearShown();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    redo();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Nothing more can be re-done.")});
    EXPECT_EQ(drawing().UndoPosition, drawing().UndoTop);
}

TEST(UndoRedo, SnapshotsSplitIntoTheirSections)
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));  // snapshot 1: devices only
    const QString devices = d.DeviceStrings.toString();
    addLabel("A");                                    // snapshot 2: both
    const QString labels = d.LabelStrings.toString();

    undo();
    EXPECT_EQ(d.DeviceStrings.toString(), devices);
    EXPECT_TRUE(d.LabelStrings.isEmpty());
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    undo();
    EXPECT_TRUE(d.DeviceStrings.isEmpty());
    EXPECT_EQ(d.DeviceCount, 0);
    redo();
    redo();
    EXPECT_EQ(d.DeviceStrings.toString(), devices);
    EXPECT_EQ(d.LabelStrings.toString(), labels);
    EXPECT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.DrawingChanged, -1);

    // Labels without devices.
    d.UndoStates[d.UndoTop] = model::UndoSnapshot(QStringLiteral("\r\n\r\n") + labels);
    model::RestoreUndoState();
    EXPECT_TRUE(d.DeviceStrings.isEmpty());
    EXPECT_EQ(d.LabelStrings.toString(), labels);
    EXPECT_EQ(d.LabelCount, 1);
}

TEST(UndoRedo, AnEmptyEntryLeavesTheSectionsAndReadsThemAgain)
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    d.DeviceSelected[0] = -1;
    // An empty entry keeps the current sections but reads them again, and that clears the
    // selection flag set above.
    d.UndoStates[d.UndoPosition] = model::UndoSnapshot(QString());
    model::RestoreUndoState();
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.DeviceSelected[0], 0);
}

TEST(UndoRedo, ANewChangeGoesAfterTheNewestSnapshot)
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    ts::addElement(ts::device("InsertLamp", 2, 1));
    ts::addElement(ts::device("InsertLamp", 3, 1));
    undo();
    undo();
    // Entries 1 to 3 hold one, two and three lamps. After two undos entry 1 is shown, and this add
    // is stored at 4, after entry 3, so entries 2 and 3 survive.
    ts::addElement(ts::device("InsertLamp", 9, 9));  // added to the drawing with one lamp
    EXPECT_EQ(d.UndoTop, 4);
    undo();  // back to the three lamps: the state before the two undos
    EXPECT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(d.DeviceX[2], 3.0f);
}

TEST(UndoRedo, PicturesStayAndKeepTheirSelection)
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    addLabel("A");
    // Pictures are not part of a snapshot, so the picture and its selection outlive the undo while
    // the device and label selections are rebuilt.
    d.PictureCount = 1;
    d.Pictures[0].Selected = -1;
    d.DeviceSelected[0] = -1;
    d.LabelSelected[0] = -1;
    undo();
    EXPECT_EQ(d.PictureCount, 1);
    EXPECT_EQ(d.Pictures[0].Selected, -1);
    EXPECT_EQ(d.DeviceSelected[0], 0);
    EXPECT_EQ(testsupport::fakeWindow().status(), QStringLiteral("1 device has been selected for Move, Copy or Delete."));
}

TEST(UndoRing, TheFiveHundredAndFirstSnapshotDropsTheOldest)
{
    model::Drawing& d = drawing();
    // Entry 0 plus 501 pushes make 502 entries, and only the newest 500 fit, so entry 0 and L1 are
    // dropped and L2 lands at index 0.
    for (int i = 1; i <= 501; ++i) {
        d.DeviceStrings = QStringLiteral("L%1\r\n").arg(i);
        model::PushUndoState();
    }
    EXPECT_EQ(d.UndoTop, 499);
    EXPECT_EQ(d.UndoPosition, 499);
    EXPECT_EQ(d.UndoStates[0].text(), QStringLiteral("L2\r\n\r\n\r\n"));
    EXPECT_EQ(d.UndoStates[499].text(), QStringLiteral("L501\r\n\r\n\r\n"));
    d.UndoPosition = 0;
    // "L2" is no valid record, so the reader's message box has to be answered with OK.
    prompts().setAcceptOkOnly(true);
    model::RestoreUndoState();  // "L2" is no record: reported by the reader
    EXPECT_EQ(d.DeviceStrings.toString(), QStringLiteral("L2\r\n"));
}

}  // namespace
