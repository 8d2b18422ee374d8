// What a running circuit simulation turns away: every key of the tool bar
// and of the menus it hides, Design Symbol, and a demonstration drawing,
// which ends the simulation first. Each ends in the bytes of the frame
// files, the crash copy and the error log.
#include "simulation/simulation_fixture.h"

#include "app/folders.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/frm_vt_access.h"
#include "mainwindow/menu_user_mode.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/view_stretch.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/window.h"
#include "palette/device_buttons.h"
#include "usersymbols/library_state.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using simulation::simulation;
using testsupport::prompts;

QString errorLogPath() { return app::folders().DataFilesFolder + QStringLiteral("Error Log.txt"); }

// The window's visible tool settings and the drawing shown, as one text, so
// that a difference names what changed.
QString whatTheWindowHolds(mainwindow::FrmVT& form)
{
    const model::EditState& e = model::editState();
    const model::PageView& v = model::pageView();
    const model::Drawing& d = model::drawing();
    QStringList out;
    const auto add = [&out](const char* name, QString value) {
        value.replace(QLatin1String("\r\n"), QLatin1String(" / "));
        out << QLatin1String(name) + '=' + value;
    };
    const auto num = [](double x) { return QString::number(x, 'g', 9); };
    add("SnapValue", num(e.SnapValue));
    add("cmdSnap", form.cmdSnap->text());
    add("DrawingColor", QString::number(e.DrawingColor));
    add("picSelectedColor", form.picSelectedColor->palette().color(QPalette::Window).name());
    add("SelectedButton", QString::number(e.SelectedButton));
    add("CurrentInsertKey", e.CurrentInsertKey);
    add("SymbolScale", num(e.SymbolScaleX) + ',' + num(e.SymbolScaleY));
    add("cmbScale", form.cmbScale->currentText());
    add("CopyMoveState", QString::number(e.CopyMoveState));
    add("ShowGrid", QString::number(e.ShowGrid));
    add("ThickSymbols", QString::number(e.ThickSymbols));
    add("BlackBackground", QString::number(e.BlackBackground));
    add("DesignSymbolMode", QString::number(e.DesignSymbolMode));
    add("SaveSelectionAsSymbol", QString::number(e.SaveSelectionAsSymbol));
    add("cmdDesignSymbol", form.cmdDesignSymbol->text());
    add("ZoomFactor", num(v.ZoomFactor));
    add("ZoomStep", QString::number(v.ZoomStep));
    add("ZoomClick", QString::number(v.ZoomInClick) + ',' + QString::number(v.ZoomOutClick));
    add("PageLayout", v.PageLayout);
    add("ScaleTop", num(form.picVT->ScaleTop()));
    add("ScaleLeft", num(form.picVT->ScaleLeft()));
    add("StretchEnabled", QString::number(mainwindow::stretchState().StretchEnabled));
    add("CurrentFolder", d.CurrentFolder);
    add("CurrentFile", d.CurrentFile);
    add("DeviceStrings", d.DeviceStrings.toString());
    add("LabelStrings", d.LabelStrings.toString());
    add("DrawingChanged", QString::number(d.DrawingChanged));
    add("Undo", QString::number(d.UndoTop) + ',' + QString::number(d.UndoPosition));
    add("SelectedCount", QString::number(d.SelectedCount));
    add("UserLibrary", usersymbols::library().CurrentLibraryName);
    add("lblMessage", form.lblMessage->text());
    add("caption", form.windowTitle());
    add("SimulationMode", QString::number(e.SimulationMode));
    add("Simulation", simulation().SimulationView + '|' + simulation().SimulationButton + '|' +
                          simulation().SimulationState);
    QStringList tags;
    int shown = 0;
    form.cmdSym->forEach([&](int i, QPushButton* b) {
        if (i <= e.LastBuiltInButton) tags << palette::Tag(b);
        if (!b->isHidden()) ++shown;
    });
    add("paletteShown", QString::number(shown));
    add("palette", tags.join(','));
    add("picTop", form.picTop->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    return out.join('\n');
}

// The lines of one such text that differ in the other, each as
// "before -> after"; "" when they agree. Lines whose names are left out are
// not compared.
std::string changes(const QString& before, const QString& after, const QStringList& leftOut = {})
{
    const QStringList was = before.split('\n'), is = after.split('\n');
    std::string out;
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
        const QString a = was.value(i), b = is.value(i);
        const QString name = a.section('=', 0, 0);
        if (a == b || leftOut.contains(name)) continue;
        out += (a + QStringLiteral(" -> ") + b.section('=', 1) + '\n').toStdString();
    }
    return out;
}

// The windows and pop-up menus of the program shown besides the main window.
QStringList otherWindowsShown(const mainwindow::FrmVT& form)
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible()) shown << w->objectName() + '(' + w->metaObject()->className() + ')';
    return shown;
}

