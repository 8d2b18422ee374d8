/*
 * Tests how addElement appends one element to the open drawing. It fills that index in every
 * per-field device list, writes a record whose fields are split by a separator byte, appends the
 * record and a CRLF to the device section text, and may take an undo snapshot. Arguments come from
 * device() and the local circle(). The tests then read back DeviceStrings, DeviceRecord, the field
 * lists and UndoTop. The later tests cover Drawing's checked access, its lists resizing together,
 * InitDrawing's defaults, and a second Drawing sharing nothing with drawing().
 */
#include "model/add_element.h"

#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace testsupport;
using model::drawing;

namespace {

// The whole text of the OK-only warning that addElement shows for an element at X 0; the tests
// compare it exactly.
const QString kBadX = QStringLiteral("Bad Device X position.");

// Adds radius, colour and aspect to device(). A circle's record writes them after X and Y, with an
// empty text field before the aspect, as in "InsertCircle|1.25|4|0.0375|255||1".
ElementArgs circle(const char* kind, float x, float y, float radius, std::int32_t colour, float aspect)
{
    ElementArgs a = device(kind, x, y);
    a.radius = radius;
    a.colour = colour;
    a.aspect = aspect;
    return a;
}

// Makes addElement format numbers with the locale's mark, so 2.5 is written as "2,5" and 0.0375 as
// "0,0375".
void useDecimalComma()
{
    platform::NumberLocale l;
    l.decimalMark = QLatin1Char(',');
    platform::setNumberLocale(l);
}

TEST(AddElement, WritesTheWorkedExamplesByteForByte)
{
    addElement(device("InsertContactNO", 2.5f, 3.0f));
    addElement(circle("InsertCircle", 1.25f, 4.0f, 0.0375f, 255, 0.0f));
    // 0xFF is the separator byte once the section is encoded as Windows-1252. Numbers take their
    // shortest form, so 3.0f is written "3". A zero aspect on a circle is written as 1.
    const QByteArray expected = QByteArray("InsertContactNO\xFF" "2.5\xFF" "3\xFF" "0\xFF\xFF" "1\xFF" "1\xFF" "0\xFF"
                                           "False\r\n"
                                           "InsertCircle\xFF" "1.25\xFF" "4\xFF" "0.0375\xFF" "255\xFF\xFF" "1\r\n");
    EXPECT_EQ(platform::encodeWindows1252(drawing().DeviceStrings), expected);
    EXPECT_EQ(drawing().DeviceCount, 2);
}

TEST(AddElement, WritesNumbersWithTheLocalesDecimalComma)
{
    useDecimalComma();
    addElement(device("InsertContactNO", 2.5f, 3.0f));
    addElement(circle("InsertCircle", 1.25f, 4.0f, 0.0375f, 255, 0.0f));
    EXPECT_EQ(bars(drawing().DeviceStrings), QStringLiteral("InsertContactNO|2,5|3|0||1|1|0|False\r\n"
                                                            "InsertCircle|1,25|4|0,0375|255||1\r\n"));
}

// Each kind writes its own fields in its own order. The local bars() shows the separator as '|',
// which is how the expected records below are written.
TEST(AddElement, EachKindWritesItsFieldsInItsOrder)
{
    ElementArgs line = device("InsertSavedLine", 1.0f, 2.0f);
    line.x2 = 3.5f;
    line.y2 = 2.0f;
    line.colour = 16711680;
    line.text = QStringLiteral("DrawWidth=2");
    ElementArgs square = device("InsertSavedSquare", 1.0f, 1.0f);
    square.x2 = 2.0f;
    square.y2 = 1.5f;
    square.text = QStringLiteral("3");
    ElementArgs solid = circle("InsertSolidCircle", 2.0f, 2.0f, 0.025f, 0, 0.5f);
    // A semicircle's record has no aspect field, so 7.0f appears nowhere: radius, direction 2,
    // colour 0, then an empty text field.
    ElementArgs semi = circle("InsertSemiCircle", 2.0f, 3.0f, 0.25f, 0, 7.0f);
    semi.direction = 2;
    ElementArgs arc = circle("InsertArc", 3.0f, 3.0f, 0.5f, 65280, 0.0f);
    arc.direction = 1;
    arc.start = 1.570796f;
    // An arc writes radius, direction, colour, empty text, start and end angles, and then an
    // aspect that goes from 0 to 1.
    arc.end = 3.141593f;
    ElementArgs symbol = device("InsertSCR", 4.0f, 5.25f);
    symbol.scaleX = 2.0f;
    symbol.scaleY = 0.5f;
    symbol.rotation = 3;
    // A flag of -1 is written "True", and 0 is written "False", as in the first test.
    symbol.flag = -1;
    symbol.text = QStringLiteral("K1");

    struct Case {
        ElementArgs args;
        const char* record;
    } cases[] = {
        {line, "InsertSavedLine|1|2|3.5|2|16711680|DrawWidth=2"},
        {square, "InsertSavedSquare|1|1|2|1.5|0|3"},
        {solid, "InsertSolidCircle|2|2|0.025|0||0.5"},
        {semi, "InsertSemiCircle|2|3|0.25|2|0|"},
        {arc, "InsertArc|3|3|0.5|1|65280||1.570796|3.141593|1"},
        {symbol, "InsertSCR|4|5.25|0|K1|2|0.5|3|True"},
    };
    // Indices 0 to 5 follow the order of cases, so records[i] pairs with cases[i].
    for (const Case& c : cases) addElement(c.args);
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.DeviceCount, 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bars(d.DeviceRecord[i]).toStdString(), cases[i].record);

