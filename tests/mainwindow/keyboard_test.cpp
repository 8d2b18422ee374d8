// The keyboard of the real main window: every row of the key table, the Esc
// character swallowed, Ctrl+B, the snap keys pressed fifty times each way,
// and the canvas nudge with its undo rule.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/canvas_mode.h"
#include "app/folders.h"
#include "dialogs/frm_text_props.h"
#include "model/drawing_files.h"
#include "mainwindow/frm_vt_access.h"
#include "model/page_layouts.h"
#include "model/page_view.h"
#include "model/window.h"
#include "platform/surface.h"
#include "platform/twips_geometry.h"
#include "render/zoom.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/file_dialog_choice.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using testsupport::prompts;

namespace {

class KeyboardTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        form->activateWindow();
        form->picVT->setFocus();
        settle();
    }
    // A key as the hand gives it: to whatever has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, k, m);
    }
    static model::EditState& edit() { return model::editState(); }
    // What the page frame shows of the page, in inches, measured on the frame.
    double frameInches() const { return platform::twips::ScaleHeight(form->picFrame) / 1440.0; }
    // The scroll value that shows the page's last inch at the frame's foot.
    int bottomOfPage() const { return qRound((11.0 - frameInches()) * 100.0); }
    int scrollValue() const { return model::window().bar(model::ScrollBar::Vertical).Value; }
};

// Page Down right after start-up steps by what the frame really shows, at
// the maximised size and at a smaller one, and never passes the page's end.
TEST_F(KeyboardTest, PageDownAtStartUpStepsByTheFramesRealHeight)
{
    ASSERT_LT(frameInches(), 11.0);
    ASSERT_GT(2 * frameInches(), 11.0);
    key(Qt::Key_PageDown);
    EXPECT_EQ(scrollValue(), bottomOfPage());
    EXPECT_EQ(scrollValue(), form->VScroll1->maximum());
    key(Qt::Key_PageDown);
    EXPECT_EQ(scrollValue(), bottomOfPage());
    key(Qt::Key_PageUp);
    EXPECT_EQ(scrollValue(), 0);

    // A window a little over five inches of page high: two steps to the end.
    form->showNormal();
    form->resize(1000, 560);
    settle();
    form->picVT->setFocus();
    ASSERT_LT(2 * frameInches(), 11.0);
    key(Qt::Key_PageDown);
    EXPECT_EQ(scrollValue(), qRound(frameInches() * 100.0));
    key(Qt::Key_PageDown);
    EXPECT_EQ(scrollValue(), bottomOfPage());
    EXPECT_EQ(scrollValue(), form->VScroll1->maximum());
}

// Page Down's last step is the end of the bar's range, where the page's
// bottom shows above the horizontal bar when one is there too; Page Up
// comes back to the top.
TEST_F(KeyboardTest, PageDownEndsAtTheEndOfTheRangeAtEveryLayoutAndZoom)
{
    // The page's place is the question, not the grid drawn on it.
    edit().ShowGrid = mainwindow::False;
    struct Row {
        const char* layout;
        int zoomStep;
    } rows[] = {
        {"8.5x11Portrait", 0},  {"8.5x11Portrait", 2},  {"8.5x11Landscape", 0}, {"8.5x11Landscape", 3},
        {"11x17Portrait", 1},   {"17x22Landscape", -1}, {"17x22Portrait", 5},   {"8.5x11Portrait", -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.layout) + " step " + std::to_string(r.zoomStep));
        model::ChoosePageLayout(QString::fromLatin1(r.layout));
        model::PageView& view = model::pageView();
        while (view.ZoomStep < r.zoomStep) render::ZoomIn();
        while (view.ZoomStep > r.zoomStep) render::ZoomOut();
        settle();
        form->picVT->setFocus();
        for (int n = 0; n < 30 && scrollValue() != 0; ++n) key(Qt::Key_PageUp);
        ASSERT_EQ(scrollValue(), 0);
        int before = -1;
        for (int n = 0; n < 30 && scrollValue() != before; ++n) {
            before = scrollValue();
            key(Qt::Key_PageDown);
            EXPECT_LE(scrollValue(), form->VScroll1->maximum());
        }
        if (form->VScroll1->isHidden()) {
            // The whole page shows: nothing to scroll.
            EXPECT_EQ(scrollValue(), 0);
            EXPECT_FLOAT_EQ(form->picVT->ScaleTop(), 0.0f);
            continue;
        }
        EXPECT_EQ(scrollValue(), form->VScroll1->maximum());
        // The lowest row the frame shows above the other bar is the page's end.
        const QScrollBar* across = mainwindow::FrmVTTestAccess::HScroll1(*form);
        const double shown = platform::twips::ScaleHeight(form->picFrame) - (across->isHidden() ? 0.0 : 300.0);
        EXPECT_NEAR(form->picVT->ScaleTop() + shown / 1440.0 / view.ZoomFactor, view.PageHeight, 0.01);
        key(Qt::Key_PageUp);
        for (int n = 0; n < 30 && scrollValue() != 0; ++n) key(Qt::Key_PageUp);
        EXPECT_EQ(scrollValue(), 0);
    }
}

TEST_F(KeyboardTest, EveryRowOfTheKeyTable)
{
    const int contact = indexOf(QStringLiteral("Normally Open Contact"));
    struct Row {
        const char* what;
        std::function<void()> before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<void()> check;
    } rows[] = {
        {"Esc resets", [&] { arm(QStringLiteral("Normally Open Contact")); }, Qt::Key_Escape, Qt::ShiftModifier,
         [] { EXPECT_EQ(edit().SelectedButton, -1); }},
        {"Page Down goes to the bottom of the page", [] {}, Qt::Key_PageDown, Qt::NoModifier,
         [&] { EXPECT_EQ(model::window().bar(model::ScrollBar::Vertical).Value, bottomOfPage()); }},
        {"Page Up goes to the top", [] {}, Qt::Key_PageUp, Qt::ControlModifier,
         [] { EXPECT_EQ(model::window().bar(model::ScrollBar::Vertical).Value, 0); }},
        {"Ctrl+Left halves the snap", [] { edit().SnapValue = 0.25f; }, Qt::Key_Left, Qt::ControlModifier,
         [&] {
             EXPECT_FLOAT_EQ(edit().SnapValue, 0.125f);
             EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.125"));
             EXPECT_EQ(QApplication::focusWidget(), form->picVT);
         }},
        {"Ctrl+Right doubles it", [] { edit().SnapValue = 0.25f; }, Qt::Key_Right, Qt::ControlModifier,
         [&] { EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.5")); }},
        {"Ctrl+= zooms in", [] {}, Qt::Key_Equal, Qt::ControlModifier,
         [] { EXPECT_FLOAT_EQ(model::pageView().ZoomFactor, 1.25f); }},
        {"Ctrl+- zooms out", [] {}, Qt::Key_Minus, Qt::ControlModifier,
         [] { EXPECT_FLOAT_EQ(model::pageView().ZoomFactor, 1.0f); }},
        {"Ctrl+Alt+R is red", [] {}, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFF); }},
        {"Ctrl+Alt+G is green", [] {}, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFF00); }},
        {"Ctrl+Alt+Y is yellow", [] {}, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFFFF); }},
        {"Ctrl+Alt+C is cyan", [] {}, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFFFF00); }},
        {"Ctrl+Alt+M is magenta", [] {}, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFF00FF); }},
        {"Ctrl+Alt+U is blue", [] {}, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0xFF0000); }},
        {"Ctrl+Alt+V is purple", [] {}, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 128 + 128 * 65536); }},
        {"Ctrl+Alt+B is black", [] {}, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier,
         [] { EXPECT_EQ(edit().DrawingColor, 0); }},
        {"Down steps four buttons on", [&] { (*form->cmdSym)(contact)->click(); }, Qt::Key_Down, Qt::NoModifier,
         [&] { EXPECT_EQ(edit().SelectedButton, contact + 4); }},
        {"Up steps four back", [] {}, Qt::Key_Up, Qt::NoModifier,
         [&] { EXPECT_EQ(edit().SelectedButton, contact); }},
        {"Right steps one on", [] {}, Qt::Key_Right, Qt::NoModifier,
         [&] { EXPECT_EQ(edit().SelectedButton, contact + 1); }},
        {"Left steps one back", [] {}, Qt::Key_Left, Qt::NoModifier,
         [&] { EXPECT_EQ(edit().SelectedButton, contact); }},
        {"Shift+Left does not step", [] {}, Qt::Key_Left, Qt::ShiftModifier,
         [&] { EXPECT_EQ(edit().SelectedButton, contact); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.before();
        form->picVT->setFocus();
        key(r.key, r.mods);
        r.check();
    }
}

