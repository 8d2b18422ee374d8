// The developer's button-picture preview: each of its 92 numbers draws the
// very picture the palettes show for the button it names, on the button face
// and on cyan; numbers outside the table draw and keep nothing.
#include "devtools/test_strip.h"
#include "model/edit_state.h"
#include "palette/electronic_palette.h"
#include "palette/nema_electrical.h"
#include "palette/palette_library.h"
#include "palette/palette_state.h"

#include "../palette/palette_fixture.h"

#include <gtest/gtest.h>

namespace {

using devtools::testStrip;

// Ties a preview number to the palette button and variant whose normal and selected images it must
// match.
struct PaletteSlot {
    int index;   // preview number
    int button;  // palette button (NEMA Electrical on a tall screen, or Electronic)
    // Passed first to ButtonImages; it is 0 for most buttons, and only buttons 61, 62 and 82 list
    // more than one.
    int variant;
};

// Where each preview number stands in the palettes.
const PaletteSlot NemaSlots[] = {
    {0, 0, 0},   {1, 1, 0},   {2, 2, 0},   {3, 3, 0},   {4, 12, 0},  {5, 13, 0},  {6, 14, 0},  {7, 15, 0},
    {8, 91, 0},  {9, 8, 0},   {10, 9, 0},  {11, 83, 0}, {12, 18, 0}, {13, 17, 0}, {14, 16, 0}, {15, 19, 0},
    {16, 20, 0}, {17, 21, 0}, {18, 22, 0}, {19, 23, 0}, {20, 24, 0}, {21, 25, 0}, {22, 26, 0}, {23, 27, 0},
    {24, 28, 0}, {25, 29, 0}, {26, 30, 0}, {27, 31, 0}, {28, 32, 0}, {29, 33, 0}, {30, 34, 0}, {31, 35, 0},
    {32, 36, 0}, {33, 37, 0}, {34, 38, 0}, {35, 39, 0}, {36, 40, 0}, {37, 41, 0}, {38, 42, 0}, {39, 43, 0},
    {40, 44, 0}, {41, 45, 0}, {42, 46, 0}, {43, 47, 0}, {44, 48, 0}, {45, 49, 0}, {46, 50, 0}, {47, 51, 0},
    {48, 52, 0}, {49, 53, 0}, {50, 54, 0}, {51, 55, 0}, {52, 56, 0}, {53, 57, 0}, {54, 58, 0}, {55, 59, 0},
    {57, 60, 0}, {58, 64, 0}, {59, 65, 0}, {60, 66, 0}, {61, 67, 0}, {62, 68, 0}, {63, 69, 0}, {64, 70, 0},
    {65, 71, 0}, {68, 61, 1}, {69, 61, 0}, {70, 62, 2}, {71, 62, 0}, {72, 74, 0}, {73, 75, 0}, {74, 80, 0},
    {75, 81, 0}, {76, 82, 2}, {77, 82, 3}, {78, 82, 1}, {79, 82, 0}, {80, 85, 0}, {82, 86, 0}, {83, 87, 0},
    {84, 76, 0}, {85, 77, 0}, {86, 78, 0}, {87, 79, 0}, {88, 4, 0},  {89, 5, 0},  {90, 6, 0},  {91, 7, 0},
};
// The numbers whose pictures only the Electronic palette shows.
const PaletteSlot ElectronicSlots[] = {{66, 32, 0}, {67, 33, 0}, {81, 49, 0}};

class IconPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testStrip() = devtools::TestStripState{};
        // Per the button comment, a tall screen gives the NEMA Electrical button numbering used by
        // NemaSlots.
        model::editState().TallScreen = 1;
    }

    bool preview(int index)
    {
        // Narrowed to int16, which holds every number tried below, including -32768 and 32767,
        // unchanged.
        testStrip().TestSymbolIndex = static_cast<std::int16_t>(index);
        return devtools::ShowTestSymbolImage(bench.picTestSymbol);
    }

    // ASSERT_TRUE here leaves only this helper, so the next slot is still checked after a failing
    // one.
    void expectSamePictures(const PaletteSlot& slot)
    {
        SCOPED_TRACE(testing::Message() << "preview " << slot.index << ", button " << slot.button << " variant "
                                        << slot.variant);
        const palette::PaletteState& p = palette::paletteState();
        ASSERT_TRUE(preview(slot.index));
        EXPECT_EQ(testStrip().TestSymbolImages[static_cast<std::size_t>(slot.index)],
                  p.ButtonImages(slot.variant, slot.button));
        EXPECT_EQ(testStrip().TestSymbolImagesSelected[static_cast<std::size_t>(slot.index)],
                  p.ButtonImagesSelected(slot.variant, slot.button));
    }

    // Strokes drawn since the log was cleared (clearing is not a stroke).
    std::size_t strokes() const
    {
        // Subtracts the "Cls" entries from the whole log, so clearing the box counts as no stroke.
        return bench.picTestSymbol.drawing().size() - bench.picTestSymbol.of(QStringLiteral("Cls")).size();
    }

    testsupport::PaletteBench bench;
};

