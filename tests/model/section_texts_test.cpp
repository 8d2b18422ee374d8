/*
 * Tests the savers that rebuild the device and label section texts from the drawing's per-field
 * lists in the current number locale. Drawings are built through helpers or by editing the lists
 * directly, and texts are compared with '|' standing for the separator. One test forces a failure
 * by setting a count larger than the lists, then checks the Program Error prompt, the caption
 * state and what the save left behind.
 */
#include "model/section_texts.h"

#include "app/error_report.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "platform/numbers.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace testsupport;
using model::drawing;

namespace {

TEST(SectionTexts, AnEmptyDrawingKeepsBothTextsEmpty)
{
    model::SaveLabels();
    model::SaveDevicesAndLabels();
    EXPECT_TRUE(drawing().DeviceStrings.isEmpty());
    EXPECT_TRUE(drawing().LabelStrings.isEmpty());
}

TEST(SectionTexts, RebuildsFromTheStoredFieldsAsTheyAre)
{
    model::Drawing& d = drawing();
    addElement(device("InsertSavedLine", 1.0f, 1.0f));
    addElement(device("InsertLamp", 2.0f, 2.0f));
    ElementArgs c = device("InsertCircle", 3.0f, 3.0f);
    c.radius = 0.1f;
    addElement(c);
    d.LabelStrings = QStringLiteral("left as it was");

    // Lists edited in place, as a file read or an edit leaves them.
    d.DeviceText[0].clear();
    d.DeviceFlag[1] = 1;
    d.DeviceY[1] = 2.5f;
    d.DeviceAspect[2] = 0.0f;
    model::SaveDevicesAndLabels();
    // Records come from the stored fields: the cleared text leaves the saved line's last field
    // empty, the lamp's flag 1 is written as True, and the circle keeps radius 0.1.
    EXPECT_EQ(bars(d.DeviceStrings), QStringLiteral("InsertSavedLine|1|1|0|0|0|\r\n"
                                                    "InsertLamp|2|2.5|0||1|1|0|True\r\n"
                                                    "InsertCircle|3|3|0.1|0||0\r\n"));
    EXPECT_EQ(bars(d.DeviceRecord[1]), QStringLiteral("InsertLamp|2|2.5|0||1|1|0|True"));
    // With no labels added, the label text keeps the value set above.
    EXPECT_EQ(QString(d.LabelStrings), QStringLiteral("left as it was"));

    // Twice in a row gives the same texts.
    const QString first = d.DeviceStrings;
    model::SaveDevicesAndLabels();
    EXPECT_EQ(QString(d.DeviceStrings), first);
}

// The comma locale changes only the number fields: 1.5 and 10.5 come out as 1,5 and 10,5, the font
// name keeps its space, and bold is written as True.
TEST(SectionTexts, LabelsFollowTheirListsAndTheLocale)
{
    FakeLabelControls controls;
    model::Drawing& d = drawing();
    model::AddLabel(QStringLiteral("A"), 1.5f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    d.LabelFont[0] = QStringLiteral("Courier New");
    d.LabelFontSize[0] = 10.5f;
    d.LabelBold[0] = model::True;
    platform::NumberLocale comma;
    comma.decimalMark = QLatin1Char(',');
    platform::setNumberLocale(comma);
    model::SaveLabels();
    EXPECT_EQ(bars(d.LabelStrings), QStringLiteral("A|1,5|1|0|Courier New|10,5|True|False\r\n"));
}

TEST(SectionTexts, AFailureIsReportedAndTheCaptionGoesUntitled)
{
    model::Drawing& d = drawing();
    addElement(device("InsertLamp", 2.0f, 2.0f));
    // A count of 3 over one-entry lists makes the save fail; the failure clears SaveAsPending and
    // CaptionMode and shows one Program Error.
    d.DeviceCount = 3;  // lists shorter than the count
    d.SaveAsPending = model::True;
    d.CaptionMode = 1;
    model::SaveDevicesAndLabels();
    EXPECT_EQ(d.SaveAsPending, model::False);
    EXPECT_EQ(d.CaptionMode, 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Save Devices and Labels\r\nError Number: 9")));
    // What was built up to the failure stays: the first record, and the
    // section text emptied for its rebuild.
    EXPECT_EQ(bars(d.DeviceRecord[0]), QStringLiteral("InsertLamp|2|2|0||1|1|0|False"));
    EXPECT_TRUE(d.DeviceStrings.isEmpty());

    // With the devices consistent but two labels over a one-entry list, SaveLabels fails under the
    // title Save Devices.
    d.DeviceCount = 1;
    d.LabelCount = 2;
    model::SaveLabels();
    EXPECT_EQ(app::errorReporter().LastErrorTitle, QStringLiteral("Save Devices"));
}

}  // namespace
