/*
 * Checks the device, label and picture section readers against hand-built texts and golden drawing
 * files. Each test writes a section text into the shared drawing, runs a reader, then inspects the
 * parallel per-field lists, the counts and any prompt the scripted prompts recorded. Helpers turn
 * '|' into the record separator, pull the stage title out of a Program Error prompt, and check
 * that every list stays at least as long as its count. Some tests also save back through the
 * section writers and compare with golden saved files, so reading and writing are checked as a
 * pair. The drawing, prompts, error reporter and number locale are shared, so tests that need a
 * fresh report clear the prompts and reset the reporter first.
 */
#include "app/error_report.h"
#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/file_state.h"
#include "model/parsers.h"
#include "model/section_texts.h"
#include "support/fake_window.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "model/drawing_file_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using model::drawing;
using testsupport::prompts;
namespace ts = testsupport;

// Record lines written with '|' for the separator.
QString sep(const char* text)
{
    // Works on a UTF-8 copy, so the literal passed in is never changed.
    QString s = QString::fromUtf8(text);
    // Every bar becomes the separator, so these test records can't hold a literal bar; "A|1"
    // becomes A, separator, 1.
    s.replace(QLatin1Char('|'), platform::RecordSeparator);
    return s;
}

QString reportTitle()
{
    // Only the first matching prompt is read, so a test that wants one case's report must clear
    // the prompts before that case.
    for (const ts::ShownPrompt& p : prompts().shown())
        if (p.title == QLatin1String("Program Error")) return p.prompt.section(QStringLiteral("\r\n"), 1, 1);
    return QString();
}

// Stores the text in the drawing first, because the reader called here takes no argument and these
// tests read the result from the shared drawing.
void parseDevices(const QString& text)
{
    drawing().DeviceStrings = text;
    model::ParseDeviceStrings();
}

// Same pattern for the label section: the text goes into the drawing, then the no-argument reader
// runs.
void parseLabels(const QString& text)
{
    drawing().LabelStrings = text;
    model::ParseLabelStrings();
}

// The lists always hold at least as many entries as the counts say.
void expectListsCoverCounts(const model::Drawing& d)
{
    // The bound is max(count, 1) because an empty section still keeps one blank entry; e.g. count
    // 0 needs a list length of at least 1.
    EXPECT_GE(d.deviceListLength(), static_cast<std::size_t>(std::max<int>(d.DeviceCount, 1)));
    // The record and selection lists must match the device list length exactly, not merely cover
    // the count.
    EXPECT_EQ(d.DeviceRecord.size(), d.deviceListLength());
    EXPECT_EQ(d.DeviceSelected.size(), d.deviceListLength());
    EXPECT_GE(d.labelListLength(), static_cast<std::size_t>(std::max<int>(d.LabelCount, 1)));
    EXPECT_EQ(d.LabelRecord.size(), d.labelListLength());
    // Pictures only need to cover their count; no other list's length is tied to theirs.
    EXPECT_GE(d.Pictures.size(), static_cast<std::size_t>(std::max<int>(d.PictureCount, 1)));
}

// Two labels create controls up to index 1. An empty text then zeroes the count and keeps one
// blank entry, but the controls stay at 1.
TEST(Parsers, EmptyTextsEmptyTheListsAndLeaveTheControls)
{
    testsupport::FakeLabelControls fakeLabels;
    model::Drawing& d = drawing();
    parseLabels(sep("A|1|1|0\r\nB|2|2|0\r\n"));
    EXPECT_EQ(model::labelControlsUbound(), 1);
    parseLabels(QString());
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.labelListLength(), 1u);
    EXPECT_EQ(model::labelControlsUbound(), 1);  // left as they were

    parseDevices(sep("InsertLamp|1|1|0||1|1|0|False\r\n"));
    EXPECT_EQ(d.DeviceCount, 1);
    // A lone CRLF behaves like an empty text: the count drops to 0 and the stored text itself is
    // emptied.
    parseDevices(QStringLiteral("\r\n"));
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_TRUE(d.DeviceStrings.isEmpty());
    EXPECT_EQ(d.deviceListLength(), 1u);
    // The one entry left is blank, not the lamp read before.
    EXPECT_TRUE(d.DeviceKind[0].isEmpty());
}