    // The stored fields: a line keeps its points in X1..Y2 and leaves X, Y at 0.
    EXPECT_EQ(d.DeviceX1[0], 1.0f);
    EXPECT_EQ(d.DeviceY2[0], 2.0f);
    EXPECT_EQ(d.DeviceX[0], 0.0f);
    EXPECT_EQ(d.DeviceX2[1], 2.0f);
    EXPECT_EQ(d.DeviceAspect[3], 0.0f);  // a semicircle ignores the aspect
    EXPECT_EQ(d.DeviceDirection[3], 2);
    EXPECT_EQ(d.DeviceStartAngle[4], 1.570796f);
    EXPECT_EQ(d.DeviceScaleX[5], 2.0f);
    EXPECT_EQ(d.DeviceRotation[5], 3);
    EXPECT_EQ(d.DeviceFlag[5], -1);
    EXPECT_EQ(d.DeviceScaleX[0], 0.0f);  // not a field of lines
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.DeviceSelected[i], 0);
}

// Two defaults that are written back into both the returned arguments and the record. An empty
// text on a line or square becomes "0", and a zero aspect on a circle, solid circle or arc becomes
// 1.
TEST(AddElement, WritesBackTheTextOfLinesAndSquaresAndTheAspectOfRoundShapes)
{
    for (const char* kind : {"InsertSavedLine", "InsertSavedSquare"}) {
        ElementArgs a = device(kind, 1.0f, 1.0f);
        const ElementArgs out = addElement(a);
        EXPECT_EQ(out.text, QStringLiteral("0")) << kind;
        EXPECT_TRUE(bars(drawing().DeviceRecord[drawing().DeviceCount - 1]).endsWith(QLatin1String("|0")));
    }
    for (const char* kind : {"InsertCircle", "InsertSolidCircle", "InsertArc"}) {
        const ElementArgs out = addElement(circle(kind, 1.0f, 1.0f, 0.1f, 0, 0.0f));
        EXPECT_EQ(out.aspect, 1.0f) << kind;
        EXPECT_EQ(drawing().DeviceAspect[drawing().DeviceCount - 1], 1.0f) << kind;
    }
    // Neither rule reaches other kinds.
    const ElementArgs semi = addElement(circle("InsertSemiCircle", 1.0f, 1.0f, 0.1f, 0, 0.0f));
    EXPECT_EQ(semi.aspect, 0.0f);
    const ElementArgs symbol = addElement(device("InsertLamp", 1.0f, 1.0f));
    EXPECT_EQ(symbol.text, QString());
    EXPECT_EQ(bars(drawing().DeviceRecord[drawing().DeviceCount - 1]), QStringLiteral("InsertLamp|1|1|0||1|1|0|False"));
    // A circle's text that is empty stays empty.
    EXPECT_EQ(drawing().DeviceText[2], QString());
}

