/*
 * Tests how model::AddTextLabel and model::AddLabel add a label: what they store in the drawing's
 * label lists, records and undo snapshots, and what they show through the fake label controls.
 * addTextLabel hands a LabelCall's fields to AddTextLabel, which writes the text, corner and
 * colour it settled on back into them, so each test reads that outcome from the returned copy. The
 * Labels fixture builds the FakeLabelControls and binds the shared edit state and drawing. A test
 * sets tool options on t, adds a label, then checks d and controls.
 */
#include "model/labels.h"

#include "mainwindow/tool_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "platform/text_codec.h"
#include "model/tool_option_panels.h"
#include "support/fake_window.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace testsupport;
using model::drawing;

namespace {

// The colour set as the drawing colour in the colour test; a coloured label's record then holds it
// as the text 255.
constexpr std::int32_t Red = 255;

// The arguments of one AddTextLabel call. x and y default to the point (3, 2) that the centring
// and fitting tests measure from.
struct LabelCall {
    QString text;
    float x = 3.0f;
    float y = 2.0f;
    std::int32_t colour = 0;
};

// c is taken by value and returned after the call, so the caller gets what AddTextLabel wrote back
// into it. For example, after centring x and y hold the corner (2.75, 1.95), not the point (3, 2).
LabelCall addTextLabel(LabelCall c, model::Flag attached)
{
    model::AddTextLabel(c.text, c.x, c.y, c.colour, attached);
    return c;
}

class Labels : public ::testing::Test {
protected:
    // Declared before the two references, so it is constructed before them. The tests read from it
    // the captions, corners, sizes, selection and control load order that the label code reports.
    FakeLabelControls controls;
    model::EditState& t = model::editState();
    model::Drawing& d = drawing();
};

// An attached label asked for while AttachLabels is off returns before any change: no label, no
// snapshot, no control, NewPending still set, and the corner is not written back.
TEST_F(Labels, AnAttachedLabelWhileAttachingIsOffChangesNothing)
{
    t.AttachLabels = mainwindow::False;
    d.NewPending = model::True;
    const LabelCall out = addTextLabel({QStringLiteral("CR")}, model::True);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.UndoTop, 0);
    EXPECT_EQ(d.NewPending, model::True);
    EXPECT_TRUE(controls.labels.empty());
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_TRUE(d.LabelStrings.isEmpty());
}

// With AddSpaceToLabels on, only the attached label gets a blank after its text. The caret sits at
// 3, the length of "CR ", with nothing selected.
TEST_F(Labels, SeparateNameFromNumberAppendsABlankToAttachedLabelsOnly)
{
    t.AddSpaceToLabels = mainwindow::True;
    const LabelCall attached = addTextLabel({QStringLiteral("CR")}, model::True);
    EXPECT_EQ(attached.text, QStringLiteral("CR "));
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("CR "));
    EXPECT_EQ(controls.labels[0].caption, QStringLiteral("CR "));
    // The caret waits after the blank for the number.
    EXPECT_EQ(controls.editText, QStringLiteral("CR "));
    EXPECT_EQ(controls.selStart, 3);
    EXPECT_EQ(controls.selLength, 0);

    const LabelCall free = addTextLabel({QStringLiteral("CR")}, model::False);
    EXPECT_EQ(free.text, QStringLiteral("CR"));
    EXPECT_EQ(d.LabelCaption[1], QStringLiteral("CR"));
}

// The placeholder is written back to the text and to the text tool, then selected whole: start 0,
// length 13, the length of "Type New Text". Focus is asked for once.
TEST_F(Labels, AnEmptyTextBecomesThePlaceholderSelectedForTyping)
{
    const LabelCall out = addTextLabel({QString()}, model::False);
    EXPECT_EQ(out.text, QStringLiteral("Type New Text"));
    EXPECT_EQ(t.TextToolText, QStringLiteral("Type New Text"));
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("Type New Text"));
    EXPECT_EQ(controls.selStart, 0);
    EXPECT_EQ(controls.selLength, 13);
    EXPECT_EQ(controls.focusRequests, 1);
}