// A line counts only when CRLF ends it. With one ended and one unended lamp the count is 1; with
// only the unended lamp it is 0.
TEST(Parsers, OnlyLinesEndedByCrLfCount)
{
    parseDevices(sep("InsertLamp|1|1|0||1|1|0|False\r\nInsertLamp|2|2|0||1|1|0|False"));
    EXPECT_EQ(drawing().DeviceCount, 1);
    parseDevices(sep("InsertLamp|2|2|0||1|1|0|False"));
    EXPECT_EQ(drawing().DeviceCount, 0);
}

// A text with no separator at all gives one "Could not parse" prompt per section and a zero count.
TEST(Parsers, NoSeparatorAtAllIsReportedOnce)
{
    parseDevices(QStringLiteral("garbage\r\n"));
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Could not parse devices.")});
    EXPECT_EQ(drawing().DeviceCount, 0);
    prompts().clearShown();
    parseLabels(QStringLiteral("garbage\r\n"));
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Could not parse labels.")});
    EXPECT_EQ(drawing().LabelCount, 0);
}

TEST(Parsers, TheFirstSeparatorFoundServesEveryLine)
{
    // The separator is taken from the first line, and the second line is written with an older
    // separator.
    parseDevices(sep("InsertLamp|1|1|0||1|1|0|False\r\nInsertLamp=FF2=FF2=FF0=FF=FF1=FF1=FF0=FFFalse\r\n"));
    const model::Drawing& d = drawing();
    EXPECT_EQ(d.DeviceCount, 2);  // the count stays at the number of lines
    EXPECT_EQ(d.DeviceX[0], 1.0f);
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertLamp=FF2=FF2=FF0=FF=FF1=FF1=FF0=FFFalse"));
    EXPECT_EQ(reportTitle(), QStringLiteral("Parsing Device String: Line 3"));
    expectListsCoverCounts(d);
}

