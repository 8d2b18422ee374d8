/*
 * Converts numbers, dates and times to and from text the way the classic runtime does, taking the
 * decimal mark and date formats from a NumberLocale. The locale override and the clock each live
 * in a function-local static that a test can set and reset; numberLocale reads the system's locale
 * on its first call and keeps it. TextToSingle, TextToDouble and Val all read text through one
 * strict parser, parseNumber. Conversions that fail hand the runtime's error numbers to
 * raiseError.
 */
#include "platform/numbers.h"

#include "platform/runtime_error.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace platform {
namespace {

// Starts from NumberLocale's defaults and keeps all of them under the C locale; otherwise the
// system's decimal mark, short date and long time replace them, and an empty decimal-point string
// leaves '.'.
NumberLocale systemLocale()
{
    const QLocale system = QLocale::system();
    NumberLocale l;
    if (system.language() == QLocale::C) return l;
    const QString mark = system.decimalPoint();
    if (!mark.isEmpty()) l.decimalMark = mark.front();
    l.shortDateFormat = system.dateFormat(QLocale::ShortFormat);
    QString time = system.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));  // the runtime's long time names no time zone
    // Trimming drops the blank that the removed zone letter leaves at an end, so "HH:mm:ss t"
    // becomes "HH:mm:ss".
    l.longTimeFormat = time.trimmed();
    return l;
}

std::optional<NumberLocale>& localeOverride()
{
    static std::optional<NumberLocale> l;
    return l;
}

// An empty function means no test clock is set, and Now then reads the real time.
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

// Parses [blanks][sign]digits[mark digits][E[sign]digits][blanks].
std::optional<double> parseNumber(const QString& text, QChar mark)
{
    // Blanks around the number are dropped first, and text that is empty after that is not a
    // number.
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::string ascii;
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) ascii += static_cast<char>(t[i++].unicode());
    int digits = 0;
    // The check below 128 keeps to ASCII digits, because isDigit also accepts other scripts'
    // digits, which strtod cannot read.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ascii += static_cast<char>(t[i++].unicode()); ++digits; }
    // The locale's mark is rewritten as '.' in the text handed to strtod.
    if (i < n && t[i] == mark) {
        ascii += '.';
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ascii += static_cast<char>(t[i++].unicode()); ++digits; }
    }
    // The digit count spans both sides of the mark, so ".5" and "5." parse but "." or "-" alone do
    // not.
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ascii += static_cast<char>(t[i++].unicode());
        int expDigits = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ascii += static_cast<char>(t[i++].unicode()); ++expDigits; }
        // An E with no digits after it, as in "1E", fails the whole text.
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left unread, as in "1.5x", fails the whole text rather than giving 1.5.
    if (i != n) return std::nullopt;
    // An exponent too large, as in "1E999", gives infinity, which the callers report as Overflow.
    return std::strtod(ascii.c_str(), nullptr);
}

}  // namespace

// The system locale is read once, on the first call; a locale that a test sets takes its place
// until it is reset.
const NumberLocale& numberLocale()
{
    static const NumberLocale system = systemLocale();
    return localeOverride() ? *localeOverride() : system;
}

void setNumberLocale(const NumberLocale& locale) { localeOverride() = locale; }
void resetNumberLocale() { localeOverride().reset(); }

QDateTime Now() { return clock() ? clock()() : QDateTime::currentDateTime(); }
void setClock(std::function<QDateTime()> c) { clock() = std::move(c); }
void resetClock() { clock() = nullptr; }

QString SingleToText(float value) { return SingleToText(value, numberLocale().decimalMark); }

QString SingleToText(float value, QChar decimalMark)
{
    // Zero and NaN both print "0"; -0.0f compares equal to 0, so it prints with no sign.
    if (value == 0.0f || std::isnan(value)) return QStringLiteral("0");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    // Seven significant digits, rounded once from the Single's exact value.
    char buf[32];
    // "%.6e" on the widened value gives exactly seven significant digits, rounded once: a third as
    // a Single prints "3.333333e-01", giving the digits "3333333" and exponent -1.
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    const std::string s(buf);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits;
    digits += s[start];
    const std::size_t ePos = s.find('e');
    // The six digits after the point, skipping the point itself at start + 1.
    digits += s.substr(start + 2, ePos - start - 2);
    const int exponent = std::stoi(s.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    QString out;
    if (negative) out += QLatin1Char('-');
    // Scientific form below 1E-4 or from 1E7 up: 12345678 prints "1.234568e+07" and becomes
    // "1.234568E+07", with the exponent padded to two digits.
    if (exponent < -4 || exponent >= 7) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += decimalMark;
            out += QString::fromLatin1(digits.substr(1));
        }
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    // For exponents -1 to -4, the missing zeros follow "0" and the mark: 0.0025 has digits "25"
    // and exponent -3, and so prints "0" mark "00" "25".
    if (exponent < 0) {
        out += QLatin1Char('0');
        out += decimalMark;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QString::fromLatin1(digits);
        return out;
    }
    // 2.5 has digits "25" and exponent 0, so one integer digit comes before the mark; 1200 has
    // digits "12" and exponent 3, so it pads to "1200".
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += QString::fromLatin1(digits);
        out += QString(static_cast<int>(intDigits - digits.size()), QLatin1Char('0'));
    } else {
        out += QString::fromLatin1(digits.substr(0, intDigits));
        out += decimalMark;
        out += QString::fromLatin1(digits.substr(intDigits));
    }
    return out;
}

