// The line and square tools on a recording canvas: the points they take from
// the snapped pointer, the ordering of axis-parallel lines, the dashes of a
// dashed line with their one undo step, the square's dash style.
#include "render/line_tools.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "render/primitives.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using mainwindow::tool;

namespace {

struct Recorded {
    QString Kind;
    float X, Y, X2, Y2;
    QString Text;
};

class LineTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.canvasSurface = &canvas;
        canvas.setScaleWidth(8.5f);
        canvas.setScaleHeight(11.0f);
    }

    // The elements recorded so far, as the drawing holds them.
    std::vector<Recorded> recorded() const
    {
        std::vector<Recorded> out;
        for (const testsupport::ElementArgs& a : testsupport::recordedElements())
            out.push_back({a.kind, a.x, a.y, a.x2, a.y2, a.text});
        return out;
    }

    // Clicks of the line or square tool at these snapped points.
    using Tool = void (*)(platform::Surface&, std::int32_t&, QString&);
    void clicks(Tool drawTool, std::initializer_list<std::pair<float, float>> points, const QString& style)
    {
        for (auto [x, y] : points) {
            model::editState().SnapX = x;
            model::editState().SnapY = y;
            QString text = style;
            std::int32_t colour = 0;
            drawTool(canvas, colour, text);
        }
    }
    void lineClicks(std::initializer_list<std::pair<float, float>> points, const QString& style = QString())
    {
        clicks(&render::DrawNewLine, points, style);
    }
    void squareClicks(std::initializer_list<std::pair<float, float>> points, const QString& style)
    {
        clicks(&render::DrawNewSquare, points, style);
    }

    platform::RecordingSurface canvas;
    testsupport::FakeWindow window;
};

TEST_F(LineTools, SolidLinesAreRecordedFromTheirUpperOrLeftEnd)
{
    lineClicks({{2, 3}, {2, 1}});
    lineClicks({{3, 1}, {1, 1}});  // continues the chain from (2, 1) first
    ASSERT_EQ(recorded().size(), 3u);
    EXPECT_FLOAT_EQ(recorded()[0].Y, 1.0f);
    EXPECT_FLOAT_EQ(recorded()[0].Y2, 3.0f);
    // (2, 1) -> (3, 1) and (3, 1) -> (1, 1), the latter from its left end.
    EXPECT_FLOAT_EQ(recorded()[2].X, 1.0f);
    EXPECT_FLOAT_EQ(recorded()[2].X2, 3.0f);
}

TEST_F(LineTools, ASlantedLineKeepsItsDirection)
{
    lineClicks({{3, 3}, {1, 2}});
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_FLOAT_EQ(recorded()[0].X, 3.0f);
    EXPECT_FLOAT_EQ(recorded()[0].X2, 1.0f);
}

TEST_F(LineTools, DashedLinesByTheirWorkedExamples)
{
    struct Case {
        float x1, y1, x2, y2;
        std::size_t dashes;
    } cases[] = {
        {1, 1, 2, 1, 4},        // [1, 1.125] ... [1.75, 1.875]
        {0, 0, 2, 1, 8},        // last from (1.75, 0.875) to (1.875, 0.9375)
        {1, 1, 1.25f, 1, 1},    // 0.25 long: one dash
        {1, 1, 1.125f, 1, 0},   // one step long: none
        {1, 1, 1, 1, 0},        // the same point: none
        {2, 2, 1, 2, 4},        // right to left
        {1, 3, 1, 1, 8},        // upwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        EXPECT_EQ(render::DashesOf(c.x1, c.y1, c.x2, c.y2).size(), c.dashes);
    }
    const auto h = render::DashesOf(1, 1, 2, 1);
    EXPECT_FLOAT_EQ(h[3].x1, 1.75f);
    EXPECT_FLOAT_EQ(h[3].x2, 1.875f);
    const auto s = render::DashesOf(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(s[7].x1, 1.75f);
    EXPECT_FLOAT_EQ(s[7].y1, 0.875f);
    EXPECT_FLOAT_EQ(s[7].x2, 1.875f);
    EXPECT_FLOAT_EQ(s[7].y2, 0.9375f);
}

TEST_F(LineTools, ADashedLineRecordsEachDashAndKnowsTheirCountFirst)
{
    model::editState().DashedLine = 1;
    lineClicks({{1, 1}, {2, 1}});
    ASSERT_EQ(recorded().size(), 4u);
    EXPECT_EQ(model::drawing().DashCount, 4);
    EXPECT_FLOAT_EQ(recorded()[1].X, 1.25f);
    EXPECT_FLOAT_EQ(recorded()[1].X2, 1.375f);
    // The next segment starts at the clicked point.
    EXPECT_FLOAT_EQ(model::editState().LineStartX, 2.0f);
    // Dashes stay thin whatever the weight.
    for (const auto& call : canvas.of(QStringLiteral("Line"))) EXPECT_EQ(call.drawWidth, 1);
}

TEST_F(LineTools, HeavyLinesAreDrawnAtWidthTwoAndTheCanvasGoesBackToOne)
{
    lineClicks({{1, 1}, {2, 1}}, QStringLiteral("DrawWidth=2"));
    const auto lines = canvas.of(QStringLiteral("Line"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawWidth, 2);
    EXPECT_EQ(canvas.DrawWidth(), 1);
    EXPECT_EQ(recorded()[0].Text, QStringLiteral("DrawWidth=2"));
}

TEST_F(LineTools, SquaresTakeTwoClicksAndTheDashedOneItsStyle)
{
    squareClicks({{1, 1}, {2, 2}}, QStringLiteral("3"));
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0].Kind, QStringLiteral("InsertSavedSquare"));
    EXPECT_EQ(recorded()[0].Text, QStringLiteral("3"));
    const auto boxes = canvas.of(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].drawStyle, 3);
    EXPECT_EQ(canvas.DrawStyle(), 0);
    // A third click starts a new box and draws nothing.
    squareClicks({{4, 4}}, QString());
    EXPECT_EQ(recorded().size(), 1u);
    EXPECT_FLOAT_EQ(model::editState().LineStartX, 4.0f);
}

TEST_F(LineTools, NothingIsRecordedWhileButtonPicturesAreDrawn)
{
    model::editState().DrawingButtonImages = mainwindow::True;
    lineClicks({{1, 1}, {2, 1}});
    model::editState().DrawingButtonImages = mainwindow::False;
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(canvas.of(QStringLiteral("Line")).size(), 1u);
}

}  // namespace