// Each case parses one CRLF-ended line and expects no prompt, the record kept as read, the listed
// fields filled and the selection cleared.
TEST(Parsers, DeviceRecordForms)
{
    struct Case {
        const char* line;
        const char* kind;
        float x, y;
        const char* text;
        std::int16_t rotation;
        std::int16_t direction;
        float aspect;
    };
    // Cases worth noting: a saved line keeps X and Y at 0, and its last field becomes text except
    // for 0 and 20. A circle ignores its text field. A semicircle's direction word is matched with
    // case, so Up gives 3 and up gives 0. A five-field lamp with a numeric last field takes it as
    // both text and rotation. A lamp takes its rotation from the record only at nine fields.
    const Case cases[] = {
        {"InsertSavedLine|1|2|3|4|0|0", "InsertSavedLine", 0, 0, "", 0, 0, 0},
        {"InsertSavedLine|1|2|3|4|0|20", "InsertSavedLine", 0, 0, "", 0, 0, 0},
        {"InsertSavedLine|1|2|3|4|0|DrawWidth=2", "InsertSavedLine", 0, 0, "DrawWidth=2", 0, 0, 0},
        {"InsertSavedSquare|1|2|3|4|0|0", "InsertSavedSquare", 1, 2, "", 0, 0, 0},
        {"InsertSavedSquare|1|2|3|4|0|2", "InsertSavedSquare", 1, 2, "2", 0, 0, 0},
        {"InsertCircle|1|2|0.5|0|note|2", "InsertCircle", 1, 2, "", 0, 0, 0},
        {"InsertSolidCircle|1|2|0.5|0||1", "InsertSolidCircle", 1, 2, "", 0, 0, 0},
        {"InsertSemiCircle|1|2|0.5|Up|0|", "InsertSemiCircle", 1, 2, "", 0, 3, 0},
        {"InsertSemiCircle|1|2|0.5|up|0|", "InsertSemiCircle", 1, 2, "", 0, 0, 0},
        {"InsertSemiCircle|1|2|0.5|2|0|", "InsertSemiCircle", 1, 2, "", 0, 2, 0},
        {"InsertSemiCircle|1|2|0.5|Down|0|", "InsertSemiCircle", 1, 2, "", 0, 4, 0},
        {"InsertArc|1|2|0.5|3|0|t|0.1|0.2|0.75", "InsertArc", 1, 2, "t", 0, 3, 0.75f},
        {"InsertLamp|1|2|0|1", "InsertLamp", 1, 2, "1", 1, 0, 0},
        {"InsertLamp|1|2|0|DrawWidth=2", "InsertLamp", 1, 2, "DrawWidth=2", 0, 0, 0},
        {"InsertLamp|1|2|0|   ", "InsertLamp", 1, 2, "   ", 0, 0, 0},
        {"InsertLamp|1|2|0|x|1|1|3", "InsertLamp", 1, 2, "x", 0, 0, 0},  // eight fields: rotation 0
        {"InsertLamp|1|2|0|x|1|1|3|True", "InsertLamp", 1, 2, "x", 3, 0, 0},
    };
    // Prompts are cleared per case, so the empty-prompt check sees only this line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        prompts().clearShown();
        parseDevices(sep(c.line) + QStringLiteral("\r\n"));
        const model::Drawing& d = drawing();
        EXPECT_TRUE(prompts().shown().empty());
        ASSERT_EQ(d.DeviceCount, 1);
        // The stored record is the line as read, separators included, without its CRLF.
        EXPECT_EQ(d.DeviceRecord[0], sep(c.line));
        EXPECT_EQ(d.DeviceKind[0], QLatin1String(c.kind));
        EXPECT_EQ(d.DeviceX[0], c.x);
        EXPECT_EQ(d.DeviceY[0], c.y);
        EXPECT_EQ(d.DeviceText[0], QLatin1String(c.text));
        EXPECT_EQ(d.DeviceRotation[0], c.rotation);
        EXPECT_EQ(d.DeviceDirection[0], c.direction);
        EXPECT_EQ(d.DeviceAspect[0], c.aspect);
        EXPECT_EQ(d.DeviceSelected[0], 0);
    }
    const model::Drawing& d = drawing();
    // The saved line's four coordinates go to X1..Y2 and the next field to the colour: 1, 2, 3, 4,
    // 255 gives X1 = 1, Y2 = 4, colour 255.
    parseDevices(sep("InsertSavedLine|1|2|3|4|255|0\r\n"));
    EXPECT_EQ(d.DeviceX1[0], 1.0f);
    EXPECT_EQ(d.DeviceY2[0], 4.0f);
    EXPECT_EQ(d.DeviceColor[0], 255);
    // A nine-field lamp fills both scales and reads False as flag 0.
    parseDevices(sep("InsertLamp|1|2|0|x|1.5|0.5|2|False\r\n"));
    EXPECT_EQ(d.DeviceScaleX[0], 1.5f);
    EXPECT_EQ(d.DeviceScaleY[0], 0.5f);
    EXPECT_EQ(d.DeviceFlag[0], 0);
    parseDevices(sep("InsertLamp|1|2|0|5\r\n"));  // short: no scales and no flag
    EXPECT_EQ(d.DeviceScaleX[0], 0.0f);
    EXPECT_EQ(d.DeviceFlag[0], 0);
}

TEST(Parsers, RecordsThatDoNotFitStopTheReadAtStageThree)
{
    for (const char* bad : {"InsertLamp|1|2|0|x|1", "InsertLamp|1|2|0|x|1|1", "InsertLamp|1|2", "InsertLamp|one|2|0|x|1|1|0|False",
                            "InsertCircle|1|2|0.5|0", "InsertSavedLine|1|2|3", "InsertLamp|1|2|0|seven"}) {
        SCOPED_TRACE(bad);
        prompts().clearShown();
        // Each case also starts from a fresh reporter state, so reportTitle sees this case's
        // report.
        app::errorReporter() = app::ErrorReporterState{};
        parseDevices(sep("InsertLamp|9|9|0||1|1|0|False\r\n") + sep(bad) + QStringLiteral("\r\n") +
                     sep("InsertLamp|8|8|0||1|1|0|False\r\n"));
        const model::Drawing& d = drawing();
        EXPECT_EQ(reportTitle(), QStringLiteral("Parsing Device String: Line 3"));
        EXPECT_EQ(d.DeviceCount, 3);
        EXPECT_EQ(d.DeviceX[0], 9.0f);      // read before the failure
        EXPECT_EQ(d.DeviceKind[2], QString());  // never reached
        expectListsCoverCounts(d);
    }
}