float TextToSingle(const QString& text) { return TextToSingle(text, numberLocale().decimalMark); }

float TextToSingle(const QString& text, QChar decimalMark)
{
    const auto v = parseNumber(text, decimalMark);
    if (!v) raiseError(err::TypeMismatch);
    // The check is made in double, so any value beyond the largest Single, infinity included,
    // overflows instead of becoming infinite.
    if (std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) raiseError(err::Overflow);
    return static_cast<float>(*v);
}

float CSng(double value)
{
    // NaN is also reported as Overflow here.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        raiseError(err::Overflow);
    return static_cast<float>(value);
}

double TextToDouble(const QString& text)
{
    const auto v = parseNumber(text, numberLocale().decimalMark);
    if (!v) raiseError(err::TypeMismatch);
    if (std::isinf(*v)) raiseError(err::Overflow);
    return *v;
}

double Val(const QString& text)
{
    // The longest leading part that reads as a number; blanks are skipped.
    QString t = text;
    // Only ASCII spaces are removed, including those inside the number, so "1 000" reads as 1000.
    t.remove(QLatin1Char(' '));
    // The longest prefix that parses wins: "1E5x" fails whole, and "1E5" then gives 100000.
    for (qsizetype len = t.size(); len > 0; --len) {
        if (const auto v = parseNumber(t.left(len), QLatin1Char('.'))) return *v;
    }
    return 0.0;
}

QString Format(double value, const QString& pattern)
{
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    // Only '0' forces integer digits; '#' and ',' add none.
    const int minInt = static_cast<int>(intPattern.count(QLatin1Char('0')));
    const bool grouping = intPattern.contains(QLatin1Char(','));
    int fracDigits = 0;
    int minFrac = 0;
    for (QChar c : fracPattern) {
        // minFrac ends at the place of the last '0', so "#.0#" allows two fraction digits and
        // keeps at least one.
        if (c == QLatin1Char('0')) { ++fracDigits; minFrac = fracDigits; }
        else if (c == QLatin1Char('#')) ++fracDigits;
    }
    const double scale = std::pow(10.0, fracDigits);
    double rounded = std::round(std::fabs(value) * scale);  // halves away from zero
    // The sign is dropped when the rounded value is zero, so Format(-0.001, "0.00") is "0.00".
    const bool negative = value < 0 && rounded != 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    std::string all(buf);
    // The rounded digits are padded so at least one stays before the split: 0.5 under "#.##"
    // rounds to "50", becomes "050", and prints ".5".
    if (static_cast<int>(all.size()) <= fracDigits) all.insert(0, fracDigits - all.size() + 1, '0');
    std::string intPart = all.substr(0, all.size() - fracDigits);
    std::string fracPart = all.substr(all.size() - fracDigits);
    while (intPart.size() > 1 && intPart.front() == '0') intPart.erase(0, 1);
    // A lone zero integer part prints nothing unless the pattern's '0's ask for digits.
    if (intPart == "0") intPart.clear();
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, minInt - intPart.size(), '0');
    while (static_cast<int>(fracPart.size()) > minFrac && fracPart.back() == '0') fracPart.pop_back();
    QString out = negative ? QStringLiteral("-") : QString();
    QString intText = QString::fromLatin1(intPart);
    if (grouping)
        for (qsizetype pos = intText.size() - 3; pos > 0; pos -= 3) intText.insert(pos, QLatin1Char(','));
    out += intText;
    // A pattern like "0." has no fraction places and prints no mark; "#.##" with all of its places
    // dropped still prints the mark, so Format(2, "#.##") is "2.".
    if (dot >= 0 && !fracPart.empty()) {
        out += numberLocale().decimalMark;
        out += QString::fromLatin1(fracPart);
    } else if (dot >= 0 && fracDigits > 0 && minFrac == 0) {
        out += numberLocale().decimalMark;  // "#.##" keeps its mark, as the runtime does
    }
    return out;
}

double RoundHalfEven(double value, int digits)
{
    // Scaling happens before rounding: 0.125 to two digits is 12.5, which rounds to 12, giving
    // 0.12.
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;  // the default rounding mode is to nearest, ties to even
}

std::int16_t CInt(double value)
{
    // Under the default mode, ties go to even: 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(value);
    // The range is checked after rounding, so 32767.4 passes while 32767.5 rounds to 32768 and
    // overflows; infinity fails the range and NaN its own test.
    if (std::isnan(r) || r < -32768.0 || r > 32767.0) raiseError(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value)
{
    // The same rounding and range check as CInt, over the 32-bit range.
    const double r = std::nearbyint(value);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0) raiseError(err::Overflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t toInt16(long long value)
{
    if (value < -32768 || value > 32767) raiseError(err::Overflow);
    return static_cast<std::int16_t>(value);
}

float DayNumber(const QDateTime& moment)
{
    // 31 December 1899 at noon is 1.5; earlier dates give negative whole days with a positive
    // fraction.
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(moment.date()));
    const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
    // A Single day number from 32768 to 65535 holds the time only to 1/256 of a day, about 5.6
    // minutes.
    return static_cast<float>(days + fraction);
}

QString GeneralDate(const QDateTime& moment)
{
    const NumberLocale& l = numberLocale();
    // Formatting with the C locale writes the names in the formats, such as "AP" as "AM" or "PM",
    // in English whatever the system's language.
    const QLocale c = QLocale::c();
    return c.toString(moment.date(), l.shortDateFormat) + QLatin1Char(' ') +
           c.toString(moment.time(), l.longTimeFormat);
}

}  // namespace platform
