// What the canvas is doing, read from the tool state in the order in which a
// click is claimed: each mode wins over every mode below it.
#include "mainwindow/canvas_events.h"
#include "usersymbols/create_symbol.h"
#include "mainwindow/canvas_mode.h"
#include "mainwindow/tool_state.h"

#include <gtest/gtest.h>

#include <functional>

using mainwindow::CanvasMode;

namespace {

class CanvasModeTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        model::editState() = model::EditState{};
        model::pageView() = model::PageView{};
        mainwindow::tool() = mainwindow::ToolState{};
        mainwindow::canvasState() = mainwindow::CanvasState{};
        usersymbols::creation() = usersymbols::CreationState{};
    }
};

TEST_F(CanvasModeTest, EachModeWinsOverTheOnesBelowIt)
{
    // Applied cumulatively from the bottom up: each row adds its state to all
    // the rows before it, and must still be the mode read.
    struct Row {
        const char* what;
        std::function<void()> set;
        CanvasMode mode;
    } rows[] = {
        {"nothing", [] {}, CanvasMode::Idle},
        {"a tool", [] { model::editState().SelectedButton = 40; }, CanvasMode::ToolArmed},
        {"a square's first corner",
         [] {
             model::editState().LineStartX = 1.0f;
             mainwindow::tool().DispatchCaption = QStringLiteral("Dashed Square");
         },
         CanvasMode::Square},
        {"a band", [] { mainwindow::tool().RubberBandActive = model::True; }, CanvasMode::Band},
        {"a copy's points",
         [] {
             model::editState().CopyMoveActive = model::True;
             model::editState().CopyMoveState = 2;
         },
         CanvasMode::CopyMovePoints},
        {"a label drag", [] { mainwindow::canvasState().LabelDragActive = model::True; }, CanvasMode::LabelDrag},
        {"a picture drag", [] { mainwindow::canvasState().PictureDragging = model::True; }, CanvasMode::PictureDrag},
        {"a symbol origin",
         [] {
             model::editState().DesignSymbolMode = model::True;
             usersymbols::creation().WaitingForSymbolOrigin = model::True;
         },
         CanvasMode::SymbolOrigin},
        {"simulation", [] { model::editState().SimulationMode = model::True; }, CanvasMode::Simulation},
        {"a zoom click", [] { model::pageView().ZoomOutClick = model::True; }, CanvasMode::ZoomClick},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        EXPECT_EQ(mainwindow::canvasMode(), r.mode);
    }
}

TEST_F(CanvasModeTest, TheLineToolWithItsFirstPointIsAChainAndACopyInStateZeroIsNoCopy)
{
    model::editState().SelectedButton = 3;
    mainwindow::tool().DispatchCaption = QStringLiteral("Line");
    EXPECT_EQ(mainwindow::canvasMode(), CanvasMode::ToolArmed);
    model::editState().LineStartX = 0.0f;  // a first point at the page's edge
    EXPECT_EQ(mainwindow::canvasMode(), CanvasMode::LineChain);
    model::editState() = model::EditState{};
    model::editState().CopyMoveActive = model::True;
    EXPECT_EQ(mainwindow::canvasMode(), CanvasMode::Idle);
    // Symbol saving waits for its origin only while the origin is awaited.
    model::editState().SaveSelectionAsSymbol = model::True;
    EXPECT_EQ(mainwindow::canvasMode(), CanvasMode::Idle);
}

}  // namespace
