/*
 * Checks each contact symbol routine against a table of its expected figure. Each row of kContacts
 * pairs a routine with its label caption, its label offset and its line offsets, and kKeys gives
 * the matching kind key in the same order. The tests run the routines through testsupport::run
 * with a RoutineCall. The expectations show that a default call sits at X 1 and Y 2 with unit
 * scales and rotation 0. The tests then read back the RecordingSurface log and the shared drawing
 * model. RedrawInProgress, DrawingButtonImages or a printer surface make a routine draw without
 * recording; otherwise, with labels attached, each placement adds one device, one label and one
 * undo step.
 */
#include "symbols/contacts.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using model::drawing;
using testsupport::bars;

namespace {

// One expected line of a contact: (dx1, dy1) is its start and (dx2, dy2) its end, as offsets from
// the insertion point before scaling; the drawing test multiplies the x offsets by scaleX and the
// y offsets by scaleY.
struct Offset {
    double dx1, dy1, dx2, dy2;  // as drawn: x offsets, then y offsets
};

// One row per contact routine. labelPoint is the label's offset from the insertion point and is
// scaled on each axis like the lines. lines lists the strokes in the order the routine must draw
// them, so any change in drawing order fails the test.
struct ContactCase {
    DeviceSymbolRoutine routine;
    const char* label;
    Point labelPoint;
    std::vector<Offset> lines;
};

// The figure of each contact as it is drawn, in drawing order; the vertical
// kinds written out along the y axis.
const ContactCase kContacts[] = {
    {InsertContactNO, "CR", {0.25, -0.275}, {{0, 0, 0.175, 0}, {0.175, -0.15, 0.175, 0.15}, {0.325, -0.15, 0.325, 0.15}, {0.325, 0, 0.5, 0}}},
    {InsertContactNC, "CR", {0.25, -0.275}, {{0, 0, 0.175, 0}, {0.175, -0.15, 0.175, 0.15}, {0.325, -0.15, 0.325, 0.15}, {0.325, 0, 0.5, 0}, {0.1, -0.1, 0.4, 0.1}}},
    {InsertContactNOClosed, "CR", {0.25, -0.275}, {{0.1125, -0.15, 0.175, -0.15}, {0.175, -0.15, 0.175, 0.15}, {0.1125, 0.15, 0.175, 0.15}, {0, 0, 0.175, 0}, {0.325, -0.15, 0.3875, -0.15}, {0.325, -0.15, 0.325, 0.15}, {0.325, 0.15, 0.3875, 0.15}, {0.325, 0, 0.5, 0}, {0.4, -0.1, 0.1, 0.1}}},
    {InsertContactNCOpened, "CR", {0.25, -0.275}, {{0.1125, -0.15, 0.175, -0.15}, {0.175, -0.15, 0.175, 0.15}, {0.1125, 0.15, 0.175, 0.15}, {0, 0, 0.175, 0}, {0.325, -0.15, 0.3875, -0.15}, {0.325, -0.15, 0.325, 0.15}, {0.325, 0.15, 0.3875, 0.15}, {0.325, 0, 0.5, 0}}},
    {InsertContactNO90, "CR", {0.25, 0.25}, {{0, 0, 0, 0.175}, {-0.15, 0.175, 0.15, 0.175}, {-0.15, 0.325, 0.15, 0.325}, {0, 0.325, 0, 0.5}}},
    {InsertContactNC90, "CR", {0.25, 0.25}, {{0, 0, 0, 0.175}, {-0.15, 0.175, 0.15, 0.175}, {-0.15, 0.325, 0.15, 0.325}, {0, 0.325, 0, 0.5}, {-0.1, 0.1, 0.1, 0.4}}},
    {InsertContactNO90Closed, "CR", {0.25, 0.25}, {{0, 0, 0, 0.175}, {0, 0.325, 0, 0.5}, {-0.15, 0.1125, -0.15, 0.175}, {-0.15, 0.175, 0.15, 0.175}, {0.15, 0.1125, 0.15, 0.175}, {-0.15, 0.325, -0.15, 0.3875}, {-0.15, 0.325, 0.15, 0.325}, {0.15, 0.325, 0.15, 0.3875}, {-0.1, 0.4, 0.1, 0.1}}},
    {InsertContactNC90Opened, "CR", {0.25, 0.25}, {{0, 0, 0, 0.175}, {-0.15, 0.1125, -0.15, 0.175}, {-0.15, 0.175, 0.15, 0.175}, {0.15, 0.1125, 0.15, 0.175}, {-0.15, 0.325, -0.15, 0.3875}, {-0.15, 0.325, 0.15, 0.325}, {0.15, 0.325, 0.15, 0.3875}, {0, 0.325, 0, 0.5}}},
    {InsertIECContactNOHorz, "K", {0.25, -0.25}, {{0, -0.125, 0.25, 0}, {0.25, 0, 0.5, 0}, {0, 0, 0.0625, 0}}},
    {InsertIECContactNCHorz, "K", {0.25, -0.25}, {{0.25, 0, 0.5, 0}, {0, 0, 0.0625, 0}, {0.25, 0, 0, 0.125}, {0.0625, 0, 0.0625, 0.1375}}},
    {InsertIECContactNO, "K", {-0.25, 0.25}, {{0, 0, 0, 0.0625}, {-0.125, 0, 0, 0.25}, {0, 0.25, 0, 0.5}}},
    {InsertIECContactNC, "K", {-0.1875, 0.25}, {{0, 0, 0, 0.0625}, {0, 0.0625, 0.15, 0.0625}, {0.125, 0, 0, 0.25}, {0, 0.25, 0, 0.5}}},
};

// Kind keys parallel to kContacts, index for index: the recording test expects each key at the
// head of the device record, and every test prints it to name the failing row, so both arrays must
// keep the same order and length.
const char* const kKeys[] = {"InsertContactNO",         "InsertContactNC",         "InsertContactNOClosed",
                             "InsertContactNCOpened",   "InsertContactNO90",       "InsertContactNC90",
                             "InsertContactNO90Closed", "InsertContactNC90Opened", "InsertIECContactNOHorz",
                             "InsertIECContactNCHorz",  "InsertIECContactNO",      "InsertIECContactNC"};

using Call = testsupport::RoutineCall;
using testsupport::run;

class Contacts : public ::testing::Test {
protected:
    Contacts()
    {
        // Labels centred on their point exactly: texts measure nothing.
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    testsupport::FakeLabelControls labels;
    platform::RecordingSurface canvas;
    // The shared drawing model the routines record into; the tests read its device, label and undo
    // counters directly.
    model::Drawing& d = drawing();
};

TEST_F(Contacts, DrawTheirFiguresScaledInTheirColour)
{
    for (std::size_t k = 0; k < std::size(kContacts); ++k) {
        const ContactCase& c = kContacts[k];
        // Cleared each pass so that drawn holds only this contact's strokes.
        canvas.clearLog();
        // Set inside the loop so that every routine draws without recording; the final DeviceCount
        // check relies on it.
        model::editState().RedrawInProgress = mainwindow::True;
        Call call;
        // Unequal scales catch a swapped axis: the first line of InsertContactNO ends at x = 1 + 2
        // * 0.175 = 1.35 and y = 2 + 0.5 * 0 = 2.
        call.scaleX = 2.0f;
        call.scaleY = 0.5f;
        run(c.routine, canvas, call);
        const std::vector<platform::SurfaceCall> drawn = canvas.drawing();
        // The counts are checked first so that the loop can compare drawn stroke i with table line
        // i.
        ASSERT_EQ(drawn.size(), c.lines.size()) << kKeys[k];
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].op, QStringLiteral("Line")) << kKeys[k];
            EXPECT_FLOAT_EQ(drawn[i].x1, float(1.0 + 2.0 * c.lines[i].dx1)) << kKeys[k] << " line " << i + 1;
            EXPECT_FLOAT_EQ(drawn[i].y1, float(2.0 + 0.5 * c.lines[i].dy1)) << kKeys[k] << " line " << i + 1;
            EXPECT_FLOAT_EQ(drawn[i].x2, float(1.0 + 2.0 * c.lines[i].dx2)) << kKeys[k] << " line " << i + 1;
            EXPECT_FLOAT_EQ(drawn[i].y2, float(2.0 + 0.5 * c.lines[i].dy2)) << kKeys[k] << " line " << i + 1;
            // Every stroke carries the colour of the default call.
            EXPECT_EQ(drawn[i].color, 16711680);
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST_F(Contacts, RecordThemselvesWithTheirLabelAsOneUndoStep)
{
    for (std::size_t k = 0; k < std::size(kContacts); ++k) {
        const ContactCase& c = kContacts[k];
        d.LabelFollows = model::False;  // as the canvas click does
        // Counters are read before the run so that each contact's additions are checked on their
        // own, whatever earlier contacts left behind.
        const int devices = d.DeviceCount;
        const int top = d.UndoTop;
        Call call;
        // Rotation 3 only reaches the record: the label point below is computed as if unrotated,
        // from scaleY 2 and the default scaleX 1.
        call.rotation = 3;
        call.scaleY = 2.0f;
        run(c.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, devices + 1) << kKeys[k];
        // Fields in order: key, X, Y, colour, text (empty), scaleX, scaleY, rotation, flag.
        EXPECT_EQ(bars(d.DeviceRecord[devices]),
                  QLatin1String(kKeys[k]) + QStringLiteral("|1|2|16711680||1|2|3|False"));
        // The label lands at its device's index, which holds as long as every earlier placement in
        // the loop also attached exactly one label.
        ASSERT_EQ(d.LabelCount, devices + 1) << kKeys[k];
        EXPECT_EQ(d.LabelCaption[devices], QLatin1String(c.label));
        EXPECT_FLOAT_EQ(d.LabelX[devices], float(1.0 + c.labelPoint.a)) << kKeys[k];
        // For the horizontal contacts this is 2 + 2 * -0.275 = 1.45.
        EXPECT_FLOAT_EQ(d.LabelY[devices], float(2.0 + 2.0 * c.labelPoint.b)) << kKeys[k];
        EXPECT_EQ(d.LabelColor[devices], 0) << "labels are black";
        // Device and label together raise UndoTop by one.
        EXPECT_EQ(d.UndoTop, top + 1) << kKeys[k];
    }
}

TEST_F(Contacts, AHorizontalContactAtScaleTwoCentresItsLabelFurtherOut)
{
    Call call;
    call.X = 2.0f;
    call.Y = 3.0f;
    call.scaleX = call.scaleY = 2.0f;
    InsertContactNO(canvas, call.X, call.Y, call.colour, call.text, call.scaleX, call.scaleY, call.rotation,
                    call.flag);
    // Both label offsets are scaled: 2 + 2 * 0.25 = 2.5 and 3 + 2 * -0.275 = 2.45.
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.5f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 2.45f);
    // The caller's insertion point stays where it was.
    EXPECT_EQ(call.X, 2.0f);
    EXPECT_EQ(call.Y, 3.0f);
}

TEST_F(Contacts, WithoutAttachedLabelsOnlyTheDeviceIsRecordedWithItsOwnSnapshot)
{
    // With AttachLabels off, the device gets its own undo step with no label, and LabelFollows
    // stays False.
    model::editState().AttachLabels = mainwindow::False;
    run(InsertContactNC90, canvas, {});
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.LabelFollows, model::False);
    EXPECT_EQ(d.UndoTop, 1);
}

