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