// The corner is the point less half the text's size: x = 3 − 0.5 / 2 = 2.75 and y = 2 − 0.1 / 2 =
// 1.95. It is written back to the call, to the lists and to the control.
TEST_F(Labels, IsCentredOnThePointAndWritesTheCornerBack)
{
    controls.fixedTextWidth = 0.5f;
    controls.fixedTextHeight = 0.1f;
    const LabelCall out = addTextLabel({QStringLiteral("FU")}, model::False);
    EXPECT_FLOAT_EQ(out.x, 2.75f);
    EXPECT_FLOAT_EQ(out.y, 1.95f);
    EXPECT_FLOAT_EQ(d.LabelX[0], 2.75f);
    EXPECT_FLOAT_EQ(d.LabelY[0], 1.95f);
    EXPECT_FLOAT_EQ(controls.labels[0].left, 2.75f);
    EXPECT_FLOAT_EQ(controls.labels[0].top, 1.95f);
    EXPECT_TRUE(controls.labels[0].visible);
}

// The label is always shown in a colour, but the list and the fourth field of the record keep it
// only while ColorLabels is on. With the option on, the passed colour 0 comes back as the drawing
// colour Red.
TEST_F(Labels, ColourIsStoredOnlyWithColouredLabels)
{
    t.DrawingColor = Red;
    t.ColorLabels = mainwindow::False;
    const LabelCall off = addTextLabel({QStringLiteral("A"), 3.0f, 2.0f, Red}, model::False);
    EXPECT_EQ(off.colour, Red);
    EXPECT_EQ(controls.labels[0].colour, Red);
    EXPECT_EQ(d.LabelColor[0], 0);
    EXPECT_EQ(bars(d.LabelRecord[0]).section(QLatin1Char('|'), 3, 3), QStringLiteral("0"));

    t.ColorLabels = mainwindow::True;
    const LabelCall on = addTextLabel({QStringLiteral("B"), 3.0f, 2.0f, 0}, model::True);
    EXPECT_EQ(on.colour, Red);
    EXPECT_EQ(controls.labels[1].colour, Red);
    EXPECT_EQ(d.LabelColor[1], Red);
    EXPECT_EQ(bars(d.LabelRecord[1]).section(QLatin1Char('|'), 3, 3), QStringLiteral("255"));
}

// Each zoom has its own step from the table. At zoom 1 the sizes run 8 (renders 8.3, too wide),
// 7.8 (8.1), 7.6 (7.9, the first that fits), and end at 7.4. The two bounds below check exactly
// that: the last size plus one step fits, and plus two steps does not.
TEST_F(Labels, FittingStepsByTheZoomAndEndsOneStepPastTheCrossing)
{
    // A canvas that renders every size 0.3 point larger than asked: the text
    // is too wide until the size has come down by 0.3.
    controls.resolve = [](float size) { return size + 0.3f; };
    struct Case {
        float zoom;
        float step;
    } cases[] = {{1.0f, 0.2f}, {0.8f, 0.1f}, {2.0f, 0.25f}, {3.0f, 0.375f}, {4.0f, 0.5f}};
    for (const Case& c : cases) {
        model::pageView().ZoomFactor = c.zoom;
        controls.canvasFontSizes.clear();
        addTextLabel({QStringLiteral("X")}, model::False);
        const std::vector<float>& sizes = controls.canvasFontSizes;
        ASSERT_GE(sizes.size(), 3u) << c.zoom;  // at least two rounds
        EXPECT_FLOAT_EQ(sizes[0], 8.0f * c.zoom) << c.zoom;
        for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_NEAR(sizes[i - 1] - sizes[i], c.step, 1e-4) << c.zoom;
        // The last size is one step below the first that fits.
        const float fitted = sizes.back();
        EXPECT_LE((fitted + c.step + 0.3f) / c.zoom, 8.0f + 1e-4f) << c.zoom;
        EXPECT_GT((fitted + 2 * c.step + 0.3f) / c.zoom, 8.0f) << c.zoom;
        const int n = d.LabelCount - 1;
        EXPECT_FLOAT_EQ(controls.labels[n].fontSize, fitted);
        // The list keeps the size at 100 % zoom.
        EXPECT_EQ(d.LabelFontSize[n], 8.0f);
    }
}

