/*
 * Checks number and text conversions. Singles are written with seven significant digits, switching
 * to E notation for very small or large values, and read back under a decimal point or comma. Also
 * covered are Val's reading of a leading number, Format's digit patterns, rounding with its 16-bit
 * overflow, day numbers, the general date and a replaceable clock.
 */
#include "platform/numbers.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct SingleCase {
    float value;
    const char* point;  // written under a decimal point
    const char* comma;  // written under a decimal comma
};

// Values below 0.0001 and from 1E+07 up are written with a signed two-digit exponent. For example,
// 12345678 rounds to 1.234568E+07 while 9999999 stays plain, and -0 is written as 0.
const SingleCase kSingles[] = {
    {2.5f, "2.5", "2,5"},
    {3.0f, "3", "3"},
    {0.0375f, "0.0375", "0,0375"},
    {1.0f / 3.0f, "0.3333333", "0,3333333"},
    {-2.25f, "-2.25", "-2,25"},
    {1.490116e-8f, "1.490116E-08", "1,490116E-08"},
    {12345678.0f, "1.234568E+07", "1,234568E+07"},
    {0.0001f, "0.0001", "0,0001"},
    {0.00009f, "9E-05", "9E-05"},
    {-0.0f, "0", "0"},
    {10000000.0f, "1E+07", "1E+07"},
    {9999999.0f, "9999999", "9999999"},
    {0.99999994f, "0.9999999", "0,9999999"},
    {1440.0f, "1440", "1440"},
};

TEST(SingleToText, WritesAsTheRuntimeDoesUnderBothDecimalMarks)
{
    for (const auto& c : kSingles) {
        EXPECT_EQ(SingleToText(c.value, QLatin1Char('.')).toStdString(), c.point) << c.value;
        EXPECT_EQ(SingleToText(c.value, QLatin1Char(',')).toStdString(), c.comma) << c.value;
    }
}

TEST(SingleToText, FollowsTheInjectedLocale)
{
    NumberLocale comma;
    comma.decimalMark = QLatin1Char(',');
    // The injected locale sets the mark used when none is passed. It is reset afterwards so later
    // tests see the point again.
    setNumberLocale(comma);
    EXPECT_EQ(SingleToText(2.5f), QStringLiteral("2,5"));
    EXPECT_EQ(TextToSingle(QStringLiteral("2,5")), 2.5f);
    resetNumberLocale();
    EXPECT_EQ(SingleToText(2.5f), QStringLiteral("2.5"));
}

TEST(TextToSingle, ReadsBackWhatWasWrittenToTheSameSingle)
{
    for (const auto& c : kSingles) {
        for (QChar mark : {QLatin1Char('.'), QLatin1Char(',')}) {
            const float back = TextToSingle(SingleToText(c.value, mark), mark);
            // Seven digits can move the last bit; the text it gives is the same.
            EXPECT_EQ(SingleToText(back, mark), SingleToText(c.value, mark)) << c.value;
            // The tolerance is relative, so for 0 and -0 the value must come back exactly.
            EXPECT_NEAR(back, c.value, std::fabs(c.value) * 1e-6f) << c.value;
        }
    }
}

TEST(TextToSingle, RefusesTextThatIsNoNumberAndOverflow)
{
    // Text that is no number gives 13. "2,5" is refused because the mark is a point.
    for (const char* bad : {"", "abc", "1.2.3", "2,5", "E5", "1e", "--1"}) {
        try {
            TextToSingle(QString::fromLatin1(bad), QLatin1Char('.'));
            ADD_FAILURE() << "no error for \"" << bad << '"';
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number, 13) << bad;
        }
    }
    try {
        // A value beyond the single range gives 6.
        TextToSingle(QStringLiteral("1E+40"), QLatin1Char('.'));
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number, 6);
    }
    // Surrounding spaces and a missing leading zero are accepted.
    EXPECT_EQ(TextToSingle(QStringLiteral("  -.5 "), QLatin1Char('.')), -0.5f);
}

TEST(Val, ReadsTheLeadingNumberWithADecimalPoint)
{
    // Val reads the leading number, skips spaces within it so " 3 4" gives 34, stops at a comma,
    // and gives 0 when there is no number.
    EXPECT_EQ(Val(QStringLiteral("12.5abc")), 12.5);
    EXPECT_EQ(Val(QStringLiteral("x")), 0.0);
    EXPECT_EQ(Val(QStringLiteral(" 3 4")), 34.0);
    EXPECT_EQ(Val(QStringLiteral("2,5")), 2.0);
}

TEST(Format, DigitPatterns)
{
    // A # digit drops leading zeros, so 0 becomes ".000", while a 0 digit keeps them. Halves round
    // away from zero, so 0.25 gives ".3" and 2.5 gives "3". A negative that rounds to zero loses
    // its sign, and a comma in the pattern groups thousands.
    struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.0, "###.000", ".000"},     {2.5, "###.000", "2.500"},  {1234.5678, "###.000", "1234.568"},
        {0.25, "###.0", ".3"},        {-1.25, "###.0", "-1.3"},   {2.5, "0", "3"},
        {-0.4, "0", "0"},             {3.0, "0.00", "3.00"},      {1234567.0, "#,##0", "1,234,567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.text) << c.value << " " << c.pattern;
}

TEST(Conversions, RoundHalvesToEvenAndOverflowAtSixteenBits)
{
    // CInt rounds halves to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. After rounding the
    // result must fit -32768 to 32767, so 32767.5, which rounds to 32768, raises 6.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.0), -32768);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    for (double bad : {32767.5, -32768.6, 1e10}) {
        try {
            CInt(bad);
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number, 6);
        }
    }
    EXPECT_THROW(toInt16(40000), RuntimeError);
    EXPECT_EQ(toInt16(-1), -1);
}

TEST(Dates, DayNumbersAndTheGeneralDate)
{
    // The whole part counts days from the base day and the fraction is the time of day, so noon on
    // the base day is 0.5.
    EXPECT_EQ(DayNumber(QDateTime(QDate(2011, 1, 10), QTime(0, 0))), 40553.0f);
    EXPECT_EQ(DayNumber(QDateTime(QDate(2011, 2, 14), QTime(0, 0))), 40588.0f);
    EXPECT_EQ(DayNumber(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), 0.5f);
    EXPECT_EQ(GeneralDate(QDateTime(QDate(2026, 12, 14), QTime(8, 20, 24))), QStringLiteral("12/14/2026 8:20:24 AM"));
    const QDateTime fixed(QDate(2020, 1, 2), QTime(13, 4, 5));
    // After setClock, Now returns whatever the given function returns.
    setClock([fixed] { return fixed; });
    EXPECT_EQ(Now(), fixed);
}

}  // namespace
