// Seeded random and mutated files opened whole on the real main window, as
// the libFuzzer targets in fuzz/ open them: drawings (file date, layout key,
// the three readers, the redraw with its label controls, the preview, the
// crash restore and the undo restore), the preferences file and the
// favourite-folders file. Under the sanitizers any overflow ends the run.
#include "fuzz/whole_file_drivers.h"
#include "mainwindow/form_fixture.h"
#include "support/fuzz_inputs.h"
#include "support/scripted_prompts.h"


#include <gtest/gtest.h>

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

}  // namespace
