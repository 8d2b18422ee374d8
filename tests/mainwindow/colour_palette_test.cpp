// The colour palette on the real main window: the swatches as laid out, the
// drawing colour with and without a selection (and its undo), the selection
// colour and the current-colour box.
#include "mainwindow/canvas_fixture.h"

#include "mainwindow/colour_palette.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "platform/control_array.h"
#include "platform/twips_geometry.h"
#include "render/redraw.h"
#include "support/model_helpers.h"

#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QTest>

namespace {

using mainwindow::tool;
using model::RGB;

// The swatches are reached by index, 0 to 35, through the palette's label control array; every
// swatch test below stays inside that range.
class ColourPaletteTest : public testsupport::CanvasTest {
protected:
    QLabel* swatch(int i) { return (*mainwindow::colourPalette(*form).lblColor)(i); }
    void clickSwatch(int i) { QTest::mouseClick(swatch(i), Qt::LeftButton); }
    void clickColourBox() { QTest::mouseClick(form->picSelectedColor, Qt::LeftButton); }
    // A swatch counts as marked when it has any frame at all, so the tests check the mark without
    // depending on which frame style is used.
    static bool framed(const QLabel* l) { return l->frameShape() != QFrame::NoFrame; }

    // A line and a label, both selected.
    void selectALineAndALabel()
    {
        // The line runs from (1, 1) to (3, 1) and the label sits at (2, 2) with colour 0, so both
        // start black; the undo and unchanged-colour checks compare against that 0.
        testsupport::ElementArgs line = testsupport::device("InsertSavedLine", 1.0f, 1.0f);
        line.x2 = 3.0f;
        line.y2 = 1.0f;
        testsupport::addElement(line);
        QString text = QStringLiteral("CR1");
        float x = 2.0f, y = 2.0f;
        std::int32_t colour = 0;
        model::AddTextLabel(text, x, y, colour, model::False);
        // The first device and label are flagged by hand; UpdateSelectionStatus is called
        // afterwards so that SelectedCount reflects both flags before the assert reads it.
        d().DeviceSelected.at(0) = model::True;
        d().LabelSelected.at(0) = model::True;
        model::UpdateSelectionStatus();
        ASSERT_EQ(d().SelectedCount, 2);
    }
};

TEST_F(ColourPaletteTest, TheSwatchesStandInFourRowsOfNine)
{
    // The palette starts hidden, and its size and each swatch's place are measured in twips.
    ASSERT_TRUE(form->picColors->isHidden());
    EXPECT_DOUBLE_EQ(platform::twips::Width(form->picColors), 2775);
    EXPECT_DOUBLE_EQ(platform::twips::Height(form->picColors), 1245);
    // Swatches step 300 twips in both directions from (30, 30), nine to a row, so index 8 has left
    // 30 + 8 × 300 = 2430, and index 13 (row 1, column 4) has left 1230 and top 330.
    const struct {
        int index;
        double left, top;
        QColor colour;
    } cases[] = {
        {0, 30, 30, QColor(255, 0, 0)},      {8, 2430, 30, QColor(160, 160, 160)},
        {9, 30, 330, QColor(255, 0, 64)},    {17, 2430, 330, QColor(176, 80, 128)},
        {18, 30, 630, QColor(128, 0, 0)},    {26, 2430, 630, QColor(0, 0, 0)},
        {27, 30, 930, QColor(255, 196, 196)}, {35, 2430, 930, QColor(255, 255, 255)},
        {13, 1230, 330, QColor(0, 224, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(platform::twips::Left(swatch(c.index)), c.left);
        EXPECT_DOUBLE_EQ(platform::twips::Top(swatch(c.index)), c.top);
        EXPECT_DOUBLE_EQ(platform::twips::Width(swatch(c.index)), 255);
        EXPECT_EQ(swatch(c.index)->palette().color(QPalette::Window), c.colour);
    }
    // All 36 swatches show and none is framed before any choice, and the current-colour box starts
    // at 0.
    for (int i = 0; i < 36; ++i) {
        EXPECT_FALSE(swatch(i)->isHidden()) << i;
        EXPECT_FALSE(framed(swatch(i))) << i;  // none marked before the first choice
    }
    EXPECT_EQ(mainwindow::selectedColourBox(*form), 0);
}

TEST_F(ColourPaletteTest, ThePaletteButtonOpensThePaletteUnderIt)
{
    // The palette opens at top 415 twips, with its left edge lined up with the button's left edge.
    form->cmdColors->click();
    EXPECT_TRUE(form->picColors->isVisible());
    EXPECT_DOUBLE_EQ(platform::twips::Top(form->picColors), 415);
    EXPECT_DOUBLE_EQ(platform::twips::Left(form->picColors), platform::twips::Left(form->cmdColors));
}

TEST_F(ColourPaletteTest, ADrawingColourWithNothingSelectedKeepsTheArmedTool)
{
    // A tool is armed first to show that a colour picked with nothing selected leaves
    // SelectedButton unchanged; the colour goes to DrawingColor and the box, only the chosen
    // swatch is framed, and the palette closes.
    arm(QStringLiteral("Line"));
    const std::int16_t armed = model::editState().SelectedButton;
    form->cmdColors->click();
    clickSwatch(5);
    EXPECT_EQ(model::editState().DrawingColor, RGB(0, 0, 255));
    EXPECT_EQ(mainwindow::selectedColourBox(*form), RGB(0, 0, 255));
    EXPECT_TRUE(framed(swatch(5)));
    EXPECT_TRUE(form->picColors->isHidden());
    EXPECT_EQ(model::editState().SelectedButton, armed);
    clickSwatch(0);  // the mark moves to the new swatch
    EXPECT_TRUE(framed(swatch(0)));
    EXPECT_FALSE(framed(swatch(5)));
}

TEST_F(ColourPaletteTest, ADrawingColourRecoloursTheSelectionEndsTheToolAndUndoes)
{
    selectALineAndALabel();
    arm(QStringLiteral("Line"));
    // The tool is armed after the selection was made, so both items are flagged and recounted
    // again before the swatch is clicked.
    d().DeviceSelected.at(0) = model::True;  // selected again while the tool is armed
    d().LabelSelected.at(0) = model::True;
    model::UpdateSelectionStatus();
    form->cmdColors->click();
    clickSwatch(3);
    // Swatch 3 is green; it lands in both colour arrays and as a number in DeviceStrings, ends the
    // armed tool (SelectedButton -1) and clears the selection.
    const std::int32_t green = RGB(0, 255, 0);
    EXPECT_EQ(d().DeviceColor.at(0), green);
    EXPECT_EQ(d().LabelColor.at(0), green);
    EXPECT_TRUE(d().DeviceStrings.toString().contains(QString::number(green)));
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_TRUE(form->picColors->isHidden());

    // A single undo returns both the line and the label to 0.
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(d().DeviceColor.at(0), 0);
    EXPECT_EQ(d().LabelColor.at(0), 0);
}

TEST_F(ColourPaletteTest, WithoutColouredLabelsARecolouredLabelIsKeptBlack)
{
    selectALineAndALabel();
    // Triggering this option makes ColorLabels 0, so the red swatch recolours the line while the
    // label stays at 0.
    form->mnu(QStringLiteral("mnuOptionLabelColor"))->trigger();
    ASSERT_EQ(model::editState().ColorLabels, 0);
    clickSwatch(0);
    EXPECT_EQ(d().DeviceColor.at(0), RGB(255, 0, 0));
    EXPECT_EQ(d().LabelColor.at(0), 0);
}

TEST_F(ColourPaletteTest, TheSelectionColourShowsAtOnceOnWhatIsSelected)
{
    selectALineAndALabel();
    // This menu item opens the palette in selection-colour mode (ChooseSelectionColor -1); the
    // next swatch sets SelectionColor, repaints the selected label at once, ends the mode, and
    // leaves stored colours, DrawingColor, the marks and the selection unchanged.
    form->mnu(QStringLiteral("mnuOptChangeSelectionColor"))->trigger();
    EXPECT_TRUE(form->picColors->isVisible());
    EXPECT_EQ(tool().ChooseSelectionColor, -1);
    const std::int32_t before = d().DeviceColor.at(0);
    clickSwatch(6);
    EXPECT_EQ(model::editState().SelectionColor, RGB(255, 0, 255));
    EXPECT_EQ(tool().ChooseSelectionColor, 0);
    EXPECT_EQ((*form->lbl)(0)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(d().DeviceColor.at(0), before);  // shown, not stored
    EXPECT_EQ(model::editState().DrawingColor, 0);
    EXPECT_FALSE(framed(swatch(6)));
    EXPECT_TRUE(form->picColors->isHidden());
    EXPECT_EQ(d().SelectedCount, 2);
}

TEST_F(ColourPaletteTest, TheColourBoxAfterChangeSelectionColourMakesTheDrawingColourTheSelectionColour)
{
    // RedrawDone is zeroed before the box is clicked, so the later check shows the click requested
    // no redraw; the box gives its orange from swatch 1 to SelectionColor.
    clickSwatch(1);  // orange drawing colour
    form->mnu(QStringLiteral("mnuOptChangeSelectionColor"))->trigger();
    render::redrawState().RedrawDone = 0;
    clickColourBox();
    EXPECT_EQ(model::editState().SelectionColor, RGB(255, 128, 0));
    EXPECT_EQ(tool().ChooseSelectionColor, 0);
    EXPECT_TRUE(form->picColors->isVisible());  // neither shown nor hidden
    EXPECT_EQ(render::redrawState().RedrawDone, 0);
}

TEST_F(ColourPaletteTest, TheColourBoxWithASelectionRecoloursItInTheDrawingColour)
{
    // Swatch 2 sets yellow before anything is selected; the box then recolours the selection in
    // that colour, clears it, and keeps the mark on swatch 2.
    clickSwatch(2);
    selectALineAndALabel();
    clickColourBox();
    EXPECT_EQ(d().DeviceColor.at(0), RGB(255, 255, 0));
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_FALSE(framed(swatch(26)));
    EXPECT_TRUE(framed(swatch(2)));  // the box leaves the marks alone
}

}  // namespace
