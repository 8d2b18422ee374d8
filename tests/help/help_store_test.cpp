// The topics file byte for byte, and the store's reading and writing.
#include "help/help_store.h"

#include "app/error_report.h"
#include "help/help_fixture.h"
#include "support/error_helpers.h"

#include <QDir>


using namespace testsupport;

namespace {

// The one store that the state-reset listener replaces with a fresh HelpStore before each test.
help::HelpStore& store() { return help::helpStore(); }

void setStore(const QStringList& titles, const QStringList& bodies)
{
    // The count comes from the titles, narrowed to int16. Bodies pair with titles by index.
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
    // Each topic is written as 0xFE, the title, its key, CRLF, the key again, the body, then CRLF
    // CRLF. The first topic's key is 0xBF and the second's is 0xC0.
    EXPECT_EQ(helpFileBytes(), QByteArray("\xFE" "Starting\xBF\r\n\xBF" "One line.\r\n\r\n"
                                          "\xFE" "Printing\xC0\r\n\xC0" "First line.\r\nSecond line.\r\n\r\n"));

    // Reading fills the Keyed lists with the keys left in place, a title ending with its key and a
    // body starting with it, while HelpTitles stays empty.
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
    // The empty-titled topic is skipped and "C" takes the next key, 0xC0 rather than 0xC1. Its
    // empty text leaves the key followed directly by CRLF CRLF.
    EXPECT_EQ(helpFileBytes(), QByteArray("\xFE" "A\xBF\r\n\xBF" "a\r\n\r\n\xFE" "C\xC0\r\n\xC0\r\n\r\n"));

    // A store with no topics and one whose titles are all empty both count as Written. Each gives
    // a zero-length file that reads back as zero topics.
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
    // The stray line holds no separator, so it is skipped and reading starts at the first 0xFE.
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
    // The message carries the app folder. The store keeps its one topic, so a read that finds no
    // file leaves it untouched.
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("Help file not found. AppFilePath = ") + app::folders().AppFolder});
    EXPECT_EQ(store().HelpTopicCount, 1);
}

TEST(HelpStore, SixtyFourTopicsRoundTripAndASixtyFifthIsNeverWritten)
{
    QStringList titles;
    QStringList bodies;
    for (int i = 0; i < help::MaxHelpTopics; ++i) {
        // The titles run from "Topic 00" to "Topic 63", zero-padded to two digits so that they
        // stay distinct and ordered.
        titles << QStringLiteral("Topic %1").arg(i, 2, 10, QLatin1Char('0'));
        bodies << QStringLiteral("Text %1\r\nsecond line").arg(i);
    }
    ASSERT_EQ(help::MaxHelpTopics, 64);
    setStore(titles, bodies);
    ASSERT_EQ(help::WriteHelpFile(), help::SaveResult::Written);
    const QByteArray written = helpFileBytes();
    // The 64th key is the separator itself.
    EXPECT_EQ(written.count('\xFE'), 64 + 2);
    // Topic 62's key is 191 + 62 = 253, 0xFD. Topic 63's 0xFE appears both after its title and
    // before its text, and the file still reads back.
    EXPECT_TRUE(written.contains("\xFE" "Topic 62\xFD\r\n\xFD" "Text 62\r\nsecond line\r\n\r\n"
                                 "\xFE" "Topic 63\xFE\r\n\xFE" "Text 63\r\nsecond line\r\n\r\n"));
    EXPECT_TRUE(written.endsWith("Text 63\r\nsecond line\r\n\r\n"));
    help::ReadHelpFile();
    // Reading this file shows no prompt beyond the save message.
    EXPECT_TRUE(prompts().shownTexts() == QStringList{QStringLiteral("Help File Saved.")});
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
    ASSERT_EQ(store().HelpTopicCount, 64);
    for (int i = 0; i < 64; ++i) {
        // For example, i = 0 gives 191 (0xBF) and i = 63 gives 254 (0xFE).
        const QChar key(char16_t(191 + i));
        EXPECT_EQ(store().KeyedHelpTitles[i], titles[i] + key);
        EXPECT_EQ(store().KeyedHelpBodies[i], key + bodies[i]);
    }

    // A 65th topic has no key left: the save fails, is reported, and the
    // file stays as it was.
    setStore(titles + QStringList{QStringLiteral("Topic 64")}, bodies + QStringList{QStringLiteral("more")});
    store().HelpModified = help::True;
    store().DeleteTopicPending = help::True;
    prompts().clearShown();
    EXPECT_EQ(help::WriteHelpFile(), help::SaveResult::Failed);
    // The failure comes before the file changes, so its bytes still equal those of the 64-topic
    // save.
    EXPECT_EQ(helpFileBytes(), written);
    // The edit stays marked; a deletion is not carried over to a later save.
    EXPECT_EQ(store().HelpModified, help::True);
    EXPECT_EQ(store().DeleteTopicPending, help::False);
    // No temporary or partial file is left next to the help file in the app folder.
    EXPECT_EQ(QDir(app::folders().AppFolder).entryList(QDir::Files), QStringList{help::helpFileName()});
    ASSERT_EQ(prompts().shown().size(), 1u);
    // Exactly one prompt, titled "Program Error".
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("An error occurred saving the Help File")));
}