// An X of 0 on a symbol or round kind brings one OK-only warning per element, yet the count still
// grows to 3. Lines and squares keep their points in X1..Y2, and they bring no warning.
TEST(AddElement, WarnsOfAnElementAtXZeroButRecordsItAllTheSame)
{
    for (const char* kind : {"InsertContactNO", "InsertCircle", "InsertArc"}) {
        prompts().clearShown();
        addElement(circle(kind, 0.0f, 1.0f, 0.1f, 0, 1.0f));
        EXPECT_EQ(prompts().shownTexts(), QStringList{kBadX}) << kind;
        EXPECT_EQ(prompts().shown().front().buttons, platform::vbOKOnly);
    }
    EXPECT_EQ(drawing().DeviceCount, 3);
    prompts().clearShown();
    addElement(device("InsertSavedLine", 0.0f, 1.0f));
    addElement(device("InsertSavedSquare", 0.0f, 1.0f));
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(drawing().DeviceCount, 5);
}

// An empty kind takes no slot and no snapshot and leaves DrawingChanged alone, but it still clears
// NewPending.
TEST(AddElement, AnEmptyKindRecordsNothingButClearsNewPending)
{
    addElement(device("InsertLamp", 1.0f, 1.0f));
    model::Drawing& d = drawing();
    d.DrawingChanged = model::False;
    d.NewPending = model::True;
    const QString before = d.DeviceStrings;
    const std::int16_t top = d.UndoTop;
    addElement(device("", 2.0f, 2.0f));
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(QString(d.DeviceStrings), before);
    EXPECT_EQ(d.DrawingChanged, model::False);
    EXPECT_EQ(d.NewPending, model::False);
    EXPECT_EQ(d.UndoTop, top);
    // The next element still lands at index 1 with a clean entry.
    addElement(device("InsertFuse", 3.0f, 3.0f));
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertFuse"));
    EXPECT_EQ(d.DeviceCount, 2);
}

// A single element's section text is its record plus one CRLF. The list length stays 1, the one
// slot the lists have when empty.
TEST(AddElement, FirstElementBecomesTheWholeSectionAndMarksTheDrawing)
{
    model::Drawing& d = drawing();
    addElement(device("InsertFuse", 1.5f, 2.0f));
    EXPECT_EQ(QString(d.DeviceStrings), d.DeviceRecord[0] + QStringLiteral("\r\n"));
    EXPECT_EQ(d.DrawingChanged, model::True);
    EXPECT_EQ(d.DeviceJustAdded, model::True);
    EXPECT_EQ(d.deviceListLength(), 1u);
}