// 8 pt at zoom 1.25 starts at 10. The canvas agrees with that width, so 10 is the only size tried,
// and the label shows it.
TEST_F(Labels, FittingKeepsTheStartingSizeWhenTheWidthsAgree)
{
    model::pageView().ZoomFactor = 1.25f;
    addTextLabel({QStringLiteral("X")}, model::False);
    EXPECT_EQ(controls.canvasFontSizes, std::vector<float>{10.0f});
    EXPECT_FLOAT_EQ(controls.labels[0].fontSize, 10.0f);
}

// A canvas that always renders 40 is never narrow enough, and one that renders 0.5 never too wide.
// Fitting still stops, on one of the bounds 1 or 1638.
TEST_F(Labels, FittingEndsOnACanvasWhoseWidthNeverChanges)
{
    for (float rendered : {40.0f, 0.5f}) {
        controls.resolve = [rendered](float) { return rendered; };
        controls.canvasFontSizes.clear();
        addTextLabel({QStringLiteral("X")}, model::False);
        const float fitted = controls.canvasFontSizes.back();
        EXPECT_GE(fitted, 1.0f);
        EXPECT_LE(fitted, 1638.0f);
        EXPECT_TRUE(fitted == 1.0f || fitted == 1638.0f) << fitted;
    }
    // A size no font takes, as an old file may hold, starts at the nearest bound.
    for (float stored : {0.0f, -4.0f, 5000.0f}) {
        controls.resolve = [](float size) { return size; };
        controls.canvasFontSizes.clear();
        // With a canvas that renders each size as asked, the first size fits. So the result is the
        // stored size clamped to 1…1638: 0 and −4 give 1, and 5000 gives 1638.
        const float fitted = model::fitFontToZoom(controls, {QStringLiteral("Arial"), stored}, stored, 0.1f,
                                                  QStringLiteral("Aa"));
        EXPECT_FLOAT_EQ(controls.canvasFontSizes.front(), std::clamp(stored, 1.0f, 1638.0f)) << stored;
        EXPECT_FLOAT_EQ(fitted, std::clamp(stored, 1.0f, 1638.0f)) << stored;
    }
}

