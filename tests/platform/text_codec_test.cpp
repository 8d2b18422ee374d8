#include "platform/text_codec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeWindows1252(text), all);
}

TEST(Windows1252, MapsTheCodePageCharacters)
{
    EXPECT_EQ(decodeWindows1252(QByteArray("\x80\x93\x94\xe9\xff", 5)),
              QString::fromUtf16(u"\u20AC\u201C\u201D\u00E9\u00FF"));
    EXPECT_EQ(decodeWindows1252(QByteArray(1, '\xff')).front(), RecordSeparator);
    // Characters the code page cannot hold never reach a file as UTF-8.
    EXPECT_EQ(encodeWindows1252(QString::fromUtf16(u"a\u4E2Db\u2013")), QByteArray("a?b\x96"));
}

TEST(Windows1252, CharactersNotKeptAreNamedOnceEachAndAllOthersAreKept)
{
    struct Case {
        const char16_t* text;
        const char16_t* lost;
    };
    const Case cases[] = {
        {u"10k\u03A9", u"\u03A9"},                      // Ohm sign: not in the code page
        {u"\u00FF", u"\u00FF"},                         // the record separator
        {u"\u03A9 \u2126 \u03A9", u"\u03A9\u2126"},     // each once, in order
        {u"\U0001F600x", u"\U0001F600"},                // a pair of halves, whole
        {u"10\u00B5F \u00EB \u20AC \u2013 \u00E9", u""},  // micro, e-diaeresis, euro, dash: kept
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(charactersNotKept(text), QString::fromUtf16(c.lost)) << text.toStdString();
    }
    // What is kept is kept byte for byte.
    EXPECT_EQ(encodeWindows1252(QString::fromUtf16(u"10\u00B5F \u00EB")), QByteArray("10\xb5" "F \xeb"));
}