TEST_F(KeyboardTest, ButtonSteppingStopsAtTheEndsOfThePalette)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{90, Qt::Key_Right, 91}, {91, Qt::Key_Right, 91}, {87, Qt::Key_Down, 91},
                 {88, Qt::Key_Down, 88},  {3, Qt::Key_Up, 3},       {0, Qt::Key_Left, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        if (!form->cmdSym->isLoaded(c.from)) continue;
        mainwindow::cmdSym_Click(*form, static_cast<std::int16_t>(c.from));
        mainwindow::Form_KeyDown(*form, c.key == Qt::Key_Right ? 39 : c.key == Qt::Key_Down ? 40 : c.key == Qt::Key_Up ? 38 : 37, 0);
        EXPECT_EQ(edit().SelectedButton, c.to);
    }
}

TEST_F(KeyboardTest, EscIsNeverTypedAndCtrlBSavesTheBitmapWithoutTouchingTheColour)
{
    EXPECT_EQ(mainwindow::Form_KeyPress(*form, 27), 0);
    EXPECT_EQ(mainwindow::Form_KeyPress(*form, 'a'), 'a');
    arm(QStringLiteral("Text"));
    move(2.0f, 2.0f);
    ASSERT_EQ(QApplication::focusWidget(), form->txtEdit);
    form->txtEdit->setText(QStringLiteral("K1"));
    key(Qt::Key_Escape);
    EXPECT_EQ(form->txtEdit->text().contains(QChar(27)), false);
    EXPECT_EQ(edit().SelectedButton, -1);

    // Ctrl+B is the File menu's bitmap: its grid question comes, the colour stays.
    edit().DrawingColor = 0xFF;
    mainwindow::Form_KeyDown(*form, 'B', 2);
    EXPECT_EQ(edit().DrawingColor, 0xFF);
    EXPECT_EQ(form->mnu(QStringLiteral("mnuFileSaveBitmap"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    prompts().answerMsgBox(platform::vbCancel);
    form->picVT->setFocus();
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(edit().DrawingColor, 0xFF);
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Image Shown With Grid"));
}

TEST_F(KeyboardTest, FiftySnapHalvingsAndDoublingsLeaveTheCanvasResponsive)
{
    arm(QStringLiteral("Normally Open Contact"));
    for (int i = 0; i < 50; ++i) key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_GT(edit().SnapValue, 0.0f);
    QElapsedTimer timer;
    timer.start();
    move(2.0f, 2.0f);
    move(2.5f, 2.5f);
    EXPECT_LT(timer.elapsed(), 500);
    clickAt(3.0f, 3.0f);
    EXPECT_EQ(d().DeviceCount, 1);
    for (int i = 0; i < 50; ++i) key(Qt::Key_Right, Qt::ControlModifier);
    timer.restart();
    move(4.0f, 4.0f);
    clickAt(4.0f, 4.0f);
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_EQ(d().DeviceCount, 2);
    EXPECT_TRUE(std::isfinite(edit().SnapValue));
}

TEST_F(KeyboardTest, EachNudgeIsOneUndoStepAndTheResetAddsNone)
{
    // A horizontal line, a slanted line, a square and a contact, all selected.
    arm(QStringLiteral("Line"));
    clickAt(1.0f, 1.0f);
    clickAt(2.0f, 1.0f);
    form->cmdReset->click();
    arm(QStringLiteral("Line"));
    clickAt(3.0f, 3.0f);
    clickAt(4.0f, 4.0f);
    form->cmdReset->click();
    arm(QStringLiteral("Square"));
    clickAt(5.0f, 1.0f);
    clickAt(6.0f, 2.0f);
    form->cmdReset->click();
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(1.0f, 5.0f);
    form->cmdReset->click();
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->picVT->setFocus();
    const int undo = d().UndoTop;

    // A plain Up: the horizontal line does not change, the square does.
    key(Qt::Key_Up);
    EXPECT_FLOAT_EQ(d().DeviceY2[0], 1.0f);
    EXPECT_FLOAT_EQ(d().DeviceY2[2], 1.75f);
    EXPECT_FLOAT_EQ(d().DeviceY2[1], 4.0f);  // slanted: never with a plain arrow
    // Each nudge stores the drawing as it leaves it.
    EXPECT_EQ(d().UndoTop, undo + 1);
    // A plain Right stretches the horizontal line.
    key(Qt::Key_Right);
    EXPECT_FLOAT_EQ(d().DeviceX2[0], 2.25f);
    // Shift+Left moves everything, labels too.
    const float labelX = d().LabelX[0];
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(d().DeviceX1[1], 2.75f);
    EXPECT_FLOAT_EQ(d().DeviceX[3], 0.75f);
    EXPECT_FLOAT_EQ(d().LabelX[0], labelX - 0.25f);
    EXPECT_EQ(d().UndoTop, undo + 3);
    // Nothing waits for the reset.
    key(Qt::Key_Escape);
    EXPECT_EQ(d().UndoTop, undo + 3);
    form->mnu(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_FLOAT_EQ(d().DeviceX[3], 1.0f);  // before the Shift+Left
    form->mnu(QStringLiteral("mnuEditRedo"))->trigger();
    EXPECT_FLOAT_EQ(d().DeviceX[3], 0.75f);
}

TEST_F(KeyboardTest, ASlantedLineAloneIgnoresPlainArrows)
{
    arm(QStringLiteral("Line"));
    clickAt(3.0f, 3.0f);
    clickAt(4.0f, 4.0f);
    form->cmdReset->click();
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->picVT->setFocus();
    const int undo = d().UndoTop;
    key(Qt::Key_Left);
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d().UndoTop, undo);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(d().DeviceX1[0], 2.75f);
}

// A line from (1, 2) to (3, 2), Esc and a click on the line: the line alone
// is selected and the canvas has the keys. Each step below is a key or two,
// then the message shown, the crash copy's bytes and the drawing shown.
class NudgeUndo : public KeyboardTest {
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        arm(QStringLiteral("Line"));
        clickAt(1.0f, 2.0f);
        clickAt(3.0f, 2.0f);
        key(Qt::Key_Escape);
        clickLine();
        ASSERT_EQ(d().DeviceCount, 1);
        ASSERT_EQ(d().DeviceX1[0], 1.0f);
        ASSERT_EQ(d().DeviceX2[0], 3.0f);
    }
    void clickLine()
    {
        clickAt(2.0f, 2.0f);
        settle();
        ASSERT_EQ(d().SelectedCount, 1);
        ASSERT_EQ(QApplication::focusWidget(), form->picVT);
    }
    // The crash copy of the drawing with the line from (x1, 2) to (x2, 2).
    static QByteArray line(const char* x1, const char* x2)
    {
        return QByteArray("8.5x11Portrait\r\n\r\nInsertSavedLine\xff") + x1 + "\xff" "2\xff" + x2 +
               "\xff" "2\xff" "0\xff\r\n\r\n";
    }
    static QByteArray noLine() { return QByteArray("8.5x11Portrait\r\n\r\n\r\n"); }
    void shiftRight() { key(Qt::Key_Right, Qt::ShiftModifier); }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_R, Qt::ControlModifier); }
    struct Step {
        const char* what;
        std::function<void()> keys;
        QByteArray crashCopy;
        const char* message = nullptr;
    };
    static constexpr const char* NoRedo = "Nothing more can be re-done.";
    void play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            prompts().clearShown();
            s.keys();
            settle();
            EXPECT_EQ(prompts().shownTexts(), s.message ? QStringList{QString::fromLatin1(s.message)} : QStringList{});
            using testsupport::noTextAsEmpty;
            EXPECT_EQ(noTextAsEmpty(testsupport::crashCopyBytes()), noTextAsEmpty(s.crashCopy));
            EXPECT_EQ(noTextAsEmpty(testsupport::drawingAsCrashCopy()), noTextAsEmpty(s.crashCopy))
                << "the drawing shown";
        }
    }
};

