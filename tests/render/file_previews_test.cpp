/*
 * Tests for the file dialog's previews on a recording box of 141 by 183. render::PreviewCircuit
 * clears the box and draws a given model in black without adding to the open drawing. Called
 * without a box, it draws into the box registered with render::setPreviewBox, after running that
 * box's fit callback. render::PreviewPicture clears the box and paints a picture file at its own
 * size from the top left. A file that is missing or unreadable is reported once and leaves only
 * the clear.
 */
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "render/file_previews.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "app/error_report.h"
#include "app/folders.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;
using platform::RecordingSurface;
using platform::SurfaceKind;

RecordingSurface previewBox()
{
    // The size matches the 14.1 by 18.3 scale used later, giving ten pixels to the unit.
    return RecordingSurface(SurfaceKind::PreviewBox, QStringLiteral("picPreview"), QSizeF(141, 183));
}

// A preview model holding a red contact and a blue line, recorded through
// the open drawing's AddElement and then moved aside.
model::Drawing colouredModel()
{
    ts::ElementArgs contact = ts::device("InsertContactNO", 2, 3);
    contact.colour = 255;
    ts::addElement(contact);
    ts::ElementArgs line = ts::device("InsertSavedLine", 1, 1);
    line.x2 = 4;
    line.y2 = 1;
    line.colour = 16711680;
    ts::addElement(line);
    // Elements go through the open drawing's normal recording path and are then copied out. The
    // open drawing is reset, so tests start with it empty.
    model::Drawing preview = model::drawing();
    model::drawing() = model::Drawing{};
    return preview;
}

TEST(PreviewCircuit, DrawsEveryElementInBlackWithoutRecording)
{
    model::Drawing preview = colouredModel();
    RecordingSurface box = previewBox();
    box.Scale(0, 0, 8.5f, 11);
    render::PreviewCircuit(preview, box);

    const auto drawn = box.drawing();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().op, QStringLiteral("Cls"));
    bool sawLine = false;
    for (const auto& c : drawn) {
        if (c.op == QStringLiteral("Cls")) continue;
        // Every call after the clear is black, whatever colours the elements hold.
        EXPECT_EQ(c.color, 0) << c.op.toStdString();
        sawLine = sawLine || (c.op == QStringLiteral("Line") && c.x1 == 1 && c.x2 == 4);
    }
    EXPECT_TRUE(sawLine);
    EXPECT_EQ(model::drawing().DeviceCount, 0);
    EXPECT_EQ(preview.DeviceCount, 2);
    // The preview runs no redraw of the open drawing and leaves RedrawInProgress cleared.
    EXPECT_EQ(model::editState().RedrawInProgress, 0);
    EXPECT_TRUE(ts::prompts().shown().empty());
}

TEST(PreviewCircuit, AnEmptyDrawingOnlyClearsTheBox)
{
    model::Drawing empty;
    RecordingSurface box = previewBox();
    render::PreviewCircuit(empty, box);
    // An empty model gives the clear and nothing else, with no prompt.
    ASSERT_EQ(box.drawing().size(), 1u);
    EXPECT_EQ(box.drawing()[0].op, QStringLiteral("Cls"));
    EXPECT_TRUE(ts::prompts().shown().empty());
}

TEST(PreviewCircuit, WithoutADialogDrawsNothingAndFitsTheBoxFirstWithOne)
{
    model::Drawing preview = colouredModel();
    render::PreviewCircuit(preview);  // no box: nothing to do

    RecordingSurface box = previewBox();
    int fits = 0;
    std::size_t callsAtFit = 99;
    // The callback counts fits and notes how many calls the box holds at that moment.
    render::setPreviewBox(&box, [&] {
        ++fits;
        callsAtFit = box.calls().size();
    });
    render::PreviewCircuit(preview);
    EXPECT_EQ(fits, 1);
    // Zero calls at the fit shows that the fit runs before the box is cleared.
    EXPECT_EQ(callsAtFit, 0u);
    EXPECT_FALSE(box.of(QStringLiteral("Line")).empty());
    // Unregisters the box so later tests do not draw into this local one after it is gone.
    render::setPreviewBox(nullptr);
}

TEST(PreviewPicture, ShowsThePictureAtItsOwnSizeFromTheTopLeft)
{
    const QString folder = app::folders().DrawingsFolder;
    QImage picture(47, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("Panel.bmp")));

    RecordingSurface box = previewBox();
    box.Scale(0, 0, 14.1f, 18.3f);  // ten pixels to the unit
    // The name asked for differs only in case from the saved file, yet the picture is found.
    render::PreviewPicture(box, folder, QStringLiteral("PANEL.BMP"));
    const auto drawn = box.drawing();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].op, QStringLiteral("Cls"));
    EXPECT_EQ(drawn[1].op, QStringLiteral("PaintPicture"));
    EXPECT_FLOAT_EQ(drawn[1].x1, 0);
    EXPECT_FLOAT_EQ(drawn[1].y1, 0);
    // 47 pixels at ten to the unit give 4.7 units, and 30 give 3.0.
    EXPECT_NEAR(drawn[1].x2, 4.7f, 1e-4);
    EXPECT_NEAR(drawn[1].y2, 3.0f, 1e-4);
}

TEST(PreviewPicture, AMissingOrBrokenPictureIsReportedOnceAndLeavesTheBoxCleared)
{
    const QString folder = app::folders().DrawingsFolder;
    QFile broken(folder + QStringLiteral("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    for (const char* name : {"gone.bmp", "broken.jpg"}) {
        ts::prompts().clearShown();
        app::errorReporter() = app::ErrorReporterState{};  // each report shows its box
        RecordingSurface box = previewBox();
        render::PreviewPicture(box, folder, QString::fromLatin1(name));
        // Each name gives one clear, one prompt, and no paint.
        ASSERT_EQ(box.drawing().size(), 1u) << name;
        EXPECT_EQ(box.drawing()[0].op, QStringLiteral("Cls"));
        ASSERT_EQ(ts::prompts().shown().size(), 1u) << name;
        EXPECT_TRUE(ts::prompts().shown()[0].prompt.contains(QStringLiteral("Preview Picture: Line 1"))) << name;
    }
}

}  // namespace