// Control 0 serves the first label without a load. Each later label loads the next index, from
// either entry point, and EditedLabel ends on the newest label, 2.
TEST_F(Labels, FirstLabelUsesControlZeroAndLaterOnesLoadTheirOwn)
{
    addTextLabel({QStringLiteral("A")}, model::False);
    EXPECT_TRUE(controls.loadOrder.empty());
    addTextLabel({QStringLiteral("B")}, model::False);
    model::AddLabel(QStringLiteral("C"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    EXPECT_EQ(controls.loadOrder, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.LabelCount, 3);
    EXPECT_EQ(d.EditedLabel, 2);
}

// The snapshot is taken after the label is added, so it holds record 0. AddLabel then adds B
// without a snapshot, leaving UndoTop at 1 while LabelStrings holds both records, each ending in
// CRLF.
TEST_F(Labels, TextLabelTakesOneSnapshotAndAddLabelNone)
{
    addTextLabel({QStringLiteral("A")}, model::False);
    EXPECT_EQ(d.UndoTop, 1);
    EXPECT_TRUE(controls.undoMenuEnabled);
    EXPECT_EQ(d.UndoStates[1].text(), QStringLiteral("\r\n\r\n") + d.LabelRecord[0] + QStringLiteral("\r\n"));
    model::AddLabel(QStringLiteral("B"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    EXPECT_EQ(d.UndoTop, 1);
    EXPECT_EQ(QString(d.LabelStrings),
              d.LabelRecord[0] + QStringLiteral("\r\n") + d.LabelRecord[1] + QStringLiteral("\r\n"));
}

// Adding the device takes no snapshot. The attached label's one snapshot holds the device record
// followed by the label, and DeviceJustAdded stays set until a free text is added.
TEST_F(Labels, AnAttachedLabelTakesTheSnapshotOfItsDevice)
{
    d.LabelFollows = model::True;
    addElement(device("InsertContactNO", 2.5f, 3.0f));
    EXPECT_EQ(d.UndoTop, 0);
    addTextLabel({QStringLiteral("CR"), 2.75f, 2.725f}, model::True);
    EXPECT_EQ(d.UndoTop, 1);
    EXPECT_TRUE(d.UndoStates[1].text().startsWith(d.DeviceRecord[0] + QStringLiteral("\r\n\r\n\r\nCR")));
    EXPECT_EQ(d.DeviceJustAdded, model::True);
    EXPECT_EQ(d.LabelFollows, model::True);
    // A free text clears DeviceJustAdded.
    addTextLabel({QStringLiteral("Note")}, model::False);
    EXPECT_EQ(d.DeviceJustAdded, model::False);
}

// At zoom 2 AddLabel still shows 8 and the given left edge, with no fitting. The record separates
// fields with the byte 0xFF in Windows‑1252 and ends in CRLF. Flag 0 is written as False and −1 as
// True.
TEST_F(Labels, AddLabelShowsTheGivenSizeAndWritesTheRecordByteForByte)
{
    model::pageView().ZoomFactor = 2.0f;
    d.NewPending = model::True;
    model::AddLabel(QStringLiteral("FU"), 2.05f, 1.8f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    EXPECT_EQ(controls.labels[0].fontSize, 8.0f);
    EXPECT_EQ(controls.labels[0].left, 2.05f);
    EXPECT_EQ(d.NewPending, model::False);
    EXPECT_EQ(d.DrawingChanged, model::True);
    EXPECT_EQ(platform::encodeWindows1252(d.LabelStrings),
              QByteArray("FU\xFF" "2.05\xFF" "1.8\xFF" "0\xFF" "Arial\xFF" "8\xFF" "False\xFF" "False\r\n"));
    // An empty text stays empty; bold and italic are written as words.
    model::AddLabel(QString(), 1.0f, 1.0f, 0, QStringLiteral("Times New Roman"), 12.5f, -1, -1);
    EXPECT_EQ(bars(d.LabelRecord[1]), QStringLiteral("|1|1|0|Times New Roman|12.5|True|True"));
}

// Adding a text label switches the tool panels to the text one and hides the radius panel.
TEST_F(Labels, ShowsTheTextPanel)
{
    addTextLabel({QStringLiteral("A")}, model::False);
    EXPECT_TRUE(testsupport::fakeWindow().isPanelVisible(model::PanelControl::picText));
    EXPECT_FALSE(testsupport::fakeWindow().isPanelVisible(model::PanelControl::picRadius));
}

// The lists are grown to 32767 entries and the count set to 32767. Both entry points must then
// throw an Overflow RuntimeError before changing anything: the count, the strings, the single
// earlier snapshot and the unused control loads stay as they were.
TEST_F(Labels, RefuseALabelBeyondTheSixteenBitCountAndChangeNothing)
{
    addTextLabel({QStringLiteral("A")}, model::False);
    d.resizeLabelLists(32767);
    d.LabelCount = 32767;
    const QString before = d.LabelStrings;
    for (int which = 0; which < 2; ++which) {
        try {
            if (which == 0) addTextLabel({QStringLiteral("B")}, model::False);
            else model::AddLabel(QStringLiteral("B"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
            FAIL() << which;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number, platform::err::Overflow);
        }
    }
    EXPECT_EQ(d.LabelCount, 32767);
    EXPECT_EQ(QString(d.LabelStrings), before);
    EXPECT_EQ(d.UndoTop, 1);
    EXPECT_TRUE(controls.loadOrder.empty());
}

}  // namespace
