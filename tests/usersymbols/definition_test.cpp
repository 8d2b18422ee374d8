/*
 * Tests the symbol definition text. SymbolDefinitionLines writes staged elements as
 * colon-separated records relative to an origin, and a Stage's bytes join them with CR LF.
 * CutDefinition splits text back into records whose fields fill roles. DefinitionSingle,
 * DefinitionLong and DefinitionBoolean convert single fields and read anything they cannot convert
 * as zero or false.
 */
#include "usersymbols/definition.h"

#include "model/drawing.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "usersymbols/stage_fixture.h"
#include "usersymbols/staging.h"

#include <gtest/gtest.h>

using namespace usersymbols;

namespace {

TEST(UserSymbolDefinition, TheWorkedExampleIsWrittenByteForByte)
{
    Stage st;
    // Relative to the origin (3, 2.5), the line's ends become (0, 0) and (0.5, 0) and the circle's
    // position becomes 0.5, 0. The label at (3.25, 2.25) becomes 0.25, −0.25, followed by its
    // colour 0, font, size and two flags.
    st.element("InsertSavedLine", 3, 2.5f, 0, 0, 3, 2.5f, 3.5f, 2.5f)
        .element("InsertCircle", 3.5f, 2.5f, 0.125f)
        .label("CR", 3.25f, 2.25f, 0, "Arial", 8, false, false);
    EXPECT_EQ(st.bytes(3, 2.5f), QByteArray("Line:0:0:0.5:0\r\n"
                                            "Circle:0.5:0:0.125:1\r\n"
                                            "Text:CR:0.25:-0.25:0:Arial:8:False:False\r\n"));
}

TEST(UserSymbolDefinition, EachKindGivesItsRecord)
{
    struct Case {
        Stage stage;
        float ox, oy;
        const char* line;
    };
    // Semicircle and arc kinds 1 to 4 become Arc records centred one radius off the origin, with
    // fixed start and end angles. Semicircle kind 0 and arc kind 5 give one empty line. The line
    // ending at y 1.0000002 from origin y 1 writes the leftover 2.384186E-07 in exponent form. The
    // label's colon goes into the record as it stands.
    Case cases[] = {
        {Stage().element("InsertSemiCircle", 1, 1, 0.25f, 2), 1, 1, "Arc:-0.25:0:0.25:4.712388:1.5708"},
        {Stage().element("InsertSemiCircle", 1, 1, 0.25f, 1), 1, 1, "Arc:0.25:0:0.25:1.5708:4.712388"},
        {Stage().element("InsertSemiCircle", 1, 1, 0.25f, 3), 1, 1, "Arc:0:0.25:0.25:6.283185:3.1415927"},
        {Stage().element("InsertSemiCircle", 1, 1, 0.25f, 4), 1, 1, "Arc:0:-0.25:0.25:3.1415927:6.283185"},
        {Stage().element("InsertArc", 2, 2, 0.5f, 3), 2, 2, "Arc:0:0.5:0.5:0.7853982:2.356194"},
        {Stage().element("InsertArc", 2, 2, 0.5f, 1), 2, 2, "Arc:0.5:0:0.5:2.356194:3.926991"},
        {Stage().element("InsertArc", 2, 2, 0.5f, 2), 2, 2, "Arc:-0.5:0:0.5:5.497787:0.7853982"},
        {Stage().element("InsertArc", 2, 2, 0.5f, 4), 2, 2, "Arc:0:-0.5:0.5:3.926991:5.497787"},
        {Stage().element("InsertArc", 1, 1, 0.25f, 0, 0, 0, 0, 0, 0.5f, 2), 1, 1, "Arc:0:0:0.25:0.5:2"},
        {Stage().element("InsertConnectionPoint", 1.5f, 1, 0.05f), 1, 1, "Dot:0.5:0:0.025"},
        {Stage().element("InsertSolidCircle", 1, 0.875f, 0.025f), 1, 1, "SolidCircle:0:-0.125:0.025:1"},
        {Stage().element("InsertSavedSquare", 1, 1, 0, 0, 0, 0, 2, 1.5f), 1, 1, "Square:0:0:1:0.5"},
        {Stage().element("InsertSavedLine", 0, 0, 0, 0, 1, 1, 1, 1.0000002f), 1, 1, "Line:0:0:0:2.384186E-07"},
        {Stage().element("InsertSemiCircle", 1, 1, 0.25f, 0), 1, 1, ""},
        {Stage().element("InsertArc", 1, 1, 0.25f, 5), 1, 1, ""},
        {Stage().label("A:B", 1, 1, 255, "Arial", 10.5f, true, false), 1, 1, "Text:A:B:0:0:255:Arial:10.5:True:False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList lines = SymbolDefinitionLines(c.stage.s, c.ox, c.oy);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], QLatin1String(c.line));
    }
}

TEST(UserSymbolDefinition, NumbersCarryAPointWhateverTheLocale)
{
    // Under a locale whose decimal separator is a comma, the written numbers still carry a point.
    platform::setNumberLocale(platform::NumberLocale{QLatin1Char(',')});
    Stage st;
    st.element("InsertCircle", 3.5f, 2.5f, 0.125f).element("InsertConnectionPoint", 3, 2.5f);
    EXPECT_EQ(st.bytes(3, 2.5f), QByteArray("Circle:0.5:0:0.125:1\r\nDot:0:0:0.025\r\n"));
    // Read back under the comma locale, and a comma written elsewhere reads too.
    EXPECT_FLOAT_EQ(DefinitionSingle(QStringLiteral("0.125")), 0.125f);
    EXPECT_FLOAT_EQ(DefinitionSingle(QStringLiteral("-0,375")), -0.375f);
    platform::resetNumberLocale();
    // After the reset, a comma in a field still reads as the decimal separator.
    EXPECT_FLOAT_EQ(DefinitionSingle(QStringLiteral("0,5")), 0.5f);
}

TEST(UserSymbolDefinition, ReadingCutsRecordsAndFillsRolesByTheRule)
{
    // The empty second line still makes a record, one without a kind.
    const auto records = CutDefinition(QStringLiteral("Line:1:2:3\r\n\r\nCircle:0.5:0.5:0.25\r\n"
                                                      "Line:1:2:3:4:5\r\nText:a:b:1:2\r\nLine:9:9:9:9"));
    ASSERT_EQ(records.size(), 5u);  // the last record has no CR LF
    const DefinitionRecord& line3 = records[0];
    EXPECT_EQ(line3.kind, QLatin1String("Line"));
    // Three fields for four roles fill roles 0 and 1, send the last field to role 3 and leave role
    // 2 empty. With five fields, the fourth is dropped and the last again takes role 3.
    EXPECT_EQ(line3.role(0, 4), QLatin1String("1"));
    EXPECT_EQ(line3.role(1, 4), QLatin1String("2"));
    EXPECT_EQ(line3.role(2, 4), QString());  // x2 stays empty
    EXPECT_EQ(line3.role(3, 4), QLatin1String("3"));
    EXPECT_FALSE(records[1].hasKind);  // the empty line
    EXPECT_EQ(records[2].role(2, 4), QString());  // the radius of a circle without aspect
    EXPECT_EQ(records[2].role(3, 4), QLatin1String("0.25"));
    EXPECT_EQ(records[3].role(2, 4), QLatin1String("3"));
    EXPECT_EQ(records[3].role(3, 4), QLatin1String("5"));
    // A colon in a label's text cuts it there and shifts the fields.
    EXPECT_EQ(records[4].role(0, 8), QLatin1String("a"));
    EXPECT_EQ(records[4].role(1, 8), QLatin1String("b"));
}

TEST(UserSymbolDefinition, FieldsThatDoNotConvertReadAsZero)
{
    EXPECT_EQ(DefinitionSingle(QString()), 0.0f);
    EXPECT_EQ(DefinitionSingle(QStringLiteral("abc")), 0.0f);
    // 1E+39 is beyond the float range and reads as zero, like text that is no number.
    EXPECT_EQ(DefinitionSingle(QStringLiteral("1E+39")), 0.0f);
    EXPECT_FLOAT_EQ(DefinitionSingle(QStringLiteral("2.384186E-07")), 2.384186E-07f);
    EXPECT_EQ(DefinitionLong(QStringLiteral("16711680")), 16711680);
    EXPECT_EQ(DefinitionLong(QStringLiteral("x")), 0);
    // -1 counts as true, as True does; 0, False and any other text read as false.
    EXPECT_TRUE(DefinitionBoolean(QStringLiteral("True")));
    EXPECT_TRUE(DefinitionBoolean(QStringLiteral("-1")));
    EXPECT_FALSE(DefinitionBoolean(QStringLiteral("False")));
    EXPECT_FALSE(DefinitionBoolean(QStringLiteral("0")));
    EXPECT_FALSE(DefinitionBoolean(QStringLiteral("maybe")));
}

}  // namespace
