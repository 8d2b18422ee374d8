// The cursor preview draws the armed kind at the current element on the
// canvas, records nothing, and falls back to the user symbol of the button.
#include "render/cursor_preview.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/runtime_error.h"
#include "platform/surface_recording.h"
#include "render/primitives.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

using mainwindow::tool;

namespace {

// Each test draws the preview onto a recording surface through the fake window, starting from a
// cleared current element and no user symbol drawer.
class CursorPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.canvasSurface = &canvas;
        canvas.setScaleWidth(8.5f);
        canvas.setScaleHeight(11.0f);
        render::currentElement() = render::CurrentElement{};
        render::userSymbolDrawer() = nullptr;
        model::editState().DrawingButtonImages = mainwindow::True;  // as the mouse move sets it
    }
    void TearDown() override
    {
        // The drawers set in the tests capture test locals by reference, so they must not outlive
        // the test.
        render::userSymbolDrawer() = nullptr;
    }
    platform::RecordingSurface canvas;
    testsupport::FakeWindow window;
};

TEST_F(CursorPreview, ADeviceIsDrawnAtThePointerInThePreviewColour)
{
    model::editState().CurrentInsertKey = QStringLiteral("InsertContactNO");
    render::CurrentElement& e = render::currentElement();
    e.CurrentX = 2.03f;
    e.CurrentY = 3.01f;
    e.CurrentColor = 0xFF0000;
    render::DrawCurrentSymbol();
    const auto lines = canvas.of(QStringLiteral("Line"));
    ASSERT_FALSE(lines.empty());
    // Every previewed line takes CurrentColor rather than the surface's colours. A DeviceCount of
    // zero shows the preview added nothing to the drawing.
    for (const auto& l : lines) EXPECT_EQ(l.color, 0xFF0000);
    EXPECT_EQ(model::drawing().DeviceCount, 0);
}

TEST_F(CursorPreview, CirclesAndArcsTakeTheToolsRadiiAndTheArcLeavesTheAnglesAlone)
{
    render::CurrentElement& e = render::currentElement();
    e.CurrentX = 1.0f;
    e.CurrentY = 1.0f;
    e.CurrentRadius = 0.2f;
    e.CurrentArcRadius = 0.5f;
    e.CurrentArcStart = 7.0f;  // beyond a turn: the arc routine clamps its own copy
    e.CurrentArcEnd = 3.0f;
    model::editState().CurrentInsertKey = QStringLiteral("InsertCircle");
    render::DrawCurrentSymbol();
    model::editState().CurrentInsertKey = QStringLiteral("InsertArc");
    render::DrawCurrentSymbol();
    const auto circles = canvas.of(QStringLiteral("Circle"));
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.2f);
    // The circle's recorded centre is the pointer plus the radius, 1.0 + 0.2.
    EXPECT_FLOAT_EQ(circles[0].x1, 1.2f);  // the circle's left edge is on the pointer
    EXPECT_FLOAT_EQ(circles[1].radius, 0.5f);
    // An arc start of 7.0 would raise InvalidCall if it reached Circle unchanged; the second
    // Circle being logged and the field still reading 7.0 show the preview neither raised nor
    // wrote back.
    EXPECT_FLOAT_EQ(e.CurrentArcStart, 7.0f);
    EXPECT_EQ(model::drawing().DeviceCount, 0);
}

TEST_F(CursorPreview, AKeyOfNoRowDrawsTheButtonsUserSymbol)
{
    model::editState().CurrentInsertKey = QStringLiteral("InsertUserSymbol");
    model::editState().SelectedButton = 95;
    std::int16_t drawn = -1;
    render::userSymbolDrawer() = [&](platform::Surface&, float&, float&, std::int16_t& index, std::int32_t&) {
        drawn = index;
    };
    render::DrawCurrentSymbol();
    // The drawer receives the index derived from the selected button, 3 for button 95.
    EXPECT_EQ(drawn, 3);
}

TEST_F(CursorPreview, AFailureShowsTheSymbolMessage)
{
    model::editState().CurrentInsertKey = QStringLiteral("InsertUserSymbol");
    render::userSymbolDrawer() = [](platform::Surface&, float&, float&, std::int16_t&, std::int32_t&) {
        platform::raiseError(platform::err::SubscriptOutOfRange);
    };
    // The error raised inside the drawer must not escape DrawCurrentSymbol; it is turned into the
    // symbol message shown through the prompts.
    render::DrawCurrentSymbol();
    EXPECT_TRUE(testsupport::prompts().shownTexts().contains(QStringLiteral("Couldn't handle this symbol as requested.")));
}

}  // namespace