TEST_F(NudgeUndo, OneUndoTakesBackOneNudgeAndOneRedoBringsItBack)
{
    play({
        {"Shift+Right", [&] { shiftRight(); }, line("1.25", "3.25")},
        {"Ctrl+Z: the nudge alone, the line stays", [&] { undo(); }, line("1", "3")},
        {"Ctrl+R", [&] { redo(); }, line("1.25", "3.25")},
        {"Ctrl+R once more", [&] { redo(); }, line("1.25", "3.25"), NoRedo},
    });
}

TEST_F(NudgeUndo, ThreeNudgesAreThreeStepsAndTheCrashCopyFollowsEach)
{
    play({
        {"Shift+Right", [&] { shiftRight(); }, line("1.25", "3.25")},
        {"Shift+Right again", [&] { shiftRight(); }, line("1.5", "3.5")},
        {"Shift+Right a third time", [&] { shiftRight(); }, line("1.75", "3.75")},
        {"Ctrl+Z", [&] { undo(); }, line("1.5", "3.5")},
        {"Ctrl+R", [&] { redo(); }, line("1.75", "3.75")},
        {"Ctrl+Z three times", [&] { undo(); undo(); undo(); }, line("1", "3")},
        {"Ctrl+Z: the placement", [&] { undo(); }, noLine()},
        {"Ctrl+R", [&] { redo(); }, line("1", "3")},
        {"Ctrl+R three times", [&] { redo(); redo(); redo(); }, line("1.75", "3.75")},
        {"Ctrl+R once more", [&] { redo(); }, line("1.75", "3.75"), NoRedo},
    });
}

// Esc after nudges adds no step of its own: Undo then takes back the last
// nudge, as before, and a redo stays possible after an Esc. A nudge after an
// Undo is taken back alone, to the drawing it moved.
TEST_F(NudgeUndo, EscAddsNoStepAndANudgeAfterAnUndoIsTakenBackAlone)
{
    play({
        {"Shift+Right three times", [&] { shiftRight(); shiftRight(); shiftRight(); }, line("1.75", "3.75")},
        {"Esc", [&] { key(Qt::Key_Escape); }, line("1.75", "3.75")},
        {"Ctrl+Z", [&] { undo(); }, line("1.5", "3.5")},
        {"Ctrl+R", [&] { redo(); }, line("1.75", "3.75")},
        {"Ctrl+R once more", [&] { redo(); }, line("1.75", "3.75"), NoRedo},
        {"Ctrl+Z, Esc", [&] { undo(); key(Qt::Key_Escape); }, line("1.5", "3.5")},
        {"Ctrl+R after the Esc", [&] { redo(); }, line("1.75", "3.75")},
        {"Ctrl+Z, a click on the line, Shift+Right", [&] { undo(); clickLine(); shiftRight(); },
         line("1.75", "3.75")},
        {"Ctrl+Z", [&] { undo(); }, line("1.5", "3.5")},
        {"Ctrl+R", [&] { redo(); }, line("1.75", "3.75")},
        {"Ctrl+R once more", [&] { redo(); }, line("1.75", "3.75"), NoRedo},
    });
}

// A plain arrow stretches the line at its second point: the same rule.
TEST_F(NudgeUndo, OneUndoTakesBackOneStretch)
{
    play({
        {"Right", [&] { key(Qt::Key_Right); }, line("1", "3.25")},
        {"Right again", [&] { key(Qt::Key_Right); }, line("1", "3.5")},
        {"Ctrl+Z", [&] { undo(); }, line("1", "3.25")},
        {"Ctrl+Z", [&] { undo(); }, line("1", "3")},
        {"Ctrl+R", [&] { redo(); }, line("1", "3.25")},
        {"Ctrl+R", [&] { redo(); }, line("1", "3.5")},
        {"Ctrl+R once more", [&] { redo(); }, line("1", "3.5"), NoRedo},
    });
}

