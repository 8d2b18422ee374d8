// Edit > Text Attributes > Text Properties on the real main window: the
// dialog filled from the current label, Apply on the selected labels, Make
// Default for the labels to come, and the font list.
#include "mainwindow/form_fixture.h"

#include "dialogs/font_list.h"
#include "dialogs/frm_text_props.h"
#include "mainwindow/menu_text_props.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "platform/control_array.h"
#include "platform/fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using dialogs::FrmTextProps;

class TextProps : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        model::selection() = model::SelectionState{};
        load();
    }
    void TearDown() override
    {
        delete dialogs::frmTextProps();
        FormTest::TearDown();
    }
    static model::Drawing& d() { return model::drawing(); }
    // Events run, and a closed dialog is gone.
    static void flush()
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void addLabel(const char* text, float x)
    {
        QString t = QString::fromLatin1(text);
        float y = 2.0f;
        std::int32_t colour = 0;
        model::AddTextLabel(t, x, y, colour, model::False);
    }
    static void select(std::initializer_list<int> labels)
    {
        for (int i : labels) d().LabelSelected.at(i) = model::True;
        model::UpdateSelectionStatus();
    }
    FrmTextProps& open()
    {
        form->mnu(QStringLiteral("mnuEditTextProps"))->trigger();
        settle();
        FrmTextProps* f = dialogs::frmTextProps();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void fill(FrmTextProps& f, const char* font, const char* size, bool bold, bool italic)
    {
        f.cmbFonts->setEditText(QString::fromLatin1(font));
        f.cmbFontSize->setEditText(QString::fromLatin1(size));
        f.chkFontStyle[0]->setChecked(bold);
        f.chkFontStyle[1]->setChecked(italic);
    }
};

TEST_F(TextProps, OpensFilledFromTheCurrentLabel)
{
    addLabel("K1", 1.0f);
    d().LabelFontSize.at(0) = 10.0f;
    d().LabelBold.at(0) = model::True;
    d().LabelItalic.at(0) = model::True;
    select({0});
    FrmTextProps& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Text Properties"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.cmbFonts->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(f.cmbFontSize->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(f.chkFontStyle[0]->isChecked());
    EXPECT_TRUE(f.chkFontStyle[1]->isChecked());
    EXPECT_EQ(f.txtCaption->text(), QStringLiteral("K1"));
    EXPECT_TRUE(f.txtCaption->isEnabled());
    EXPECT_EQ(f.txtCaption->selectedText(), QStringLiteral("K1"));
    QStringList sizes;
    for (int i = 0; i < f.cmbFontSize->count(); ++i) sizes << f.cmbFontSize->itemText(i);
    EXPECT_EQ(sizes.join(QLatin1Char(',')), QStringLiteral("8,9,10,12,14,16,18,20,24"));
}

TEST_F(TextProps, NothingHappensWithoutACurrentLabel)
{
    d().EditedLabel = -1;
    form->mnu(QStringLiteral("mnuEditTextProps"))->trigger();
    EXPECT_EQ(dialogs::frmTextProps(), nullptr);
}

TEST_F(TextProps, ApplyGivesEverySelectedLabelTheFontAndKeepsTheirTexts)
{
    addLabel("A", 1.0f);
    addLabel("B", 3.0f);
    addLabel("C", 5.0f);
    addLabel("D", 7.0f);
    select({0, 1, 3});
    FrmTextProps& f = open();
    EXPECT_FALSE(f.txtCaption->isEnabled());
    const int undoBefore = d().UndoPosition;
    fill(f, "Courier New", "12", true, false);
    f.cmdOKTextProps->click();
    flush();
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d().LabelFont.at(i), QStringLiteral("Courier New"));
        EXPECT_EQ(d().LabelFontSize.at(i), 12.0f);
        EXPECT_EQ(d().LabelBold.at(i), -1);
        EXPECT_EQ(d().LabelItalic.at(i), 0);
    }
    EXPECT_EQ(d().LabelCaption.at(0), QStringLiteral("A"));
    EXPECT_EQ(d().LabelFontSize.at(2), 8.0f);  // not selected
    EXPECT_TRUE(d().LabelStrings.toString().contains(QStringLiteral("Courier New")));
    EXPECT_EQ(d().UndoPosition, undoBefore + 1);
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_EQ(dialogs::frmTextProps(), nullptr);
    EXPECT_EQ((*form->lbl)(1)->font().family(), QStringLiteral("Courier New"));
}

