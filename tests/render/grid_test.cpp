/*
 * Tests for render::DrawGrid on a recording canvas scaled to 8.5 by 11 with AutoRedraw off. The
 * grid clears the canvas and draws one-pixel lines across the whole page in four passes: blue
 * half-inch horizontals, pink horizontals offset by a quarter inch, pink verticals, then blue
 * verticals. Afterwards AutoRedraw is on again and the draw width is set back. positions picks
 * lines out of the log by colour and direction, and series builds the positions expected. Design
 * mode draws a fixed 2 by 2.5 area with three cyan boxes, and printer and preview surfaces get no
 * calls.
 */
#include "render/grid.h"

#include "mainwindow/tool_state.h"
#include "platform/printer_fake.h"
#include "platform/surface_recording.h"

#include <gtest/gtest.h>

#include <vector>

using mainwindow::RGB;
using mainwindow::tool;
using platform::RecordingSurface;
using platform::SurfaceCall;

namespace {

constexpr std::int32_t PaleBlue = RGB(224, 224, 255);
constexpr std::int32_t PalePink = RGB(255, 224, 224);
constexpr std::int32_t Cyan = RGB(0, 255, 255);

// The lines of one colour and direction, in drawing order.
std::vector<float> positions(const RecordingSurface& s, std::int32_t color, bool horizontal)
{
    // A line counts as horizontal when y1 equals y2, and as vertical when x1 equals x2, in drawing
    // order.
    std::vector<float> out;
    for (const SurfaceCall& c : s.of(QStringLiteral("Line"))) {
        if (c.color != color) continue;
        if (horizontal && c.y1 == c.y2) out.push_back(c.y1);
        if (!horizontal && c.x1 == c.x2) out.push_back(c.x1);
    }
    return out;
}

std::vector<float> series(float from, float to, float step)
{
    std::vector<float> out;
    // The 1e-4 slack keeps float steps from dropping the last value: 0.5 to 10.5 by 0.5 gives all
    // 21 values.
    for (float v = from; v <= to + 1e-4f; v += step) out.push_back(v);
    return out;
}

class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas.setScaleWidth(8.5f);
        canvas.setScaleHeight(11.0f);
        // AutoRedraw starts off, so the test can check that DrawGrid turns it back on.
        canvas.setAutoRedraw(false);
        canvas.clearLog();
    }
    RecordingSurface canvas;
};

TEST_F(Grid, LetterPageOnALightBackground)
{
    render::DrawGrid(canvas);
    const auto& calls = canvas.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, "Cls");
    EXPECT_EQ(positions(canvas, PaleBlue, true), series(0.5f, 10.5f, 0.5f));  // 21
    EXPECT_EQ(positions(canvas, PalePink, true), series(0.25f, 10.75f, 0.5f));  // 22
    EXPECT_EQ(positions(canvas, PalePink, false), series(0.25f, 8.25f, 0.5f));  // 17
    EXPECT_EQ(positions(canvas, PaleBlue, false), series(0.5f, 8.0f, 0.5f));  // 16
    const auto lines = canvas.of(QStringLiteral("Line"));
    // 76 lines in all: the four passes and nothing else.
    EXPECT_EQ(lines.size(), 21u + 22u + 17u + 16u);
    for (const SurfaceCall& c : lines) {
        // Across the whole page, one pixel wide, never on an edge.
        if (c.y1 == c.y2) {
            EXPECT_FLOAT_EQ(c.x1, 0.0f);
            EXPECT_FLOAT_EQ(c.x2, 8.5f);
        } else {
            EXPECT_FLOAT_EQ(c.y1, 0.0f);
            EXPECT_FLOAT_EQ(c.y2, 11.0f);
        }
        EXPECT_EQ(c.drawWidth, 1);
    }
    // The passes run in order: the half-inch verticals come last.
    EXPECT_EQ(lines.back().color, PaleBlue);
    EXPECT_FLOAT_EQ(lines.back().x1, 8.0f);
    // The first 21 lines are the blue horizontals, so index 21 is the first pink one at 0.25.
    EXPECT_FLOAT_EQ(lines[21].y1, 0.25f);
    EXPECT_TRUE(canvas.AutoRedraw());
    EXPECT_EQ(canvas.DrawWidth(), 1);
}