// A text label moves with the line: each Shift+Down is one step, for the
// label's record as for the line's.
TEST_F(NudgeUndo, ALabelMovedWithTheLineIsOneStepPerNudge)
{
    placeText("K1", 2.0f, 4.0f);
    key(Qt::Key_Escape);
    form->mnu(QStringLiteral("mnuEditSelectAll"))->trigger();
    form->picVT->setFocus();
    settle();
    ASSERT_EQ(d().SelectedCount, 2);
    const QByteArray placed = testsupport::drawingAsCrashCopy();
    ASSERT_TRUE(placed.contains("\r\n\r\nK1\xff")) << placed.toStdString();
    const float y = d().LabelY[0];
    key(Qt::Key_Down, Qt::ShiftModifier);
    const QByteArray once = testsupport::crashCopyBytes();
    EXPECT_FLOAT_EQ(d().LabelY[0], y + 0.25f);
    key(Qt::Key_Down, Qt::ShiftModifier);
    const QByteArray twice = testsupport::crashCopyBytes();
    EXPECT_FLOAT_EQ(d().LabelY[0], y + 0.5f);
    const std::string moved = testsupport::noTextAsEmpty(twice);
    const std::string lineAndLabel =
        "8.5x11Portrait\r\n\r\nInsertSavedLine\xff" "1\xff" "2.5\xff" "3\xff" "2.5\xff" "0\xff\r\n\r\nK1\xff";
    EXPECT_EQ(moved.rfind(lineAndLabel, 0), 0u) << moved;
    ASSERT_NE(once, placed);
    ASSERT_NE(twice, once);
    EXPECT_EQ(testsupport::drawingAsCrashCopy(), twice);
    play({
        {"Ctrl+Z", [&] { undo(); }, once},
        {"Ctrl+Z", [&] { undo(); }, placed},
        {"Ctrl+R", [&] { redo(); }, once},
        {"Ctrl+R", [&] { redo(); }, twice},
        {"Ctrl+R once more", [&] { redo(); }, twice, NoRedo},
    });
}

}  // namespace

// A message box as the window system shows it: a modal window takes the
// focus from the main window until the answer closes it. Only the expected
// number of boxes may come.
class FocusTakingBoxes final : public platform::PromptHandler {
public:
    explicit FocusTakingBoxes(int expected) : expected_(expected) { platform::setPromptHandler(this); }
    ~FocusTakingBoxes() override { platform::setPromptHandler(&prompts()); }
    int msgBox(const platform::MsgBoxRequest& request) override
    {
        shown << request.prompt;
        if (shown.size() > expected_) ADD_FAILURE() << "A box more: " << request.prompt.toStdString();
        QDialog box;
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
        return platform::vbOK;
    }
    QString inputBox(const platform::InputBoxRequest& request) override
    {
        ADD_FAILURE() << "Unexpected input box: " << request.prompt.toStdString();
        return {};
    }
    QStringList shown;

private:
    int expected_;
};

// At a zoom limit the keys say so once, as the Edit menu's commands do.
TEST_F(KeyboardTest, CtrlPlusAndMinusAtTheZoomLimitsSayItOnce)
{
    struct Limit {
        Qt::Key key;
        const char* message;
    } limits[] = {{Qt::Key_Equal, "Cannot zoom in further."}, {Qt::Key_Minus, "Cannot zoom out further."}};
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.message);
        // Up to the limit, by the keys themselves.
        for (int i = 0; i < 20 && prompts().shown().empty(); ++i) key(l.key, Qt::ControlModifier);
        ASSERT_EQ(prompts().shownTexts(), QStringList{QString::fromLatin1(l.message)});
        prompts().clearShown();
        form->activateWindow();
        form->picVT->setFocus();
        settle();
        FocusTakingBoxes boxes(1);
        key(l.key, Qt::ControlModifier);
        settle();
        EXPECT_EQ(boxes.shown, QStringList{QString::fromLatin1(l.message)});
    }
}

// Two text labels, ALPHA and BETA, placed with the Text tool; then BETA
// clicked, so that its text stands in the text box, which has the focus.
class LabelTextBoxKeys : public KeyboardTest {
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        placeText("ALPHA", 2.0f, 2.0f);
        placeText("BETA", 4.0f, 4.0f);
        ASSERT_EQ(d().LabelCount, 2);
        QTest::mouseClick((*form->lbl)(1), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        settle();
        ASSERT_EQ(d().LabelSelected[1], -1);
        ASSERT_EQ(d().SelectedCount, 1);
        ASSERT_EQ(QApplication::focusWidget(), form->txtEdit);
        ASSERT_EQ(form->txtEdit->text(), QStringLiteral("BETA"));
    }
    // Another drawing to open: a contact and its label L1 at 0.9, 1.2.
    static QByteArray otherDrawing()
    {
        return QByteArray(
            "8.5x11Portrait\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n"
            "L1\xff" "0.9\xff" "1.2\xff" "0\xff" "Arial\xff" "8\xff" "False\xff" "False\r\n");
    }
    void clickLabel(int i)
    {
        QTest::mouseClick((*form->lbl)(i), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        settle();
    }
    // A right press on label i, its popup closed.
    void rightPress(int i)
    {
        QLabel* l = (*form->lbl)(i);
        const QPointF at(3, 3);
        QMouseEvent press(QEvent::MouseButtonPress, at, l->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(l, &press);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QMouseEvent release(QEvent::MouseButtonRelease, at, l->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(l, &release);
        form->activateWindow();
        settle();
    }
    void trigger(const char* item)
    {
        form->mnu(QString::fromLatin1(item))->trigger();
        settle();
    }
    // A band dragged over the canvas with no tool armed.
    void band(float x0, float y0, float x1, float y1)
    {
        press(x0, y0);
        move((x0 + x1) / 2, (y0 + y1) / 2, Qt::LeftButton);
        move(x1, y1, Qt::LeftButton);
        release(x1, y1);
        settle();
    }
    // Typed into the box over its whole text, as a user does after a click.
    void typeOver(const char* text)
    {
        form->txtEdit->setFocus();
        form->txtEdit->selectAll();
        QTest::keyClicks(form->txtEdit, QString::fromLatin1(text));
        settle();
    }
    // Every label's control shows what the drawing holds: its caption, its
    // place and its colour, the selection colour while it is selected. The
    // label the box edits, if given, shows the edit instead.
    void expectControlsShowTheDrawing(int edited = -1)
    {
        for (int i = 0; i < d().LabelCount; ++i) {
            if (i == edited) continue;
            SCOPED_TRACE(i);
            const auto k = static_cast<std::size_t>(i);
            const QLabel* l = (*form->lbl)(i);
            EXPECT_EQ(l->text(), d().LabelCaption[k]);
            EXPECT_EQ(l->pos(), form->picVT->toWidgetPoint(d().LabelX[k], d().LabelY[k]));
            const std::int32_t colour = d().LabelSelected[k] != 0 ? edit().SelectionColor : d().LabelColor[k];
            EXPECT_EQ(l->palette().color(QPalette::WindowText), platform::toQColor(colour));
        }
    }
    static QByteArray savedFile()
    {
        const QString drawings = app::folders().DrawingsFolder;
        model::SaveSchematicAs(drawings, QStringLiteral("Keys.vtd"));
        return testsupport::readBytes(drawings + QStringLiteral("Keys.vtd"));
    }
    // Every row of a table but the first starts in a fresh window.
    void freshWindowAfter(bool firstRow)
    {
        if (firstRow) return;
        TearDown();
        SetUp();
    }
    static QStringList captions()
    {
        QStringList all;
        for (int i = 0; i < d().LabelCount; ++i) all << d().LabelCaption[static_cast<std::size_t>(i)];
        return all;
    }
    // The box's edit has ended: the box is empty and hidden, and a user who
    // goes on (into the box where it shows, X and Enter) changes no label,
    // neither in the lists nor in the crash copy's bytes nor on the canvas.
    void expectTheBoxEditsNoLabel()
    {
        EXPECT_TRUE(form->picText->isHidden());
        EXPECT_TRUE(form->txtEdit->text().isEmpty());
        EXPECT_NE(QApplication::focusWidget(), form->txtEdit);
        const QStringList shown = captions();
        const QByteArray crashCopy = testsupport::crashCopyBytes();
        const QByteArray lists = testsupport::drawingAsCrashCopy();
        if (form->txtEdit->isVisible()) QTest::mouseClick(form->txtEdit, Qt::LeftButton);
        key(Qt::Key_X);
        key(Qt::Key_Return);
        settle();
        EXPECT_EQ(testsupport::drawingAsCrashCopy(), lists);
        EXPECT_EQ(testsupport::crashCopyBytes(), crashCopy);
        for (int i = 0; i < d().LabelCount; ++i) EXPECT_EQ((*form->lbl)(i)->text(), shown.value(i));
    }
};

// Shift+Del in the box is the Edit menu's Delete Selected Devices, as
// everywhere in the window: BETA leaves the drawing whole, and the box no
// longer edits a label, so what is typed next and Enter change no other
// label. The saved file holds ALPHA alone.
TEST_F(LabelTextBoxKeys, ShiftDelDeletesTheClickedLabel)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    key(Qt::Key_Delete, Qt::ShiftModifier);
    settle();
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("ALPHA"));
    EXPECT_EQ(d().SelectedCount, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("clip")) << "the box cut nothing";
    EXPECT_NE(QApplication::focusWidget(), form->txtEdit);

    // Typing and Enter, wherever the focus now is.
    key(Qt::Key_X);
    key(Qt::Key_Return);
    settle();
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("ALPHA"));
    EXPECT_EQ((*form->lbl)(0)->text(), QStringLiteral("ALPHA"));

