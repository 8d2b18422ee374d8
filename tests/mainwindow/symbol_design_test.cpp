// Symbol design mode on the real main window: the drawing put aside in the
// temporary drawing and its undo ring come back by every way out.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/canvas_host.h"
#include "mainwindow/frm_vt_access.h"
#include "mainwindow/windows_left_open.h"
#include "app/folders.h"
#include "dialogs/favorite_folders.h"
#include "dialogs/favorites_fixture.h"
#include "dialogs/frm_favorites.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_layout.h"
#include "help/help_fixture.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing_files.h"
#include "model/temp_drawing.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "platform/twips_geometry.h"
#include "render/zoom.h"
#include "simulation/simulation.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using testsupport::prompts;

// The real window with nothing put aside yet and room for a new symbol.
class DesignModeTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        mainwindow::drawingPutAside() = mainwindow::DrawingPutAside{};
        mainwindow::keptDesign() = mainwindow::KeptDesign{};
        model::editState().UserButtonCapacity = 30;
    }
};

class SymbolDesignTest : public DesignModeTest {
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        // A drawing of two contacts, so the undo ring holds three snapshots.
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(2.0f, 2.0f);
        clickAt(3.0f, 2.0f);
        ASSERT_EQ(d().DeviceCount, 2);
        undoTop = d().UndoTop;
        undoPosition = d().UndoPosition;
        for (int i = 0; i <= undoTop; ++i) ring.push_back(d().UndoStates[i].text());
    }
    void TearDown() override
    {
        if (model::editState().DesignSymbolMode) mainwindow::ExitSymbolDesignMode(*form);
        app::folders().TempDrawingFolder = app::folders().DataFilesFolder;
        CanvasTest::TearDown();
    }
    void toggle() { form->cmdDesignSymbol->click(); }
    static bool tempExists()
    {
        return QFile::exists(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"));
    }
    void expectDrawingBack()
    {
        EXPECT_EQ(model::editState().DesignSymbolMode, 0);
        ASSERT_EQ(d().DeviceCount, 2);
        EXPECT_EQ(d().DeviceKind[1], QStringLiteral("InsertContactNO"));
        EXPECT_EQ(d().UndoTop, undoTop);
        EXPECT_EQ(d().UndoPosition, undoPosition);
        for (int i = 0; i <= undoTop; ++i) EXPECT_EQ(d().UndoStates[i].text(), ring[i]) << i;
        EXPECT_TRUE(mainwindow::drawingPutAside().SavedUndoStates[0].text().isEmpty());
        EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
        EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.25"));
        EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Design Symbol"));
        EXPECT_FALSE(form->cmdSaveSymbol->isEnabled());
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuFileOpen"))->isEnabled());
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditZoomIn"))->isEnabled());
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuInsertPicture"))->isEnabled());
        EXPECT_TRUE((*form->cmdSym)(0)->isEnabled());
        // The unsaved drawing given back keeps a crash copy.
        EXPECT_TRUE(tempExists());
    }

    int undoTop = 0;
    int undoPosition = 0;
    std::vector<QString> ring;
};

TEST_F(SymbolDesignTest, EnteringPutsTheDrawingAsideAndLeavingGivesItBackUnderItsName)
{
    d().CurrentFolder = app::folders().DrawingsFolder;
    d().CurrentFile = QStringLiteral("Panel.vtd");
    toggle();
    model::EditState& edit = model::editState();
    EXPECT_NE(edit.DesignSymbolMode, 0);
    EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Exit Design"));
    EXPECT_TRUE(form->cmdSaveSymbol->isEnabled());
    EXPECT_FLOAT_EQ(edit.SnapValue, 0.0125f);
    EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.0125"));
    EXPECT_EQ(edit.SelectedButton, -1);
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().UndoTop, 0);
    EXPECT_TRUE(tempExists());
    for (const char* item : {"mnuFileNew", "mnuFileOpen", "mnuFilePrintCircuit1", "mnuFileSave", "mnuFileSaveAs",
                             "mnuFileRestore", "mnuEditStretch", "mnuEditZoomIn", "mnuEditZoomOut", "mnuInsertPicture"})
        EXPECT_FALSE(form->mnu(QLatin1String(item))->isEnabled()) << item;
    // The design area takes no picture, by whatever route the command comes.
    mainwindow::mnuInsertPicture_Click(*form);
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    EXPECT_EQ(dialogs::fileDialog().FileDialogOpen, 0);
    EXPECT_FALSE((*form->cmdZoomIn)(0)->isEnabled());
    EXPECT_FALSE((*form->cmdSym)(0)->isEnabled());
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Panel.vtd"));

    // Halving the snap in the mode does not carry over.
    mainwindow::HalveSnap(*form);
    toggle();
    expectDrawingBack();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Panel.vtd"));
}

TEST_F(SymbolDesignTest, AnUntitledDrawingComesBackUntitled)
{
    ASSERT_TRUE(d().CurrentFile.isEmpty());
    toggle();
    toggle();
    expectDrawingBack();
    EXPECT_TRUE(d().CurrentFile.isEmpty());
}

TEST_F(SymbolDesignTest, ATemporaryDrawingThatCannotBeWrittenKeepsTheModeOffAndTheDrawingOpen)
{
    app::folders().TempDrawingFolder = app::folders().AppFolder + QStringLiteral("missing/folder/");
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Design Symbol"));
    app::folders().TempDrawingFolder = app::folders().DataFilesFolder;
    expectDrawingBack();
}

TEST_F(SymbolDesignTest, LeavingWithoutTheTemporaryDrawingStillGivesTheUndoRingBack)
{
    toggle();
    QFile::remove(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"));
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().UndoTop, undoTop);
    EXPECT_EQ(d().UndoPosition, undoPosition);
    for (int i = 0; i <= undoTop; ++i) EXPECT_EQ(d().UndoStates[i].text(), ring[i]) << i;
    EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
}