TEST_F(Contacts, DrawWithoutRecordingOnThePrinterAndDuringRedrawsAndPreviews)
{
    // A printer surface alone, with no edit flags set, is enough to suppress recording.
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertIECContactNO, printer, {});
    EXPECT_EQ(printer.drawing().size(), 3u);
    model::EditState& t = model::editState();
    t.RedrawInProgress = mainwindow::True;
    // The log is not cleared between the two canvas runs, so it builds up to 3 + 3 strokes.
    run(InsertIECContactNO, canvas, {});
    // Reset before DrawingButtonImages is set, so each flag is shown to suppress recording on its
    // own.
    t.RedrawInProgress = mainwindow::False;
    t.DrawingButtonImages = mainwindow::True;
    run(InsertIECContactNO, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 6u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.LabelFollows, model::False);
    EXPECT_EQ(d.UndoTop, 0);
}

TEST_F(Contacts, AFailingStrokeEndsTheRoutineBeforeItRecords)
{
    Call call;
    call.X = 3.0e38f;  // the right lead lies beyond the largest single
    // The left lead and both plates reach at most 3e38 + 0.325e38 = 3.325e38, which is still a
    // float. The right lead ends at 3.5e38, past the float maximum of about 3.4e38, so three lines
    // are drawn and the fourth throws.
    call.scaleX = 1.0e38f;
    // The exception leaves the routine before it records, so the drawing model gains nothing.
    EXPECT_THROW(run(InsertContactNO, canvas, call), platform::RuntimeError);
    EXPECT_EQ(canvas.drawing().size(), 3u);
    EXPECT_EQ(d.DeviceCount, 0);
}