    model::SaveSchematicAs(app::folders().DrawingsFolder, QStringLiteral("Keys.vtd"));
    const QByteArray file = testsupport::readBytes(app::folders().DrawingsFolder + QStringLiteral("Keys.vtd"));
    EXPECT_TRUE(file.contains("ALPHA\xFF")) << file.toStdString();
    EXPECT_FALSE(file.contains("BETA")) << file.toStdString();
    EXPECT_EQ(file.count("\xFF" "Arial\xFF"), 1) << "one label record: " << file.toStdString();
}

// The box's other editing keys stay the box's, as before: they reach
// neither the drawing's selection nor its copy.
TEST_F(LabelTextBoxKeys, TheBoxKeepsItsOtherEditingKeys)
{
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* boxAfter;
        const char* clipboardAfter;
    } rows[] = {
        {"Ctrl+A selects the box's text", Qt::Key_A, Qt::ControlModifier, "BETA", "clip"},
        {"Ctrl+C copies it", Qt::Key_C, Qt::ControlModifier, "BETA", "BETA"},
        {"Ctrl+Ins copies it", Qt::Key_Insert, Qt::ControlModifier, "BETA", "BETA"},
        {"Ctrl+V pastes over it", Qt::Key_V, Qt::ControlModifier, "clip", "clip"},
        {"Shift+Ins pastes over it", Qt::Key_Insert, Qt::ShiftModifier, "clip", "clip"},
        {"Del deletes it", Qt::Key_Delete, Qt::NoModifier, "", "clip"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        form->txtEdit->setFocus();
        form->txtEdit->setText(QStringLiteral("BETA"));
        form->txtEdit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        key(r.key, r.mods);
        settle();
        EXPECT_EQ(form->txtEdit->text(), QLatin1String(r.boxAfter));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(r.clipboardAfter));
        EXPECT_EQ(d().LabelCount, 2);
        EXPECT_EQ(d().SelectedCount, 1);
        EXPECT_EQ(model::editState().CopyMoveActive, 0);
        EXPECT_EQ(QApplication::focusWidget(), form->txtEdit);
    }
}

