/*
 * Tests DrawUserSymbol, which draws the library symbol at an index onto a recording surface.
 * Unless button images are being drawn, it also records the symbol's elements and labels in the
 * drawing as one undo step. SetUp resets the global drawing, edit state and library, and gives the
 * fake window the recording canvas with an 8.5 by 11 scale.
 */
#include "usersymbols/draw_user_symbol.h"

#include "model/drawing.h"
#include "model/edit_state.h"
#include "platform/surface_recording.h"
#include "support/fake_window.h"
#include "usersymbols/library_state.h"

#include <gtest/gtest.h>

using namespace usersymbols;
using model::drawing;
using model::editState;

namespace {

// Three records: a line from (0, 0) to (0.5, 0), a circle at (0.5, −0.125) with radius 0.125, and
// a dot at the origin.
const QString kExample = QStringLiteral("Line:0:0:0.5:0\r\nCircle:0.5:-0.125:0.125:1\r\nDot:0:0:0.025\r\n");

class DrawUserSymbolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawing() = model::Drawing{};
        editState() = model::EditState{};
        library() = LibraryState{};
        window.canvasSurface = &canvas;
        canvas.setScaleWidth(8.5f);
        canvas.setScaleHeight(11.0f);
    }
    // Appends the definition as a library symbol with empty pictures; after SetUp's reset it is
    // symbol 0.
    void load(const QString& definition) { library().appendSymbol("S", "S.uds", definition, QImage(), QImage()); }
    void place(float x, float y, std::int16_t index = 0, std::int32_t colour = 0)
    {
        DrawUserSymbol(canvas, x, y, index, colour);
    }
    int undoSteps() const { return drawing().UndoTop; }

    platform::RecordingSurface canvas;
    testsupport::FakeWindow window;
};

TEST_F(DrawUserSymbolTest, TheWorkedExampleIsDrawnAndRecordedAsOneUndoStep)
{
    load(kExample);
    // At (2, 3) the line runs from x 2 to 2.5. The circle is drawn at x 2 + 0.5 + 0.125 = 2.625,
    // its offset plus one radius, and y 3 − 0.125 = 2.875. The dot is recorded as a solid circle.
    place(2, 3);
    ASSERT_EQ(drawing().DeviceCount, 3);
    EXPECT_EQ(drawing().DeviceKind[0], QLatin1String("InsertSavedLine"));
    EXPECT_FLOAT_EQ(drawing().DeviceX1[0], 2.0f);
    EXPECT_FLOAT_EQ(drawing().DeviceX2[0], 2.5f);
    EXPECT_FLOAT_EQ(drawing().DeviceY2[0], 3.0f);
    EXPECT_EQ(drawing().DeviceKind[1], QLatin1String("InsertCircle"));
    EXPECT_EQ(drawing().DeviceKind[2], QLatin1String("InsertSolidCircle"));
    const auto circles = canvas.of(QStringLiteral("Circle"));
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].x1, 2.625f);
    EXPECT_FLOAT_EQ(circles[0].y1, 2.875f);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.125f);
    EXPECT_FLOAT_EQ(circles[1].x1, 2.0f);
    EXPECT_FLOAT_EQ(circles[1].radius, 0.025f);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(editState().DrawingUserSymbol, model::False);
}

TEST_F(DrawUserSymbolTest, TheSymbolScaleScalesPositionsAndRadiiButNotTheDot)
{
    load(kExample);
    editState().SymbolScaleX = editState().SymbolScaleY = 2.0f;
    // With both symbol scales 2, the line ends at 2 + 0.5 × 2 = 3. The circle sits at 2 + (0.5 +
    // 0.125) × 2 = 3.25 and 3 − 0.125 × 2 = 2.75 with radius 0.25, while the dot keeps 0.025.
    place(2, 3);
    const auto lines = canvas.of(QStringLiteral("Line"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x2, 3.0f);
    const auto circles = canvas.of(QStringLiteral("Circle"));
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].x1, 3.25f);
    EXPECT_FLOAT_EQ(circles[0].y1, 2.75f);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.25f);
    EXPECT_FLOAT_EQ(circles[1].radius, 0.025f);
}