TEST(Parsers, OldKeysAreRenamedInEitherForm)
{
    // The golden file uses old key names; the current Aux names are expected, with rotations 1 and
    // 2 and flag -1 on the closed contact.
    const QString folder = ts::installGolden(QStringLiteral("renamed_keys.vtd"));
    ts::openDrawing(folder, QStringLiteral("renamed_keys.vtd"));
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertNormallyOpenAux"));
    EXPECT_EQ(d.DeviceRotation[0], 1);
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertNormallyClosedAux"));
    EXPECT_EQ(d.DeviceFlag[1], -1);
    EXPECT_EQ(d.DeviceKind[2], QStringLiteral("InsertNormallyOpenAux"));
    EXPECT_EQ(d.DeviceRotation[2], 2);
}

// Short transformer records: a file changed before 14 February 2011 (day
// 40588) drew its transformers turned by two.
TEST(Parsers, ShortTransformerRecordsFollowTheFileDate)
{
    struct DateCase {
        QDateTime when;
        std::int16_t transformerRotation;
    };
    // The file is installed with a different modification time per case around the boundary named
    // above: just before it the short transformer gets rotation 2, at or after it rotation 1.
    const DateCase dates[] = {{ts::dayTime(2011, 2, 13, 23), 2}, {ts::dayTime(2011, 2, 14, 0), 1}, {ts::dayTime(2020, 5, 1), 1}};
    for (const DateCase& c : dates) {
        SCOPED_TRACE(c.when.toString().toStdString());
        const QString folder = ts::installGolden(QStringLiteral("short_transformers.vtd"), c.when);
        ts::openDrawing(folder, QStringLiteral("short_transformers.vtd"));
        const model::Drawing& d = drawing();
        ASSERT_EQ(d.DeviceCount, 6);
        EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertTransformer"));
        // Only the first device depends on the file time; the other five are expected the same in
        // every case.
        EXPECT_EQ(d.DeviceRotation[0], c.transformerRotation);
        EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertTransformer"));  // from InsertTransformer2
        EXPECT_EQ(d.DeviceRotation[1], 0);
        EXPECT_EQ(d.DeviceKind[2], QStringLiteral("InsertTransformerCoil"));
        EXPECT_EQ(d.DeviceRotation[2], 1);
        EXPECT_EQ(d.DeviceKind[3], QStringLiteral("InsertTransformerCoil"));
        EXPECT_EQ(d.DeviceRotation[3], 0);
        EXPECT_EQ(d.DeviceKind[4], QStringLiteral("InsertTransformer2"));  // full records keep their key
        EXPECT_EQ(d.DeviceRotation[4], 3);
        EXPECT_EQ(d.DeviceRotation[5], 0);  // " DrawWidth=2 "
        EXPECT_EQ(d.DeviceText[5], QStringLiteral(" DrawWidth=2 "));
    }
}

TEST(Parsers, OlderSeparators)
{
    // Both golden files are read through the full open path.
    const QString folder = ts::installGolden(QStringLiteral("separator_eqff.vtd"));
    ts::openDrawing(folder, QStringLiteral("separator_eqff.vtd"));
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.DeviceX[0], 2.5f);
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertSavedLine"));
    EXPECT_EQ(d.DeviceText[1], QString());  // "20" is no text
    ASSERT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.LabelColor[0], 255);
    EXPECT_EQ(d.LabelFont[0], QStringLiteral("Arial"));  // four fields: the default label font
    EXPECT_EQ(d.LabelFontSize[0], 8.0f);

    // This install's folder is not kept, so the test relies on it being the same folder as the
    // first install.
    ts::installGolden(QStringLiteral("separator_comma.vtd"));
    ts::openDrawing(folder, QStringLiteral("separator_comma.vtd"));
    ASSERT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.DeviceY[0], 3.0f);
    EXPECT_EQ(d.DeviceKind[1], QStringLiteral("InsertLamp"));
    EXPECT_EQ(d.DeviceText[1], QStringLiteral("DrawWidth=2"));
    EXPECT_EQ(d.DeviceRotation[1], 0);
    // Unlike the other older form, which fills in Arial 8, the comma form leaves the label's font
    // empty and its size 0.
    ASSERT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("Start"));
    EXPECT_EQ(d.LabelFont[0], QString());  // no font: the redraw shows Arial 8
    EXPECT_EQ(d.LabelFontSize[0], 0.0f);
}