// Whatever replaces the drawing ends the box's edit of BETA: the box is
// emptied and hidden, and what is typed next and Enter change nothing of the
// drawing that came in, whose label L1 keeps its place and whose crash copy
// keeps its bytes.
TEST_F(LabelTextBoxKeys, ReplacingTheDrawingEndsTheBoxsEditOfALabel)
{
    const QByteArray other = otherDrawing();
    const app::AppFolders& f = app::folders();
    struct Row {
        const char* what;
        std::function<void()> replace;
        int labels;
        // A restored crash copy is the only copy of its work: it is changed.
        model::Flag changed;
    } rows[] = {
        {"File > Open",
         [&] {
             testsupport::writeBytes(f.DrawingsFolder + QStringLiteral("Other.vtd"), other);
             d().CurrentFolder = f.DrawingsFolder;
             d().CurrentFile = QStringLiteral("Other.vtd");
             d().OpenPending = model::True;
             model::OpenDrawing();
         },
         1, model::False},
        {"a demonstration drawing",
         [&] {
             testsupport::writeBytes(f.AppFolder + QStringLiteral("Demo1.vtd"), other);
             form->mnu(QStringLiteral("mnuHelpDemo1"))->trigger();
         },
         1, model::False},
        {"Restore File from the crash copy",
         [&] {
             testsupport::writeBytes(f.TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"), other);
             form->mnu(QStringLiteral("mnuFileRestore"))->trigger();
         },
         1, model::True},
        {"File > New", [&] { form->mnu(QStringLiteral("mnuFileNew"))->trigger(); }, 0, model::False},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        d().DrawingChanged = model::False;  // no save question in the way
        r.replace();
        settle();
        ASSERT_EQ(d().LabelCount, r.labels);
        EXPECT_TRUE(form->picText->isHidden());
        EXPECT_TRUE(form->txtEdit->text().isEmpty());
        EXPECT_NE(QApplication::focusWidget(), form->txtEdit);
        EXPECT_EQ(d().DrawingChanged, r.changed);
        const QByteArray crashCopy = testsupport::crashCopyBytes();
        const QByteArray lists = testsupport::drawingAsCrashCopy();

        // Typing and Enter, wherever the focus now is.
        key(Qt::Key_X);
        key(Qt::Key_Return);
        settle();
        EXPECT_EQ(d().DrawingChanged, r.changed);
        EXPECT_EQ(testsupport::drawingAsCrashCopy(), lists);
        EXPECT_EQ(testsupport::crashCopyBytes(), crashCopy);
        if (r.labels == 1) {
            EXPECT_EQ(d().LabelCaption[0], QStringLiteral("L1"));
            EXPECT_EQ(d().LabelX[0], 0.9f);
            EXPECT_EQ(d().LabelY[0], 1.2f);
            EXPECT_EQ((*form->lbl)(0)->text(), QStringLiteral("L1"));
            EXPECT_TRUE(lists.contains("L1\xff" "0.9\xff" "1.2\xff")) << lists.toStdString();
        }
    }
}

// Whatever reads the labels anew or renumbers them while the box edits a
// label ends that edit, as replacing the drawing does: Undo and Redo from
// the menu and with their keys, and a delete of other items, after which the
// first label is the current one. The box is emptied and hidden; a click on
// it where it still shows, typing and Enter change no label and leave the
// crash copy's bytes as they are. A label clicked afterwards is edited again.
TEST_F(LabelTextBoxKeys, UndoRedoAndADeleteEndTheBoxsEditOfALabel)
{
    // ALPHA alone clicked, deleted and the delete undone; the box then opens
    // on ALPHA, the first label, which the redo of the delete takes away.
    const auto deleteAlphaUndoItAndClickIt = [&] {
        clickLabel(1);
        clickLabel(0);
        ASSERT_EQ(form->txtEdit->text(), QStringLiteral("ALPHA"));
        key(Qt::Key_Delete, Qt::ShiftModifier);
        trigger("mnuEditUndo");
        ASSERT_EQ(d().LabelCount, 2);
        clickLabel(0);
        ASSERT_EQ(form->txtEdit->text(), QStringLiteral("ALPHA"));
        ASSERT_EQ(QApplication::focusWidget(), form->txtEdit);
    };
    struct Row {
        const char* what;
        std::function<void()> before;
        std::function<void()> command;
        QStringList labelsAfter;
    } rows[] = {
        // The undo takes BETA away; the box would write onto ALPHA.
        {"Edit > Undo Last Action", [] {}, [&] { trigger("mnuEditUndo"); }, {"ALPHA"}},
        {"Ctrl+Z on the canvas, with the box still showing",
         [&] {
             // The canvas has the keys; BETA stays selected and the box goes
             // on editing it.
             form->picVT->setFocus();
             settle();
             ASSERT_TRUE(form->txtEdit->isVisible());
             ASSERT_EQ(form->txtEdit->text(), QStringLiteral("BETA"));
             ASSERT_EQ(QApplication::focusWidget(), form->picVT);
         },
         [&] { key(Qt::Key_Z, Qt::ControlModifier); },
         {"ALPHA"}},
        {"Edit > Redo Last Action", deleteAlphaUndoItAndClickIt, [&] { trigger("mnuEditRedo"); }, {"BETA"}},
        {"Ctrl+R in the box", deleteAlphaUndoItAndClickIt, [&] { key(Qt::Key_R, Qt::ControlModifier); }, {"BETA"}},
        {"a delete of BETA and a line clicked after it, with the box still showing on BETA",
         [&] {
             arm(QStringLiteral("Line"));
             clickAt(1.0f, 6.0f);
             clickAt(3.0f, 6.0f);
             form->cmdReset->click();
             clickLabel(1);
             clickAt(2.0f, 6.0f);
             ASSERT_EQ(d().SelectedCount, 2);
             ASSERT_TRUE(form->txtEdit->isVisible());
             ASSERT_EQ(form->txtEdit->text(), QStringLiteral("BETA"));
         },
         [&] { trigger("mnuEditDelete"); },
         {"ALPHA"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        r.before();
        r.command();
        settle();
        ASSERT_EQ(captions(), r.labelsAfter);
        expectTheBoxEditsNoLabel();

        // A label clicked again is the box's to edit, and only that one.
        clickLabel(0);
        EXPECT_EQ(form->txtEdit->text(), r.labelsAfter[0]);
        key(Qt::Key_Y);
        key(Qt::Key_Return);
        settle();
        QStringList expected = r.labelsAfter;
        expected[0] = QStringLiteral("y");
        EXPECT_EQ(captions(), expected);
        EXPECT_TRUE(testsupport::crashCopyBytes().contains("\r\ny\xff")) << testsupport::crashCopyBytes().toStdString();
    }
}

// The box's edit of BETA ends while another window of the program is in
// front: the open dialog's "Open this File", or the Save As that the Yes to
// New's question opened. Once the main window is active again its keyboard
// is the canvas's: a 5 and Down typed before any click change no setting,
// and the next coil placed is saved at full scale.
TEST_F(LabelTextBoxKeys, KeysAfterADialogEndedTheBoxsEditGoToTheCanvas)
{
    const QString drawings = app::folders().DrawingsFolder;
    const QByteArray other = otherDrawing();
    struct Row {
        const char* what;
        std::function<void()> replace;
    } rows[] = {
        {"Open this File",
         [&] {
             testsupport::writeBytes(drawings + QStringLiteral("Other.vtd"), other);
             d().DrawingChanged = model::False;
             form->mnu(QStringLiteral("mnuFileOpen"))->trigger();
             settle();
             ASSERT_NE(dialogs::frmFile(), nullptr);
             dialogs::frmFile()->activateWindow();
             settle();
             testsupport::chooseInFileDialog(QStringLiteral("Other.vtd"));
         }},
        {"the Save As of New's Yes",
         [&] {
             ASSERT_EQ(d().DrawingChanged, model::True);
             prompts().answerMsgBox(platform::vbYes);
             form->mnu(QStringLiteral("mnuFileNew"))->trigger();
             settle();
             dialogs::FrmFile* f = dialogs::frmFile();
             ASSERT_NE(f, nullptr);
             f->activateWindow();
             settle();
             f->txtSaveAs->setText(QStringLiteral("First"));
             QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        d().CurrentFolder = drawings;
        r.replace();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(dialogs::frmFile(), nullptr);
        ASSERT_TRUE(form->picText->isHidden());
        ASSERT_NE(QApplication::activeWindow(), form.get());

        // The main window comes back to the front, and the user types.
        form->activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        EXPECT_EQ(QApplication::focusWidget(), form->picVT);
        key(Qt::Key_5);
        key(Qt::Key_Down);
        settle();
        EXPECT_EQ(form->cmbScale->currentText(), QStringLiteral("1.00"));
        EXPECT_EQ(edit().SymbolScaleX, 1.0f);
        EXPECT_EQ(edit().SymbolScaleY, 1.0f);

        arm(QStringLiteral("Relay/Timer Coil"));
        clickAt(4.0f, 6.5f);
        form->cmdReset->click();
        model::SaveSchematicAs(drawings, QStringLiteral("Keys.vtd"));
        const QByteArray file = testsupport::readBytes(drawings + QStringLiteral("Keys.vtd"));
        const qsizetype at = file.indexOf("InsertRelayCoil\xff");
        ASSERT_GE(at, 0) << file.toStdString();
        const QList<QByteArray> fields = file.mid(at, file.indexOf("\r\n", at) - at).split('\xff');
        ASSERT_GE(fields.size(), 7) << file.toStdString();
        EXPECT_EQ(fields[5], "1") << file.toStdString();
        EXPECT_EQ(fields[6], "1") << file.toStdString();
    }
}

// A right press on another label makes that one current for its Text
// Attributes menu, and ends the box's edit of BETA, whose text the box still
// shows: typing and Enter then change neither label. A right press on BETA
// itself leaves the box editing BETA.
TEST_F(LabelTextBoxKeys, ARightPressOnAnotherLabelEndsTheBoxsEdit)
{
    rightPress(1);
    EXPECT_TRUE(form->txtEdit->isVisible());
    EXPECT_EQ(form->txtEdit->text(), QStringLiteral("BETA"));
    EXPECT_EQ(d().EditedLabel, 1);

    rightPress(0);
    EXPECT_EQ(d().EditedLabel, 0);
    EXPECT_NE(d().LabelSelected[0], 0);
    expectTheBoxEditsNoLabel();
    EXPECT_EQ(captions(), QStringList({"ALPHA", "BETA"}));
}

// The box edits only the label whose text it shows. Every command that
// leaves it no single selected label to edit, or reads or changes the labels,
// ends its edit of BETA with REVERSE typed and no Enter: the box is emptied
// and hidden, every label's control shows again what the drawing holds (no
// REVERSE left on BETA), and what is typed next and Enter change no label.
// The saved file holds ALPHA and BETA as they are.
TEST_F(LabelTextBoxKeys, EveryEndOfTheBoxsEditWithoutEnterLeavesTheLabelsAsTheDrawingHoldsThem)
{
    struct Row {
        const char* what;
        std::function<void()> command;
        QStringList labelsAfter;
    } rows[] = {
        {"a click on ALPHA and one on BETA again: BETA deselected, ALPHA alone selected",
         [&] {
             clickLabel(0);
             ASSERT_EQ(d().SelectedCount, 2);
             clickLabel(1);
             ASSERT_EQ(d().LabelSelected[0], -1);
             ASSERT_EQ(d().LabelSelected[1], 0);
         },
         {"ALPHA", "BETA"}},
        {"a click that deselects BETA", [&] { clickLabel(1); }, {"ALPHA", "BETA"}},
        {"a click on ALPHA, selected with BETA", [&] { clickLabel(0); }, {"ALPHA", "BETA"}},
        {"a right press on ALPHA", [&] { rightPress(0); }, {"ALPHA", "BETA"}},
        {"a band around ALPHA", [&] { band(1.0f, 1.0f, 3.5f, 3.0f); }, {"ALPHA", "BETA"}},
        {"a band around BETA, which deselects it", [&] { band(3.0f, 3.0f, 5.5f, 5.0f); }, {"ALPHA", "BETA"}},
        {"Select All", [&] { trigger("mnuEditSelectAll"); }, {"ALPHA", "BETA"}},
        {"Esc", [&] { key(Qt::Key_Escape); }, {"ALPHA", "BETA"}},
        {"RESET", [&] { form->cmdReset->click(); }, {"ALPHA", "BETA"}},
        {"a move of BETA",
         [&] {
             trigger("mnuEditMove");
             clickAt(4.0f, 4.0f);
             clickAt(5.0f, 5.0f);
         },
         {"ALPHA", "BETA"}},
        {"Ctrl+Z in the box", [&] { key(Qt::Key_Z, Qt::ControlModifier); }, {"ALPHA"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        typeOver("REVERSE");
        ASSERT_EQ((*form->lbl)(1)->text(), QStringLiteral("REVERSE")) << "the live edit";
        r.command();
        settle();
        ASSERT_EQ(captions(), r.labelsAfter);
        expectControlsShowTheDrawing();
        expectTheBoxEditsNoLabel();
        expectControlsShowTheDrawing();
        const QByteArray file = savedFile();
        EXPECT_FALSE(file.contains("REVERSE")) << file.toStdString();
        EXPECT_FALSE(file.contains("X")) << file.toStdString();
        for (const QString& c : r.labelsAfter)
            EXPECT_TRUE(file.contains("\r\n" + c.toLatin1() + "\xff")) << file.toStdString();
        EXPECT_EQ(file.count("\xff" "Arial\xff"), r.labelsAfter.size()) << file.toStdString();
    }
}

// Ctrl+Z and Ctrl+R with the keyboard in the box undo and redo the drawing,
// as the Edit menu's items do, and end the box's edit; they never undo the
// box's typing alone. Where nothing is left to redo, the drawing and the
// box's edit both stay, and Enter renames the label the box shows.
TEST_F(LabelTextBoxKeys, CtrlZAndCtrlRInTheBoxUndoAndRedoTheDrawing)
{
    // A text placed with a click: the box then edits it, with the keyboard.
    const auto placeGammaWithAClick = [&] {
        arm(QStringLiteral("Text"));
        move(6.0f, 6.0f);
        form->txtEdit->setText(QStringLiteral("GAMMA"));
        clickAt(6.0f, 6.0f);
        settle();
        ASSERT_EQ(captions(), QStringList({"ALPHA", "BETA", "GAMMA"}));
    };
    struct Row {
        const char* what;
        std::function<void()> before;
        Qt::Key key;
        QStringList labelsAfter;
        bool editEnds;
    } rows[] = {
        {"Ctrl+Z after a click on BETA", [] {}, Qt::Key_Z, {"ALPHA"}, true},
        {"Ctrl+Z after placing a text", placeGammaWithAClick, Qt::Key_Z, {"ALPHA", "BETA"}, true},
        {"Ctrl+R after an undo and a click on ALPHA",
         [&] {
             trigger("mnuEditUndo");
             ASSERT_EQ(captions(), QStringList({"ALPHA"}));
             clickLabel(0);
         },
         Qt::Key_R, {"ALPHA", "BETA"}, true},
        {"Ctrl+R after placing a text, with nothing to redo", placeGammaWithAClick, Qt::Key_R,
         {"ALPHA", "BETA", "GAMMA"}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        r.before();
        ASSERT_EQ(QApplication::focusWidget(), form->txtEdit);
        ASSERT_TRUE(form->txtEdit->isVisible());
        QTest::keyClicks(form->txtEdit, QStringLiteral("Q"));
        const QString typed = form->txtEdit->text();
        prompts().clearShown();
        key(r.key, Qt::ControlModifier);
        settle();
        ASSERT_EQ(captions(), r.labelsAfter);
        if (r.editEnds) {
            expectControlsShowTheDrawing();
            EXPECT_TRUE(prompts().shownTexts().isEmpty());
            expectTheBoxEditsNoLabel();
        } else {
            EXPECT_EQ(prompts().shownTexts(), QStringList({"Nothing more can be re-done."}));
            EXPECT_EQ(form->txtEdit->text(), typed) << "the box's typing stays";
            key(Qt::Key_Return);
            settle();
            EXPECT_EQ(captions(), QStringList({"ALPHA", "BETA", typed}));
        }
        const QByteArray file = savedFile();
        EXPECT_EQ(file.count("\xff" "Arial\xff"), r.editEnds ? r.labelsAfter.size() : 3) << file.toStdString();
        EXPECT_EQ(file.contains("\r\n" + typed.toLatin1() + "\xff"), !r.editEnds) << file.toStdString();
    }
}

// Enter changes the label the box edits only while that label still holds
// what it held when the box was given its text. A nudge of BETA with the
// keyboard on the canvas changes its place with the edit going on; back in
// the box, Enter changes nothing, ends the edit and says why. The saved file
// holds BETA where the nudge put it. (Text Properties' Apply and the colour
// keys reset the drawing, which ends the edit first.)
TEST_F(LabelTextBoxKeys, EnterOnALabelChangedSinceChangesNothingAndSaysWhy)
{
    typeOver("REVERSE");
    const float x = d().LabelX[1];
    form->picVT->setFocus();
    key(Qt::Key_Right, Qt::ShiftModifier);
    form->txtEdit->setFocus();
    settle();
    ASSERT_EQ(d().LabelX[1], x + edit().SnapValue);
    const QByteArray lists = testsupport::drawingAsCrashCopy();
    ASSERT_FALSE(lists.contains("REVERSE"));
    ASSERT_TRUE(form->txtEdit->isVisible());
    ASSERT_EQ(form->txtEdit->text(), QStringLiteral("REVERSE"));

    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(form->lblMessage->text(),
              QStringLiteral("No label was changed: the label the text box was editing has been changed or "
                             "deleted since. Click the label to edit it again."));
    EXPECT_EQ(testsupport::drawingAsCrashCopy(), lists);
    expectControlsShowTheDrawing();
    expectTheBoxEditsNoLabel();
    const QByteArray file = savedFile();
    EXPECT_FALSE(file.contains("REVERSE")) << file.toStdString();
    EXPECT_TRUE(file.endsWith(lists.mid(lists.indexOf("\r\n\r\n") + 4))) << file.toStdString();
}

// The Text tool's next caption that Auto-Increment puts into the box is no
// label's edit: Undo and Redo, from the menu or with their keys in the box,
// keep it there, and the next click places it.
TEST_F(LabelTextBoxKeys, UndoAndRedoKeepTheTextToolsNextCaption)
{
    struct Row {
        const char* what;
        std::function<void()> command;
        QStringList labelsBefore;  // before the next caption is placed
    } rows[] = {
        {"Edit > Undo", [&] { trigger("mnuEditUndo"); }, {"ALPHA", "BETA"}},
        {"Ctrl+Z in the box", [&] { key(Qt::Key_Z, Qt::ControlModifier); }, {"ALPHA", "BETA"}},
        {"Edit > Undo, then Edit > Redo",
         [&] {
             trigger("mnuEditUndo");
             trigger("mnuEditRedo");
         },
         {"ALPHA", "BETA", "7"}},
        {"Ctrl+Z, then Ctrl+R in the box",
         [&] {
             key(Qt::Key_Z, Qt::ControlModifier);
             settle();
             EXPECT_EQ(captions(), QStringList({"ALPHA", "BETA"})) << "Ctrl+Z undid the placement";
             form->txtEdit->setFocus();
             key(Qt::Key_R, Qt::ControlModifier);
         },
         {"ALPHA", "BETA", "7"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        trigger("mnuOptAutoIncrement");
        ASSERT_NE(mainwindow::tool().AutoIncrement, 0);
        arm(QStringLiteral("Text"));
        move(6.0f, 6.0f);
        form->txtEdit->setText(QStringLiteral("7"));
        clickAt(6.0f, 6.0f);
        settle();
        ASSERT_EQ(captions(), QStringList({"ALPHA", "BETA", "7"}));
        ASSERT_EQ(form->txtEdit->text(), QStringLiteral("8"));
        ASSERT_EQ(QApplication::focusWidget(), form->txtEdit);

        r.command();
        settle();
        ASSERT_EQ(captions(), r.labelsBefore);
        EXPECT_TRUE(form->txtEdit->isVisible());
        EXPECT_EQ(form->txtEdit->text(), QStringLiteral("8"));
        expectControlsShowTheDrawing();

        clickAt(6.0f, 7.0f);
        settle();
        QStringList after = r.labelsBefore;
        after << QStringLiteral("8");
        EXPECT_EQ(captions(), after);
        const QByteArray file = savedFile();
        EXPECT_TRUE(file.contains("\r\n8\xff")) << file.toStdString();
        EXPECT_FALSE(file.contains("Type New Text")) << file.toStdString();
    }
}

// The box given another label's text edits that label alone: BETA, with
// REVERSE typed and no Enter, shows what the drawing holds again, and what
// is typed next and Enter change only the label the box now shows, not a
// new text the Text tool was previewing.
TEST_F(LabelTextBoxKeys, TheBoxGivenAnotherLabelEditsThatOneAlone)
{
    struct Row {
        const char* what;
        std::function<void()> command;
        int edited;  // the label the box then shows
    } rows[] = {
        {"a coil placed, with its label",
         [&] {
             arm(QStringLiteral("Relay/Timer Coil"));
             clickAt(4.0f, 6.5f);
         },
         2},
        {"a click on ALPHA while the Text tool previews a new text",
         [&] {
             arm(QStringLiteral("Text"));
             move(6.0f, 6.0f);
             settle();
             ASSERT_NE(edit().NewTextPending, 0);
             clickLabel(0);
         },
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshWindowAfter(&r == rows);
        typeOver("REVERSE");
        r.command();
        settle();
        expectControlsShowTheDrawing(r.edited);
        ASSERT_GT(d().LabelCount, r.edited);
        ASSERT_TRUE(form->txtEdit->isVisible());
        EXPECT_EQ(form->txtEdit->text(), d().LabelCaption[static_cast<std::size_t>(r.edited)]);
        QStringList expected = captions();
        form->txtEdit->setFocus();
        QTest::keyClicks(form->txtEdit, QStringLiteral("Q"));
        expected[r.edited] = form->txtEdit->text();
        key(Qt::Key_Return);
        settle();
        EXPECT_EQ(captions(), expected);
        const QByteArray file = savedFile();
        EXPECT_FALSE(file.contains("REVERSE")) << file.toStdString();
        EXPECT_TRUE(file.contains("\r\n" + expected[r.edited].toLatin1() + "\xff")) << file.toStdString();
        EXPECT_EQ(file.count("\xff" "Arial\xff"), expected.size()) << file.toStdString();
    }
}

// A paste of BETA while the box edits it adds a label that holds what BETA
// holds and redraws the labels; the box goes on editing the label whose text
// it shows: Enter gives BETA the typed text, and the pasted copy keeps the
// caption BETA had when it was copied.
TEST_F(LabelTextBoxKeys, APasteLeavesTheBoxEditingTheLabelItShows)
{
    typeOver("REVERSE");
    trigger("mnuEditCopy");
    clickAt(4.0f, 4.0f);
    clickAt(5.0f, 5.0f);
    settle();
    ASSERT_EQ(captions(), QStringList({"ALPHA", "BETA", "BETA"}));
    ASSERT_TRUE(form->txtEdit->isVisible());
    ASSERT_EQ(form->txtEdit->text(), QStringLiteral("REVERSE"));
    expectControlsShowTheDrawing();

    form->txtEdit->setFocus();
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(captions(), QStringList({"ALPHA", "REVERSE", "BETA"}));
    expectControlsShowTheDrawing();
    const QByteArray file = savedFile();
    EXPECT_TRUE(file.contains("\r\nREVERSE\xff")) << file.toStdString();
    EXPECT_EQ(file.count("\r\nBETA\xff"), 1) << file.toStdString();
}