TEST_F(IconPreviewTest, EachNumberDrawsThePictureOfThePaletteButtonItNames)
{
    // Each library is filled just before its slots are checked because the palette images compared
    // are those of the library filled last; numbers 56, 66, 67 and 81 are absent from the NEMA
    // table, with 56 covered by its own test below.
    palette::FillBuiltInLibrary(palette::NemaElectricalLibrary(), bench.cmdSym, bench.picTestSymbol);
    for (const PaletteSlot& slot : NemaSlots) expectSamePictures(slot);
    palette::FillBuiltInLibrary(palette::ElectronicLibrary(), bench.cmdSym, bench.picTestSymbol);
    for (const PaletteSlot& slot : ElectronicSlots) expectSamePictures(slot);
}

TEST_F(IconPreviewTest, TheFootSwitchPictureThatNoPaletteShowsIsDrawn)
{
    // Number 56 is in neither table, yet it still draws and keeps both images.
    ASSERT_TRUE(preview(56));
    EXPECT_FALSE(testStrip().TestSymbolImages[56].isNull());
    EXPECT_FALSE(testStrip().TestSymbolImagesSelected[56].isNull());
    EXPECT_GT(strokes(), 0u);
}

TEST_F(IconPreviewTest, ANumberOutsideTheTableDrawsAndKeepsNothing)
{
    // One valid preview first, so there are kept images for the later comparison.
    ASSERT_TRUE(preview(5));
    const auto kept = testStrip().TestSymbolImages;
    // -1 and 92 lie just outside each end of the 92 numbers, and the other two are the int16
    // extremes.
    for (int outside : {-1, 92, -32768, 32767}) {
        SCOPED_TRACE(outside);
        bench.picTestSymbol.clearLog();
        // Set before each call; it must be False afterwards, with scale width 1 and AutoRedraw on.
        model::editState().RedrawInProgress = model::True;
        EXPECT_FALSE(preview(outside));
        EXPECT_EQ(strokes(), 0u);
        EXPECT_EQ(testStrip().TestSymbolImages, kept);
        EXPECT_EQ(model::editState().RedrawInProgress, model::False);
        EXPECT_EQ(bench.picTestSymbol.ScaleWidth(), 1.0f);
        EXPECT_TRUE(bench.picTestSymbol.AutoRedraw());
    }
}

TEST_F(IconPreviewTest, TheIndexButtonStepsByTheHalfPressedWithinZeroToNine)
{
    struct Step {
        int from;
        float x;  // half width is 10
        int to;
    };
    // A press left of the half width of 10 steps down, right of it steps up, exactly on it keeps
    // the index, and the result is held within 0 to 9: from -1 stepping down or up both give 0, 9
    // stepping up stays 9, and 3 pressed at 18 becomes 4.
    const Step steps[] = {{-1, 2.0f, 0}, {-1, 18.0f, 0}, {4, 10.0f, 4}, {9, 18.0f, 9}, {0, 2.0f, 0}, {3, 18.0f, 4}};
    for (const Step& s : steps) {
        testStrip().TestIconIndex = static_cast<std::int16_t>(s.from);
        devtools::StepTestIconIndex(s.x, 10.0f);
        EXPECT_EQ(testStrip().TestIconIndex, s.to) << "from " << s.from << " at " << s.x;
    }
}

TEST_F(IconPreviewTest, TheExtraIconsAreTheSixTransistorAndThyristorPictures)
{
    for (int i = 0; i <= 9; ++i) {
        SCOPED_TRACE(i);
        testStrip().TestIconIndex = static_cast<std::int16_t>(i);
        bench.picTestSymbol.clearLog();
        devtools::ShowTestIndexImage(bench.picTestSymbol);
        // Only indices 0 to 5 draw anything; 6 to 9 draw nothing.
        EXPECT_EQ(strokes() > 0, i <= 5);
    }
}

}  // namespace