TEST(HelpStore, OnlyTheSeparatorAndATitlesOwnKeyAreKeptOutOfTheFile)
{
    // Titles and texts may hold accented letters; only the separator breaks
    // a block, and a title is cut at its own key, so a title that holds the
    // key of its place is written in another place that it can take.
    struct Case {
        QStringList titles;
        QString text;
        // The place in the file for each written topic: c.order[k] is the index of the title
        // written k-th.
        QList<int> order;  // empty: the file cannot carry the topics
    };
    // The separator as a character, U+00FE, matching byte 0xFE once encoded as Windows-1252.
    const QString sep = QStringLiteral("\u00FE");
    const Case cases[] = {
        {{QStringLiteral("Gr\u00F6\u00DFe und Ma\u00DFe"), QStringLiteral("\u00DCberlast")},
         QStringLiteral("Caf\u00E9 \u00BF\u00C0 \u00FF"), {0, 1}},
        {{QStringLiteral("Why\u00BF"), QStringLiteral("Plain")}, QStringLiteral("text"), {1, 0}},
        {{QStringLiteral("A"), QStringLiteral("B\u00C0"), QStringLiteral("C\u00C1\u00BF")}, QString(), {0, 2, 1}},
        {{QStringLiteral("Why\u00BF")}, QStringLiteral("text"), {}},
        {{QStringLiteral("Sep") + sep}, QStringLiteral("text"), {}},
        {{QStringLiteral("Plain")}, QStringLiteral("one") + sep + QStringLiteral("two"), {}},
    };
    for (const Case& c : cases) {
        const std::string name = c.titles.join(QLatin1Char('|')).toStdString();
        const QStringList bodies(c.titles.size(), c.text);
        // HelpFileProblem returns an empty text exactly when an order exists.
        EXPECT_EQ(help::HelpFileProblem(c.titles, bodies).isEmpty(), !c.order.isEmpty()) << name;
        // When no order exists, HelpFileOrder raises error 380, which errorNumberOf catches.
        // Otherwise it returns the order with no error.
        const int error = errorNumberOf([&] { EXPECT_EQ(help::HelpFileOrder(c.titles, bodies), c.order) << name; });
        EXPECT_EQ(error, c.order.isEmpty() ? 380 : 0) << name;
        if (c.order.isEmpty()) continue;
        // What is written reads back whole, every title and text as it was.
        platform::replaceFile(helpFilePath(), platform::encodeWindows1252(help::HelpFileText(c.titles, bodies)));
        help::ReadHelpFile();
        EXPECT_EQ(store().HelpFileIncomplete, help::False) << name;
        for (qsizetype k = 0; k < c.order.size(); ++k) {
            // Place k holds title c.order[k]. chopped(1) drops the key at the end of the title,
            // and mid(1) drops the one at the start of the text.
            EXPECT_EQ(store().KeyedHelpTitles.value(k).chopped(1), c.titles[c.order[k]]) << name;
            EXPECT_EQ(store().KeyedHelpBodies.value(k).mid(1), c.text) << name;
        }
    }
    // Only the separator is refused as typed.
    EXPECT_TRUE(help::AcceptableTopicTitle(QStringLiteral("\u00DCberlast \u00BF")));
    EXPECT_TRUE(help::AcceptableTopicText(QStringLiteral("\u00BF\u00FD\u00FF")));
    // Keys and other accented letters pass without a prompt.
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_FALSE(help::AcceptableTopicTitle(sep));
    EXPECT_FALSE(help::AcceptableTopicText(sep));
    // Each refusal of the separator shows one prompt, two in all.
    EXPECT_EQ(prompts().shown().size(), 2u);
}