TEST_F(Contacts, TheDiagonalsOfClosedAndHeldClosedContactsRunOppositeWays)
{
    // Recording is off because only the strokes matter here.
    model::editState().RedrawInProgress = mainwindow::True;
    Call call;
    // At the origin with default unit scales, the drawn ends equal the table offsets.
    call.X = 0.0f;
    call.Y = 0.0f;
    run(InsertContactNC, canvas, call);
    // The diagonal is the last stroke of both routines, so back() picks it.
    const platform::SurfaceCall nc = canvas.drawing().back();
    canvas.clearLog();
    run(InsertContactNOClosed, canvas, call);
    const platform::SurfaceCall noHeld = canvas.drawing().back();
    EXPECT_FLOAT_EQ(nc.x1, 0.1f);
    EXPECT_FLOAT_EQ(nc.y1, -0.1f);
    EXPECT_FLOAT_EQ(noHeld.x1, 0.4f);
    EXPECT_FLOAT_EQ(noHeld.y1, -0.1f);
    // The x ends are swapped: the normally closed diagonal runs from 0.1 to 0.4 and the
    // held-closed one from 0.4 to 0.1, both starting at y -0.1.
    EXPECT_FLOAT_EQ(nc.x2, noHeld.x1);
    EXPECT_FLOAT_EQ(nc.x1, noHeld.x2);
}

}  // namespace
