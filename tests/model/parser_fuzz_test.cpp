// Seeded random and mutated drawing files through the section readers: no
// crash, no hang, and the lists always cover their counts. The same driver
// serves the libFuzzer target in fuzz/.
#include "app/folders.h"
#include "fuzz/drawing_fuzz_driver.h"
#include "model/drawing_files.h"
#include "support/fake_window.h"
#include "support/fake_label_controls.h"
#include "support/fuzz_inputs.h"
#include "support/scripted_prompts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ParserFuzz, RandomAndMutatedFilesLeaveSoundLists)
{
    testsupport::FakeLabelControls controls;
    model::fileState().PictureBaseFolder = app::folders().DrawingsFolder;
    model::fileState().PictureFolderName = QStringLiteral("pictures");
    QDir().mkpath(app::folders().DrawingsFolder + QStringLiteral("pictures"));
    testsupport::prompts().setAcceptOkOnly(true);

    const std::vector<QByteArray> seeds = testsupport::goldenDrawingSeeds();

    std::mt19937 rng(20260314u);
    model::Drawing preview;
    constexpr int Runs = 10000;
    for (int run = 0; run < Runs; ++run) {
        const QByteArray input = testsupport::fuzzInput(run, rng, seeds);
        const std::string onPreview = fuzzing::feedDrawingFile(input, preview);
        ASSERT_EQ(onPreview, "") << "run " << run;
        const std::string onOpen = fuzzing::feedDrawingFile(input, model::drawing());
        ASSERT_EQ(onOpen, "") << "run " << run;
        // Every label has its control (an empty or unreadable text leaves
        // the controls as they were).
        ASSERT_GE(model::labelControlsUbound(), model::drawing().LabelCount - 1) << "run " << run;
        if (run % 100 == 0) testsupport::prompts().clearShown();
    }
}

}  // namespace