TEST(HelpStore, AFileNotReadWholeIsSaidSoAndKeepsWhatWasRead)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        // The number of topics left in the store after the read.
        int topicsKept;
        // A phrase that the one read message must contain.
        const char* said;
    };
    // A whole topic used ahead of a broken block, so that cases with a topicsKept of 1 keep it.
    const QByteArray good("\xFE" "Good\xBF\r\n\xBF" "text\r\n\r\n");
    const Case cases[] = {
        {"no separator", QByteArray("Just some words,\r\nno topics."), 0, "No help topic was found"},
        {"a line break alone", QByteArray("\r\n"), 0, "No help topic was found"},
        {"line feeds only", QByteArray("\xFE" "Good\xBF\n\xBF" "text\n\n"), 0, "is not stored as"},
        {"something after the last topic", good + "\n", 0, "is not stored as"},
        {"a title cut at its own key", good + QByteArray("\xFE" "Ab\xC0" "cd\xC0\r\n\xC0" "x\r\n\r\n"), 1,
         "is not stored as"},
        {"a block without its key", good + QByteArray("\xFE" "No key here\r\n\r\n"), 1, "is not stored as"},
        {"a block too short", good + QByteArray("\xFE" "ab"), 1, "ReadHelpFile"},
    };
    for (const Case& c : cases) {
        // The error reporter and the prompts are reset each round, so that every case's single
        // message is counted on its own.
        app::errorReporter() = app::ErrorReporterState{};
        prompts().clearShown();
        platform::replaceFile(helpFilePath(), c.bytes);
        help::ReadHelpFile();
        // The topics kept depend on the fault: a good topic followed by a stray "\n" keeps none,
        // while one followed by a title cut at its own key keeps the good one.
        EXPECT_EQ(store().HelpTopicCount, c.topicsKept) << c.what;
        // Every case marks the file incomplete and shows one message naming ReadHelpFile.
        EXPECT_EQ(store().HelpFileIncomplete, help::True) << c.what;
        ASSERT_EQ(prompts().shown().size(), 1u) << c.what;
        EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("ReadHelpFile"))) << c.what;
        EXPECT_TRUE(prompts().shown()[0].prompt.contains(QLatin1String(c.said))) << c.what;
    }
}

TEST(HelpStore, AFileThatStopsPartWayKeepsWhatWasReadAndIsNotSaved)
{
    // The second block is too short to hold a topic.
    platform::replaceFile(helpFilePath(), QByteArray("\xFE" "Good\xBF\r\n\xBF" "text\r\n\r\n\xFE" "ab"));
    help::ReadHelpFile();
    // The first topic is still in the store, and the incomplete flag is set.
    EXPECT_EQ(store().HelpTopicCount, 1);
    EXPECT_EQ(store().HelpFileIncomplete, help::True);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("ReadHelpFile")));
}

}  // namespace

namespace {

TEST(HelpStore, TheShippedTopicsReadWholeAndWriteBackTheSame)
{
    // The topics file from the VOLTRANE_SHIPPED_DATA folder, copied into place as the help file.
    const QByteArray shipped = platform::readWholeFile(QStringLiteral(VOLTRANE_SHIPPED_DATA "/Help_Topics.vht"));
    platform::replaceFile(helpFilePath(), shipped);
    help::ReadHelpFile();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
    // The shipped file holds between 25 and MaxHelpTopics topics.
    ASSERT_GE(store().HelpTopicCount, 25);
    ASSERT_LE(store().HelpTopicCount, help::MaxHelpTopics);
    QStringList titles;
    QStringList bodies;
    for (int k = 0; k < store().HelpTopicCount; ++k) {
        // The keys are stripped as in the case test, leaving each plain title and text.
        titles << store().KeyedHelpTitles[k].chopped(1);
        bodies << store().KeyedHelpBodies[k].mid(1);
        // Every shipped topic has some text; a failure names the title.
        EXPECT_FALSE(bodies.last().isEmpty()) << titles.last().toStdString();
    }
    // Re-encoding the read topics gives the shipped bytes exactly, so the shipped file is in the
    // very form that HelpFileText writes.
    EXPECT_EQ(platform::encodeWindows1252(help::HelpFileText(titles, bodies)), shipped);
}

}  // namespace
