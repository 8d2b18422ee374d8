// The circuit simulation on the real main window: the circuits started from
// the User Mode menu, the push buttons pressed and released on the canvas,
// the timing relay (a fake timer, run by hand), the two views, the period
// box, the end, and a missing frame.
#include "simulation/simulation_fixture.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/menu_user_mode.h"
#include "model/drawing.h"
#include "model/window.h"
#include "simulation/simulation.h"
#include "support/fake_timer.h"
#include "support/scripted_prompts.h"

#include "app/folders.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "platform/prompts.h"
#include "mainwindow/frm_vt_access.h"
#include "mainwindow/windows_left_open.h"
#include "model/page_layouts.h"
#include "model/temp_drawing.h"
#include "support/file_bytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using mainwindow::FrmVTTestAccess;

namespace {

using simulation::simulation;
using testsupport::SimulationWindow;
using testsupport::frameFiles;
using testsupport::framesChangedSince;

TEST_F(SimulationWindow, SealCircuitFollowsItsPressesAndReleases)
{
    run(0, {
               {Press, "Start1", "Start1.vtd", "", false},
               {Release, "Start1", "Off.vtd", "", false},
               {Press, "Start2", "Start2.vtd", "", false},
               {Release, "Start2", "CR2.On.vtd", "2ON", false},
               {Press, "Start1", "Start1.CR2.On.vtd", "2ON", false},
               {Release, "Start1", "CR2.On.vtd", "2ON", false},
               {Press, "Stop1", "Stop1.CR2.On.vtd", "2ON", false},
               {Release, "Stop1", "CR2.On.vtd", "2ON", false},
               {Expire, "", "CR2.On.vtd", "2ON", false},  // no relay in this circuit
               {Press, "Stop2", "Stop2.vtd", "2ON", false},
               {Release, "Stop2", "Off.vtd", "", false},
               {Press, "Stop1", "Stop1.vtd", "", false},
               {Release, "Stop1", "Off.vtd", "", false},
           });
}

TEST_F(SimulationWindow, OnDelayTimerExpiresOncePerStart)
{
    run(1, {
               {Press, "Start1", "Start.vtd", "", true},
               {Release, "Start1", "T1.Started.vtd", "", true},
               {Expire, "", "T1.Expired.vtd", "TimerExpired", false},
               {Expire, "", "T1.Expired.vtd", "TimerExpired", false},
               {Press, "Start1", "Start.T1.Expired.vtd", "TimerExpired", false},
               {Release, "Start1", "T1.Expired.vtd", "TimerExpired", false},
               {Press, "Stop1", "Stop.vtd", "TimerExpired", false},
               {Release, "Stop1", "Off.vtd", "", false},
               {Press, "Start1", "Start.vtd", "", true},
               {Release, "Start1", "T1.Started.vtd", "", true},
               {Press, "Stop1", "Stop.vtd", "", false},  // stopped before its time
               {Expire, "", "Stop.vtd", "", false},
               {Release, "Stop1", "Off.vtd", "", false},
           });
}

TEST_F(SimulationWindow, OffDelayTimerRunsFromTheStop)
{
    run(2, {
               {Press, "Start1", "Start.vtd", "", false},
               {Release, "Start1", "T1.Started.vtd", "TimerOn", false},
               {Press, "Stop1", "Stop.vtd", "TimerOn", true},
               {Release, "Stop1", "T1.Stopped.vtd", "TimerOn", true},
               {Expire, "", "Off.vtd", "TimerExpired", false},
               {Press, "Stop1", "Stop.Off.vtd", "TimerExpired", false},
               {Release, "Stop1", "Off.vtd", "", false},
               // Stop held longer than the period.
               {Press, "Stop1", "Stop.vtd", "", true},
               {Expire, "", "Off.vtd", "TimerExpired", false},
               {Release, "Stop1", "Off.vtd", "", false},
           });
}

TEST_F(SimulationWindow, StartShowsThePanelInPlaceOfTheDrawingTools)
{
    const QStringList eight = {"mnuEdit", "mnuFile", "mnuInsert", "mnuAdmin",
                               "mnuLayout", "mnuLibraries", "mnuManage", "mnuUOptions"};
    start(0);
    EXPECT_EQ(model::editState().SimulationMode, model::True);
    EXPECT_EQ(simulation().SimulationView, QStringLiteral("Voltage"));
    EXPECT_EQ(d().CurrentFolder, app::folders().AppFolder + QStringLiteral("Simulation Files/"));
    for (const QString& menu : eight) EXPECT_FALSE(form->mnu(menu)->isVisible()) << menu.toStdString();
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuMode"))->isVisible());
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuHelp"))->isVisible());
    EXPECT_TRUE(form->picTop->isHidden());
    ASSERT_FALSE(FrmVTTestAccess::picSimulation(*form)->isHidden());
    EXPECT_EQ(FrmVTTestAccess::picSimulation(*form)->geometry().left(), form->picFrame->geometry().left());
    EXPECT_EQ(FrmVTTestAccess::picSimulation(*form)->geometry().top(), 0);
    EXPECT_EQ(FrmVTTestAccess::picSimulation(*form)->width(), form->picFrame->width());
    EXPECT_EQ(form->txtTimer->text(), QStringLiteral("5000"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(FrmVTTestAccess::lblSimColor(*form)(i)->isHidden());
    form->cmdSym->forEach([](int i, QPushButton* b) { EXPECT_TRUE(b->isHidden()) << i; });
    // The legend stays through a new layout.
    form->Form_Resize();
    EXPECT_FALSE(FrmVTTestAccess::lblSimColor(*form)(0)->isHidden());
}

TEST_F(SimulationWindow, PointerOverAButtonIsAHandAndPicksIt)
{
    start(0);
    EXPECT_TRUE(simulation().SimulationButton.isEmpty());
    move(3.5f, 2.0f);
    EXPECT_EQ(form->picVT->cursor().shape(), Qt::ArrowCursor);
    // The rectangles' edges belong to them.
    struct Case {
        float x, y;
        const char* button;
    };
    for (const Case& c : {Case{2.5f, 1.0f, "Stop1"}, Case{2.0f, 0.5f, "Stop1"}, Case{2.25f, 3.5f, "Stop2"},
                          Case{5.0f, 0.75f, "Start1"}, Case{4.5f, 3.0f, "Start2"}}) {
        move(c.x, c.y);
        EXPECT_EQ(simulation().SimulationButton, QLatin1String(c.button)) << c.x << ", " << c.y;
        EXPECT_EQ(form->picVT->cursor().shape(), Qt::PointingHandCursor);
    }
    // Outside again: the default pointer, and the last button is kept.
    move(5.01f, 3.25f);
    EXPECT_EQ(form->picVT->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(simulation().SimulationButton, QStringLiteral("Start2"));
    // A press there acts on that button.
    press(5.01f, 3.25f);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Start2.vtd"));
    // Circuits 1 and 2 have Start1 further left and no second pair.
    start(1);
    move(4.0f, 0.5f);
    EXPECT_EQ(simulation().SimulationButton, QStringLiteral("Start1"));
    move(4.75f, 3.25f);
    EXPECT_EQ(simulation().SimulationButton, QStringLiteral("Start1"));
}

TEST_F(SimulationWindow, RightButtonOnlyReleases)
{
    start(0);
    move(4.75f, 3.25f);  // Start2
    press(4.75f, 3.25f, Qt::RightButton);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Off.vtd"));
    EXPECT_FALSE(form->menuOf(QStringLiteral("mnuEditDrawing"))->isVisible());  // no context menu
    release(4.75f, 3.25f, Qt::RightButton);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_CR2.On.vtd"));
    EXPECT_EQ(simulation().SimulationState, QStringLiteral("2ON"));
}

TEST_F(SimulationWindow, ViewButtonsShowTheLastReleaseInTheOtherView)
{
    start(2);
    // No button has been under the pointer: the view changes, no frame opens.
    form->cmdCurrent->click();
    EXPECT_EQ(simulation().SimulationView, QStringLiteral("Current"));
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_3_Off.vtd"));
    // The next frame comes in the new view.
    pressButton(2, QStringLiteral("Start1"));
    EXPECT_EQ(d().CurrentFile, QStringLiteral("C_Demo_3_Start.vtd"));
    releaseButton(2, QStringLiteral("Start1"));
    pressButton(2, QStringLiteral("Stop1"));
    releaseButton(2, QStringLiteral("Stop1"));
    timer->elapse();
    ASSERT_EQ(d().CurrentFile, QStringLiteral("C_Demo_3_Off.vtd"));
    ASSERT_EQ(simulation().SimulationState, QStringLiteral("TimerExpired"));
    // The view switch runs the release of the last button: Stop1 in
    // "TimerExpired" goes back to "Off" and clears the state.
    form->cmdVoltage->click();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_3_Off.vtd"));
    EXPECT_EQ(simulation().SimulationState, QString());
    // After Start1, a view switch sets "TimerOn" whatever the state was.
    pressButton(2, QStringLiteral("Start1"));
    releaseButton(2, QStringLiteral("Start1"));
    simulation().SimulationState = QStringLiteral("TimerExpired");
    form->cmdCurrent->click();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("C_Demo_3_T1.Started.vtd"));
    EXPECT_EQ(simulation().SimulationState, QStringLiteral("TimerOn"));
}

TEST_F(SimulationWindow, EndAndRestartSwitchThePendingRelayOff)
{
    start(1);
    pressButton(1, QStringLiteral("Start1"));
    ASSERT_TRUE(timer->isEnabled());
    // A new start of the circuit: the relay of the old run is off.
    start(1);
    EXPECT_FALSE(timer->isEnabled());
    timer->elapse();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_2_Off.vtd"));
    EXPECT_EQ(simulation().SimulationState, QString());

    pressButton(1, QStringLiteral("Start1"));
    releaseButton(1, QStringLiteral("Start1"));
    ASSERT_TRUE(timer->isEnabled());
    end();
    EXPECT_FALSE(timer->isEnabled());
    const int devices = d().DeviceCount;
    // Even an expiry that reaches the window after the end changes nothing.
    mainwindow::Timer1_Timer(*form);
    EXPECT_EQ(d().DeviceCount, devices);
    EXPECT_EQ(simulation().SimulationState, QString());
    EXPECT_TRUE(d().CurrentFile.isEmpty());
}

TEST_F(SimulationWindow, EndRestoresTheWindowAndLeavesAnUntitledDrawing)
{
    QStringList menusBefore;
    for (const QString& name : form->menuNames())
        if (form->mnu(name)->isVisible()) menusBefore << name;
    std::vector<int> buttonsBefore;
    form->cmdSym->forEach([&](int i, QPushButton* b) {
        if (!b->isHidden()) buttonsBefore.push_back(i);
    });
    ASSERT_FALSE(buttonsBefore.empty());

    start(0);
    pressButton(0, QStringLiteral("Start2"));
    releaseButton(0, QStringLiteral("Start2"));
    const QString frame = simulation::SimulationFolder() + QStringLiteral("V_Demo_1_CR2.On.vtd");
    QFile f(frame);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const int devices = d().DeviceCount;
    end();

    QStringList menusAfter;
    for (const QString& name : form->menuNames())
        if (form->mnu(name)->isVisible()) menusAfter << name;
    // Every menu the start hid comes back, Insert and Manage too, which the
    // window keeps out of the menu bar until then.
    ASSERT_FALSE(menusBefore.contains(QStringLiteral("mnuInsert")));
    ASSERT_FALSE(menusBefore.contains(QStringLiteral("mnuManage")));
    menusBefore << QStringLiteral("mnuInsert") << QStringLiteral("mnuManage");
    menusBefore.sort();
    menusAfter.sort();
    EXPECT_EQ(menusAfter, menusBefore);
    std::vector<int> buttonsAfter;
    form->cmdSym->forEach([&](int i, QPushButton* b) {
        if (!b->isHidden()) buttonsAfter.push_back(i);
    });
    EXPECT_EQ(buttonsAfter, buttonsBefore);
    EXPECT_FALSE(form->picTop->isHidden());
    EXPECT_TRUE(FrmVTTestAccess::picSimulation(*form)->isHidden());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(FrmVTTestAccess::lblSimColor(*form)(i)->isHidden());
    EXPECT_EQ(model::editState().SimulationMode, model::False);

    // The last frame is on the canvas, as a drawing of no name.
    EXPECT_EQ(d().DeviceCount, devices);
    EXPECT_TRUE(d().CurrentFile.isEmpty());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - File Name: Untitled")));
    // A Save goes to Save As; the frame file is untouched.
    form->mnuFileSave_Click();
    EXPECT_EQ(d().SaveAsPending, model::True);
    model::window().closeFileDialog();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

// Insert > Picture File is reached once a simulation has ended: its
// shortcut opens the file dialog for pictures, and the picture chosen there
// lands on the canvas.
TEST_F(SimulationWindow, AfterTheEndCtrlIInsertsAPictureThroughTheDialog)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(app::folders().DrawingsFolder + QStringLiteral("Logo.bmp")));
    const auto ctrlI = [this] {
        form->activateWindow();
        form->picVT->setFocus();
        QTest::keyClick(form->picVT, Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Before any simulation the Insert menu is not in the menu bar.
    ctrlI();
    EXPECT_EQ(dialogs::frmFile(), nullptr);

    start(0);
    end();
    ctrlI();
    ASSERT_NE(dialogs::frmFile(), nullptr);
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 5);
    testsupport::chooseInFileDialog(QStringLiteral("Logo.bmp"));
    ASSERT_EQ(d().PictureCount, 1);
    EXPECT_EQ(d().Pictures[0].FileName, QStringLiteral("Logo.bmp"));
    EXPECT_FALSE((*form->img)(0)->isHidden());
    delete dialogs::frmFile();
}

// A template waiting for the next drawing opened (a ".tpl" saved or opened
// last) is not merged into the simulation's frames; it waits on through the
// simulation and starts the next drawing the user opens.
TEST_F(SimulationWindow, FramesLeaveAWaitingTemplateWaiting)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(7.0f, 9.0f);
    form->cmdReset->click();
    d().CurrentFolder = app::folders().DrawingsFolder;
    d().CurrentFile = QStringLiteral("Border.tpl");
    model::SaveSchematic();
    ASSERT_TRUE(model::fileState().TemplateLoaded);
    const QString border = d().DeviceStrings, borderLabels = d().LabelStrings;
    ASSERT_FALSE(border.isEmpty());

    start(0);
    pressButton(0, QStringLiteral("Start2"));
    releaseButton(0, QStringLiteral("Start2"));
    ASSERT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_CR2.On.vtd"));
    QFile frame(simulation::SimulationFolder() + d().CurrentFile);
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    const QByteArray bytes = frame.readAll();
    EXPECT_FALSE(QString(d().DeviceStrings).contains(border));
    EXPECT_TRUE(bytes.contains(QString(d().DeviceStrings).toLatin1()));
    EXPECT_TRUE(model::fileState().TemplateLoaded);
    end();
    EXPECT_TRUE(model::fileState().TemplateLoaded);

    // The next drawing opened starts with the template.
    d().CurrentFolder = simulation::SimulationFolder();
    d().CurrentFile = QStringLiteral("V_Demo_1_Off.vtd");
    d().OpenPending = model::True;
    model::OpenDrawing();
    EXPECT_TRUE(QString(d().DeviceStrings).startsWith(border));
    EXPECT_TRUE(QString(d().LabelStrings).startsWith(borderLabels));
    EXPECT_FALSE(model::fileState().TemplateLoaded);
}

TEST_F(SimulationWindow, NormalModeWithoutASimulationOnlyRedraws)
{
    model::editState().ShowGrid = model::False;
    form->mnu(QStringLiteral("mnuOptionGrid"))->setChecked(true);
    d().CurrentFile = QStringLiteral("Mine.vtd");
    end();
    EXPECT_FALSE(form->mnu(QStringLiteral("mnuOptionGrid"))->isChecked());  // the option applied again
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Mine.vtd"));
    EXPECT_FALSE(form->picTop->isHidden());
}

TEST_F(SimulationWindow, ChangedDrawingAsksFirstAndCancelStartsNothing)
{
    d().DrawingChanged = model::True;
    testsupport::prompts().answerMsgBox(platform::vbCancel);
    start(1);
    EXPECT_EQ(model::editState().SimulationMode, model::False);
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuFile"))->isVisible());
    EXPECT_FALSE(form->picTop->isHidden());
    EXPECT_EQ(d().CloseCancelled, model::False);
    EXPECT_EQ(testsupport::prompts().shown().size(), 1u);

    testsupport::prompts().answerMsgBox(platform::vbNo);
    start(1);
    EXPECT_EQ(model::editState().SimulationMode, model::True);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_2_Off.vtd"));
}

TEST_F(SimulationWindow, MissingFrameIsReportedAndTheModeGoesOn)
{
    ASSERT_TRUE(QFile::remove(simulation::SimulationFolder() + QStringLiteral("V_Demo_1_Start1.vtd")));
    start(0);
    pressButton(0, QStringLiteral("Start1"));
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_EQ(testsupport::prompts().shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(testsupport::prompts().shown()[0].prompt.contains(QStringLiteral("Open Drawing")));
    EXPECT_EQ(model::editState().SimulationMode, model::True);
    // The next step opens its own frame.
    releaseButton(0, QStringLiteral("Start1"));
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Off.vtd"));
    pressButton(0, QStringLiteral("Start2"));
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Start2.vtd"));
}

TEST_F(SimulationWindow, PeriodBoxTakesWholeMillisecondsOnly)
{
    start(1);
    form->txtTimer->clear();
    form->txtTimer->setFocus();
    QTest::keyClicks(form->txtTimer, QStringLiteral("25a0x0"));
    EXPECT_EQ(form->txtTimer->text(), QStringLiteral("2500"));
    QTest::keyClick(form->txtTimer, Qt::Key_Return);
    EXPECT_EQ(simulation().SimulationPeriod, 2500);
    EXPECT_EQ(timer->interval(), 2500);

    struct Case {
        const char* text;
        int period;
    };
    for (const Case& c : {Case{"1200.5", 1200}, Case{"", 1200}, Case{"12,5.", 1200}, Case{"3001.5", 3002}}) {
        form->txtTimer->setText(QLatin1String(c.text));
        form->cmdTimer->click();
        EXPECT_EQ(simulation().SimulationPeriod, c.period) << c.text;
        EXPECT_EQ(timer->interval(), c.period) << c.text;
    }
}

}  // namespace

namespace {

// The File menu is hidden in the mode: its shortcut cannot save a frame.
TEST_F(SimulationWindow, SaveShortcutCannotWriteAFrame)
{
    start(0);
    const QString frame = simulation::SimulationFolder() + QStringLiteral("V_Demo_1_Off.vtd");
    ASSERT_TRUE(QFile::remove(frame));  // a Save would write it again
    form->activateWindow();
    form->picVT->setFocus();
    QTest::keyClick(form->picVT, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(frame));
    EXPECT_EQ(d().SaveAsPending, model::False);
}

}  // namespace

namespace {

// Whatever marks the frame changed, or lays out its page anew, nothing asks
// about it or saves it: not a Save, not a new start, not the close of the
// program; and no crash copy is made of it.
TEST_F(SimulationWindow, TheFrameIsNeverMarkedChangedNorSaved)
{
    const std::map<QString, QByteArray> frames = frameFiles();
    ASSERT_FALSE(frames.empty());
    const QString crashCopy = app::folders().TempDrawingFolder + model::tempDrawingName();
    start(0);
    ASSERT_EQ(model::editState().SimulationMode, model::True);
    ASSERT_FALSE(QFile::exists(crashCopy));

    model::ChoosePageLayout(QStringLiteral("8.5x11Landscape"));
    EXPECT_EQ(d().DrawingChanged, model::False);
    EXPECT_FALSE(QFile::exists(crashCopy));

    // A mark set by a way not foreseen.
    d().DrawingChanged = model::True;
    model::UpdateCrashCopy();
    EXPECT_FALSE(QFile::exists(crashCopy));
    model::SaveSchematic();
    EXPECT_EQ(d().SaveAsPending, model::False);
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    start(0);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Off.vtd"));
    EXPECT_EQ(d().DrawingChanged, model::False);

    d().DrawingChanged = model::True;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(testsupport::prompts().shown().empty()) << testsupport::prompts().shownTexts().join(" | ").toStdString();
    EXPECT_EQ(framesChangedSince(frames), "");
}

// A window left open on the drawing when a simulation starts closes with
// the start, so that nothing done in it reaches the frame: nothing is laid
// out, printed, placed or opened over it, closing the program asks nothing,
// and every frame file keeps its bytes. (A waiting Save As of the drawing
// refuses the start instead: NothingStartsWhileASaveAsWaits.)
class WindowLeftOpenAtASimulation : public SimulationWindow,
                                    public testing::WithParamInterface<testsupport::WindowLeftOpen> {
protected:
    void TearDown() override
    {
        testsupport::deleteWindowsLeftOpen();
        SimulationWindow::TearDown();
    }
};

TEST_P(WindowLeftOpenAtASimulation, ClosesAndNothingReachesTheFrame)
{
    const testsupport::WindowLeftOpen& row = GetParam();
    testsupport::prepareWindowsLeftOpen();
    const std::map<QString, QByteArray> frames = frameFiles();
    // A saved drawing with a contact and a label.
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    form->cmdReset->click();
    testsupport::addLabelAndSave(QStringLiteral("Aside.vtd"));

    testsupport::openWindow(*form, row);
    start(0);
    testsupport::runWindowEvents();
    ASSERT_EQ(model::editState().SimulationMode, model::True);
    EXPECT_FALSE(row.shown());
    if (row.shown()) row.use();
    testsupport::runWindowEvents();

    EXPECT_EQ(d().CurrentFile, QStringLiteral("V_Demo_1_Off.vtd"));
    EXPECT_EQ(d().DrawingChanged, model::False);
    EXPECT_EQ(d().PictureCount, 0);
    EXPECT_EQ(testsupport::documentsPrinted(), 0);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(testsupport::prompts().shown().empty()) << testsupport::prompts().shownTexts().join(" | ").toStdString();
    EXPECT_EQ(framesChangedSince(frames), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLeftOpenAtASimulation,
                         testing::ValuesIn(testsupport::windowsActingOnTheDrawing()),
                         [](const testing::TestParamInfo<testsupport::WindowLeftOpen>& info) {
                             return testsupport::windowTestName(info.param);
                         });

}  // namespace