// A key, or a command of the window, given while the On Delay Timer runs.
struct Row {
    const char* name;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::function<void(mainwindow::FrmVT&)> command;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

Row key(const char* name, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { return {name, k, m, {}}; }

// A key typed while the panel's "View Current" button has the focus, as
// after a click on it.
void typeOnViewButton(mainwindow::FrmVT& form, Qt::Key k, Qt::KeyboardModifiers m)
{
    form.cmdCurrent->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.cmdCurrent);
    QTest::keyClick(form.cmdCurrent, k, m);
}

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

const Row Rows[] = {
    // The shortcuts of the menus the simulation hides.
    key("File_New_CtrlN", Qt::Key_N, Ctrl),
    key("File_Open_CtrlO", Qt::Key_O, Ctrl),
    key("File_Save_CtrlS", Qt::Key_S, Ctrl),
    key("File_SaveBitmap_CtrlB", Qt::Key_B, Ctrl),
    key("File_Print_CtrlP", Qt::Key_P, Ctrl),
    key("File_Exit_CtrlQ", Qt::Key_Q, Ctrl),
    key("Libraries_Electrical_F4", Qt::Key_F4),
    key("Libraries_Electronic_F5", Qt::Key_F5),
    key("Libraries_IEC_F6", Qt::Key_F6),
    key("Libraries_OpenUserLibrary_CtrlL", Qt::Key_L, Ctrl),
    key("Libraries_NewUserLibrary_CtrlY", Qt::Key_Y, Ctrl),
    key("Libraries_Next_F9", Qt::Key_F9),
    key("Libraries_Previous_F8", Qt::Key_F8),
    key("Insert_Picture_CtrlI", Qt::Key_I, Ctrl),
    key("Edit_SelectAll_CtrlA", Qt::Key_A, Ctrl),
    key("Edit_Copy_CtrlC", Qt::Key_C, Ctrl),
    key("Edit_Move_CtrlM", Qt::Key_M, Ctrl),
    key("Edit_Delete_ShiftDel", Qt::Key_Delete, Qt::ShiftModifier),
    key("Edit_Paste_CtrlV", Qt::Key_V, Ctrl),
    key("Edit_Repeat_CtrlT", Qt::Key_T, Ctrl),
    key("Edit_Undo_CtrlZ", Qt::Key_Z, Ctrl),
    key("Edit_Redo_CtrlR", Qt::Key_R, Ctrl),
    key("Edit_SaveUserSymbol_CtrlU", Qt::Key_U, Ctrl),
    key("Edit_Stretch_CtrlW", Qt::Key_W, Ctrl),
    key("Options_EditSnap_F2", Qt::Key_F2),
    // The hidden menus' own letters.
    key("File_AltF", Qt::Key_F, Qt::AltModifier),
    key("Layout_AltL", Qt::Key_L, Qt::AltModifier),
    key("Libraries_AltB", Qt::Key_B, Qt::AltModifier),
    key("Edit_AltE", Qt::Key_E, Qt::AltModifier),
    key("Manage_AltM", Qt::Key_M, Qt::AltModifier),
    key("Options_AltO", Qt::Key_O, Qt::AltModifier),
    key("Admin_AltA", Qt::Key_A, Qt::AltModifier),
    // The keys of the window: Reset (the Edit menu's and the tool bar's),
    // the zoom items of the Edit menu, the tool bar's snap and colour, the
    // page keys of the hidden scroll bars, and the palette's arrows.
    key("Reset_Esc", Qt::Key_Escape),
    key("ZoomIn_CtrlPlus", Qt::Key_Equal, Ctrl),
    key("ZoomOut_CtrlMinus", Qt::Key_Minus, Ctrl),
    key("SnapHalved_CtrlLeft", Qt::Key_Left, Ctrl),
    key("SnapDoubled_CtrlRight", Qt::Key_Right, Ctrl),
    key("Black_CtrlAltB", Qt::Key_B, CtrlAlt),
    key("Red_CtrlAltR", Qt::Key_R, CtrlAlt),
    key("Green_CtrlAltG", Qt::Key_G, CtrlAlt),
    key("Yellow_CtrlAltY", Qt::Key_Y, CtrlAlt),
    key("Cyan_CtrlAltC", Qt::Key_C, CtrlAlt),
    key("Magenta_CtrlAltM", Qt::Key_M, CtrlAlt),
    key("Blue_CtrlAltU", Qt::Key_U, CtrlAlt),
    key("Violet_CtrlAltV", Qt::Key_V, CtrlAlt),
    key("PageDown", Qt::Key_PageDown),
    key("PageUp", Qt::Key_PageUp),
    key("Left", Qt::Key_Left),
    key("Right", Qt::Key_Right),
    key("Up", Qt::Key_Up),
    key("Down", Qt::Key_Down),
    key("ShiftDown", Qt::Key_Down, Qt::ShiftModifier),
    // The same keys typed while the focus is on the simulation panel.
    {"ViewButton_CtrlRight", Qt::Key_unknown, Qt::NoModifier,
     [](mainwindow::FrmVT& f) { typeOnViewButton(f, Qt::Key_Right, Ctrl); }},
    {"ViewButton_CtrlAltR", Qt::Key_unknown, Qt::NoModifier,
     [](mainwindow::FrmVT& f) { typeOnViewButton(f, Qt::Key_R, CtrlAlt); }},
    {"ViewButton_Esc", Qt::Key_unknown, Qt::NoModifier,
     [](mainwindow::FrmVT& f) { typeOnViewButton(f, Qt::Key_Escape, Qt::NoModifier); }},
    // Design Symbol in the status line, clicked, and its handler reached
    // however.
    {"DesignSymbolButton", Qt::Key_unknown, Qt::NoModifier, [](mainwindow::FrmVT& f) { f.cmdDesignSymbol->click(); }},
    {"DesignSymbolHandler", Qt::Key_unknown, Qt::NoModifier,
     [](mainwindow::FrmVT& f) { mainwindow::cmdDesignSymbol_Click(f); }},
};

class SimulationTurnsAway : public testsupport::SimulationWindow, public testing::WithParamInterface<Row> {
protected:
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != form.get() && w->isVisible()) w->close();
        SimulationWindow::TearDown();
    }
};

