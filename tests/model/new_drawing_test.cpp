/*
 * Tests model::NewDrawing, which empties the shared drawing, its label and picture controls, undo
 * states, zoom and template, and model::NewRefusedForCopyPoint. fillDrawing first puts a device,
 * two labels, three pictures and a file name in place, so that a reset has something to clear. The
 * tests then read the drawing, edit state, page view, file state, and the fake window and prompts.
 */
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/file_state.h"
#include "model/labels.h"
#include "model/new_drawing.h"
#include "support/fake_window.h"
#include "model/page_view.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using model::drawing;
using testsupport::fakeWindow;
using testsupport::fakeWindow;
using testsupport::prompts;
namespace ts = testsupport;

// The second label and the extra pictures get controls 1, 1 and 2 loaded, so that a return of both
// control ubounds to 0 shows they were unloaded.
void fillDrawing()
{
    model::Drawing& d = drawing();
    ts::addElement(ts::device("InsertLamp", 1, 1));
    model::AddLabel(QStringLiteral("A"), 1, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
    model::AddLabel(QStringLiteral("B"), 1, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
    testsupport::fakeWindow().loadLabel(1);
    d.Pictures.resize(3);
    d.PictureCount = 3;
    fakeWindow().loadPictureControl(1);
    fakeWindow().loadPictureControl(2);
    d.CurrentFile = QStringLiteral("Plant.vtd");
}

// The counts return to 0 while each list keeps one entry, and every undo snapshot becomes the
// empty "\r\n\r\n". The grid is drawn once.
TEST(NewDrawing, EmptiesEverything)
{
    testsupport::FakeLabelControls fakeLabels;
    fillDrawing();
    model::Drawing& d = drawing();
    model::NewDrawing();
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
    EXPECT_EQ(d.PictureCount, 0);
    EXPECT_EQ(d.deviceListLength(), 1u);
    EXPECT_EQ(d.labelListLength(), 1u);
    EXPECT_EQ(d.Pictures.size(), 1u);
    EXPECT_TRUE(d.DeviceStrings.isEmpty());
    EXPECT_TRUE(d.LabelStrings.isEmpty());
    EXPECT_EQ(model::labelControlsUbound(), 0);
    EXPECT_EQ(fakeWindow().pictureControlsUbound(), 0);
    EXPECT_TRUE(d.CurrentFile.isEmpty());
    EXPECT_EQ(d.CaptionMode, 0);
    EXPECT_EQ(d.UndoTop, 0);
    EXPECT_EQ(d.UndoPosition, 0);
    for (const model::UndoSnapshot& s : d.UndoStates) ASSERT_EQ(s.text(), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(fakeWindow().status(), QStringLiteral("Task completed. Drawing reset and ready."));
    EXPECT_EQ(fakeWindow().gridCount(), 1);
    EXPECT_EQ(fakeWindow().redrawCount(), 0);  // at 100 % there is nothing to redraw
}

// Only state 1, a copy still waiting for its start point, is refused with the prompt. At state 2
// the check passes and shows nothing.
TEST(NewDrawing, FileNewIsRefusedWhileACopyWaitsForItsStartPoint)
{
    model::editState().CopyMoveState = 1;
    EXPECT_TRUE(model::NewRefusedForCopyPoint());
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("New drawing not possible. Copy point not selected.\r\n"
                                         "Please select a copy start point then select New\r\n"
                                         "- or - press the ESC key to abort the copy process.")});
    prompts().clearShown();
    model::editState().CopyMoveState = 2;
    EXPECT_FALSE(model::NewRefusedForCopyPoint());
    EXPECT_TRUE(prompts().shown().empty());
}

// What replaces the drawing ends a copy or move waiting for its start point,
// and a move waiting for its second point: their items are gone.
TEST(NewDrawing, ACopyOrMoveWithoutItemsToCarryEnds)
{
    testsupport::FakeLabelControls fakeLabels;
    const struct {
        std::int16_t state;
        model::Flag move;
    } cases[] = {{1, 0}, {1, -1}, {2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.move ? ", a move" : ", a copy"));
        fillDrawing();
        model::EditState& t = model::editState();
        t.CopyMoveState = c.state;
        t.CopyMoveActive = -1;
        t.MoveNotCopy = c.move;
        t.MoveFromX = 2.0f;
        model::NewDrawing();
        EXPECT_TRUE(prompts().shown().empty());
        EXPECT_EQ(drawing().DeviceCount, 0);
        EXPECT_EQ(t.CopyMoveState, 0);
        EXPECT_EQ(t.CopyMoveActive, 0);
        EXPECT_EQ(t.MoveNotCopy, 0);
        EXPECT_EQ(t.MoveFromX, 0.0f);
        EXPECT_FALSE(fakeWindow().resetHighlighted());
    }
}

// Here state 2 with the move flag left unset stays at 2, unlike the move at state 2 above, and the
// reset control is highlighted.
TEST(NewDrawing, ACopyUnderWayKeepsGoing)
{
    model::editState().CopyMoveState = 2;
    model::editState().CopyMoveActive = -1;
    model::NewDrawing();
    EXPECT_EQ(model::editState().CopyMoveState, 2);
    EXPECT_TRUE(fakeWindow().resetHighlighted());
}

// From zoom 1.5625, the view goes back to 1, step 0, an 8.5 by 11 scale at left 0, and scroll 0.
// Since the zoom changed, the canvas is redrawn once.
TEST(NewDrawing, ReturnsToFullSizeAndRedrawsOnlyThen)
{
    model::pageView().ZoomFactor = 1.5625f;
    model::pageView().ZoomStep = 2;
    fakeWindow().setScaleLeft(2);
    fakeWindow().setScaleWidth(3);
    model::pageView().HScrollValue = 200;
    model::NewDrawing();
    EXPECT_EQ(model::pageView().ZoomFactor, 1.0f);
    EXPECT_EQ(model::pageView().ZoomStep, 0);
    EXPECT_EQ(fakeWindow().scaleLeft(), 0.0f);
    EXPECT_EQ(fakeWindow().scaleWidth(), 8.5f);
    EXPECT_EQ(model::pageView().CanvasScaleHeight, 11.0f);
    EXPECT_EQ(model::pageView().HScrollValue, 0);
    EXPECT_EQ(fakeWindow().redrawCount(), 1);
}

// The design mode flag is cleared before the second call, so there only OpenPending keeps the file
// name, and no caption update is made.
TEST(NewDrawing, DesignModeAndAPendingOpenKeepTheNameAndScale)
{
    drawing().CurrentFile = QStringLiteral("Plant.vtd");
    model::editState().DesignSymbolMode = -1;
    fakeWindow().setScaleWidth(2);
    model::NewDrawing();
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(fakeWindow().scaleWidth(), 2.0f);

    model::editState().DesignSymbolMode = 0;
    drawing().OpenPending = -1;
    model::NewDrawing();
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(fakeWindow().captionUpdateCount(), 0);
}

// The loaded template and its devices are dropped, and with ShowGrid at 0 no grid is drawn.
TEST(NewDrawing, DropsTheTemplateAndDrawsNoGridWhenItIsOff)
{
    model::fileState().TemplateLoaded = true;
    model::fileState().TemplateDevices = QStringLiteral("x\r\n");
    model::editState().ShowGrid = 0;
    model::NewDrawing();
    EXPECT_FALSE(model::fileState().TemplateLoaded);
    EXPECT_TRUE(model::fileState().TemplateDevices.isEmpty());
    EXPECT_EQ(fakeWindow().gridCount(), 0);
}

}  // namespace