TEST(Parsers, DecimalMarksWrittenUnderTheOtherLocaleAreRepaired)
{
    // The golden file was written with decimal commas and is read under the default locale.
    const QString folder = ts::installGolden(QStringLiteral("decimal_comma.vtd"));
    ts::openDrawing(folder, QStringLiteral("decimal_comma.vtd"));
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(d.DeviceX[0], 2.5f);
    EXPECT_EQ(d.DeviceY[0], 3.25f);
    EXPECT_EQ(d.DeviceText[0], QStringLiteral("a.b"));  // text fields are repaired too
    EXPECT_EQ(d.DeviceScaleX[0], 1.5f);
    EXPECT_EQ(d.DeviceRadius[1], 0.0375f);
    ASSERT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.LabelCaption[0], QStringLiteral("Pump 2,5 kW"));  // before the first separator
    EXPECT_EQ(d.LabelY[0], 2.25f);

    // Under a decimal-comma locale the points are the wrong marks.
    platform::NumberLocale comma;
    comma.decimalMark = QLatin1Char(',');
    // The locale change lasts for the rest of this test, so the save below writes commas as well.
    platform::setNumberLocale(comma);
    prompts().clearShown();
    parseDevices(sep("InsertCircle|1.25|4|0.0375|255||1\r\nInsertContactNO|2.5|3|0||1.5|1|0|False\r\n"));
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(d.DeviceRadius[0], 0.0375f);
    EXPECT_EQ(d.DeviceX[1], 2.5f);
    EXPECT_EQ(d.DeviceScaleX[1], 1.5f);
    model::SaveDevicesAndLabels();
    // The saved text uses the comma locale: 1.25 becomes 1,25 and 0.0375 becomes 0,0375.
    EXPECT_EQ(ts::bars(d.DeviceStrings), QStringLiteral("InsertCircle|1,25|4|0,0375|255||0\r\nInsertContactNO|2,5|3|0||1,5|1|0|False\r\n"));
}

TEST(Parsers, TheRepairIsJudgedByTheFirstLineFromItsSecondField)
{
    // Only the X field holds the other mark: nothing is repaired, so the
    // second line fails on its Y.
    parseDevices(sep("InsertLamp|2,5|3|0||1|1|0|False\r\nInsertLamp|1|2,5|0||1|1|0|False\r\n"));
    EXPECT_EQ(reportTitle(), QStringLiteral("Parsing Device String: Line 3"));
    prompts().clearShown();
    app::errorReporter() = app::ErrorReporterState{};
    parseDevices(sep("InsertLamp|1|3,5|0||1|1|0|False\r\nInsertLamp|2,5|2|0|c,d|1|1|0|False\r\n"));
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(drawing().DeviceX[1], 2.5f);
    EXPECT_EQ(drawing().DeviceText[1], QStringLiteral("c.d"));
}

TEST(Parsers, LabelRecordsOfFiveToSevenFieldsDoNotFit)
{
    testsupport::FakeLabelControls fakeLabels;
    for (const char* bad : {"A|1|2|0|Arial", "A|1|2|0|Arial|8", "A|1|2|0|Arial|8|True"}) {
        SCOPED_TRACE(bad);
        prompts().clearShown();
        app::errorReporter() = app::ErrorReporterState{};
        parseLabels(sep(bad) + QStringLiteral("\r\n") + sep("B|1|1|0\r\n"));
        EXPECT_EQ(reportTitle(), QStringLiteral("Parsing Label String: Line 4"));
        EXPECT_EQ(drawing().LabelCount, 2);
        EXPECT_EQ(model::labelControlsUbound(), 1);  // every label keeps its control
        expectListsCoverCounts(drawing());
    }
    // An eight-field label reads whole: size 9, True bold stored as -1, EditedLabel 0 and controls
    // down to index 0.
    parseLabels(sep("A|1|2|0|Arial|9|True|False\r\n"));
    EXPECT_EQ(drawing().LabelCount, 1);
    EXPECT_EQ(drawing().LabelFontSize[0], 9.0f);
    EXPECT_EQ(drawing().LabelBold[0], -1);
    EXPECT_EQ(drawing().EditedLabel, 0);
    EXPECT_EQ(model::labelControlsUbound(), 0);
}

