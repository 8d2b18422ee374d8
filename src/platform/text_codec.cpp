/*
 * Converts between Windows-1252 bytes and text at one UTF-16 unit per byte. Decoding takes a table
 * entry for bytes 0x80-0x9F and the byte's own value for every other byte. Encoding uses a reverse
 * map built once from the decoder over all 256 bytes. charactersNotKept uses the encoder's test to
 * list what a save would lose.
 */
#include "platform/text_codec.h"

#include <array>
#include <unordered_map>

namespace platform {
namespace {

// Bytes 0x80-0x9F; everything else is the character of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b); }

const std::unordered_map<char16_t, unsigned char>& reverseTable()
{
    static const auto table = [] {
        std::unordered_map<char16_t, unsigned char> t;
        for (int b = 0; b < 256; ++b) t.emplace(toUnicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    // Holds one unit per byte, so the text is exactly as long as the input, and every slot is
    // written below.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray encodeWindows1252(const QString& text)
{
    // Holds one byte per UTF-16 unit, so a character beyond U+FFFF (two units) becomes two '?'
    // bytes, because surrogate halves are not in the map.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const auto& table = reverseTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Characters in these ranges are their own byte, so only 0x80-0x9F and what lies outside
        // the code page reach the map lookup.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = static_cast<char>(c);
        } else {
            const auto it = table.find(c);
            bytes[i] = it != table.end() ? static_cast<char>(it->second) : '?';
        }
    }
    return bytes;
}

QString charactersNotKept(const QString& text)
{
    const auto& table = reverseTable();
    QString lost;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Uses the same test as encodeWindows1252, so each character listed here, other than the
        // separator, is one the encoder writes as '?'.
        const bool kept = u != RecordSeparator.unicode() &&
                          (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || table.find(u) != table.end());
        if (kept) continue;
        // A character beyond U+FFFF is one pair of halves: shown whole.
        const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString whole = text.mid(i, n);
        // The contains check keeps each character once. A lone surrogate half gets n of 1 and is
        // listed by itself.
        if (!lost.contains(whole)) lost += whole;
        // Skips the low half of a pair; the loop's own increment steps past the rest.
        i += n - 1;
    }
    return lost;
}

}  // namespace platform