TEST_F(Grid, PageOfNoWholeQuarterInches)
{
    model::pageView().PageWidth = 8.27f;
    model::pageView().PageHeight = 11.69f;
    render::DrawGrid(canvas);
    // On an 8.27 by 11.69 page the last lines stop short of where the step would allow. Blue
    // verticals end at 7.5 and pink at 7.75, although 8.0 and 8.25 lie inside the page. Lines
    // still run the full 8.27.
    EXPECT_FLOAT_EQ(positions(canvas, PaleBlue, false).back(), 7.5f);
    EXPECT_FLOAT_EQ(positions(canvas, PaleBlue, true).back(), 11.0f);
    EXPECT_FLOAT_EQ(positions(canvas, PalePink, false).back(), 7.75f);
    EXPECT_FLOAT_EQ(positions(canvas, PalePink, true).back(), 11.25f);
    EXPECT_FLOAT_EQ(canvas.of(QStringLiteral("Line")).front().x2, 8.27f);
}

TEST_F(Grid, BlackBackgroundAndThickSymbols)
{
    canvas.setBackColor(0);
    model::editState().ThickSymbols = mainwindow::True;
    canvas.clearLog();
    render::DrawGrid(canvas);
    // On a black background the dark colours replace the pale ones, with the same counts of 21 and
    // 17.
    EXPECT_EQ(positions(canvas, RGB(64, 64, 0), true).size(), 21u);
    EXPECT_EQ(positions(canvas, RGB(0, 64, 64), false).size(), 17u);
    EXPECT_TRUE(positions(canvas, PaleBlue, true).empty());
    for (const SurfaceCall& c : canvas.of(QStringLiteral("Line"))) EXPECT_EQ(c.drawWidth, 1);
    // Grid lines stay one pixel wide, but with thick symbols the canvas is left at width 2.
    EXPECT_EQ(canvas.DrawWidth(), 2);
}

TEST_F(Grid, DesignModeDrawsTheFixedDesignArea)
{
    model::editState().DesignSymbolMode = mainwindow::True;
    // The page width of 17 is ignored; design mode always uses the 2 by 2.5 area.
    model::pageView().PageWidth = 17.0f;
    canvas.setBackColor(0);
    canvas.setDrawWidth(3);
    canvas.clearLog();
    render::DrawGrid(canvas);

    const auto lines = canvas.of(QStringLiteral("Line"));
    // 21 pink horizontals every eighth inch plus one blue at 0, and 16 blue verticals plus one
    // pink at 0, make 38.
    ASSERT_EQ(lines.size(), 21u + 17u);
    EXPECT_EQ(positions(canvas, PalePink, true), series(0.125f, 2.5f, 0.125f));
    EXPECT_EQ(positions(canvas, PaleBlue, true), std::vector<float>{0.0f});
    EXPECT_EQ(positions(canvas, PalePink, false), std::vector<float>{0.0f});
    EXPECT_EQ(positions(canvas, PaleBlue, false), series(0.125f, 2.0f, 0.125f));
    EXPECT_FLOAT_EQ(lines.front().x2, 2.0f);
    EXPECT_FLOAT_EQ(lines.back().y2, 2.5f);
    // In design mode the lines take the canvas's width of 3 rather than 1.
    for (const SurfaceCall& c : lines) EXPECT_EQ(c.drawWidth, 3);

    const auto boxes = canvas.of(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 3u);
    // The first box is a square from (0.5, 0.25) to (1.5, 1.25). The second, of zero width, is a
    // vertical at x 1, and the third, of zero height, is a horizontal at y 0.75.
    const float expected[3][4] = {{0.5f, 0.25f, 1.5f, 1.25f}, {1.0f, 0.0f, 1.0f, 2.5f}, {0.0f, 0.75f, 2.0f, 0.75f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i].color, Cyan);
        EXPECT_FLOAT_EQ(boxes[i].x1, expected[i][0]);
        EXPECT_FLOAT_EQ(boxes[i].y1, expected[i][1]);
        EXPECT_FLOAT_EQ(boxes[i].x2, expected[i][2]);
        EXPECT_FLOAT_EQ(boxes[i].y2, expected[i][3]);
    }
    EXPECT_EQ(canvas.DrawWidth(), 3);
    EXPECT_TRUE(canvas.AutoRedraw());
}

TEST_F(Grid, OtherSurfacesAreLeftAlone)
{
    platform::FakePrinter printer;
    RecordingSurface preview(platform::SurfaceKind::PreviewBox, QStringLiteral("picPreview"));
    printer.setAutoRedraw(false);
    preview.setAutoRedraw(false);
    printer.clearLog();
    preview.clearLog();
    // Only the canvas is drawn on. The other surfaces get no calls and keep AutoRedraw off.
    render::DrawGrid(printer);
    render::DrawGrid(preview);
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_TRUE(preview.calls().empty());
    EXPECT_FALSE(printer.AutoRedraw());
    EXPECT_FALSE(preview.AutoRedraw());
}

}  // namespace
