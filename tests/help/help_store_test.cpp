// The topics file byte for byte, and the store's reading and writing.
#include "help/help_store.h"

#include "help/help_fixture.h"
#include "support/error_helpers.h"

#include <QDir>


using namespace testsupport;

namespace {

help::HelpStore& store() { return help::helpStore(); }

void setStore(const QStringList& titles, const QStringList& bodies)
{
    store().HelpTopicCount = std::int16_t(titles.size());
    store().HelpTitles = titles;
    store().HelpBodies = bodies;
}

TEST(HelpStore, TwoTopicsAreWrittenAsTheWorkedExampleAndReadBack)
{
    setStore({QStringLiteral("Starting"), QStringLiteral("Printing")},
             {QStringLiteral("One line."), QStringLiteral("First line.\r\nSecond line.")});
    EXPECT_EQ(help::WriteHelpFile(), help::SaveResult::Written);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Help File Saved.")});
    EXPECT_EQ(helpFileBytes(), QByteArray("\xFE" "Starting\xBF\r\n\xBF" "One line.\r\n\r\n"
                                          "\xFE" "Printing\xC0\r\n\xC0" "First line.\r\nSecond line.\r\n\r\n"));

    help::ReadHelpFile();
    EXPECT_EQ(store().HelpTopicCount, 2);
    EXPECT_EQ(store().KeyedHelpTitles,
              (QStringList{QStringLiteral("Starting\u00BF"), QStringLiteral("Printing\u00C0")}));
    EXPECT_EQ(store().KeyedHelpBodies, (QStringList{QStringLiteral("\u00BFOne line."),
                                                    QStringLiteral("\u00C0" "First line.\r\nSecond line.")}));
    EXPECT_TRUE(store().HelpTitles.isEmpty());
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
}

TEST(HelpStore, LeftOutTopicsCloseUpTheKeysAndAnEmptyStoreWritesNothing)
{
    // A deleted topic (empty title) between two others; an empty text.
    setStore({QStringLiteral("A"), QString(), QStringLiteral("C")},
             {QStringLiteral("a"), QStringLiteral("gone"), QString()});
    ASSERT_EQ(help::WriteHelpFile(), help::SaveResult::Written);
    EXPECT_EQ(helpFileBytes(), QByteArray("\xFE" "A\xBF\r\n\xBF" "a\r\n\r\n\xFE" "C\xC0\r\n\xC0\r\n\r\n"));

    for (const QStringList& titles : {QStringList{}, QStringList{QString(), QString()}}) {
        setStore(titles, QStringList(titles.size(), QStringLiteral("text")));
        ASSERT_EQ(help::WriteHelpFile(), help::SaveResult::Written);
        EXPECT_EQ(QFile(helpFilePath()).size(), 0);
        help::ReadHelpFile();
        EXPECT_EQ(store().HelpTopicCount, 0);
    }
}

TEST(HelpStore, TextBeforeTheFirstSeparatorIsIgnored)
{
    platform::replaceFile(helpFilePath(), QByteArray("stray words\r\n\xFE" "T\xBF\r\n\xBF" "body\r\n\r\n"));
    help::ReadHelpFile();
    EXPECT_EQ(store().HelpTopicCount, 1);
    EXPECT_EQ(store().KeyedHelpTitles, QStringList{QStringLiteral("T\u00BF")});
    EXPECT_EQ(store().KeyedHelpBodies, QStringList{QStringLiteral("\u00BF" "body")});
}

TEST(HelpStore, AMissingFileIsReportedAndKeepsTheStore)
{
    setStore({QStringLiteral("Kept")}, {QStringLiteral("text")});
    help::ReadHelpFile();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("Help file not found. AppFilePath = ") + app::folders().AppFolder});
    EXPECT_EQ(store().HelpTopicCount, 1);
}

