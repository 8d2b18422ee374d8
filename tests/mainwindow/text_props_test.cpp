// Edit > Text Attributes > Text Properties on the real main window: the
// dialog filled from the current label, Apply on the selected labels, Make
// Default for the labels to come, the font list, and Apply after the user
// has gone on in the main window with the dialog left open.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/form_fixture.h"

#include "dialogs/font_list.h"
#include "dialogs/frm_text_props.h"
#include "mainwindow/menu_text_props.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "platform/control_array.h"
#include "platform/fonts.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using dialogs::FrmTextProps;
using testsupport::prompts;

// Fixture for the one-shot dialog tests: every test starts with the shared selection state cleared
// and the main window loaded, and ends by deleting any Text Properties dialog a test left behind.
class TextProps : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // The selection state is global, so it is reset before load() to keep flags from an
        // earlier test out of this one.
        model::selection() = model::SelectionState{};
        load();
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this holds whether or not the test closed the
        // dialog.
        delete dialogs::frmTextProps();
        FormTest::TearDown();
    }
    // Shorthand for the global drawing model, which the tests read and write directly.
    static model::Drawing& d() { return model::drawing(); }
    // Events run, and a closed dialog is gone.
    static void flush()
    {
        // Pending events run first, and the deferred deletes are then delivered, so a dialog that
        // closed itself is really destroyed and frmTextProps() reads null, as the Apply test
        // expects afterwards.
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // AddTextLabel takes its arguments as non-const lvalues, so the text, y and colour are held in
    // locals. Every label sits at y = 2 with colour 0, and each call adds the next label index.
    static void addLabel(const char* text, float x)
    {
        QString t = QString::fromLatin1(text);
        float y = 2.0f;
        std::int32_t colour = 0;
        model::AddTextLabel(t, x, y, colour, model::False);
    }
    // The flags are set one by one, and at() stops on an index that is out of range. The status is
    // then refreshed once, which sets derived values such as SelectedCount.
    static void select(std::initializer_list<int> labels)
    {
        for (int i : labels) d().LabelSelected.at(i) = model::True;
        model::UpdateSelectionStatus();
    }
    // A function that returns a value cannot use ASSERT_*, so a missing dialog is reported with
    // EXPECT_NE. The caller then dereferences it anyway, so the tests count on the menu creating
    // the dialog.
    FrmTextProps& open()
    {
        form->mnu(QStringLiteral("mnuEditTextProps"))->trigger();
        settle();
        FrmTextProps* f = dialogs::frmTextProps();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The combo boxes get edit text rather than a list choice, so any string can be entered,
    // including an empty name or a size that is not a number. Box 0 is bold and box 1 italic, as
    // the Apply expectations show.
    static void fill(FrmTextProps& f, const char* font, const char* size, bool bold, bool italic)
    {
        f.cmbFonts->setEditText(QString::fromLatin1(font));
        f.cmbFontSize->setEditText(QString::fromLatin1(size));
        f.chkFontStyle[0]->setChecked(bold);
        f.chkFontStyle[1]->setChecked(italic);
    }
};

// One label with size 10, bold and italic is selected: the dialog shows those values, the default
// font name, and the caption enabled because a single label is the target.
TEST_F(TextProps, OpensFilledFromTheCurrentLabel)
{
    addLabel("K1", 1.0f);
    // The label's fields are set on the model after it is added, so the dialog must read them from
    // the model and not from the values it was created with.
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
    // The whole caption comes up selected, so typing replaces it.
    EXPECT_EQ(f.txtCaption->selectedText(), QStringLiteral("K1"));
    QStringList sizes;
    for (int i = 0; i < f.cmbFontSize->count(); ++i) sizes << f.cmbFontSize->itemText(i);
    // The size list is fixed at these nine entries, and the label's own size of 10 is one of them.
    EXPECT_EQ(sizes.join(QLatin1Char(',')), QStringLiteral("8,9,10,12,14,16,18,20,24"));
}

TEST_F(TextProps, NothingHappensWithoutACurrentLabel)
{
    // With no current label (index -1) the command returns before it creates any dialog.
    d().EditedLabel = -1;
    form->mnu(QStringLiteral("mnuEditTextProps"))->trigger();
    EXPECT_EQ(dialogs::frmTextProps(), nullptr);
}

// Three of four labels are selected. With more than one target the caption box is disabled, so
// only the font is applied and each label keeps its own text.
TEST_F(TextProps, ApplyGivesEverySelectedLabelTheFontAndKeepsTheirTexts)
{
    addLabel("A", 1.0f);
    addLabel("B", 3.0f);
    addLabel("C", 5.0f);
    addLabel("D", 7.0f);
    select({0, 1, 3});
    FrmTextProps& f = open();
    // More than one target disables the caption box, because a single text cannot be given to
    // several labels.
    EXPECT_FALSE(f.txtCaption->isEnabled());
    // The undo position is read now so the check below can show that one Apply over three labels
    // adds exactly one undo step.
    const int undoBefore = d().UndoPosition;
    fill(f, "Courier New", "12", true, false);
    f.cmdOKTextProps->click();
    flush();
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d().LabelFont.at(i), QStringLiteral("Courier New"));
        EXPECT_EQ(d().LabelFontSize.at(i), 12.0f);
        // A ticked box is stored as -1 and an unticked one as 0; the test checks those values
        // directly.
        EXPECT_EQ(d().LabelBold.at(i), -1);
        EXPECT_EQ(d().LabelItalic.at(i), 0);
    }
    EXPECT_EQ(d().LabelCaption.at(0), QStringLiteral("A"));
    // Label 2 was not selected and keeps the size 8 that new labels get here.
    EXPECT_EQ(d().LabelFontSize.at(2), 8.0f);  // not selected
    // The serialised label strings are rewritten too, not only the per-label arrays.
    EXPECT_TRUE(d().LabelStrings.toString().contains(QStringLiteral("Courier New")));
    EXPECT_EQ(d().UndoPosition, undoBefore + 1);
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_EQ(dialogs::frmTextProps(), nullptr);
    // Control 1 of the label array shows label B, which was selected, so the on-screen font
    // changes along with the model.
    EXPECT_EQ((*form->lbl)(1)->font().family(), QStringLiteral("Courier New"));
}

