// Printing the shown topic: on a recording printer (where each line goes
// and when a page breaks) and through the PDF file printer, read back with
// pdftotext (from poppler-utils).
#include "help/frm_help.h"

#include "help/help_fixture.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "support/test_environment.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

using namespace testsupport;

namespace {

class HelpPrinting : public HelpWindowTest {
protected:
    void TearDown() override
    {
        HelpWindowTest::TearDown();
        // After the base teardown, this removes the installed printer and clears the PDF output
        // folder, so the next test starts with neither.
        platform::installPrinter(nullptr);
        platform::setPdfOutputFolder(QString());
    }
    platform::FakePrinter& fakePrinter()
    {
        // Each call installs a fresh FakePrinter and replaces whatever printer was installed
        // before, so a test calls this once and keeps the reference. The static_cast relies on
        // platform::Printer() now returning that fake.
        platform::installPrinter(std::make_unique<platform::FakePrinter>(QStringLiteral("Fake"), 600.0, 600.0));
        return static_cast<platform::FakePrinter&>(platform::Printer());
    }
};

TEST_F(HelpPrinting, TheTitleThenEachShownLineGoDownThePage)
{
    // Printing before any row is chosen gives "Empty", so row 0 is "Empty" and row 1 is "Two
    // lines", as the second print below relies on.
    help::FrmHelp& frm = open({{QStringLiteral("Empty"), QString()},
                               {QStringLiteral("Two lines"), QStringLiteral("First\r\nSecond")}});
    platform::FakePrinter& printer = fakePrinter();
    frm.mnuFilePrint->trigger();
    // An empty text prints the title and one empty line.
    std::vector<platform::SurfaceCall> printed = printer.of(QStringLiteral("Print"));
    // There are four prints: the title at index 0, two more at 1 and 2, and the empty text line at
    // 3.
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0].text, QStringLiteral("Empty"));
    EXPECT_EQ(printed[0].x1, 540.0f);
    EXPECT_EQ(printed[0].y1, 720.0f);
    EXPECT_EQ(printed[3].text, QString());
    EXPECT_EQ(printed[3].x1, 540.0f);
    // The line height is taken from the gap between the title and the next print. The empty line
    // sits three of these below the title, at 720 + 3 × lineHeight.
    const float lineHeight = printed[1].y1 - printed[0].y1;
    EXPECT_NEAR(printed[3].y1, 720.0f + 3 * lineHeight, 1.0f);
    EXPECT_EQ(printer.documentsEnded(), 1);
    // The text box's font, its fractional size kept, is the printout's.
    EXPECT_EQ(frm.txtHelp->font().pointSizeF(), 9.75);
    EXPECT_EQ(printer.FontSize(), 9.75f);

    // Only the log is cleared, so the same fake printer records the second printout on its own.
    printer.clearLog();
    frm.lstHelp->setCurrentRow(1);
    frm.mnuFilePrint->trigger();
    printed = printer.of(QStringLiteral("Print"));
    // There are five prints: the same three ahead of the text, then one per text line at indices 3
    // and 4.
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(printed[3].text, QStringLiteral("First"));
    EXPECT_EQ(printed[4].text, QStringLiteral("Second"));
    // Each line one and a half lines below the one before.
    EXPECT_NEAR(printed[4].y1 - printed[3].y1, 1.5f * lineHeight, 1.0f);
    // Two lines fit on one page, so no NewPage call is made and no prompt is shown.
    EXPECT_TRUE(printer.of(QStringLiteral("NewPage")).empty());
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(HelpPrinting, LongTopicsBreakIntoPagesAndWrapAsTheBoxDoes)
{
    QStringList lines;
    for (int i = 0; i < 120; ++i) lines << QStringLiteral("Line %1").arg(i);
    // Replacing each "ww" with "w " turns the 400 characters into 200 "w " pairs, which gives the
    // last line spaces to wrap at.
    lines << QString(400, QLatin1Char('w')).replace(QLatin1String("ww"), QLatin1String("w "));
    help::FrmHelp& frm = open({{QStringLiteral("Long"), lines.join(QStringLiteral("\r\n"))}});
    // The lines as the box wraps them. The print count below is checked against these, not against
    // the 121 source lines.
    const QStringList shown = frm.displayedLines();
    // The last line is wider than the box and shows as more than one.
    ASSERT_GT(shown.size(), 121);
    platform::FakePrinter& printer = fakePrinter();
    frm.mnuFilePrint->trigger();
    const std::vector<platform::SurfaceCall> calls = printer.calls();
    int pages = 1;
    // Each Print, on whichever page, must start at most 400 below ScaleHeight - 720.
    float bottom = printer.ScaleHeight() - 720;
    for (const platform::SurfaceCall& c : calls) {
        if (c.op == QLatin1String("NewPage")) ++pages;
        if (c.op == QLatin1String("Print")) {
            EXPECT_LE(c.y1, bottom + 400) << c.text.toStdString();
        }
    }
    // At least one NewPage call shows that the topic ran onto a second page.
    EXPECT_GE(pages, 2);
    // There is one Print per displayed line, plus the three that come ahead of the text, as in the
    // first test.
    EXPECT_EQ(printer.of(QStringLiteral("Print")).size(), size_t(shown.size() + 3));
}

