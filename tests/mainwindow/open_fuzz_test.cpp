// Seeded random and mutated files opened whole on the real main window, as
// the libFuzzer targets in fuzz/ open them: drawings (file date, layout key,
// the three readers, the redraw with its label controls, the preview, the
// crash restore and the undo restore), the preferences file and the
// favourite-folders file; a user symbol's definition loaded and drawn, and
// the help topics file read and written back. Under the sanitizers any
// overflow ends the run.
#include "fuzz/help_file_driver.h"
#include "fuzz/user_symbol_driver.h"
#include "fuzz/whole_file_drivers.h"
#include "mainwindow/form_fixture.h"
#include "support/fuzz_inputs.h"
#include "support/scripted_prompts.h"


#include <gtest/gtest.h>

#include <QDir>

#include <random>

namespace {

class ParserFuzzWholeFile : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
        testsupport::prompts().setAcceptOkOnly(true);
    }
};

// Each whole open redraws a page-sized canvas several times, and each
// preferences read asks for the installed printers: the count keeps the
// test to a few seconds under the sanitizers. The libFuzzer targets go on
// where this stops.
constexpr int Runs = 60;

TEST_F(ParserFuzzWholeFile, DrawingsOpenUndoPreviewAndRestoreSoundly)
{
    std::vector<QByteArray> seeds = testsupport::goldenDrawingSeeds();
    // A label far off the page: its control's position overflowed an int.
    seeds.push_back(QByteArray("8.5x11Portrait\r\n\r\n\r\nlab\xff" "3E+7\xff" "1\xff" "0\r\n"));
    std::mt19937 rng(20261214u);
    for (int run = 0; run < Runs; ++run) {
        const QByteArray input = run < static_cast<int>(seeds.size())
                                     ? QByteArray(1, static_cast<char>(run)) + seeds[static_cast<std::size_t>(run)]
                                     : testsupport::fuzzInput(run, rng, seeds);
        ASSERT_EQ(fuzzing::openWholeDrawing(input), "") << "run " << run;
        if (run % 50 == 0) testsupport::prompts().clearShown();
    }
}

TEST_F(ParserFuzzWholeFile, PreferencesAndFavouriteFoldersReadSoundly)
{
    QFile shipped(QStringLiteral(VOLTRANE_SHIPPED_DATA "/UserPreferences.upf"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const std::vector<QByteArray> seeds = {shipped.readAll(), QByteArray("/home/a/\r\n/tmp/\r/x\ny\r\n"),
                                           QByteArray("\r\n\r\r\n\n")};
    std::mt19937 rng(20261215u);
    for (int run = 0; run < Runs; ++run) {
        const QByteArray input = testsupport::fuzzInput(run, rng, seeds).mid(1);
        ASSERT_EQ(fuzzing::readPreferencesFile(input), "") << "run " << run;
        ASSERT_EQ(fuzzing::readFavoriteFoldersFile(input), "") << "run " << run;
        if (run % 50 == 0) testsupport::prompts().clearShown();
    }
}

TEST_F(ParserFuzzWholeFile, UserSymbolDefinitionsLoadAndDrawSoundly)
{
    std::vector<QByteArray> seeds;
    const QDir shipped(QStringLiteral(VOLTRANE_SHIPPED_DATA "/User Symbols"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.uds")}, QDir::Files)) {
        QFile f(shipped.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        seeds.push_back(f.readAll());
    }
    ASSERT_FALSE(seeds.empty());
    // Every kind of record, with fields missing, extra and out of range.
    seeds.push_back(QByteArray("Dot:0:0:0.025\r\nCircle:1:1\r\nSolidCircle:0:0:3E+38:1:9\r\nLine:0:0:-1E+38:1\r\n"
                               "Square:a:b:c:d\r\nArc:0:0:1:-720:99999\r\nSemiCircle:0:0:1:40000:0\r\n"
                               "Text:T:1E+30:0:16777215:Arial:1E+30:True:1\r\nText::::::::\r\nNoKind\r\n"));
    std::mt19937 rng(20261216u);
    for (int run = 0; run < Runs; ++run) {
        const QByteArray input = run < static_cast<int>(seeds.size())
                                     ? QByteArray(1, static_cast<char>(run)) + seeds[static_cast<std::size_t>(run)]
                                     : testsupport::fuzzInput(run, rng, seeds);
        ASSERT_EQ(fuzzing::drawFuzzedUserSymbol(input), "") << "run " << run;
        if (run % 50 == 0) testsupport::prompts().clearShown();
    }
}

TEST_F(ParserFuzzWholeFile, HelpFilesReadAndWriteBackSoundly)
{
    QFile shipped(QStringLiteral(VOLTRANE_SHIPPED_DATA "/Help_Topics.vht"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const std::vector<QByteArray> seeds = {
        shipped.readAll().left(4000), QByteArray("\xFE" "A\xBF\r\n\xBF" "a\r\n\r\n\xFE" "b\xC0\r\n\xC0\r\n\r\n"),
        QByteArray("no topic here\r\n"), QByteArray("\xFE\xFE\xFE" "x\xBF\r\n")};
    help::FrmHelp window;
    std::mt19937 rng(20261217u);
    for (int run = 0; run < Runs; ++run) {
        const QByteArray input = run < static_cast<int>(seeds.size()) ? seeds[static_cast<std::size_t>(run)]
                                                                      : testsupport::fuzzInput(run, rng, seeds).mid(1);
        ASSERT_EQ(fuzzing::roundTripHelpFile(input, window), "") << "run " << run;
        if (run % 50 == 0) testsupport::prompts().clearShown();
    }
}

}  // namespace