TEST_F(DrawUserSymbolTest, RecordsThatDoNotReadAreSkipped)
{
    // The lower-case kind and the unknown kind are skipped. "Line:a::1:0" placed at (1, 1) reads
    // as (0, 0) to (1, 0), giving x 1 and 2.
    load(QStringLiteral("line:0:0:1:0\r\nBogus:1\r\nCircle:0.5:0.5:0.25\r\nLine:a::1:0\r\nLine:0:0:1:1"));
    place(1, 1);
    // The circle without its aspect reads radius 0; the line reads its
    // fields that are no numbers as 0; the last record has no CR LF.
    ASSERT_EQ(drawing().DeviceCount, 2);
    EXPECT_EQ(drawing().DeviceKind[0], QLatin1String("InsertCircle"));
    EXPECT_FLOAT_EQ(drawing().DeviceRadius[0], 0.0f);
    EXPECT_EQ(drawing().DeviceKind[1], QLatin1String("InsertSavedLine"));
    EXPECT_FLOAT_EQ(drawing().DeviceX1[1], 1.0f);
    EXPECT_FLOAT_EQ(drawing().DeviceX2[1], 2.0f);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(DrawUserSymbolTest, TextRecordsBecomeLabelsInTheirOwnColourAtTheClickOnly)
{
    load(QStringLiteral("Arc:0:0:0.25:0.5:2\r\nText:M1:0.25:-0.25:255:Arial:8:True:False\r\n"));
    // The label keeps its own colour 255, and its offset (0.25, −0.25) puts it at (2.25, 1.75).
    editState().DrawingColor = 65280;
    place(2, 2);
    ASSERT_EQ(drawing().LabelCount, 1);
    EXPECT_EQ(drawing().LabelCaption[0], QLatin1String("M1"));
    EXPECT_FLOAT_EQ(drawing().LabelX[0], 2.25f);
    EXPECT_FLOAT_EQ(drawing().LabelY[0], 1.75f);
    EXPECT_EQ(drawing().LabelColor[0], 255);
    EXPECT_EQ(drawing().LabelBold[0], model::True);
    ASSERT_EQ(drawing().DeviceCount, 1);
    EXPECT_EQ(drawing().DeviceColor[0], 65280);  // colour 0 takes the drawing colour
    EXPECT_FLOAT_EQ(drawing().DeviceStartAngle[0], 0.5f);
}

TEST_F(DrawUserSymbolTest, ThePreviewDrawsInItsColourAndRecordsNothing)
{
    load(QStringLiteral("Line:0:0:0.5:0\r\nSquare:0:0:0.5:0.5\r\nText:M1:0:0:0:Arial:8:False:False\r\n"));
    editState().DrawingButtonImages = model::True;
    // With button images being drawn, the line and square are drawn in the passed colour 255, the
    // text record is not drawn and nothing is recorded.
    place(1, 1, 0, 255);
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_EQ(drawing().LabelCount, 0);
    EXPECT_EQ(undoSteps(), 0);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& c : drawn) EXPECT_EQ(c.color, 255);
}

// Its snapshot is the drawing unchanged, which the undo ring does not store
// again.
TEST_F(DrawUserSymbolTest, AnIndexWithoutADefinitionDrawsNothingAndAddsNoUndoStep)
{
    load(kExample);
    // Only index 0 holds a symbol, so each of these indices finds no definition.
    for (std::int16_t index : {-1, 1, 30000}) place(1, 1, index);
    EXPECT_EQ(drawing().DeviceCount, 0);
    EXPECT_EQ(undoSteps(), 0);
}

}  // namespace