TEST_P(SimulationTurnsAway, KeysAndDesignSymbolDoNothingWhileTheTimerRuns)
{
    const Row& row = GetParam();
    // A tool chosen and a colour picked before the simulation: they wait
    // for the end.
    arm(QStringLiteral("Normally Open Contact"));
    form->cmdReset->click();
    form->activateWindow();
    form->picVT->setFocus();
    settle();
    QTest::keyClick(form->picVT, Qt::Key_G, CtrlAlt);
    ASSERT_EQ(model::editState().DrawingColor, model::RGB(0, 255, 0));
    const QString toolsBefore = whatTheWindowHolds(*form);

    start(1);
    pressButton(1, QStringLiteral("Start1"));
    releaseButton(1, QStringLiteral("Start1"));
    ASSERT_EQ(d().CurrentFile, QStringLiteral("V_Demo_2_T1.Started.vtd"));
    ASSERT_TRUE(timer->isEnabled());
    const std::map<QString, QByteArray> frames = testsupport::frameFiles();
    ASSERT_FALSE(frames.empty());
    const QByteArray crashCopy = testsupport::crashCopyBytes();
    ASSERT_FALSE(QFile::exists(errorLogPath()));
    form->activateWindow();
    form->picVT->setFocus();
    settle();
    const QString running = whatTheWindowHolds(*form);
    prompts().clearShown();

    if (row.command) row.command(*form);
    else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), row.key, row.modifiers);
    settle();

    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
    EXPECT_EQ(otherWindowsShown(*form), QStringList());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(changes(running, whatTheWindowHolds(*form)), "");
    EXPECT_FALSE(form->cmdDesignSymbol->isEnabled());

    // The timer runs on, and the simulation shows its expiry.
    EXPECT_TRUE(timer->isEnabled());
    timer->elapse();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_2_T1.Expired.vtd"));
    EXPECT_EQ(simulation().SimulationState, QStringLiteral("TimerExpired"));
    EXPECT_EQ(model::editState().SimulationMode, model::True);
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();

    // Once ended, the window is as the user left it: no setting changed out
    // of sight, and Design Symbol is back.
    end();
    EXPECT_TRUE(form->cmdDesignSymbol->isEnabled());
    // The drawing is the last frame, untitled.
    EXPECT_EQ(changes(toolsBefore, whatTheWindowHolds(*form),
                      {"CurrentFolder", "CurrentFile", "DeviceStrings", "LabelStrings", "Undo", "lblMessage", "caption",
                       "Simulation"}),
              "");

    EXPECT_EQ(testsupport::framesChangedSince(frames), "");
    EXPECT_EQ(testsupport::crashCopyBytes(), crashCopy);
    EXPECT_FALSE(QFile::exists(errorLogPath())) << testsupport::readBytes(errorLogPath()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keys, SimulationTurnsAway, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using simulation::simulation;
using testsupport::prompts;

// Help > Open Demonstrational Drawing 1 or 2 while the timer runs: the
// simulation ends as User Mode > Normal (Drawing) ends it, and the
// demonstration drawing then opens as it does in drawing mode.
class DemoDuringASimulation : public testsupport::SimulationWindow, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        SimulationWindow::SetUp();
        for (const char* demo : {"Demo1.vtd", "Demo2.vtd"})
            QFile::copy(QStringLiteral(VOLTRANE_SHIPPED_DATA "/") + QLatin1String(demo),
                        app::folders().AppFolder + QLatin1String(demo));
    }
    QString item() const
    {
        return QLatin1String(GetParam()) == QLatin1String("Demo1.vtd") ? QStringLiteral("mnuHelpDemo1")
                                                                      : QStringLiteral("mnuHelpDemo2");
    }
    // The demonstration drawing as the window shows it.
    QString shown() const
    {
        const model::Drawing& dr = model::drawing();
        return QStringList{dr.CurrentFolder, dr.CurrentFile, model::pageView().PageLayout, dr.DeviceStrings.toString(),
                           dr.LabelStrings.toString(), QString::number(dr.DrawingChanged), form->windowTitle(),
                           form->lblMessage->text()}
            .join('\n');
    }
};

