#include "usersymbols/staging.h"

#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace usersymbols;
using model::drawing;

namespace {

class Staging : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawing() = model::Drawing{};
        model::editState() = model::EditState{};
        model::pageView() = model::PageView{};
        staging() = StagingState{};
    }
    // Adds an element straight into the lists, as a drawing file holds it.
    static void add(const char* kind, float x, float y, float r = 0, std::int16_t direction = 0, float x1 = 0,
                    float y1 = 0, float x2 = 0, float y2 = 0, bool selected = false)
    {
        model::Drawing& d = drawing();
        const std::size_t i = static_cast<std::size_t>(d.DeviceCount);
        d.resizeDeviceLists(i + 1);
        d.DeviceKind[i] = QLatin1String(kind);
        d.DeviceX[i] = x, d.DeviceY[i] = y, d.DeviceRadius[i] = r, d.DeviceDirection[i] = direction;
        d.DeviceX1[i] = x1, d.DeviceY1[i] = y1, d.DeviceX2[i] = x2, d.DeviceY2[i] = y2;
        d.DeviceSelected[i] = selected ? model::True : model::False;
        ++d.DeviceCount;
    }
    static void addLabel(const char* text, float x, float y, bool selected)
    {
        model::Drawing& d = drawing();
        const std::size_t i = static_cast<std::size_t>(d.LabelCount);
        d.resizeLabelLists(i + 1);
        d.LabelCaption[i] = QLatin1String(text);
        d.LabelX[i] = x, d.LabelY[i] = y;
        d.LabelColor[i] = 255;
        d.LabelFont[i] = QStringLiteral("Arial");
        d.LabelFontSize[i] = 10;
        d.LabelBold[i] = model::True;
        d.LabelItalic[i] = model::False;
        d.LabelSelected[i] = selected ? model::True : model::False;
        ++d.LabelCount;
    }
    // With nothing staged the width and height stay 0 whatever the bounds.
    static void expectBounds(float minX, float minY, float maxX, float maxY, bool staged = true)
    {
        const StagingState& s = staging();
        EXPECT_FLOAT_EQ(s.SymbolMinX, minX);
        EXPECT_FLOAT_EQ(s.SymbolMinY, minY);
        EXPECT_FLOAT_EQ(s.SymbolMaxX, maxX);
        EXPECT_FLOAT_EQ(s.SymbolMaxY, maxY);
        EXPECT_FLOAT_EQ(s.SymbolWidth, staged ? maxX - minX : 0.0f);
        EXPECT_FLOAT_EQ(s.SymbolHeight, staged ? maxY - minY : 0.0f);
    }
};

TEST_F(Staging, ADesignDrawingStagesItsSymbolPartsWithTheirBoxes)
{
    add("InsertSavedLine", 0, 0, 0, 0, 1.5f, 0.5f, 0.5f, 0.5f);  // drawn right to left
    add("InsertContactNO", 0.2f, 0.2f);                          // a device between the lines
    add("InsertCircle", 1, 1, 0.25f);
    add("InsertSolidCircle", 1.75f, 1.75f, 0.5f);
    add("InsertSemiCircle", 1, 2, 0.25f, 3);
    addLabel("CR", 0.1f, 0.1f, true);
    CollectDesignSymbolElements();
    const StagingState& s = staging();
    ASSERT_EQ(s.SymbolElementCount, 4);
    EXPECT_EQ(s.SymbolElementKind, std::vector<QString>({"InsertSavedLine", "InsertCircle", "InsertSolidCircle",
                                                         "InsertSemiCircle"}));
    EXPECT_EQ(s.SymbolLabelCount, 0);  // design staging takes no labels
    // The circle's box: its left edge and radius.
    EXPECT_FLOAT_EQ(s.SymbolElementLeft[1], 1.0f);
    EXPECT_FLOAT_EQ(s.SymbolElementTop[1], 0.75f);
    EXPECT_FLOAT_EQ(s.SymbolElementRight[1], 1.5f);
    EXPECT_FLOAT_EQ(s.SymbolElementBottom[1], 1.25f);
    // The solid circle counts as its centre; the half circle opens downwards.
    EXPECT_FLOAT_EQ(s.SymbolElementRight[2], 1.75f);
    EXPECT_FLOAT_EQ(s.SymbolElementBottom[3], 2.25f);
    expectBounds(0.5f, 0.5f, 1.75f, 2.25f);
}

TEST_F(Staging, ABandSelectionStagesSelectedPartsAndLabelsOnly)
{
    add("InsertCoil", 1, 1, 0, 0, 0, 0, 0, 0, true);
    add("InsertSavedLine", 0, 0, 0, 0, 2, 2, 3, 2, true);
    add("InsertContactNO", 1, 1, 0, 0, 0, 0, 0, 0, true);
    add("InsertSavedLine", 0, 0, 0, 0, 9, 9, 9.5f, 9, false);
    add("InsertSavedSquare", 2, 1.5f, 0, 0, 0, 0, 2.5f, 2.5f, true);
    addLabel("A", 2.2f, 1.8f, true);
    addLabel("B", 5, 5, false);
    addLabel("C", 2.4f, 1.9f, true);
    CollectSelectedSymbolElements();
    const StagingState& s = staging();
    EXPECT_EQ(s.SymbolElementKind, std::vector<QString>({"InsertSavedLine", "InsertSavedSquare"}));
    ASSERT_EQ(s.SymbolLabelCount, 2);
    EXPECT_EQ(s.SymbolLabelText, std::vector<QString>({"A", "C"}));
    EXPECT_EQ(s.SymbolLabelFontSize[1], 10.0f);
    EXPECT_EQ(s.SymbolLabelBold[1], model::True);
    expectBounds(2, 1.5f, 3, 2.5f);  // labels never enter the bounds

    // A later design staging leaves the new symbol without labels.
    CollectDesignSymbolElements();
    EXPECT_EQ(s.SymbolLabelCount, 0);
    EXPECT_TRUE(s.SymbolLabelText.empty());
}

TEST_F(Staging, BoundsStartFromTheLetterPage)
{
    struct Case {
        float pageWidth, pageHeight;
        std::function<void()> elements;
        float minX, minY, maxX, maxY;
        bool staged = true;
    };
    const Case cases[] = {
        // Nothing to stage: the start values.
        {8.5f, 11, [] { add("InsertContactNO", 1, 1, 0, 0, 0, 0, 0, 0, true); }, 8.5f, 11, 0, 0, false},
        // A single dot: no width or height.
        {8.5f, 11, [] { add("InsertConnectionPoint", 2, 3, 0.025f, 0, 0, 0, 0, 0, true); }, 2, 3, 2, 3},
        // A half circle without a direction has the empty box at the origin.
        {8.5f, 11, [] { add("InsertSemiCircle", 2, 3, 0.25f, 0, 0, 0, 0, 0, true); }, 0, 0, 0, 0},
        // Right of 8.5 and below 11 on a larger page: the start values hold.
        {17, 22, [] { add("InsertSavedLine", 0, 0, 0, 0, 10, 12, 11, 13, true); }, 8.5f, 11, 11, 13},
    };
    for (const Case& c : cases) {
        drawing() = model::Drawing{};
        c.elements();
        CollectSelectedSymbolElements(drawing(), c.pageWidth, c.pageHeight);
        expectBounds(c.minX, c.minY, c.maxX, c.maxY, c.staged);
    }
}

}  // namespace
