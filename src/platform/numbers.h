#pragma once
// Numbers, dates and the locale as the program's files and messages write
// them. Single-precision values print with at most seven significant digits,
// the way the classic runtime prints a Single; the decimal mark and the date
// formats come from an injectable locale, the time from an injectable clock.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {

struct NumberLocale {
    QChar decimalMark = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("M/d/yyyy");
    QString longTimeFormat = QStringLiteral("h:mm:ss AP");
};

// The locale the program runs under: the system's, read once.
const NumberLocale& numberLocale();
void setNumberLocale(const NumberLocale& locale);
void resetNumberLocale();  // back to the system's

// The clock (QDateTime::currentDateTime unless a test sets one).
QDateTime Now();
void setClock(std::function<QDateTime()> clock);
void resetClock();

// A Single as text: "2.5", "0.3333333", "1.490116E-08", "1.234568E+07", "0".
QString SingleToText(float value);
QString SingleToText(float value, QChar decimalMark);
// Reads a number written with the locale's decimal mark (or the given one),
// with optional sign, exponent and surrounding blanks. Raises 13 (Type
// mismatch) for text that is not a number and 6 (Overflow) beyond a Single.
float TextToSingle(const QString& text);
float TextToSingle(const QString& text, QChar decimalMark);
// Like TextToSingle for a Double.
double TextToDouble(const QString& text);
// The leading number of a text with '.' as the mark, 0 when there is none.
double Val(const QString& text);

// Format with a digit pattern of '#', '0', ',' and one '.': Format(0, "###.000")
// is ".000", Format(2.5, "0") is "3" (halves round away from zero).
QString Format(double value, const QString& pattern);

// Conversions that round halves to even, as the classic runtime does, and
// raise 6 (Overflow) outside the target's range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// A Single from a value worked out in double precision; raises 6 (Overflow)
// beyond a Single's range or for a value that is not finite.
float CSng(double value);
double RoundHalfEven(double value, int digits = 0);
// A 16-bit value from a wider one; raises 6 outside -32768..32767.
std::int16_t toInt16(long long value);

// Day numbers: days since 30 December 1899, the time of day as the fraction.
float DayNumber(const QDateTime& moment);
// "12/14/2026 8:20:24 AM": the locale's short date, a blank and its long time.
QString GeneralDate(const QDateTime& moment);

}  // namespace platform
