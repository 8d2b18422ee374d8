/*
 * Checks the error report. ReportError appends an entry to the error log and shows a box only when
 * the title differs from the last one. ReportAndStop, ResumeNext, SectionReporter and IgnoreErrors
 * run code and then report, skip or trace its failures. A fixed clock makes the first line of each
 * entry predictable.
 */
#include "app/error_report.h"
#include "app/folders.h"
#include "platform/numbers.h"
#include "support/scripted_prompts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <new>
#include <string>

using namespace app;
using testsupport::prompts;

namespace {

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the time fixed, the entry's first line matches kEntry exactly.
        platform::setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    }
    QString logPath() const { return folders().DataFilesFolder + QStringLiteral("Error Log.txt"); }
    QByteArray log() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// One entry is five CR LF lines: the time, the title, the number, the description and an empty
// line.
const QByteArray kEntry = "3/5/2026 2:07:09 PM\r\nSaving Drawing\r\nError Number: 53\r\n"
                          "Error Description: File not found\r\n\r\n";

TEST_F(ErrorReportTest, FirstReportCreatesTheLogAndShowsTheBox)
{
    ReportError(QStringLiteral("Saving Drawing"), 53, QStringLiteral("File not found"));
    EXPECT_EQ(log(), kEntry);
    ASSERT_EQ(prompts().shown().size(), 1u);
    const auto& box = prompts().shown()[0];
    EXPECT_EQ(box.title, QStringLiteral("Program Error"));
    EXPECT_EQ(box.buttons, platform::vbOKOnly);
    EXPECT_EQ(box.prompt, QString::fromLatin1(kEntry) +
                              QStringLiteral("If this error keeps occurring, please upgrade the software. Look\r\n"
                                             "under Help for more details about upgrading."));
}

TEST_F(ErrorReportTest, ABoxOnlyWhenTheTitleChangesButEveryEntryLogged)
{
    // Titles are compared with letter case, so "a" after "A" shows a box again; returning to "A"
    // after "B" does too.
    struct {
        const char* title;
        bool boxShown;
    } sequence[] = {{"A", true}, {"A", false}, {"B", true}, {"A", true}, {"a", true}};
    int entries = 0;
    for (const auto& step : sequence) {
        prompts().clearShown();
        ReportError(QString::fromLatin1(step.title), 5, QString());
        EXPECT_EQ(prompts().shown().size(), step.boxShown ? 1u : 0u) << step.title << " after " << entries;
        ++entries;
        EXPECT_EQ(log().count("Error Number: 5\r\n"), entries);
    }
    // An empty description leaves line 4 as the label alone.
    EXPECT_TRUE(log().endsWith("\r\na\r\nError Number: 5\r\nError Description: \r\n\r\n"));
}

TEST_F(ErrorReportTest, AppendsAfterTheLastByteOfAReadOnlyLog)
{
    QFile f(logPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The log ends on a byte above 127, so the check also proves that the existing bytes are kept
    // as they were.
    f.write("old entries\xe9");
    f.close();
    // The owner may only read the file, yet the expected log still gains the new entry after the
    // old bytes.
    f.setPermissions(QFileDevice::ReadOwner);
    ReportError(QStringLiteral("Saving Drawing"), 53, QStringLiteral("File not found"));
    EXPECT_EQ(log(), QByteArray("old entries\xe9") + kEntry);
}

TEST_F(ErrorReportTest, AMissingLogFolderLosesTheEntrySilently)
{
    // The log now points at a folder that does not exist. The box is still shown and the title
    // still becomes the last one.
    folders().DataFilesFolder = folders().DataFolder + QStringLiteral("gone/");
    ReportError(QStringLiteral("X"), 76, QStringLiteral("Path not found"));
    EXPECT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(errorReporter().LastErrorTitle, QStringLiteral("X"));
}

TEST_F(ErrorReportTest, TheThreeFailurePatterns)
{
    // Report and stop: the rest of the body does not run.
    bool rest = false;
    EXPECT_FALSE(ReportAndStop(QStringLiteral("Opening Drawing"), [&] {
        platform::raiseError(platform::err::FileNotFound);
        rest = true;
    }));
    EXPECT_FALSE(rest);
    EXPECT_TRUE(log().contains("Opening Drawing\r\nError Number: 53\r\nError Description: File not found\r\n"));

    // Resume next: every step runs, failures are skipped without a report.
    std::vector<int> ran;
    // The step that raises 9 is the one counted failure; the steps around it still run, in order.
    const int failed = ResumeNext({[&] { ran.push_back(1); }, [&] { platform::raiseError(9); },
                                   [&] { ran.push_back(3); }});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    // Sections: reported as the title, "Line " and the number, then on to the next.
    SectionReporter r(QStringLiteral("Redrawing Circuit: "));
    r.section(0, [] {});
    r.section(2, [] { platform::raiseError(6); });
    bool third = false;
    r.section(3, [&] { third = true; });
    EXPECT_TRUE(third);
    EXPECT_EQ(r.failures(), 1);
    EXPECT_TRUE(log().contains("Redrawing Circuit: Line 2\r\nError Number: 6\r\nError Description: Overflow\r\n"));
}

// An ignored failure stays visible to a developer in a debug build, and
// running out of memory is never ignored.
TEST_F(ErrorReportTest, IgnoredFailuresAreTracedAndOutOfMemoryGoesOn)
{
    testing::internal::CaptureStderr();
    // The expected location is the line of the IgnoreErrors call just below.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(IgnoreErrors([] { platform::raiseError(platform::err::FileNotFound); }));
    const std::string trace = testing::internal::GetCapturedStderr();
#ifdef NDEBUG
    EXPECT_TRUE(trace.empty());
#else
    EXPECT_NE(trace.find("Ignored error 53 (File not found)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("error_report_test.cpp:" + std::to_string(line)), std::string::npos) << trace;
#endif
    // bad_alloc passes through both helpers, and none of the failures in this test writes a log
    // entry.
    EXPECT_THROW(IgnoreErrors([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(ResumeNext({[] {}, [] { throw std::bad_alloc(); }}), std::bad_alloc);
    EXPECT_TRUE(log().isEmpty());
}

}  // namespace