class PictureParsing : public ::testing::Test {
protected:
    // Points the picture reader at a Plant folder under the drawings folder. Tests that install no
    // golden pictures see that folder as missing.
    void SetUp() override
    {
        model::FileState& f = model::fileState();
        f.PictureBaseFolder = app::folders().DrawingsFolder;
        f.PictureFolderName = QStringLiteral("Plant");
    }
};

TEST_F(PictureParsing, AMissingFolderLeavesNoPictures)
{
    // Without the folder, the lines give one prompt and zero pictures.
    drawing().PictureStrings = sep("logo.png|1|1|1|1\r\n");
    model::ParsePictureStrings();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Picture Files could not be found.")});
    EXPECT_EQ(drawing().PictureCount, 0);
}

TEST_F(PictureParsing, MissingFilesAreCountedAndTheRestLoaded)
{
    // Of five lines, none.png and gone.png are missing and are counted into one prompt. The three
    // found files load in order with no gaps; third.png is copied in by hand.
    ts::installGoldenPictures(QStringLiteral("Plant"));
    QFile::copy(ts::goldenPath(QStringLiteral("pictures/logo.png")),
                app::folders().DrawingsFolder + QStringLiteral("Plant/third.png"));
    drawing().PictureStrings = sep("logo.png|1|1|1|1\r\nnone.png|1|1|1|1\r\nPHOTO.png|2|2|2|2\r\n"
                                   "gone.png|1|1|1|1\r\nthird.png|3|3|3|3\r\n");
    model::ParsePictureStrings();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("2 pictures could not be found.")});
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.PictureCount, 3);
    EXPECT_EQ(d.Pictures[1].FileName, QStringLiteral("PHOTO.png"));  // found without regard to case
    EXPECT_FALSE(d.Pictures[1].Picture.isNull());
    EXPECT_EQ(d.Pictures[2].X, 3.0f);
    // Picture controls go up to index 2, one per loaded picture.
    EXPECT_EQ(testsupport::fakeWindow().pictureControlsUbound(), 2);

    // The oldest separator carries no pictures, and says nothing.
    prompts().clearShown();
    // Comma-space separators load nothing, and the controls drop back to 0.
    drawing().PictureStrings = QStringLiteral("logo.png, 1, 1, 1, 1\r\n");
    model::ParsePictureStrings();
    EXPECT_EQ(drawing().PictureCount, 0);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(testsupport::fakeWindow().pictureControlsUbound(), 0);
}