// The mode draws at 100 %: whatever zoom the view had, or had before an open
// took it back to 100 %, the design area is the frame's size at 100 % and its
// cyan guide square, (0.5, 0.25) to (1.5, 1.25), shows whole beside the bars.
TEST_F(SymbolDesignTest, TheDesignAreaShowsItsWholeGuideSquareWhateverZoomCameBefore)
{
    using namespace platform::twips;
    const auto zoom = [](int steps) {
        for (int i = 0; i < steps; ++i) render::ZoomIn();
        for (int i = 0; i > steps; --i) render::ZoomOut();
    };
    model::SaveSchematicAs(app::folders().DrawingsFolder, QStringLiteral("Panel.vtd"));
    struct Case {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"at 100 %", [] {}},
        {"zoomed to 195 %, then a drawing opened",
         [&] {
             zoom(3);
             d().OpenPending = model::True;
             model::OpenDrawing();
             ASSERT_FLOAT_EQ(model::pageView().ZoomFactor, 1.0f);
         }},
        {"from a view zoomed to 195 %", [&] { zoom(3); }},
        {"from a view zoomed to 64 %", [&] { zoom(-2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        toggle();
        ASSERT_NE(model::editState().DesignSymbolMode, 0);
        settle();
        EXPECT_NEAR(Width(form->picVT), ScaleWidth(form->picFrame), 15.0);
        EXPECT_NEAR(Height(form->picVT), ScaleHeight(form->picFrame), 15.0);
        EXPECT_NEAR(mainwindow::canvasScaleWidth(form->picVT), ScaleWidth(form->picFrame) / 1440.0 * 0.235, 1e-3);
        EXPECT_NEAR(mainwindow::canvasScaleHeight(form->picVT), ScaleHeight(form->picFrame) / 1440.0 * 0.235, 1e-3);
        // What the frame shows of the canvas, in the canvas's pixels.
        const QScrollBar* across = mainwindow::FrmVTTestAccess::HScroll1(*form);
        const QRect shown = QRect(QPoint(0, 0), form->picFrame->size())
                                .adjusted(0, 0, form->VScroll1->isHidden() ? 0 : -form->VScroll1->width(),
                                          across->isHidden() ? 0 : -across->height())
                                .intersected(form->picVT->geometry())
                                .translated(-form->picVT->pos());
        for (const QPointF corner : {QPointF(0.5, 0.25), QPointF(1.5, 1.25)})
            EXPECT_TRUE(shown.contains(QPointF(form->picVT->toDeviceX(float(corner.x())),
                                               form->picVT->toDeviceY(float(corner.y())))
                                           .toPoint()))
                << corner.x() << "," << corner.y() << " outside " << shown.width() << "x" << shown.height();
        toggle();
        ASSERT_EQ(model::editState().DesignSymbolMode, 0);
    }
}

TEST_F(SymbolDesignTest, AFullLibraryRefusesEnteringButNeverLeaving)
{
    toggle();
    usersymbols::library().UserSymbolCount = 31;  // another library became current meanwhile
    toggle();
    expectDrawingBack();
    prompts().clearShown();
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("No more than 30 symbols can be saved to each library.\r\n"
                             "Please create a new symbol library and save the symbol there."));
}

TEST_F(SymbolDesignTest, ClosingInDesignModeAsksAboutTheDrawingAndSavesIt)
{
    QTemporaryDir dir;
    d().CurrentFolder = dir.path() + QLatin1Char('/');
    d().CurrentFile = QStringLiteral("Panel.vtd");
    toggle();
    d().DrawingChanged = model::True;  // as drawing in the design area does
    prompts().answerMsgBox(platform::vbYes);
    form->close();
    EXPECT_TRUE(prompts().scriptUsedUp());
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Has Changed"));
    // The Yes leaves the program running, as it was: in the mode.
    EXPECT_NE(model::editState().DesignSymbolMode, 0);
    QFile saved(dir.path() + QStringLiteral("/Panel.vtd"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("InsertContactNO"), 2);
}

// Every way out of symbol design mode, with each answer to the save
// question. The user's drawing "Mine.vtd" holds one contact on disk and two
// in the window; the design area holds a circle. Afterwards the mode is off,
// the circle is nowhere (lists, "Mine.vtd", the temporary drawing), the
// temporary drawing holds the user's two contacts when it exists, and
// "Mine.vtd" holds either its old bytes or, after a Yes, the two contacts.

const QByteArray OneContact = QByteArray(
    "8.5x11Portrait\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n");
const QByteArray OneLamp = QByteArray(
    "8.5x11Portrait\r\n\r\nInsertLamp\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n");

using testsupport::writeBytes;
QByteArray bytesOf(const QString& path) { return testsupport::readBytes(path); }

class DesignExitTest;
using Step = void (*)(DesignExitTest&);

enum Answer { NoQuestion = 0, Yes = platform::vbYes, No = platform::vbNo, Cancel = platform::vbCancel };

struct WayOut {
    const char* way;
    Step before;  // before entering the mode; may be null
    Step leave;
    Answer answer;
    int devices;           // devices in the window afterwards; -1: not checked
    const char* kind;      // the first device's kind afterwards
    const char* file;      // CurrentFile afterwards
    const char* saved;     // the file that holds the user's two contacts afterwards, if any
    bool windowOpen;
    // A close called off: the mode is on again with the design, and the
    // checks below follow Exit Design.
    bool designBack = false;
};

void PrintTo(const WayOut& w, std::ostream* os)
{
    *os << w.way << " answered " << (w.answer == Yes ? "Yes" : w.answer == No ? "No" : w.answer == Cancel ? "Cancel" : "nothing");
}

class DesignExitTest : public SymbolDesignTest, public testing::WithParamInterface<WayOut> {
public:
    // For the ways out below.
    using SymbolDesignTest::toggle;
    using testsupport::CanvasTest::d;
    using testsupport::FormTest::form;
    using testsupport::FormTest::settle;

    void SetUp() override
    {
        SymbolDesignTest::SetUp();
        const app::AppFolders& f = app::folders();
        writeBytes(f.DrawingsFolder + "Mine.vtd", OneContact);
        writeBytes(f.DrawingsFolder + "Other.vtd", OneLamp);
        writeBytes(f.AppFolder + "Demo1.vtd", OneLamp);
        QDir().mkpath(simulation::SimulationFolder());
        QFile::copy(QStringLiteral(VOLTRANE_SHIPPED_DATA "/Simulation Files/V_Demo_1_Off.vtd"),
                    simulation::SimulationFolder() + "V_Demo_1_Off.vtd");
        d().CurrentFolder = f.DrawingsFolder;
        d().CurrentFile = QStringLiteral("Mine.vtd");
        ASSERT_NE(d().DrawingChanged, 0);
    }
    void TearDown() override
    {
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SymbolDesignTest::TearDown();
    }
    void trigger(const char* item)
    {
        form->mnu(QLatin1String(item))->trigger();
        settle();
    }
    static QString drawingPath(const char* name) { return app::folders().DrawingsFolder + QLatin1String(name); }
    static QString tempPath() { return app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"); }

    void enterAndDesign()
    {
        toggle();
        ASSERT_NE(model::editState().DesignSymbolMode, 0);
        arm(QStringLiteral("Small Circle"));
        clickAt(1.0f, 1.0f);
        ASSERT_EQ(d().DeviceCount, 1);
        ASSERT_EQ(d().DeviceKind[0], QStringLiteral("InsertCircle"));
    }
};

const Step None = nullptr;
void exitDesign(DesignExitTest& t) { t.toggle(); }
void simulate(DesignExitTest& t) { t.trigger("mnuSimCircuit(0)"); }
// New, Open and Restore are off in the mode; whatever reaches their handlers.
void newDrawing(DesignExitTest& t) { t.form->mnuFileNew_Click(); }
void openDrawing(DesignExitTest& t) { t.form->mnuFileOpen_Click(); }
void restore(DesignExitTest& t) { t.form->mnuFileRestore_Click(); }
void demo(DesignExitTest& t) { t.trigger("mnuHelpDemo1"); }
void closeWindow(DesignExitTest& t) { t.form->close(); }
void exitProgram(DesignExitTest& t) { t.trigger("mnuExit"); }
const char* const Contact = "InsertContactNO";
const char* const Lamp = "InsertLamp";
const char* const Frame = "V_Demo_1_Off.vtd";

const WayOut WaysOut[] = {
    {"Exit Design", None, exitDesign, NoQuestion, 2, Contact, "Mine.vtd", nullptr, true},
    {"simulation", None, simulate, Yes, -1, nullptr, Frame, "Mine.vtd", true},
    {"simulation", None, simulate, No, -1, nullptr, Frame, nullptr, true},
    {"simulation", None, simulate, Cancel, 2, Contact, "Mine.vtd", nullptr, true},
    {"New", None, newDrawing, Yes, 0, nullptr, "", "Mine.vtd", true},
    {"New", None, newDrawing, No, 0, nullptr, "", nullptr, true},
    {"New", None, newDrawing, Cancel, 2, Contact, "Mine.vtd", nullptr, true},
    {"Open", None, openDrawing, Yes, 2, Contact, "Mine.vtd", "Mine.vtd", true},
    {"Open", None, openDrawing, No, 2, Contact, "Mine.vtd", nullptr, true},
    {"Open", None, openDrawing, Cancel, 2, Contact, "Mine.vtd", nullptr, true},
    {"Open Demonstrational Drawing 1", None, demo, Yes, 1, Lamp, "Demo1.vtd", "Mine.vtd", true},
    {"Open Demonstrational Drawing 1", None, demo, No, 1, Lamp, "Demo1.vtd", nullptr, true},
    {"Open Demonstrational Drawing 1", None, demo, Cancel, 2, Contact, "Mine.vtd", nullptr, true},
    // The crash copy restored is the drawing just given back, untitled.
    {"Restore File from Crash", None, restore, Yes, 2, Contact, "", "Mine.vtd", true},
    {"Restore File from Crash", None, restore, No, 2, Contact, "", nullptr, true},
    {"Restore File from Crash", None, restore, Cancel, 2, Contact, "Mine.vtd", nullptr, true},
    // A Yes on closing saves and keeps the program running, in the mode.
    {"closing the window", None, closeWindow, Yes, 2, Contact, "Mine.vtd", "Mine.vtd", true, true},
    {"closing the window", None, closeWindow, No, -1, nullptr, "Mine.vtd", nullptr, false},
    {"closing the window", None, closeWindow, Cancel, 2, Contact, "Mine.vtd", nullptr, true, true},
    {"Exit", None, exitProgram, Yes, 2, Contact, "Mine.vtd", "Mine.vtd", true, true},
    {"Exit", None, exitProgram, No, -1, nullptr, "Mine.vtd", nullptr, false},
    {"Exit", None, exitProgram, Cancel, 2, Contact, "Mine.vtd", nullptr, true, true},
    // No file dialog left open leads out of the mode: an Open dialog closes
    // on entering (WindowLeftOpenAtDesign) and a waiting Save As refuses the
    // entry (NothingStartsWhileASaveAsWaits).
};

TEST_P(DesignExitTest, EveryWayOutGivesTheDrawingPutAsideBackOrSavesItAndNeverTheDesign)
{
    const WayOut& w = GetParam();
    if (w.before) w.before(*this);
    enterAndDesign();
    const QByteArray putAside = bytesOf(tempPath());
    ASSERT_EQ(putAside.count(Contact), 2);

    prompts().clearShown();
    if (w.answer != NoQuestion) prompts().answerMsgBox(w.answer);
    w.leave(*this);
    settle();

    EXPECT_TRUE(prompts().scriptUsedUp());
    if (w.answer != NoQuestion) {
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Has Changed"));
    } else {
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
    }
    if (w.designBack) {
        EXPECT_NE(model::editState().DesignSymbolMode, 0);
        ASSERT_EQ(d().DeviceCount, 1);
        EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertCircle"));
        toggle();
    }
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(form->isVisible(), w.windowOpen);

    // The user's file: its old bytes, or the user's drawing saved.
    const bool mineSaved = w.saved && QLatin1String(w.saved) == QLatin1String("Mine.vtd");
    EXPECT_EQ(bytesOf(drawingPath("Mine.vtd")), mineSaved ? putAside : OneContact);
    if (w.saved) {
        EXPECT_EQ(bytesOf(drawingPath(w.saved)), putAside) << w.saved;
    }
    // The temporary drawing is the user's drawing or gone, never the design.
    if (QFile::exists(tempPath())) {
        EXPECT_EQ(bytesOf(tempPath()), putAside);
    }

    EXPECT_EQ(d().CurrentFile, QLatin1String(w.file));
    if (w.devices >= 0) {
        EXPECT_EQ(d().DeviceCount, w.devices);
        if (w.kind) {
            ASSERT_GT(d().DeviceCount, 0);
            EXPECT_EQ(d().DeviceKind[0], QLatin1String(w.kind));
        }
    }
    for (int i = 0; i < d().DeviceCount; ++i) EXPECT_NE(d().DeviceKind[i], QStringLiteral("InsertCircle")) << i;
    if (w.windowOpen) {
        EXPECT_FLOAT_EQ(model::pageView().CanvasScaleWidth, model::pageView().PageWidth);
        EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(WaysOut, DesignExitTest, testing::ValuesIn(WaysOut));

// A visit to the mode from a drawing as the user left it: the pictures, the
// changed mark and, when a close is called off in the mode, the design.
class DesignVisitTest : public DesignModeTest {
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        prompts().clearShown();
    }
    void TearDown() override
    {
        delete dialogs::frmFile();
        delete help::frmHelp();
        delete dialogs::frmFavorites();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (form && model::editState().DesignSymbolMode) mainwindow::ExitSymbolDesignMode(*form);
        CanvasTest::TearDown();
    }
    void toggle()
    {
        form->cmdDesignSymbol->click();
        settle();
    }
    void trigger(const char* item)
    {
        form->mnu(QLatin1String(item))->trigger();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString drawings() { return app::folders().DrawingsFolder; }
    static QString tempPath() { return app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"); }
    // The Save As dialog now showing answered: the name typed and saved, or
    // (no name) the dialog closed unsaved.
    void answerSaveAs(const QString& name)
    {
        dialogs::FrmFile* f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        if (name.isEmpty()) {
            QTest::mouseClick(f->cmdOpenCancel, Qt::LeftButton);
        } else {
            f->txtSaveAs->setText(name);
            QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
        }
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Another window whose close asks first: the help window with an edited
    // topic, or the favourite folders manager with a folder removed.
    enum Other { NoOther, Help, Favorites };
    void openWithChanges(Other other)
    {
        if (other == Help) {
            help::helpStore() = help::HelpStore{};
            testsupport::writeHelpFile({{QStringLiteral("Alpha"), QStringLiteral("First.")}});
            help::showFrmHelp();
            settle();
            QTest::keyClicks(help::frmHelp()->txtHelp, QStringLiteral("Edited "));
        } else if (other == Favorites) {
            dialogs::favorites().FavoriteFolders = {QStringLiteral("/a/"), QStringLiteral("/b/")};
            dialogs::favorites().FavoriteFolderCount = 2;
            dialogs::ShowManageFavorites();
            settle();
            testsupport::selectFavorite(*dialogs::frmFavorites(), 0);
            dialogs::frmFavorites()->cmdRemove->click();
            ASSERT_NE(dialogs::favorites().FavoritesModified, 0);
        }
    }
    // "Demo2.vtd" beside the program: one lamp.
    static void writeDemo() { writeBytes(app::folders().AppFolder + QStringLiteral("Demo2.vtd"), OneLamp); }
    void placeContact(float x)
    {
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(x, 2.0f);
        form->cmdReset->click();
    }
    // Insert > Picture File, the red 20 x 10 "Logo.bmp" chosen, then the
    // picture dragged from where it lands.
    void insertPicture()
    {
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(drawings() + QStringLiteral("Logo.bmp")));
        trigger("mnuInsertPicture");
        testsupport::chooseInFileDialog(QStringLiteral("Logo.bmp"));
        settle();
        ASSERT_GT(d().PictureCount, 0);
        QLabel* img = (*form->img)(d().PictureCount - 1);
        const auto on = [img](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
            QMouseEvent ev(type, at, img->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(img, &ev);
        };
        const QPoint start = img->pos();
        on(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        on(QEvent::MouseMove, {5 + 96, 5 + 48}, Qt::LeftButton);
        on(QEvent::MouseButtonRelease, QPointF(5 + 96, 5 + 48) - QPointF(img->pos() - start), Qt::NoButton);
        settle();
    }
    // Saves as a user does: Ctrl+S, and for an untitled drawing the name
    // typed into the Save As dialog.
    void save(const QString& untitledName = QString())
    {
        trigger("mnuFileSave");
        if (dialogs::FrmFile* f = dialogs::frmFile(); f && f->isVisible()) {
            f->txtSaveAs->setText(untitledName);
            QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // A line drawn in the design area.
    void drawDesign()
    {
        arm(QStringLiteral("Line"));
        clickAt(0.5f, 0.5f);
        clickAt(1.5f, 0.5f);
        form->cmdReset->click();
        ASSERT_EQ(d().DeviceCount, 1);
        ASSERT_EQ(d().DeviceKind[0], QStringLiteral("InsertSavedLine"));
    }

    struct Picture {
        QString file;
        float x, y, width, height;
        bool operator==(const Picture&) const = default;
    };
    static std::vector<Picture> pictures()
    {
        std::vector<Picture> out;
        for (int i = 0; i < d().PictureCount; ++i) {
            const model::PictureItem& p = model::at(d().Pictures, i);
            out.push_back({p.FileName, p.X, p.Y, p.Width, p.Height});
        }
        return out;
    }
    static QByteArray recordOf(const Picture& p)
    {
        const auto num = [](float v) { return platform::encodeWindows1252(platform::SingleToText(v)); };
        return platform::encodeWindows1252(p.file) + '\xff' + num(p.x) + '\xff' + num(p.y) + '\xff' + num(p.width) +
               '\xff' + num(p.height) + "\r\n";
    }
};

// Every picture the drawing had on entering comes back in its place and
// size, named or untitled, saved or not, and the next save writes it.
TEST_F(DesignVisitTest, PicturesComeBackInTheirPlaceAndTheNextSaveWritesThem)
{
    struct Case {
        const char* what;
        bool named;
        bool savedBeforeEntering;
        bool openedFromFile;  // read back from its file before entering
    };
    const Case cases[] = {
        {"untitled, never saved", false, false, false},
        {"named, inserted and not saved", true, false, false},
        {"named, inserted and saved", true, true, false},
        {"named, opened with its picture", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        load();
        placeContact(2.0f);
        if (c.named) model::SaveSchematicAs(drawings(), QStringLiteral("Panel.vtd"));
        insertPicture();
        QByteArray savedBytes;
        if (c.savedBeforeEntering) {
            save();
            savedBytes = testsupport::readBytes(drawings() + QStringLiteral("Panel.vtd"));
            ASSERT_TRUE(savedBytes.contains("///Picture Files///\r\nLogo.bmp\xff"));
        }
        if (c.openedFromFile) {
            trigger("mnuFileOpen");
            testsupport::chooseInFileDialog(QStringLiteral("Panel.vtd"));
            settle();
        }
        const std::vector<Picture> before = pictures();
        ASSERT_EQ(before.size(), 1u);
        EXPECT_NE(before[0].x, 0.0f) << "dragged from where it landed";

        toggle();
        ASSERT_NE(model::editState().DesignSymbolMode, 0);
        EXPECT_EQ(d().PictureCount, 0);
        drawDesign();
        toggle();
        ASSERT_EQ(model::editState().DesignSymbolMode, 0);

        EXPECT_TRUE(pictures() == before);
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
        ASSERT_EQ(d().PictureCount, 1);
        EXPECT_EQ(model::at(d().Pictures, 0).Picture.size(), QSize(20, 10));

        const QString file = c.named ? QStringLiteral("Panel.vtd") : QStringLiteral("Untitled.vtd");
        save(QStringLiteral("Untitled"));
        const QByteArray bytes = testsupport::readBytes(drawings() + file);
        if (c.savedBeforeEntering) {
            EXPECT_EQ(bytes, savedBytes);
        }
        EXPECT_TRUE(bytes.endsWith(QByteArray("///Picture Files///\r\n") + recordOf(before[0])))
            << bytes.right(60).toStdString();
        const QString folder = drawings() + file.left(file.size() - 4) + QStringLiteral("/Logo.bmp");
        EXPECT_EQ(QImage(folder).size(), QSize(20, 10));
        TearDown();
    }
}

// Leaving the mode gives the drawing its own changed mark as it was on
// entering: the design's changes are not the drawing's, and a close after
// the visit asks only about a drawing that has changes of its own.
TEST_F(DesignVisitTest, LeavingGivesTheDrawingItsOwnChangedMark)
{
    struct Case {
        const char* what;
        bool named;
        bool changed;
    };
    const Case cases[] = {
        {"a blank untitled drawing", false, false},
        {"a drawing saved under its name", true, false},
        {"a drawing with unsaved changes", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        load();
        if (c.named) {
            placeContact(2.0f);
            model::SaveSchematicAs(drawings(), QStringLiteral("Panel.vtd"));
        }
        if (c.changed) placeContact(3.0f);
        ASSERT_EQ(d().DrawingChanged != 0, c.changed);
        toggle();
        drawDesign();
        toggle();
        EXPECT_EQ(d().DrawingChanged != 0, c.changed);
        EXPECT_EQ(QFile::exists(tempPath()), c.changed) << "unsaved work keeps a crash copy";

        if (c.changed) prompts().answerMsgBox(platform::vbNo);
        form->close();
        settle();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(prompts().shown().size(), c.changed ? 1u : 0u) << prompts().shownTexts().join(" | ").toStdString();
        TearDown();
    }
}

// A close called off in the mode, by whichever window's question, leaves the
// program as it was: in the mode with the design drawn so far and its undo
// ring, and the drawing put aside unchanged, as Exit Design then shows.
TEST_F(DesignVisitTest, ACloseCalledOffInTheModeKeepsTheDesignAndTheDrawingPutAside)
{
    enum SaveAs { NoSaveAs, SaveAsCancelled, SaveAsSaved };
    struct Case {
        const char* what;
        bool named;
        bool changed;
        int drawingAnswer;  // 0: no question
        Other other;        // the window that calls its close off, if any
        SaveAs saveAs;      // the Save As a Yes opened for an untitled drawing
        bool savedAtClose;
    };
    const int Yes = platform::vbYes, No = platform::vbNo, Cancel = platform::vbCancel;
    const Case cases[] = {
        {"the drawing's own Cancel", true, true, Cancel, NoOther, NoSaveAs, false},
        {"the drawing's own Cancel, untitled", false, true, Cancel, NoOther, NoSaveAs, false},
        {"No, then the help window's Cancel", true, true, No, Help, NoSaveAs, false},
        {"nothing to ask, the help window's Cancel", false, false, 0, Help, NoSaveAs, false},
        {"nothing to ask for a saved drawing, the help window's Cancel", true, false, 0, Help, NoSaveAs, false},
        {"No, then the favourite folders' Cancel", false, true, No, Favorites, NoSaveAs, false},
        {"nothing to ask, the favourite folders' Cancel", false, false, 0, Favorites, NoSaveAs, false},
        {"Yes on a named drawing", true, true, Yes, NoOther, NoSaveAs, true},
        {"Yes on an untitled drawing, its Save As cancelled", false, true, Yes, NoOther, SaveAsCancelled, false},
        {"Yes on an untitled drawing, saved, then the help window's Cancel", false, true, Yes, Help, SaveAsSaved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        load();
        // The drawing to put aside: a contact and a picture, each a change,
        // so that an untitled drawing without changes holds neither.
        if (c.named || c.changed) placeContact(2.0f);
        if (c.named || c.changed) insertPicture();
        if (c.named) model::SaveSchematicAs(drawings(), QStringLiteral("Panel.vtd"));
        if (c.named && c.changed) placeContact(3.0f);
        ASSERT_EQ(d().DrawingChanged != 0, c.changed);
        const int contacts = d().DeviceCount;
        const QByteArray panel = testsupport::readBytes(drawings() + QStringLiteral("Panel.vtd"));
        const std::vector<Picture> picturesBefore = pictures();
        std::vector<QString> ring;
        for (int i = 0; i <= d().UndoTop; ++i) ring.push_back(d().UndoStates[i].text());
        const int undoPosition = d().UndoPosition;

        openWithChanges(c.other);

        toggle();
        drawDesign();
        const std::array<float, 4> line = {d().DeviceX1[0], d().DeviceY1[0], d().DeviceX2[0], d().DeviceY2[0]};
        const int designUndoTop = d().UndoTop;
        const QString designSnapshot = d().UndoStates[designUndoTop].text();
        const model::Flag designMark = d().DrawingChanged;
        const QByteArray putAside = testsupport::readBytes(tempPath());

        prompts().clearShown();
        if (c.drawingAnswer) prompts().answerMsgBox(c.drawingAnswer);
        if (c.other != NoOther && c.saveAs == NoSaveAs) prompts().answerMsgBox(Cancel);
        trigger("mnuExit");
        if (c.saveAs != NoSaveAs) {
            // The close waits for the name; the drawing shows meanwhile.
            EXPECT_EQ(model::editState().DesignSymbolMode, 0);
            if (c.saveAs == SaveAsSaved && c.other != NoOther) prompts().answerMsgBox(Cancel);
            answerSaveAs(c.saveAs == SaveAsSaved ? QStringLiteral("Kept") : QString());
        }
        EXPECT_TRUE(prompts().scriptUsedUp());
        const QStringList asked = prompts().shownTexts();
        EXPECT_EQ(asked.join(" | ").contains(QStringLiteral("The current file has been changed")), c.drawingAnswer != 0)
            << asked.join(" | ").toStdString();

        ASSERT_TRUE(form->isVisible());
        EXPECT_EQ(d().Closing, 0);
        // A Yes that saved a named drawing says so, though the mode is on again.
        if (c.named && c.drawingAnswer == Yes) {
            EXPECT_EQ(form->lblMessage->text(), QStringLiteral("File saved."));
        }
        EXPECT_NE(model::editState().DesignSymbolMode, 0);
        EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Exit Design"));
        EXPECT_TRUE(form->cmdSaveSymbol->isEnabled());
        ASSERT_EQ(d().DeviceCount, 1);
        EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertSavedLine"));
        const std::array<float, 4> now = {d().DeviceX1[0], d().DeviceY1[0], d().DeviceX2[0], d().DeviceY2[0]};
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], line[i], 1e-5) << i;
        EXPECT_EQ(d().UndoTop, designUndoTop);
        EXPECT_EQ(d().UndoStates[designUndoTop].text(), designSnapshot);
        EXPECT_EQ(d().DrawingChanged, designMark);
        EXPECT_EQ(d().PictureCount, 0);
        EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.0125f);
        // The crash copy still holds the drawing put aside.
        EXPECT_EQ(testsupport::readBytes(tempPath()), putAside);
        if (c.other == Help) {
            ASSERT_NE(help::frmHelp(), nullptr);
            EXPECT_TRUE(help::frmHelp()->isVisible());
        }

        // Undo in the design still reaches back to the empty design area.
        trigger("mnuEditUndo");
        EXPECT_EQ(d().DeviceCount, 0);
        trigger("mnuEditRedo");
        EXPECT_EQ(d().DeviceCount, 1);

        toggle();
        EXPECT_EQ(model::editState().DesignSymbolMode, 0);
        EXPECT_EQ(d().DeviceCount, contacts);
        EXPECT_TRUE(pictures() == picturesBefore);
        EXPECT_EQ(d().DrawingChanged != 0, c.changed && !c.savedAtClose);
        EXPECT_EQ(d().UndoPosition, undoPosition);
        ASSERT_EQ(d().UndoTop + 1, static_cast<int>(ring.size()));
        for (int i = 0; i <= d().UndoTop; ++i) EXPECT_EQ(d().UndoStates[i].text(), ring[i]) << i;
        const QString name = c.saveAs == SaveAsSaved ? QStringLiteral("Kept.vtd") : c.named ? QStringLiteral("Panel.vtd") : QString();
        EXPECT_EQ(d().CurrentFile, name);
        if (!c.savedAtClose) {
            EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Panel.vtd")), panel);
        } else {
            const QByteArray saved = testsupport::readBytes(drawings() + name);
            EXPECT_EQ(saved.count("InsertContactNO"), contacts);
            EXPECT_TRUE(saved.contains("///Picture Files///\r\n" + recordOf(picturesBefore[0])));
        }
        TearDown();
    }
}

// The window manager's close, clicked on the title bar while a question
// waits: Qt takes it as part of a close already under way.
void closeFromTitleBar(QWidget& window)
{
    QCloseEvent click;
    QCoreApplication::sendEvent(window.windowHandle(), &click);
}

// A second close while a close's question waits never ends the program or
// takes its main window: the question still waiting answers for both, and
// a close called off leaves the drawing changed, to be asked about again.
TEST_F(DesignVisitTest, ASecondCloseWhileACloseAsksEndsNothing)
{
    struct Case {
        const char* what;
        bool named;
        Other other;  // the window whose question the second close meets, if any
    };
    const Case cases[] = {
        {"the drawing's question, named", true, NoOther},
        {"the drawing's question, untitled", false, NoOther},
        {"the help window's question", true, Help},
        {"the favourite folders' question", false, Favorites},
    };
    const int Cancel = platform::vbCancel, No = platform::vbNo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        load();
        placeContact(2.0f);
        if (c.named) model::SaveSchematicAs(drawings(), QStringLiteral("Panel.vtd"));
        placeContact(3.0f);
        const QByteArray panel = testsupport::readBytes(drawings() + QStringLiteral("Panel.vtd"));
        openWithChanges(c.other);

        bool waitedAlive = false;
        const auto secondClose = [&] {
            closeFromTitleBar(*form);
            waitedAlive = form->isVisible() && form->windowHandle() && form->windowHandle()->handle();
        };
        prompts().clearShown();
        if (c.other == NoOther) {
            prompts().answerMsgBox(Cancel, secondClose);
        } else {
            prompts().answerMsgBox(No);
            prompts().answerMsgBox(Cancel, secondClose);
        }
        trigger("mnuExit");
        EXPECT_TRUE(prompts().scriptUsedUp());
        EXPECT_EQ(prompts().shown().size(), c.other == NoOther ? 1u : 2u) << prompts().shownTexts().join(" | ").toStdString();
        EXPECT_TRUE(waitedAlive);
        ASSERT_TRUE(form->isVisible());
        ASSERT_NE(form->windowHandle()->handle(), nullptr);
        EXPECT_NE(d().DrawingChanged, 0);
        EXPECT_EQ(d().DeviceCount, 2);
        EXPECT_EQ(d().Closing, 0);
        EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Panel.vtd")), panel);

        // The next close asks about the drawing again.
        prompts().clearShown();
        prompts().answerMsgBox(No);
        if (c.other != NoOther) prompts().answerMsgBox(No);
        trigger("mnuExit");
        EXPECT_TRUE(prompts().scriptUsedUp());
        EXPECT_EQ(prompts().shown().front().title, QStringLiteral("File Has Changed"));
        EXPECT_FALSE(form->isVisible());
        TearDown();
    }
}

// While a Save As waits for the name of the drawing's file, the main window
// starts nothing that would end the program, replace the drawing, save it
// otherwise or take the dialog: the Save As comes to the front, and then
// saves the drawing it was opened for, and the close it was opened for ends
// the program. A close's Save As from symbol design mode keeps the mode off
// (the design comes back if the close is called off), never under a
// simulation.
// One test for each way the Save As was opened, so that each stays short.
enum class SaveAsOpenedBy { CtrlS, Close, CloseInDesign };
class NothingStartsWhileASaveAsWaits : public DesignVisitTest, public testing::WithParamInterface<SaveAsOpenedBy> {};

TEST_P(NothingStartsWhileASaveAsWaits, AndItSavesTheDrawingItWasOpenedFor)
{
    constexpr SaveAsOpenedBy ByCtrlS = SaveAsOpenedBy::CtrlS;
    constexpr SaveAsOpenedBy ByClose = SaveAsOpenedBy::Close;
    constexpr SaveAsOpenedBy ByCloseInDesign = SaveAsOpenedBy::CloseInDesign;
    const SaveAsOpenedBy opened = GetParam();
    struct Command {
        const char* what;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"Exit", [this] { trigger("mnuExit"); }},
        {"the title bar's close", [this] { closeFromTitleBar(*form); }},
        {"New", [this] { trigger("mnuFileNew"); }},
        {"Open", [this] { trigger("mnuFileOpen"); }},
        {"Save", [this] { trigger("mnuFileSave"); }},
        {"Save As", [this] { trigger("mnuFileSaveAs"); }},
        {"Restore File from Crash", [this] { trigger("mnuFileRestore"); }},
        {"a demonstration drawing", [this] { trigger("mnuHelpDemo2"); }},
        {"a simulation", [this] { trigger("mnuSimCircuit(0)"); }},
        {"Insert Picture", [this] { trigger("mnuInsertPicture"); }},
        {"Open User Library", [this] { trigger("mnuLibOpen"); }},
    };
    {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(command.what) + (opened == ByCtrlS ? ", Ctrl+S" : opened == ByClose ? ", a close" : ", a close in design mode"));
            SetUp();
            load();
            writeDemo();
            QFile::remove(drawings() + QStringLiteral("Kept.vtd"));
            placeContact(2.0f);
            placeContact(3.0f);
            if (opened == ByCloseInDesign) {
                toggle();
                drawDesign();
            }
            if (opened == ByCtrlS) {
                trigger("mnuFileSave");
            } else {
                prompts().answerMsgBox(platform::vbYes);
                trigger("mnuExit");
            }
            dialogs::FrmFile* saveAs = dialogs::frmFile();
            ASSERT_NE(saveAs, nullptr);
            ASSERT_NE(d().SaveAsPending, 0);
            ASSERT_EQ(model::editState().DesignSymbolMode, 0);
            prompts().clearShown();

            command.run();
            // Design Symbol too leaves the mode as it is: off, as Ctrl+S
            // found it or the close left it. The drawing the Save As saves
            // is not put aside under it.
            toggle();
            EXPECT_EQ(model::editState().DesignSymbolMode, 0);
            EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
            ASSERT_TRUE(form->isVisible());
            EXPECT_EQ(dialogs::frmFile(), saveAs);
            EXPECT_NE(d().SaveAsPending, 0);
            EXPECT_EQ(model::editState().SimulationMode, 0);
            EXPECT_EQ(d().DeviceCount, 2);
            EXPECT_EQ(d().CurrentFile, QString());

            if (command.what == std::string("a simulation") && opened == ByCloseInDesign) {
                // The Save As closed unsaved: the design, not a simulation.
                answerSaveAs(QString());
                EXPECT_NE(model::editState().DesignSymbolMode, 0);
                EXPECT_EQ(model::editState().SimulationMode, 0);
                EXPECT_EQ(d().DeviceCount, 1);
                TearDown();
                continue;
            }
            answerSaveAs(QStringLiteral("Kept"));
            EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Kept.vtd")).count("InsertContactNO"), 2);
            EXPECT_EQ(form->isVisible(), opened == ByCtrlS);
            if (opened == ByCtrlS) {
                EXPECT_EQ(model::editState().DesignSymbolMode, 0);
                EXPECT_EQ(d().DeviceCount, 2);
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Kept.vtd"));
                EXPECT_EQ(form->lblMessage->text(), QStringLiteral("File saved."));
                EXPECT_EQ(d().DrawingChanged, 0);
            }
            TearDown();
        }
    }
}

std::string openedByName(const testing::TestParamInfo<SaveAsOpenedBy>& info)
{
    static const char* const names[] = {"ByCtrlS", "ByAClose", "ByACloseInDesignMode"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Openings, NothingStartsWhileASaveAsWaits,
                         testing::Values(SaveAsOpenedBy::CtrlS, SaveAsOpenedBy::Close, SaveAsOpenedBy::CloseInDesign),
                         openedByName);

// A Save As stays one, for the drawing and for the close, New or
// demonstration drawing it was opened for, until it saves or is closed. An
// edit, a crash-copy write, a failed save or the favourite folders'
// "Browse for New" meanwhile changes none of it: the main window's commands
// are turned away (a close's Design Symbol too), a click on a file only
// fills the name and a double click opens nothing, and Enter writes the
// drawing as it is then and goes on with what the Save As was opened for.
enum SaveAsOpenedFor { ByClose, ByNew, ByDemo, ByCtrlS };
class ASaveAsStaysOne : public DesignVisitTest, public testing::WithParamInterface<SaveAsOpenedFor> {};

TEST_P(ASaveAsStaysOne, WhateverHappensMeanwhile)
{
    using Opened = SaveAsOpenedFor;
    const Opened opened = GetParam();
    struct Meanwhile {
        const char* what;
        std::function<void()> run;
        int contacts;         // in the drawing saved
        const char* message;  // shown meanwhile
    };
    const Meanwhile meanwhiles[] = {
        {"nothing", [] {}, 1, nullptr},
        {"a contact placed", [this] { placeContact(3.0f); }, 2, nullptr},
        {"the crash copy written", [] { ASSERT_TRUE(model::SaveTemporaryDrawing()); }, 1, nullptr},
        {"a save into a folder removed meanwhile",
         [] {
             const QString gone = drawings() + QStringLiteral("Gone/");
             ASSERT_TRUE(QDir().mkpath(gone));
             dialogs::FrmFile* f = dialogs::frmFile();
             f->Dir1->setPath(gone);
             ASSERT_EQ(dialogs::fileDialog().DialogFolder, gone);
             ASSERT_TRUE(QDir(gone).removeRecursively());
             f->txtSaveAs->setText(QStringLiteral("Kept"));
             QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
             settle();
             f->Dir1->setPath(drawings());
             settle();
         },
         1, "Error Number: 76"},
        {"Browse for New in the favourite folders manager",
         [] {
             dialogs::frmFile()->mnuOptManageFavorites->trigger();
             settle();
             ASSERT_NE(dialogs::frmFavorites(), nullptr);
             dialogs::frmFavorites()->cmdBrowse->click();
             settle();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         1, "Add Selected to Favorite Folders"},
    };
    {
        for (const Meanwhile& meanwhile : meanwhiles) {
            static const char* const openers[] = {"a close", "New", "a demonstration drawing", "Ctrl+S"};
            SCOPED_TRACE(std::string(openers[opened]) + ", " + meanwhile.what);
            SetUp();
            load();
            // Untitled since the program started: a failed save gives back no
            // name an earlier case saved under.
            model::forgetDrawingName();
            writeDemo();
            QFile::remove(drawings() + QStringLiteral("Kept.vtd"));
            writeBytes(drawings() + QStringLiteral("Other.vtd"), OneLamp);
            placeContact(2.0f);
            if (opened == ByCtrlS) {
                trigger("mnuFileSave");
            } else {
                prompts().answerMsgBox(platform::vbYes);
                trigger(opened == ByClose ? "mnuExit" : opened == ByNew ? "mnuFileNew" : "mnuHelpDemo2");
            }
            dialogs::FrmFile* saveAs = dialogs::frmFile();
            ASSERT_NE(saveAs, nullptr);
            ASSERT_TRUE(saveAs->savesDrawingAs());
            prompts().clearShown();

            meanwhile.run();
            settle();
            if (meanwhile.message) {
                ASSERT_EQ(prompts().shown().size(), 1u);
                EXPECT_TRUE(prompts().shown()[0].prompt.contains(QLatin1String(meanwhile.message)))
                    << prompts().shown()[0].prompt.toStdString();
            } else {
                EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
            }
            prompts().clearShown();
            ASSERT_EQ(dialogs::frmFile(), saveAs);
            EXPECT_TRUE(saveAs->savesDrawingAs());
            EXPECT_TRUE(saveAs->isVisible());

            // The main window's commands are turned away.
            trigger("mnuFileNew");
            trigger("mnuFileOpen");
            if (opened == ByClose) {
                toggle();
                EXPECT_EQ(model::editState().DesignSymbolMode, 0);
                EXPECT_NE(d().Closing, 0);
            }
            EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
            ASSERT_EQ(dialogs::frmFile(), saveAs);

            // A file clicked gives its name; twice, it opens nothing.
            const QList<QListWidgetItem*> items = saveAs->FileList1->findItems(QStringLiteral("Other.vtd"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            const QPoint at = saveAs->FileList1->visualItemRect(items.first()).center();
            QTest::mouseClick(saveAs->FileList1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(saveAs->FileList1->viewport(), Qt::LeftButton, {}, at);
            settle();
            ASSERT_EQ(dialogs::frmFile(), saveAs);
            EXPECT_EQ(saveAs->txtSaveAs->text(), QStringLiteral("Other"));
            EXPECT_FALSE(saveAs->windowTitle().startsWith(QStringLiteral("Open...")));
            EXPECT_FALSE(saveAs->cmdOpenOK->isEnabled());
            EXPECT_EQ(d().DeviceCount, meanwhile.contacts);
            EXPECT_EQ(d().CurrentFile, QString());

            // Enter saves the drawing as it is now, and what the Save As was
            // opened for follows.
            saveAs->txtSaveAs->setText(QStringLiteral("Kept"));
            QTest::keyClick(saveAs->txtSaveAs, Qt::Key_Return);
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Kept.vtd")).count("InsertContactNO"),
                      meanwhile.contacts);
            EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Other.vtd")), OneLamp);
            EXPECT_EQ(testsupport::readBytes(app::folders().AppFolder + QStringLiteral("Demo2.vtd")), OneLamp);
            EXPECT_EQ(form->isVisible(), opened != ByClose);
            switch (opened) {
            case ByClose: break;
            case ByNew:
                EXPECT_EQ(d().DeviceCount, 0);
                EXPECT_EQ(d().CurrentFile, QString());
                break;
            case ByDemo:
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Demo2.vtd"));
                ASSERT_EQ(d().DeviceCount, 1);
                EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertLamp"));
                break;
            case ByCtrlS:
                EXPECT_EQ(d().CurrentFile, QStringLiteral("Kept.vtd"));
                EXPECT_EQ(d().DeviceCount, meanwhile.contacts);
                EXPECT_EQ(d().DrawingChanged, 0);
                break;
            }
            TearDown();
        }
    }
}

std::string openedForName(const testing::TestParamInfo<SaveAsOpenedFor>& info)
{
    static const char* const names[] = {"ForAClose", "ForNew", "ForADemonstrationDrawing", "ForCtrlS"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Openings, ASaveAsStaysOne, testing::Values(ByClose, ByNew, ByDemo, ByCtrlS), openedForName);

// A demonstration drawing replaces the drawing as New does: when its save
// question's Yes opens a Save As, it opens once the drawing is saved, and
// not when that Save As is closed unsaved.
TEST_F(DesignVisitTest, ADemonstrationDrawingOpensOnceItsSaveIsDone)
{
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "Save As closed");
        SetUp();
        load();
        writeDemo();
        for (const char* name : {"Mine.vtd", "Later.vtd"}) QFile::remove(drawings() + QLatin1String(name));
        placeContact(2.0f);
        prompts().answerMsgBox(platform::vbYes);
        trigger("mnuHelpDemo2");
        EXPECT_EQ(d().DeviceCount, 1);
        answerSaveAs(saved ? QStringLiteral("Mine") : QString());
        EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Mine.vtd")).count("InsertContactNO"), saved ? 1 : 0);
        EXPECT_EQ(d().CurrentFile, saved ? QStringLiteral("Demo2.vtd") : QString());
        ASSERT_EQ(d().DeviceCount, 1);
        EXPECT_EQ(d().DeviceKind[0], saved ? QStringLiteral("InsertLamp") : QStringLiteral("InsertContactNO"));
        if (!saved) {
            // A later save is only a save.
            save(QStringLiteral("Later"));
            EXPECT_EQ(d().CurrentFile, QStringLiteral("Later.vtd"));
            EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertContactNO"));
        }
        TearDown();
    }
}

// The page layout and the zoom are the drawing's: in symbol design mode the
// Layout items are off, the layout dialog left open closes and the zoom keys
// do nothing, so nothing lays the design area out as a page.
TEST_F(DesignVisitTest, ThePageLayoutIsNeverAppliedToTheDesignArea)
{
    load();
    trigger("mnuLayoutMore");
    ASSERT_NE(dialogs::frmLayout(), nullptr);
    toggle();
    const float width = model::pageView().CanvasScaleWidth;
    const QSize canvas = form->picVT->size();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogs::frmLayout() == nullptr || !dialogs::frmLayout()->isVisible());
    for (const char* item : {"mnuLayoutNormal", "mnuLayoutLandscape", "mnuLargePortrait", "mnuLayoutLargeLandscape",
                             "mnuLayoutMore"})
        EXPECT_FALSE(form->mnu(QLatin1String(item))->isEnabled()) << item;
    // Nor do the zoom keys zoom it, as the zoom items are off.
    for (const Qt::Key key : {Qt::Key_Equal, Qt::Key_Minus}) QTest::keyClick(form->picVT, key, Qt::ControlModifier);
    settle();
    EXPECT_FLOAT_EQ(model::pageView().ZoomFactor, 1.0f);
    EXPECT_FLOAT_EQ(model::pageView().CanvasScaleWidth, width);
    EXPECT_EQ(form->picVT->size(), canvas);
    toggle();
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuLayoutMore"))->isEnabled());
}

// A window left open on the drawing when symbol design mode is entered
// closes with the entry, so that nothing done in it reaches the drawing put
// aside or the design area: nothing is laid out, printed, placed or opened,
// the design drawn meanwhile stays until Exit Design, the drawing comes back
// unchanged, closing asks nothing, and its file keeps its bytes. (A waiting
// Save As of the drawing refuses the entry instead:
// NothingStartsWhileASaveAsWaits.)
class WindowLeftOpenAtDesign : public DesignVisitTest,
                               public testing::WithParamInterface<testsupport::WindowLeftOpen> {
protected:
    void TearDown() override
    {
        testsupport::deleteWindowsLeftOpen();
        DesignVisitTest::TearDown();
    }
};

TEST_P(WindowLeftOpenAtDesign, ClosesAndNothingReachesTheDrawingPutAside)
{
    const testsupport::WindowLeftOpen& row = GetParam();
    testsupport::prepareWindowsLeftOpen();
    placeContact(2.0f);
    testsupport::addLabelAndSave(QStringLiteral("Aside.vtd"));
    const QByteArray aside = bytesOf(drawings() + QStringLiteral("Aside.vtd"));
    const std::vector<QString> captions(d().LabelCaption.begin(), d().LabelCaption.begin() + d().LabelCount);
    ASSERT_EQ(captions.back(), QStringLiteral("K1"));

    testsupport::openWindow(*form, row);
    toggle();
    testsupport::runWindowEvents();
    ASSERT_NE(model::editState().DesignSymbolMode, 0);
    EXPECT_FALSE(row.shown());
    if (row.shown()) row.use();
    testsupport::runWindowEvents();
    EXPECT_NE(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().PictureCount, 0);
    EXPECT_EQ(testsupport::documentsPrinted(), 0);
    drawDesign();
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();

    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Aside.vtd"));
    EXPECT_EQ(d().DrawingChanged, model::False);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertContactNO"));
    EXPECT_EQ(std::vector<QString>(d().LabelCaption.begin(), d().LabelCaption.begin() + d().LabelCount), captions);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
    EXPECT_EQ(bytesOf(drawings() + QStringLiteral("Aside.vtd")), aside);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLeftOpenAtDesign, testing::ValuesIn(testsupport::windowsActingOnTheDrawing()),
                         [](const testing::TestParamInfo<testsupport::WindowLeftOpen>& info) {
                             return testsupport::windowTestName(info.param);
                         });

}  // namespace