TEST_F(TextProps, ApplyOnOneLabelTakesItsTextEvenEmpty)
{
    addLabel("Motor", 1.0f);
    select({0});
    FrmTextProps& f = open();
    f.txtCaption->clear();
    f.cmdOKTextProps->click();
    EXPECT_EQ(d().LabelCaption.at(0), QString());
}

TEST_F(TextProps, ASizeThatIsNoNumberLeavesTheSizesAndAppliesTheRest)
{
    addLabel("A", 1.0f);
    addLabel("B", 3.0f);
    select({0, 1});
    FrmTextProps& f = open();
    fill(f, "", "big", false, true);
    f.cmdOKTextProps->click();
    EXPECT_EQ(d().LabelFontSize.at(0), 8.0f);
    EXPECT_EQ(d().LabelItalic.at(1), -1);
    // An empty name is stored, and the redraw shows it as Arial.
    EXPECT_EQ(d().LabelFont.at(1), QStringLiteral("Arial"));
}

TEST_F(TextProps, ApplyWithNoLabelSelectedChangesNothingAndStaysOpen)
{
    addLabel("A", 1.0f);
    model::UpdateSelectionStatus();
    FrmTextProps& f = open();
    fill(f, "Courier New", "20", true, true);
    f.cmdOKTextProps->click();
    EXPECT_EQ(d().LabelFontSize.at(0), 8.0f);
    EXPECT_EQ(dialogs::frmTextProps(), &f);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(TextProps, MakeDefaultSetsTheFontOfLabelsToCome)
{
    addLabel("A", 1.0f);
    select({0});
    FrmTextProps& f = open();
    // Fractions are kept, as Apply keeps them.
    const std::pair<const char*, float> sizes[] = {
        {"10.5", 10.5f}, {"11.5", 11.5f}, {"9.75", 9.75f}, {"14", 14.0f}, {"letters", 14.0f}, {"0", 14.0f}, {"40000", 14.0f}};
    for (const auto& [text, size] : sizes) {
        SCOPED_TRACE(text);
        fill(f, "Courier New", text, true, false);
        f.cmdSet->click();
        EXPECT_EQ(model::editState().DefaultFontSize, size);
    }
    EXPECT_EQ(model::editState().DefaultFontName, QStringLiteral("Courier New"));
    EXPECT_EQ(model::editState().DefaultFontBold, -1);
    EXPECT_EQ(model::editState().DefaultFontItalic, 0);
    EXPECT_EQ(dialogs::frmTextProps(), &f);
    f.close();
    flush();
    EXPECT_EQ(d().LabelFont.at(0), QStringLiteral("Arial"));  // existing labels stay
    addLabel("B", 4.0f);
    EXPECT_EQ(d().LabelFont.at(1), QStringLiteral("Courier New"));
    EXPECT_EQ(d().LabelFontSize.at(1), 14.0f);
    EXPECT_EQ(d().LabelBold.at(1), -1);
}

TEST_F(TextProps, ApplySmallFontShowsEveryLabelInSevenPointsAndKeepsTheLists)
{
    addLabel("A", 1.0f);
    addLabel("B", 4.0f);
    form->mnu(QStringLiteral("mnuOptionSmallerFont"))->trigger();
    EXPECT_EQ(model::editState().DefaultFontSize, 7);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ((*form->lbl)(i)->font().pointSizeF(), 7.0);
        EXPECT_EQ(d().LabelFontSize.at(static_cast<std::size_t>(i)), 8.0f);
    }
    addLabel("C", 6.0f);
    EXPECT_EQ(d().LabelFontSize.at(2), 7.0f);
}

TEST_F(TextProps, TheFontListHoldsEveryFamilyInAlphabeticalOrder)
{
    QComboBox box;
    box.setEditable(true);
    box.addItem(QStringLiteral("stale"));
    box.setEditText(QStringLiteral("Arial"));
    dialogs::LoadFontNames(box);
    const QStringList families = platform::fontFamilies();
    ASSERT_EQ(box.count(), families.size());
    EXPECT_GE(box.findText(QStringLiteral("Arial")), 0);
    EXPECT_EQ(box.findText(QStringLiteral("stale")), -1);
    for (int i = 1; i < box.count(); ++i)
        EXPECT_LE(box.itemText(i - 1).compare(box.itemText(i), Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(box.currentText(), QStringLiteral("Arial"));
}

}  // namespace