// With one label the caption box is enabled, and its text is applied even when it is empty.
TEST_F(TextProps, ApplyOnOneLabelTakesItsTextEvenEmpty)
{
    addLabel("Motor", 1.0f);
    select({0});
    FrmTextProps& f = open();
    f.txtCaption->clear();
    f.cmdOKTextProps->click();
    EXPECT_EQ(d().LabelCaption.at(0), QString());
}

// The size "big" is not a number, so the sizes stay at 8 while the italic tick is still applied.
// The empty font name goes through the same Apply.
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

// Make Default changes only the defaults kept in the edit state and leaves the dialog open, as the
// check after the loop shows.
TEST_F(TextProps, MakeDefaultSetsTheFontOfLabelsToCome)
{
    addLabel("A", 1.0f);
    select({0});
    FrmTextProps& f = open();
    // Fractions are kept, as Apply keeps them.
    const std::pair<const char*, float> sizes[] = {
        {"10.5", 10.5f}, {"11.5", 11.5f}, {"9.75", 9.75f}, {"14", 14.0f}, {"letters", 14.0f}, {"0", 14.0f}, {"40000", 14.0f}};
    // The rows run in order, so a rejected size leaves the value from the row before. After "14",
    // the rows "letters", "0" and "40000" are refused and the default stays 14.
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
    // Existing labels keep their font after Make Default; only label B, added after it, takes
    // Courier New, 14 and bold.
    EXPECT_EQ(d().LabelFont.at(0), QStringLiteral("Arial"));  // existing labels stay
    addLabel("B", 4.0f);
    EXPECT_EQ(d().LabelFont.at(1), QStringLiteral("Courier New"));
    EXPECT_EQ(d().LabelFontSize.at(1), 14.0f);
    EXPECT_EQ(d().LabelBold.at(1), -1);
}

// Smaller Font sets the default size to 7 and redraws every label at 7 points on screen, while the
// stored sizes stay 8. Label C, added afterwards, is stored at 7.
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