TEST_P(DemoDuringASimulation, EndsTheSimulationThenOpensAsInDrawingMode)
{
    const QString demo = QLatin1String(GetParam());
    start(1);
    pressButton(1, QStringLiteral("Start1"));
    releaseButton(1, QStringLiteral("Start1"));
    ASSERT_TRUE(timer->isEnabled());
    const std::map<QString, QByteArray> frames = testsupport::frameFiles();
    const QByteArray crashCopy = testsupport::crashCopyBytes();
    prompts().clearShown();

    form->mnu(item())->trigger();
    settle();

    // The simulation has ended as Normal (Drawing) ends it.
    EXPECT_EQ(model::editState().SimulationMode, model::False);
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_FALSE(form->picTop->isHidden());
    EXPECT_TRUE(mainwindow::FrmVTTestAccess::picSimulation(*form)->isHidden());
    EXPECT_TRUE(mainwindow::FrmVTTestAccess::lblSimColor(*form)(0)->isHidden());
    for (const char* menu : {"mnuFile", "mnuEdit", "mnuLayout", "mnuLibraries", "mnuUOptions", "mnuAdmin", "mnuInsert"})
        EXPECT_TRUE(form->mnu(QLatin1String(menu))->isVisible()) << menu;
    EXPECT_TRUE(form->cmdDesignSymbol->isEnabled());
    // The demonstration drawing is shown, under its own name.
    EXPECT_EQ(d().CurrentFolder, app::folders().AppFolder);
    EXPECT_EQ(d().CurrentFile, demo);
    EXPECT_GT(d().DeviceCount, 0);
    EXPECT_TRUE(form->windowTitle().contains(demo)) << form->windowTitle().toStdString();
    const QString afterSimulation = shown();

    // An expiry, a press and a release on the canvas are the drawing's now.
    mainwindow::Timer1_Timer(*form);
    clickAt(4.25f, 0.75f);
    clickAt(2.25f, 0.75f);
    settle();
    EXPECT_EQ(shown(), afterSimulation);
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();

    // The same item in drawing mode shows the very same.
    form->cmdReset->click();
    form->mnu(item())->trigger();
    settle();
    EXPECT_EQ(shown(), afterSimulation);

    EXPECT_EQ(testsupport::framesChangedSince(frames), "");
    EXPECT_EQ(testsupport::crashCopyBytes(), crashCopy);
    EXPECT_FALSE(QFile::exists(errorLogPath())) << testsupport::readBytes(errorLogPath()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoDuringASimulation, testing::Values("Demo1.vtd", "Demo2.vtd"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).remove(QLatin1String(".vtd")).toStdString();
                         });

}  // namespace

namespace {

using testsupport::prompts;
using testsupport::SimulationWindow;

// The other way round: User Mode > Normal (Drawing) in symbol design mode
// has no simulation to end. It leaves the mode, the design and the drawing
// put aside (the crash copy) as they are; Exit Design still gives the
// drawing back.
TEST_F(SimulationWindow, NormalModeInSymbolDesignKeepsTheDesignAndTheDrawingPutAside)
{
    model::editState().UserButtonCapacity = 30;
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    form->cmdReset->click();
    const QString drawing = d().DeviceStrings;
    form->cmdDesignSymbol->click();
    ASSERT_NE(model::editState().DesignSymbolMode, 0);
    arm(QStringLiteral("Small Circle"));
    clickAt(1.0f, 1.0f);
    form->cmdReset->click();
    const QString design = d().DeviceStrings;
    const QByteArray putAside = testsupport::crashCopyBytes();
    ASSERT_TRUE(putAside.contains("InsertContactNO"));
    prompts().clearShown();

    end();

    EXPECT_NE(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().DeviceStrings, design);
    EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.0125f);
    EXPECT_EQ(testsupport::crashCopyBytes(), putAside);
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
    form->cmdDesignSymbol->click();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().DeviceStrings, drawing);
}

}  // namespace