TEST(HelpStore, SixtyThreeTopicsRoundTripAndASixtyFourthIsNeverWritten)
{
    QStringList titles;
    QStringList bodies;
    for (int i = 0; i < help::MaxHelpTopics; ++i) {
        titles << QStringLiteral("Topic %1").arg(i, 2, 10, QLatin1Char('0'));
        bodies << QStringLiteral("Text %1\r\nsecond line").arg(i);
    }
    setStore(titles, bodies);
    ASSERT_EQ(help::WriteHelpFile(), help::SaveResult::Written);
    const QByteArray written = helpFileBytes();
    // The last key is 191 + 62, one below the separator.
    EXPECT_EQ(written.count('\xFE'), 63);
    EXPECT_TRUE(written.contains("Topic 62\xFD\r\n\xFD"));
    help::ReadHelpFile();
    ASSERT_EQ(store().HelpTopicCount, 63);
    for (int i = 0; i < 63; ++i) {
        const QChar key(char16_t(191 + i));
        EXPECT_EQ(store().KeyedHelpTitles[i], titles[i] + key);
        EXPECT_EQ(store().KeyedHelpBodies[i], key + bodies[i]);
    }

    // A 64th topic would carry the separator as its key: the save fails,
    // is reported, and the file stays as it was.
    setStore(titles + QStringList{QStringLiteral("Topic 63")}, bodies + QStringList{QStringLiteral("more")});
    store().HelpModified = help::True;
    store().DeleteTopicPending = help::True;
    prompts().clearShown();
    EXPECT_EQ(help::WriteHelpFile(), help::SaveResult::Failed);
    EXPECT_EQ(helpFileBytes(), written);
    // The edit stays marked; a deletion is not carried over to a later save.
    EXPECT_EQ(store().HelpModified, help::True);
    EXPECT_EQ(store().DeleteTopicPending, help::False);
    EXPECT_EQ(QDir(app::folders().AppFolder).entryList(QDir::Files), QStringList{help::helpFileName()});
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("An error occurred saving the Help File")));
}

TEST(HelpStore, TitlesAndTextsTheFileCannotCarryAreNeverWritten)
{
    // Any character from 191 to 254 can be a title's own key once topics
    // move; only the separator breaks a text.
    struct Case {
        QString title;
        QString text;
        bool writable;
    };
    const Case cases[] = {
        {QStringLiteral("Plain"), QStringLiteral("Caf\u00E9 \u00BF \u00FF"), true},
        {QStringLiteral("Caf\u00E9"), QStringLiteral("text"), false},
        {QStringLiteral("Why\u00BF"), QStringLiteral("text"), false},
        {QStringLiteral("Sep\u00FE"), QStringLiteral("text"), false},
        {QStringLiteral("Plain"), QStringLiteral("one\u00FEtwo"), false},
    };
    for (const Case& c : cases) {
        const int error = errorNumberOf([&] { help::HelpFileText({c.title}, {c.text}); });
        EXPECT_EQ(error, c.writable ? 0 : 380) << c.title.toStdString();
        EXPECT_EQ(help::AcceptableTopicTitle(c.title) && help::AcceptableTopicText(c.text), c.writable);
    }
}

TEST(HelpStore, AFileThatStopsPartWayKeepsWhatWasReadAndIsNotSaved)
{
    // The second block is too short to hold a topic.
    platform::replaceFile(helpFilePath(), QByteArray("\xFE" "Good\xBF\r\n\xBF" "text\r\n\r\n\xFE" "ab"));
    help::ReadHelpFile();
    EXPECT_EQ(store().HelpTopicCount, 1);
    EXPECT_EQ(store().HelpFileIncomplete, help::True);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("ReadHelpFile")));
}

}  // namespace

namespace {

TEST(HelpStore, TheShippedTopicsReadWholeAndWriteBackTheSame)
{
    const QByteArray shipped = platform::readWholeFile(QStringLiteral(VOLTRANE_SHIPPED_DATA "/Help_Topics.vht"));
    platform::replaceFile(helpFilePath(), shipped);
    help::ReadHelpFile();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
    ASSERT_GE(store().HelpTopicCount, 25);
    ASSERT_LE(store().HelpTopicCount, help::MaxHelpTopics);
    QStringList titles;
    QStringList bodies;
    for (int k = 0; k < store().HelpTopicCount; ++k) {
        titles << store().KeyedHelpTitles[k].chopped(1);
        bodies << store().KeyedHelpBodies[k].mid(1);
        EXPECT_FALSE(bodies.last().isEmpty()) << titles.last().toStdString();
    }
    EXPECT_EQ(platform::encodeWindows1252(help::HelpFileText(titles, bodies)), shipped);
}

}  // namespace