// A stand-alone editable combo box with a stale item shows that LoadFontNames replaces the whole
// list with the platform's families while keeping the edit text.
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
    // Each pair of neighbours must compare less than or equal when case is ignored, so the list is
    // sorted without regard to case.
    for (int i = 1; i < box.count(); ++i)
        EXPECT_LE(box.itemText(i - 1).compare(box.itemText(i), Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(box.currentText(), QStringLiteral("Arial"));
}

// Text Properties left open while the user goes on in the main window: Apply
// acts on the labels it was opened for, whatever is selected when it is
// pressed, and only while each of them holds what it held when the dialog
// was filled; otherwise it changes nothing and says so. Each ends in the
// bytes of the drawing saved after Apply.
class TextPropsLeftOpen : public testsupport::CanvasTest {
protected:
    // Both dialogs the rows can leave open are deleted, and the deferred deletes are delivered
    // before the canvas fixture tears the window down.
    void TearDown() override
    {
        delete dialogs::frmTextProps();
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CanvasTest::TearDown();
    }
    static QString drawings() { return app::folders().DrawingsFolder; }
    // A black Arial 8 label's record as the drawing file holds it.
    static QByteArray record(const char* caption, const char* x, const char* y, bool bold = false,
                             bool italic = false)
    {
        // The bold and italic flags are written as the words True and False, not as the -1 and 0
        // the model holds.
        const auto flag = [](bool on) { return QByteArray(on ? "True" : "False"); };
        // String literals are split after each \xff because a following hex digit would otherwise
        // join the escape: "\xff0" would be one out-of-range character, not 0xFF followed by '0'.
        return QByteArray(caption) + '\xff' + x + '\xff' + y + "\xff" "0\xff" "Arial\xff" "8\xff" + flag(bold) +
               '\xff' + flag(italic);
    }
    static QByteArray stopRecord() { return record("STOP", "1", "2"); }
    static QByteArray fwdRecord() { return record("FWD", "4", "2"); }
    // A contact, the label STOP at (1, 2) and the label FWD at (4, 2).
    static QByteArray plant()
    {
        // The file is the layout key, a blank line, the contact's record, a blank line, and then
        // one line for each label, STOP before FWD, so STOP loads as label 0.
        return QByteArray("8.5x11Portrait\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff"
                          "0\xff" "False\r\n\r\n") +
               stopRecord() + "\r\n" + fwdRecord() + "\r\n";
    }
    // Another drawing, with the labels L1 and L2.
    static QByteArray other()
    {
        // Two blank lines follow the key because this drawing has no devices; both labels sit at y
        // = 1.2.
        return "8.5x11Portrait\r\n\r\n\r\n" + record("L1", "0.9", "1.2") + "\r\n" + record("L2", "3", "1.2") + "\r\n";
    }
    // The deferred deletes are delivered as well, so a dialog closed by the menu action is gone
    // once trigger returns.
    void trigger(const char* item)
    {
        form->mnu(QLatin1String(item))->trigger();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The ASSERTs end only this helper on failure; the calling row goes on, and its later checks
    // show the failure.
    void openFile(const char* name)
    {
        trigger("mnuFileOpen");
        testsupport::chooseInFileDialog(QString::fromLatin1(name));
        settle();
        ASSERT_EQ(d().CurrentFile, QString::fromLatin1(name));
        ASSERT_EQ(d().LabelCount, 2);
    }
    void openPlant()
    {
        testsupport::writeBytes(drawings() + QStringLiteral("Plant.vtd"), plant());
        openFile("Plant.vtd");
    }
    void clickLabel(int i)
    {
        // (3, 3) lies inside the label control, so the click lands on the label itself and not on
        // the canvas under it.
        QTest::mouseClick((*form->lbl)(i), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        settle();
    }
    // The label dragged 48 pixels to the right.
    void dragLabel(int i)
    {
        // The events are sent straight to the label: a press, a move 48 pixels to the right with
        // the left button held, and a release with no button held.
        QLabel* l = (*form->lbl)(i);
        const auto on = [l](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent ev(type, QPointF(at), QPointF(l->mapToGlobal(at)), b, held, Qt::NoModifier);
            QApplication::sendEvent(l, &ev);
        };
        on(QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        on(QEvent::MouseMove, {3 + 48, 3}, Qt::NoButton, Qt::LeftButton);
        on(QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // Counts the selected flags among the first LabelCount entries; any non-zero flag counts.
    static int selectedLabels()
    {
        int n = 0;
        for (int i = 0; i < d().LabelCount; ++i) n += d().LabelSelected.at(static_cast<std::size_t>(i)) != 0;
        return n;
    }
    // The user's hand back on the main window.
    void toCanvas()
    {
        // The window is activated and the canvas then focused, with events run after each, because
        // the key presses that follow go to whichever widget has the focus.
        form->activateWindow();
        settle();
        form->picVT->setFocus();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), form->picVT);
    }
    // Esc on the canvas.
    void escape()
    {
        toCanvas();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        // After Esc nothing may stay selected; the rows rely on this before they click another
        // label.
        ASSERT_EQ(d().SelectedCount, 0);
    }
    // The label clicked and its text typed over in the tool bar's box, Enter.
    void renameInTheBox(int i, const char* text)
    {
        // The click makes the label current and shows the tool bar's box with its caption.
        // selectAll lets the typed text replace it, and Return commits it to the model.
        clickLabel(i);
        ASSERT_TRUE(form->txtEdit->isVisible());
        form->txtEdit->selectAll();
        QTest::keyClicks(form->txtEdit, QString::fromLatin1(text));
        QTest::keyClick(form->txtEdit, Qt::Key_Return);
        settle();
        ASSERT_EQ(d().LabelCaption.at(static_cast<std::size_t>(i)), QString::fromLatin1(text));
    }
    // Apply, and the dialog gone if it closed.
    void apply(dialogs::FrmTextProps& f)
    {
        // The deferred deletes are delivered after the click, so frmTextProps() reads null if
        // Apply closed the dialog and still returns it if Apply refused.
        f.cmdOKTextProps->click();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Text Properties for what is current now, showing `caption`.
    dialogs::FrmTextProps& textProperties(const QString& caption)
    {
        // The caption check shows which label the dialog was filled from.
        trigger("mnuEditTextProps");
        dialogs::FrmTextProps* f = dialogs::frmTextProps();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(f->txtCaption->text(), caption);
        return *f;
    }
    // Plant.vtd opened, STOP clicked and Text Properties opened for it.
    dialogs::FrmTextProps& openForStop()
    {
        openPlant();
        clickLabel(0);
        return textProperties(QStringLiteral("STOP"));
    }
    static QByteArray savedAs(const char* name)
    {
        // The current drawing is written under the given name and read back, so the checks compare
        // file bytes and not the model's fields.
        model::SaveSchematicAs(drawings(), QString::fromLatin1(name));
        return testsupport::readBytes(drawings() + QString::fromLatin1(name));
    }
    static QStringList refusals()
    {
        // Only the refusal messages are kept, so other prompts shown meanwhile do not affect the
        // comparisons.
        return prompts().shownTexts().filter(QStringLiteral("No label was changed."));
    }
    static QString oneLabelChanged(const char* caption)
    {
        // The one-label wording ends by asking the user to click the label; the two-label test
        // checks the plural wording, which asks the user to select the labels.
        return QStringLiteral("No label was changed. Since Text Properties was opened, the label \"") +
               QString::fromLatin1(caption) +
               QStringLiteral("\" has been changed, moved or deleted, or another drawing has come in. Click the label "
                              "and choose Text Properties again.");
    }
    // Apply refused, saying so under the dialog's title: nothing of the
    // drawing changed and the dialog stays, to be filled again.
    void expectRefused(const dialogs::FrmTextProps& f, const QString& why, const QByteArray& before,
                       const QByteArray& crashCopy, model::Flag changed)
    {
        // A refusal must show exactly one such message, and the last prompt shown must carry the
        // dialog's title.
        EXPECT_EQ(refusals(), QStringList{why});
        EXPECT_EQ(prompts().shown().empty() ? QString() : prompts().shown().back().title,
                  QStringLiteral("Text Properties"));
        EXPECT_EQ(dialogs::frmTextProps(), &f) << "the dialog stays, to be filled again";
        // The changed flag, the crash copy and the saved bytes must all equal what they were just
        // before Apply, so a refusal leaves no trace.
        EXPECT_EQ(d().DrawingChanged, changed);
        EXPECT_EQ(testsupport::crashCopyBytes(), crashCopy);
        EXPECT_EQ(savedAs("After.vtd"), before);
    }
    // A row of a table: Plant.vtd opened afresh.
    void startRow(bool first)
    {
        // The first row uses the fixture's own SetUp; each later row tears it down and sets it up
        // again, so no row sees what the one before left.
        if (!first) {
            TearDown();
            SetUp();
        }
        openPlant();
    }
    // Text Properties for label i, current now, with HALT typed and Bold
    // ticked; then what the user does meanwhile, and Apply. Where Apply acts,
    // that label alone becomes a bold HALT where it stands; where it refuses,
    // nothing changes and it says why.
    void haltThenApply(int i, const std::function<void()>& meanwhile, bool refused)
    {
        // The caption is taken before anything else happens, so a refusal is expected to name the
        // label as it was when the dialog was filled, even if the row renames it later.
        const QString held = d().LabelCaption.at(static_cast<std::size_t>(i));
        dialogs::FrmTextProps& f = textProperties(held);
        f.txtCaption->setText(QStringLiteral("HALT"));
        f.chkFontStyle[0]->setChecked(true);
        meanwhile();
        ASSERT_EQ(dialogs::frmTextProps(), &f);
        // Taken after the meanwhile step and before Apply: the drawing as a crash copy would hold
        // it, the crash copy's current bytes, and the changed flag.
        const QByteArray before = testsupport::drawingAsCrashCopy();
        const QByteArray crashCopy = testsupport::crashCopyBytes();
        const model::Flag changed = d().DrawingChanged;
        prompts().clearShown();

        apply(f);
        // HALT was only typed into the dialog, so it must not be in the drawing before Apply.
        EXPECT_FALSE(before.contains("HALT"));
        if (refused) {
            expectRefused(f, oneLabelChanged(held.toLatin1().constData()), before, crashCopy, changed);
            return;
        }
        EXPECT_TRUE(refusals().isEmpty());
        EXPECT_EQ(dialogs::frmTextProps(), nullptr);
        // The expected bytes are the earlier ones with the one target record swapped. For STOP,
        // "STOP\xff1\xff2\xff0\xffArial\xff8\xffFalse\xffFalse" becomes the same record with HALT
        // and the first flag True, at the same place.
        const QByteArray was = i == 0 ? stopRecord() : fwdRecord();
        ASSERT_TRUE(before.contains(was));
        QByteArray expected = before;
        expected.replace(was, i == 0 ? record("HALT", "1", "2", true) : record("HALT", "4", "2", true));
        EXPECT_EQ(testsupport::crashCopyBytes(), expected);
        const QByteArray after = savedAs("After.vtd");
        EXPECT_EQ(after, expected);
        // A single HALT shows that no other label, such as a pasted copy or the label selected
        // meanwhile, was given the text.
        EXPECT_EQ(after.count("HALT"), 1);
    }
};

// The case as a user meets it: Esc and a click on FWD, then Apply with the
// dialog as it opened. FWD keeps its text; nothing changed, so nothing is
// marked or written.
TEST_F(TextPropsLeftOpen, ApplyAfterAClickOnAnotherLabelLeavesThatLabelAlone)
{
    // The dialog stays open across Esc and the click on FWD, with its caption still STOP.
    dialogs::FrmTextProps& f = openForStop();
    escape();
    clickLabel(1);
    ASSERT_EQ(form->txtEdit->text(), QStringLiteral("FWD"));
    apply(f);
    EXPECT_EQ(d().LabelCaption.at(1), QStringLiteral("FWD"));
    EXPECT_EQ((*form->lbl)(1)->text(), QStringLiteral("FWD"));
    EXPECT_EQ(d().DrawingChanged, model::False);
    EXPECT_EQ(testsupport::crashCopyBytes(), QByteArray("(none)"));
    // The saved file equals plant() byte for byte, so FWD's record was not rewritten.
    EXPECT_EQ(savedAs("After.vtd"), plant());
}

// STOP renamed GO in the tool bar's box while Text Properties, opened for
// STOP, stays open: its Apply, with nothing changed in it, keeps GO and says
// why it changed nothing.
TEST_F(TextPropsLeftOpen, ApplyAfterTheBoxRenamedTheLabelKeepsTheNewName)
{
    // The rename happens in the box while the dialog keeps STOP's values.
    dialogs::FrmTextProps& f = openForStop();
    escape();
    renameInTheBox(0, "GO");
    EXPECT_EQ((*form->lbl)(0)->text(), QStringLiteral("GO"));
    const QByteArray before = testsupport::drawingAsCrashCopy();
    // The rename reached the serialised drawing as a record that starts a line.
    ASSERT_TRUE(before.contains("\r\nGO\xff")) << before.toStdString();
    const QByteArray crashCopy = testsupport::crashCopyBytes();
    prompts().clearShown();
    apply(f);
    EXPECT_EQ(d().LabelCaption.at(0), QStringLiteral("GO"));
    EXPECT_EQ((*form->lbl)(0)->text(), QStringLiteral("GO"));
    // The drawing counts as changed here because of the rename, so the changed flag expected to
    // hold is True.
    expectRefused(f, oneLabelChanged("STOP"), before, crashCopy, model::True);
}

// What the user may do meanwhile. Where the label it was opened for still
// holds what it held, even renumbered, Apply gives it, and it alone, the new
// text and bold; where it was deleted or changed (text, font or place), or
// another drawing came in, Apply changes nothing and says so, and the dialog
// stays open to be filled again.
TEST_F(TextPropsLeftOpen, ApplyActsOnTheLabelItWasOpenedForOrSaysItChanged)
{
    // Held by reference for the rows that write files into the application and crash copy folders.
    const app::AppFolders& folders = app::folders();
    // Each row describes one interruption. openedFor chooses the target: 0 is STOP, 1 is FWD. The
    // optional before step runs before the dialog is opened.
    struct Row {
        const char* what;
        std::function<void()> meanwhile;
        bool refused;
        int openedFor = 0;                  // STOP, or 1 for FWD
        std::function<void()> before = {};  // done before the dialog is opened
    } rows[] = {
        // Apply acts.
        {"Esc, then a click on FWD", [&] { escape(); clickLabel(1); }, false},
        {"RESET, then a click on FWD", [&] { form->cmdReset->click(); settle(); clickLabel(1); }, false},
        {"a click on FWD as well", [&] { clickLabel(1); }, false},
        {"a label placed with the Text tool, then clicked",
         [&] {
             escape();
             placeText("NEW", 3.0f, 5.0f);
             clickLabel(2);
         },
         false},
        {"FWD copied, pasted and the copy clicked",
         [&] {
             escape();
             clickLabel(1);
             trigger("mnuEditCopy");
             clickAt(4.0f, 2.0f);
             clickAt(4.0f, 4.0f);
             escape();
             ASSERT_EQ(d().LabelCount, 3);
             clickLabel(2);
         },
         false},
        {"the contact deleted, then a click on FWD",
         [&] {
             escape();
             // A drag from (2, 2.5) to (3.8, 3.6) frames the contact at (2.5, 3). The labels sit
             // at y = 2, above the frame, so only the device is selected.
             press(2.0f, 2.5f);
             move(3.0f, 3.0f, Qt::LeftButton);
             move(3.8f, 3.6f, Qt::LeftButton);
             release(3.8f, 3.6f);
             settle();
             ASSERT_EQ(d().SelectedCount, 1);
             ASSERT_NE(d().DeviceSelected.at(0), 0);
             trigger("mnuEditDelete");
             ASSERT_EQ(d().DeviceCount, 0);
             clickLabel(1);
         },
         false},
        {"FWD renamed in the box and dragged, then a click on FWD",
         [&] {
             escape();
             renameInTheBox(1, "REV");
             clickLabel(1);
             // The x is taken before the drag so the assertion can show that the label really
             // moved.
             const float x = d().LabelX.at(1);
             dragLabel(1);
             ASSERT_GT(d().LabelX.at(1), x);
             clickLabel(1);
         },
         false},
        {"FWD deleted (STOP stays label 0), then a label placed and clicked",
         [&] {
             escape();
             clickLabel(1);
             trigger("mnuEditDelete");
             ASSERT_EQ(d().LabelCount, 1);
             placeText("NEW", 3.0f, 5.0f);
             clickLabel(1);
         },
         false},
        {"opened for FWD: STOP deleted (FWD becomes label 0), then a label placed and clicked",
         [&] {
             escape();
             clickLabel(0);
             trigger("mnuEditDelete");
             // Deleting STOP shifts FWD down to index 0; Apply must still find it although its
             // index changed.
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("FWD"));
             placeText("NEW", 3.0f, 5.0f);
             clickLabel(1);
         },
         false, 1},
        {"STOP deleted and the delete undone, then a click on FWD",
         [&] {
             // No Esc here: STOP is still selected from the click that made it current, so Delete
             // removes STOP.
             trigger("mnuEditDelete");
             ASSERT_EQ(d().LabelCount, 1);
             trigger("mnuEditUndo");
             ASSERT_EQ(d().LabelCount, 2);
             clickLabel(1);
         },
         false},
        {"STOP renamed in the box and that undone, then a click on FWD",
         [&] {
             escape();
             renameInTheBox(0, "GO");
             trigger("mnuEditUndo");
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("STOP"));
             clickLabel(1);
         },
         false},
        {"a label placed and undone, then a click on FWD",
         [&] {
             escape();
             placeText("NEW", 3.0f, 5.0f);
             trigger("mnuEditUndo");
             ASSERT_EQ(d().LabelCount, 2);
             clickLabel(1);
         },
         false},
        {"a label placed, undone and redone, then a click on FWD",
         [&] {
             escape();
             placeText("NEW", 3.0f, 5.0f);
             trigger("mnuEditUndo");
             trigger("mnuEditRedo");
             ASSERT_EQ(d().LabelCount, 3);
             clickLabel(1);
         },
         false},
        // Apply refuses.
        {"STOP deleted, then a click on FWD",
         [&] {
             // STOP is still selected, so Delete removes it. Index 0 is then FWD, which the click
             // selects.
             trigger("mnuEditDelete");
             clickLabel(0);
         },
         true},
        {"STOP renamed in the box, then a click on FWD",
         [&] {
             escape();
             renameInTheBox(0, "GO");
             clickLabel(1);
         },
         true},
        {"opened after STOP was renamed in the box: the rename undone, then a click on FWD",
         [&] {
             escape();
             trigger("mnuEditUndo");
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("STOP"));
             clickLabel(1);
         },
         true, 0, [&] { renameInTheBox(0, "GO"); }},
        {"opened after a rename was undone: the rename redone, then a click on FWD",
         [&] {
             escape();
             trigger("mnuEditRedo");
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("GO"));
             clickLabel(1);
         },
         true, 0,
         [&] {
             renameInTheBox(0, "GO");
             trigger("mnuEditUndo");
         }},
        {"opened after an Apply made STOP bold: that Apply undone, then a click on FWD",
         [&] {
             escape();
             trigger("mnuEditUndo");
             ASSERT_EQ(d().LabelBold.at(0), 0);
             clickLabel(1);
         },
         true, 0,
         [&] {
             // A first dialog makes STOP bold and closes. The dialog under test is then filled
             // from the bold STOP, so undoing that bold later changes the label it holds.
             clickLabel(0);
             dialogs::FrmTextProps& first = textProperties(QStringLiteral("STOP"));
             first.chkFontStyle[0]->setChecked(true);
             apply(first);
             ASSERT_EQ(d().LabelBold.at(0), -1);
         }},
        {"another Text Properties' Apply made STOP italic, then a click on FWD",
         [&] {
             // A second dialog is built directly. STOP is still selected, so takeLabels aims it at
             // STOP, as the italic check shows. Its Apply changes STOP behind the first dialog's
             // back.
             auto* another = new dialogs::FrmTextProps();
             another->takeLabels();
             another->txtCaption->setText(QStringLiteral("STOP"));
             another->chkFontStyle[1]->setChecked(true);
             another->cmdOKTextProps->click();
             settle();
             ASSERT_EQ(d().LabelItalic.at(0), -1);
             clickLabel(1);
         },
         true},
        {"STOP dragged, then a click on FWD",
         [&] {
             dragLabel(0);
             ASSERT_GT(d().LabelX.at(0), 1.0f);
             clickLabel(1);
         },
         true},
        {"STOP nudged with Shift+Right, then a click on FWD",
         [&] {
             toCanvas();
             // Shift+Right nudges the selected STOP from x = 1 to 1.25.
             QTest::keyClick(form->picVT, Qt::Key_Right, Qt::ShiftModifier);
             settle();
             ASSERT_FLOAT_EQ(d().LabelX.at(0), 1.25f);
             clickLabel(1);
         },
         true},
        {"STOP moved with Edit > Move, then a click on FWD",
         [&] {
             trigger("mnuEditMove");
             // With STOP selected, Edit > Move from (1, 1) to (2, 1) shifts it one unit right,
             // from x = 1 to 2.
             clickAt(1.0f, 1.0f);
             clickAt(2.0f, 1.0f);
             ASSERT_FLOAT_EQ(d().LabelX.at(0), 2.0f);
             clickLabel(1);
         },
         true},
        {"the drawing opened again, then a click on FWD",
         [&] {
             openPlant();
             clickLabel(1);
         },
         true},
        {"another drawing opened, then a click on its L2",
         [&] {
             testsupport::writeBytes(drawings() + QStringLiteral("Other.vtd"), other());
             openFile("Other.vtd");
             clickLabel(1);
         },
         true},
        {"opened in a template: another drawing opened, which takes in the template's labels",
         [&] {
             // The template's labels are carried into Other.vtd, so STOP is still label 0 among
             // four labels, yet Apply must refuse because another drawing came in.
             testsupport::writeBytes(drawings() + QStringLiteral("Other.vtd"), other());
             trigger("mnuFileOpen");
             testsupport::chooseInFileDialog(QStringLiteral("Other.vtd"));
             settle();
             ASSERT_EQ(d().LabelCount, 4);
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("STOP"));
             clickLabel(3);
         },
         true, 0,
         [&] {
             testsupport::writeBytes(drawings() + QStringLiteral("Plant.tpl"), plant());
             trigger("mnuFileOpen");
             testsupport::chooseInFileDialog(QStringLiteral("Plant.tpl"));
             settle();
             ASSERT_EQ(d().CurrentFile, QStringLiteral("Plant.tpl"));
         }},
        {"File > New, then a label placed and clicked",
         [&] {
             trigger("mnuFileNew");
             placeText("NEW", 3.0f, 5.0f);
             clickLabel(0);
         },
         true},
        {"a demonstration drawing, then a click on its L2",
         [&] {
             // A demonstration drawing with other()'s labels is put where the Help command loads
             // it from.
             testsupport::writeBytes(folders.AppFolder + QStringLiteral("Demo1.vtd"), other());
             trigger("mnuHelpDemo1");
             clickLabel(1);
         },
         true},
        {"Restore File from a crash copy that holds STOP as it was, then a click on FWD",
         [&] {
             // The crash copy holds plant() exactly, so STOP comes back as it was; Apply still
             // refuses, because a file was loaded.
             testsupport::writeBytes(folders.TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"), plant());
             trigger("mnuFileRestore");
             ASSERT_EQ(d().LabelCaption.at(0), QStringLiteral("STOP"));
             clickLabel(1);
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Comparing the row's address with the array's start marks the first row.
        startRow(&r == rows);
        if (r.before) r.before();
        // Clicking the target makes it current and selected before the dialog is filled from it.
        clickLabel(r.openedFor);
        haltThenApply(
            r.openedFor,
            [&] {
                r.meanwhile();
                // Each row must leave some label selected, so Apply cannot just act on the current
                // selection and still pass.
                ASSERT_GE(selectedLabels(), 1) << "a label selected, which Apply must not take";
            },
            r.refused);
    }
}

// Opened with no label selected (STOP or FWD clicked, then its selection
// ended; or the drawing just opened or an undo, after which the first label
// is current), the dialog shows the current label, and Apply gives that
// label the text and the font, as long as it holds what it held then.
TEST_F(TextPropsLeftOpen, WithNoLabelSelectedApplyActsOnTheLabelItShows)
{
    // shown is the label the dialog is expected to show and act on. meanwhile is an optional step
    // after the dialog opens, and refused marks the row whose step changes that label.
    struct Row {
        const char* what;
        std::function<void()> deselected;
        int shown;
        std::function<void()> meanwhile = {};
        bool refused = false;
    } rows[] = {
        {"STOP clicked, Esc", [&] { clickLabel(0); escape(); }, 0},
        {"FWD clicked, Esc", [&] { clickLabel(1); escape(); }, 1},
        {"STOP clicked, RESET", [&] { clickLabel(0); form->cmdReset->click(); settle(); }, 0},
        {"STOP clicked twice", [&] { clickLabel(0); clickLabel(0); }, 0},
        {"STOP and FWD clicked, Esc", [&] { clickLabel(0); clickLabel(1); escape(); }, 1},
        {"the drawing just opened", [] {}, 0},
        {"a label placed and undone", [&] { placeText("NEW", 3.0f, 5.0f); trigger("mnuEditUndo"); }, 0},
        {"STOP clicked, Esc; then STOP renamed in the box",
         [&] { clickLabel(0); escape(); }, 0,
         [&] {
             renameInTheBox(0, "GO");
             escape();
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The first row uses the fixture's SetUp; the later rows start afresh.
        startRow(&r == rows);
        r.deselected();
        // No label may be selected when the dialog is opened; this is the case under test.
        ASSERT_EQ(selectedLabels(), 0);
        haltThenApply(
            r.shown,
            [&] {
                // With nothing selected the dialog still acts on one label, so its caption box is
                // enabled.
                EXPECT_TRUE(dialogs::frmTextProps()->txtCaption->isEnabled());
                if (r.meanwhile) r.meanwhile();
            },
            r.refused);
    }
}

// Filled again after its refusal, the dialog acts on the label now current.
TEST_F(TextPropsLeftOpen, TextPropertiesAgainAfterARefusalActsOnTheLabelNowCurrent)
{
    // The dialog is opened for STOP. STOP is then deleted, and Apply is refused.
    dialogs::FrmTextProps& f = openForStop();
    trigger("mnuEditDelete");
    // After the delete, index 0 is FWD, which this click makes current.
    clickLabel(0);
    apply(f);
    ASSERT_EQ(refusals(), QStringList{oneLabelChanged("STOP")});
    // Triggered again, the command refills the same open dialog rather than making a new one.
    trigger("mnuEditTextProps");
    ASSERT_EQ(dialogs::frmTextProps(), &f);
    EXPECT_EQ(f.txtCaption->text(), QStringLiteral("FWD"));
    f.txtCaption->setText(QStringLiteral("REV"));
    apply(f);
    // Only the first refusal was shown, so the second Apply was accepted.
    EXPECT_EQ(refusals().size(), 1);
    const QByteArray after = savedAs("After.vtd");
    // The last record of the file is REV at FWD's place (4, 2), written after the blank line that
    // closes the device section.
    EXPECT_TRUE(after.endsWith("\r\n\r\n" + record("REV", "4", "2") + "\r\n")) << after.toStdString();
}

// Opened for STOP and FWD together: Apply gives both, and only both, the
// font, whatever is selected since; once one of them has changed, or the
// drawing has been replaced, it changes neither and names those that went.
TEST_F(TextPropsLeftOpen, OpenedForTwoLabelsApplyGivesThoseTwoTheFont)
{
    // Kept leaves both labels as they were, FwdRenamed renames FWD before Apply, and Renewed
    // replaces the drawing with File > New.
    enum Since { Kept, FwdRenamed, Renewed };
    for (const Since since : {Kept, FwdRenamed, Renewed}) {
        SCOPED_TRACE(since == Kept ? "labels kept" : since == FwdRenamed ? "FWD renamed in the box" : "File > New");
        if (since != Kept) {
            TearDown();
            SetUp();
        }
        dialogs::FrmTextProps& f = openForStop();
        // STOP is still selected, so clicking FWD adds it. Triggering the command again refills
        // the open dialog for both labels, which disables its caption box.
        clickLabel(1);
        trigger("mnuEditTextProps");
        ASSERT_FALSE(f.txtCaption->isEnabled());
        f.chkFontStyle[1]->setChecked(true);
        escape();
        if (since == FwdRenamed) {
            renameInTheBox(1, "REV");
            escape();
        }
        if (since == Renewed) trigger("mnuFileNew");
        // A new label is placed and selected, so Apply runs with neither target selected.
        placeText("NEW", 3.0f, 5.0f);
        clickLabel(d().LabelCount - 1);
        prompts().clearShown();
        apply(f);
        const QByteArray after = savedAs("After.vtd");
        EXPECT_TRUE(after.contains("\r\nNEW\xff")) << after.toStdString();
        // Only italic flags can read True in the saved file: two for the kept case, where STOP and
        // FWD both become italic, and none when Apply refused.
        EXPECT_EQ(after.count("True"), since == Kept ? 2 : 0) << after.toStdString();
        const QString tail = QStringLiteral(
            " been changed, moved or deleted, or another drawing has come in. Select the labels and choose Text "
            "Properties again.");
        if (since == Kept) {
            EXPECT_TRUE(refusals().isEmpty());
            EXPECT_TRUE(after.contains(record("STOP", "1", "2", false, true) + "\r\n" +
                                       record("FWD", "4", "2", false, true) + "\r\n"))
                << after.toStdString();
        } else if (since == FwdRenamed) {
            EXPECT_EQ(refusals(), QStringList{QStringLiteral("No label was changed. Since Text Properties was "
                                                             "opened, the label \"FWD\" has") +
                                              tail});
        } else {
            EXPECT_EQ(refusals(), QStringList{QStringLiteral("No label was changed. Since Text Properties was "
                                                             "opened, the labels \"STOP\", \"FWD\" have") +
                                              tail});
        }
    }
}

// The first click on a label while Text Properties is the active window
// selects it, as the first click on a line does: whether the dialog was
// opened from the Edit menu or from the label's own popup menu, and after
// a popup menu closed without a choice. The drawing is left as it was.
TEST_F(TextPropsLeftOpen, TheFirstClickOnALabelWhileTextPropertiesIsActiveSelectsIt)
{
    // The right press opens the label's popup menu. That menu is then the active popup widget, and
    // the helper returns it, or null with a failure recorded.
    const auto rightPressOnStop = [this]() -> QMenu* {
        QTest::mousePress((*form->lbl)(0), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    };
    const struct {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"Text Properties from the Edit menu",
         [this] {
             clickLabel(0);
             trigger("mnuEditTextProps");
         }},
        {"Text Properties from the label's popup menu",
         [&] {
             QMenu* menu = rightPressOnStop();
             ASSERT_NE(menu, nullptr);
             QAction* item = form->mnu(QStringLiteral("mnuEditTextProps"));
             // The Text Properties action is clicked at the centre of its place in the popup menu,
             // as a user would choose it.
             QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
             settle();
         }},
        {"the popup menu closed with Esc, Text Properties from the Edit menu",
         [&] {
             QMenu* menu = rightPressOnStop();
             ASSERT_NE(menu, nullptr);
             QTest::keyClick(menu, Qt::Key_Escape);
             settle();
             trigger("mnuEditTextProps");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is set up here and torn down at its end. The SetUp after the loop leaves a
        // fixture for the framework's own TearDown.
        SetUp();
        testsupport::writeBytes(drawings() + QStringLiteral("Plant.vtd"), plant());
        openPlant();
        c.before();
        // No popup may still be open; otherwise the click below would go to it and not to the
        // label.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        FrmTextProps* f = dialogs::frmTextProps();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->txtCaption->text(), QStringLiteral("STOP"));
        ASSERT_EQ(d().LabelSelected.at(0), model::True);
        escape();
        // The dialog, not the main window, is made the active window before the click on FWD.
        f->activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), f);

        // This first click on FWD must select it and make it the label being edited, as the checks
        // below require.
        clickLabel(1);
        EXPECT_EQ(d().LabelSelected.at(1), model::True);
        EXPECT_EQ(d().EditedLabel, 1);
        EXPECT_EQ(form->txtEdit->text(), QStringLiteral("FWD"));
        EXPECT_TRUE(form->txtEdit->isVisible());
        EXPECT_EQ(d().DrawingChanged, model::False);
        // Selecting the label changed nothing, so the saved bytes equal plant().
        EXPECT_EQ(savedAs("After.vtd"), plant());
        TearDown();
    }
    SetUp();
}

}  // namespace