TEST(AddElement, TakesOneSnapshotPerPlacement)
{
    model::Drawing& d = drawing();
    model::EditState& t = model::editState();

    addElement(device("InsertLamp", 1.0f, 1.0f));
    EXPECT_EQ(d.UndoTop, 1);
    EXPECT_EQ(d.UndoPosition, 1);

    // A device with a label to follow leaves the snapshot to the label...
    d.LabelFollows = model::True;
    addElement(device("InsertLamp", 2.0f, 1.0f));
    EXPECT_EQ(d.UndoTop, 1);
    // ...but a line never waits for a label.
    addElement(device("InsertSavedLine", 1.0f, 1.0f));
    EXPECT_EQ(d.UndoTop, 2);
    d.LabelFollows = model::False;

    // A dashed line of four dashes: one snapshot, after the fourth.
    t.DashedLine = 1;
    d.DashCount = 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.UndoTop, 2) << "dash " << i;
        addElement(device("InsertSavedLine", float(i), 1.0f));
    }
    EXPECT_EQ(d.UndoTop, 3);
    // After the last dash the dash tally goes back to 0, ready for the next dashed line.
    EXPECT_EQ(d.DashesRecorded, 0);
    // A device is not a dash.
    addElement(device("InsertLamp", 3.0f, 1.0f));
    EXPECT_EQ(d.UndoTop, 4);
    t.DashedLine = 0;

    // The parts of a user symbol take none.
    t.DrawingUserSymbol = mainwindow::True;
    addElement(device("InsertSavedLine", 1.0f, 2.0f));
    addElement(circle("InsertCircle", 1.0f, 2.0f, 0.1f, 0, 1.0f));
    addElement(device("InsertLamp", 1.0f, 2.0f));
    EXPECT_EQ(d.UndoTop, 4);
    EXPECT_EQ(d.DeviceCount, 11);

    // The snapshot holds the section texts as they were after the change.
    EXPECT_EQ(d.UndoStates[1].text(), d.DeviceRecord[0] + QStringLiteral("\r\n\r\n\r\n"));
}

// DeviceCount is 16-bit, so one element past 32767 raises Overflow before anything changes. The
// lists are sized first so that only the count limit is tested.
TEST(AddElement, RefusesAnElementBeyondTheSixteenBitCountAndChangesNothing)
{
    model::Drawing& d = drawing();
    addElement(device("InsertLamp", 1.0f, 1.0f));
    d.resizeDeviceLists(32767);
    d.DeviceCount = 32767;
    d.DrawingChanged = model::False;
    const QString before = d.DeviceStrings;
    try {
        addElement(device("InsertLamp", 2.0f, 2.0f));
        FAIL() << "no overflow";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number, platform::err::Overflow);
    }
    EXPECT_EQ(d.DeviceCount, 32767);
    EXPECT_EQ(QString(d.DeviceStrings), before);
    EXPECT_EQ(d.DrawingChanged, model::False);
    EXPECT_EQ(d.UndoTop, 1);
    // The refused add leaves the lists at least as long as they were.
    EXPECT_GE(d.deviceListLength(), 32767u);
    // An empty kind is not refused: it records nothing anyway.
    EXPECT_NO_THROW(addElement(device("", 2.0f, 2.0f)));
}

// Inside the record, the separator becomes a space, and so do CR and LF each. "A", separator,
// "B\r\nC" is therefore written "A B  C", and the section keeps a single CRLF.
TEST(AddElement, TextsThatWouldBreakTheRecordAreWrittenWithBlanks)
{
    ElementArgs a = device("InsertLamp", 1.0f, 1.0f);
    a.text = QStringLiteral("A") + platform::RecordSeparator + QStringLiteral("B\r\nC");
    addElement(a);
    const model::Drawing& d = drawing();
    EXPECT_EQ(d.DeviceText[0], a.text);  // the list keeps the text as given
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertLamp|1|1|0|A B  C|1|1|0|False"));
    EXPECT_EQ(QString(d.DeviceStrings).count(QStringLiteral("\r\n")), 1);
}