TEST_F(HelpPrinting, ATopicNotYetSavedGivesAPrinterError)
{
    help::FrmHelp& frm = open({{QStringLiteral("One"), QStringLiteral("text")}});
    platform::FakePrinter& printer = fakePrinter();
    // The queued input box answer names the new topic, which the window then holds but which the
    // test name calls not yet saved.
    prompts().answerInputBox(QStringLiteral("New"));
    frm.mnuFileNewTopic->trigger();
    frm.mnuFilePrint->trigger();
    EXPECT_EQ(prompts().shownTexts().last(), QStringLiteral("Printer Error"));
    // Once the error is shown, no drawing call reaches the fake.
    EXPECT_TRUE(printer.drawing().empty());
}

TEST_F(HelpPrinting, ATopicPrintedToPdfCarriesItsText)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // pdftotext is looked up on PATH; without it the test fails rather than skips.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (Debian package poppler-utils) is needed";
    help::FrmHelp& frm = open({{QStringLiteral("Printing a Topic"),
                                QStringLiteral("The first line of the topic.\r\n\r\nA second paragraph, after a gap.")}});
    // The printout is expected in testRoot(), named after the topic title plus ".pdf".
    const QString pdf = testRoot() + QStringLiteral("Printing a Topic.pdf");
    platform::setPdfOutputFolder(testRoot());
    platform::setCurrentPrinter(platform::pdfPrinterName());
    frm.mnuFilePrint->trigger();
    // The only prompt is the message naming the written file.
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Printout written to \"%1\".").arg(pdf)});

    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    // With "-" as the output, pdftotext writes the text to standard output. The test waits up to
    // 30 seconds for it.
    ASSERT_TRUE(text.waitForFinished(30000));
    ASSERT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
    // Splitting with SkipEmptyParts drops the blank line between the paragraphs. The final entry
    // is the form feed that pdftotext writes at a page end.
    const QStringList words = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(words, (QStringList{QStringLiteral("Printing a Topic"), QStringLiteral("The first line of the topic."),
                                  QStringLiteral("A second paragraph, after a gap."), QStringLiteral("\f")}));
}

TEST_F(HelpPrinting, APrintoutIsNamedAfterItsTopicInTheFolderAndNeverReplacesAnEarlierOne)
{
    help::FrmHelp& frm = open({{QStringLiteral("Wiring / Terminals: *.vtd"), QStringLiteral("Text")},
                               {QStringLiteral("../Up"), QStringLiteral("Text")}});
    const QString folder = testRoot() + QStringLiteral("printouts/");
    ASSERT_TRUE(QDir().mkpath(folder));
    platform::setPdfOutputFolder(folder);
    platform::setCurrentPrinter(platform::pdfPrinterName());
    // Each print's expected file name. '/', ':' and '*' each become '_'. A second print of the
    // same topic gets " (2)" instead of replacing the first. "../Up" lands as "_Up.pdf" inside the
    // folder. Row 1 is the Wiring topic and row 0 is "../Up", in the list's order.
    const std::pair<int, const char*> prints[] = {{1, "Wiring _ Terminals_ _.vtd.pdf"},
                                                  {1, "Wiring _ Terminals_ _.vtd (2).pdf"},
                                                  {0, "_Up.pdf"}};
    for (const auto& [row, name] : prints) {
        SCOPED_TRACE(name);
        // Prompts are cleared each round so that shownTexts holds only this print's message.
        prompts().clearShown();
        frm.lstHelp->setCurrentRow(row);
        frm.mnuFilePrint->trigger();
        const QString pdf = folder + QLatin1String(name);
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Printout written to \"%1\".").arg(pdf)});
    }
    // Nothing went anywhere else.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    // There is no Up.pdf in the parent folder, so "../Up" did not climb out of the printouts
    // folder.
    EXPECT_FALSE(QFileInfo::exists(testRoot() + QStringLiteral("Up.pdf")));
}

}  // namespace