TEST_F(PictureParsing, AFileThatIsNoPictureIsReported)
{
    ts::installGoldenPictures(QStringLiteral("Plant"));
    // The file exists but holds bytes that are no picture.
    QFile bad(app::folders().DrawingsFolder + QStringLiteral("Plant/bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    drawing().PictureStrings = sep("logo.png|1|1|1|1\r\nbad.png|1|1|1|1\r\n");
    model::ParsePictureStrings();
    EXPECT_EQ(reportTitle(), QStringLiteral("Parsing Picture String: Line 3"));
    EXPECT_EQ(drawing().PictureCount, 1);
    EXPECT_EQ(testsupport::fakeWindow().pictureControlsUbound(), 0);
}

// Each reader says whether every line of its text went into the lists: a
// save of what it read then drops nothing of the text.
TEST_F(PictureParsing, EachReaderSaysWhetherItReadItsTextWhole)
{
    model::Drawing& d = drawing();
    // Device and label texts paired with the expected return of each reader. Spaces or a lone CR
    // after the last CRLF still read as whole; unended text, a failed field or no separator
    // returns false.
    const struct {
        const char* devices;
        const char* labels;
        bool whole;
    } texts[] = {
        {"", "", true},
        {"\r\n", "", true},
        {"InsertLamp|1|1|0||1|1|0|False\r\n", "A|1|1|0\r\n", true},
        {"InsertLamp|1|1|0||1|1|0|False\r\n  ", "A|1|1|0\r\n \r", true},
        // Left after the last line end.
        {"InsertLamp|1|1|0||1|1|0|False\r\nInsertLamp|2", "A|1|1|0\r\nB|2", false},
        {"InsertLamp|1|1|0||1|1|0|False", "A|1|1|0", false},
        // Reported.
        {"InsertLamp|one|1|0\r\n", "A|one|1|0\r\n", false},
        {"garbage\r\n", "garbage\r\n", false},
    };
    for (const auto& c : texts) {
        d.DeviceStrings = sep(c.devices);
        // Here the readers take the drawing and return whether the text was read whole.
        EXPECT_EQ(model::ParseDeviceStrings(d), c.whole) << c.devices;
        d.LabelStrings = sep(c.labels);
        EXPECT_EQ(model::ParseLabelStrings(d), c.whole) << c.labels;
    }

    ts::installGoldenPictures(QStringLiteral("Plant"));
    // A missing file returns false, and so does the oldest comma form even though it shows no
    // prompt. An unended second line also returns false.
    const struct {
        const char* pictures;
        bool whole;
    } pictures[] = {
        {"", true},
        {"logo.png|1|1|1|1\r\nPhoto.PNG|2|2|2|2\r\n", true},
        {"logo.png|1|1|1|1\r\ngone.png|2|2|2|2\r\n", false},  // not found: reported
        {"logo.png, 1, 1, 1, 1\r\n", false},                   // the oldest form: passed over
        {"logo.png|1|1|1|1\r\nPhoto.PNG|2", false},
    };
    for (const auto& c : pictures) {
        d.PictureStrings = sep(c.pictures);
        EXPECT_EQ(model::ParsePictureStrings(d), c.whole) << c.pictures;
    }
}

// What may be a record, in any of the three separators, and what of a
// letter or of other text is not.
TEST(Parsers, WhatMayBeARecord)
{
    // Accepted: records with bar separators, with the older separator, and with comma-and-space
    // separators. They may have decimal commas inside bars, a trailing empty field, exponents and
    // negatives, and several leading text fields in a comma line.
    for (const char* line : {"InsertContactNO|2.5|3|0||1|1|0|False", "InsertLamp=FF4=FF5=FF255=FFDrawWidth=2",
                             "InsertLamp, 4, 5, 255", "InsertUserSymbol|", "CR 1|2.3|2.85|0|Arial|8|False|False",
                             "Pump 2,5 kW|1,5|2,25|0", "Start, 1.5, 2, 255", "Motor, main, 1.5, 2, 255",
                             "logo.png|1|1.5|2|0.75", "x|-1.490116E-08|1E+30|16711680"})
        EXPECT_TRUE(model::looksLikeRecord(sep(line))) << line;
    // Rejected: empty text, prose with or without commas, a three-field comma line, comma lines
    // ending in a word, a single word, "a|1|2", and bar lines holding a bare e5 or a lone point as
    // a number.
    for (const char* line : {"", "Dear Sir,", "Insert the card, then wait.", "Insert, 1, 2", "Relays, 4, contacts, 12.",
                             "Prices, 1, 2, three", "8.5x11Portrait", "a|1|2", "a|1|e5|2", "a|1|.|2|3"})
        EXPECT_FALSE(model::looksLikeRecord(sep(line))) << line;
}

// Older forms, read and then written back as the redraw rebuilds them.
TEST(Parsers, OlderFormsAreSavedInTheCurrentForm)
{
    for (const char* name : {"separator_eqff.vtd", "separator_comma.vtd", "decimal_comma.vtd",
                             "short_transformers.vtd", "renamed_keys.vtd"}) {
        SCOPED_TRACE(name);
        const QString file = QLatin1String(name);
        // Every file is installed with a time before the transformer boundary, so short
        // transformers take rotation 2 here.
        const QString folder = ts::installGolden(file, ts::dayTime(2011, 2, 13));
        ts::openDrawing(folder, file);
        model::SaveDevicesAndLabels();
        model::SaveSchematic();
        // E.g. separator_comma.vtd becomes separator_comma.saved.vtd: the last four characters,
        // ".vtd", are cut and the suffix is added.
        const QString expected = file.left(file.size() - 4) + QStringLiteral(".saved.vtd");
        // The comparison is byte for byte, so separators, decimal marks and line ends must all
        // match the golden saved file.
        EXPECT_EQ(ts::fileBytes(folder + file), ts::goldenBytes(expected));
    }
}

}  // namespace