// model::at raises SubscriptOutOfRange below 0 and at or past the list's length. For an empty
// drawing with its one slot, index 1 is already out of range and index 0 reads 0.
TEST(Drawing, CheckedAccessRaisesSubscriptOutOfRange)
{
    model::Drawing& d = drawing();
    for (long long index : {-1LL, 1LL, 40000LL}) {
        try {
            model::at(d.DeviceX, index);
            FAIL() << index;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number, platform::err::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(model::at(d.DeviceX, 0), 0.0f);
}

// Resizing must keep every parallel list at the same length: the twenty device lists named here at
// 7 and the ten label lists at 3.
TEST(Drawing, ListsGrowAndShrinkTogether)
{
    model::Drawing d;
    d.resizeDeviceLists(7);
    d.resizeLabelLists(3);
    const std::size_t deviceLengths[] = {
        d.DeviceRecord.size(), d.DeviceKind.size(), d.DeviceX.size(), d.DeviceY.size(), d.DeviceRadius.size(),
        d.DeviceDirection.size(), d.DeviceColor.size(), d.DeviceText.size(), d.DeviceX1.size(), d.DeviceY1.size(),
        d.DeviceX2.size(), d.DeviceY2.size(), d.DeviceAspect.size(), d.DeviceStartAngle.size(),
        d.DeviceEndAngle.size(), d.DeviceScaleX.size(), d.DeviceScaleY.size(), d.DeviceRotation.size(),
        d.DeviceFlag.size(), d.DeviceSelected.size()};
    for (std::size_t n : deviceLengths) EXPECT_EQ(n, 7u);
    const std::size_t labelLengths[] = {d.LabelRecord.size(), d.LabelCaption.size(), d.LabelX.size(),
                                        d.LabelY.size(), d.LabelColor.size(), d.LabelFont.size(),
                                        d.LabelFontSize.size(), d.LabelBold.size(), d.LabelItalic.size(),
                                        d.LabelSelected.size()};
    for (std::size_t n : labelLengths) EXPECT_EQ(n, 3u);
}

TEST(InitDrawing, StartsEmptyWithTheDefaults)
{
    model::EditState& t = model::editState();
    model::PageView& page = model::pageView();
    // Values other than the defaults are set first, so each expectation below proves that
    // InitDrawing wrote its value.
    t.SnapValue = 1.0f;
    t.SelectionColor = 0;
    t.CircleRadius = 2.0f;
    page.PageWidth = 17.0f;
    t.SelectedButton = 12;
    // A fixed clock makes the stored DrawingFileDate a known value.
    platform::setClock([] { return QDateTime(QDate(2011, 1, 10), QTime(15, 30)); });
    model::InitDrawing();

    const model::Drawing& d = drawing();
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.deviceListLength(), 1u);
    EXPECT_EQ(d.labelListLength(), 1u);
    EXPECT_EQ(d.LabelFont[0], QStringLiteral("Arial"));
    EXPECT_EQ(d.LabelFontSize[0], 8.0f);
    EXPECT_EQ(d.UndoStates[0].text(), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(d.PictureCount, 0);
    EXPECT_EQ(d.Pictures.size(), 1u);
    EXPECT_EQ(d.CurrentPicture, -1);
    EXPECT_EQ(d.DrawingFileDate, 40553.0f);
    EXPECT_EQ(d.CurrentFolder, app::folders().DrawingsFolder);

    EXPECT_EQ(t.SelectionColor, mainwindow::RGB(128, 128, 255));
    EXPECT_EQ(t.SnapValue, 0.25f);
    EXPECT_EQ(t.CircleRadius, 0.0375f);
    EXPECT_EQ(page.PageWidth, 8.5f);
    EXPECT_EQ(page.PageHeight, 11.0f);
    EXPECT_EQ(t.SelectedButton, -1);
    EXPECT_EQ(t.LineStartX, -1.0f);
    EXPECT_EQ(page.ViewHeight, 6.75f);
}

// A separately built Drawing shares no lists or text with drawing(), so a preview model can sit
// beside the open one.
TEST(Drawing, TwoModelsAreIndependent)
{
    model::Drawing preview;
    addElement(device("InsertLamp", 1.0f, 1.0f));
    EXPECT_EQ(preview.DeviceCount, 0);
    EXPECT_TRUE(preview.DeviceStrings.isEmpty());
    EXPECT_EQ(drawing().DeviceCount, 1);
}

}  // namespace
