/*
 * Tests the main window's start as FormTest performs it: a FrmVT is built, Form_Load runs, the
 * window is shown and events are settled. They cover the start-up trace, written in a fixed order
 * and rebuilt on each start, and a start that completes when no trace can be written. They also
 * cover the palette's size for several screen metrics, the start values of the edit, page, tool
 * and simulation state, and the scale list under a decimal comma. Others check each menu item's
 * caption, shortcut, visibility and check mark, the toolbar row's twip positions, the focus memory
 * and the status line's size.
 */
#include "form_fixture.h"

#include "app/folders.h"
#include "devtools/test_strip.h"
#include "app/preferences.h"
#include "mainwindow/tool_state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "platform/twips_geometry.h"
#include "simulation/simulation.h"
#include "mainwindow/frm_vt_access.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using mainwindow::FrmVTTestAccess;

namespace {

using mainwindow::FrmVT;
using mainwindow::tool;
using testsupport::FormTest;

// Reads the whole start-up trace, or "<missing>" when it cannot be opened, so a missing trace
// fails the comparison with readable text instead of an empty one.
QByteArray traceBytes()
{
    QFile f(mainwindow::startupTraceFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST_F(FormTest, TheTraceShowsTheFoldersAndEachLoaderInOrder)
{
    const app::AppFolders& f = app::folders();
    // Three files and a subfolder in the application folder. The trace below lists only A.txt and
    // b.vtd, in that order, so the hidden file and the folder are left out of the listing.
    platform::replaceFile(f.AppFolder + QStringLiteral("b.vtd"), "x");
    platform::replaceFile(f.AppFolder + QStringLiteral("A.txt"), "x");
    platform::replaceFile(f.AppFolder + QStringLiteral(".hidden"), "x");
    QDir().mkpath(f.AppFolder + QStringLiteral("sub"));
    // Old text is left in the trace first. The expected bytes begin with "IO Path:", so the start
    // replaces the trace and does not append to it.
    platform::replaceFile(mainwindow::startupTraceFile(), "left from the last start\r\n");

    load();

    const QString expected =
        QStringLiteral("IO Path:") + f.DataFolder + QStringLiteral("\r\nApplication Path:") + f.AppFolder +
        QStringLiteral("\r\nComputer Name:TESTHOST\r\nMy Documents:") + f.MyDocumentsPath +
        QStringLiteral("\r\nVirtual My Documents:") + f.VirtualMyDocumentsPath +
        QStringLiteral("\r\n"
                       "A.txt\r\n"
                       "b.vtd\r\n"
                       "Entering ListUserLibraries\r\n"
                       "Entering UpdateOldUserSymbols\r\n"
                       "Entering ReadLibraryStructure\r\n"
                       "Entering LoadUserSymbols\r\n"
                       "Entering LoadDeviceButtons\r\n"
                       "Entering LoadElectricalButtonImages\r\n"
                       "Entering PositionControls\r\n");
    // Each line of the trace ends in "\r\n", and the loaders follow the folder listing in the
    // order they are entered at start-up.
    EXPECT_EQ(QString::fromLatin1(traceBytes()), expected);
    // the entry, not its line end
    EXPECT_EQ(FrmVTTestAccess::CurrentActivity(*form), QStringLiteral("Entering PositionControls"));
}

TEST_F(FormTest, ATraceThatCannotBeWrittenDoesNotStopTheStart)
{
    // With the data folder removed no trace file appears, yet the start still completes: the title
    // names the library and "Untitled", and the canvas holds the focus memory.
    QDir(app::folders().DataFolder).removeRecursively();
    FrmVT& f = load();
    EXPECT_FALSE(QFile::exists(mainwindow::startupTraceFile()));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Voltrane - Current Library: User Symbols - File Name: Untitled"));
    EXPECT_EQ(tool().LastFocusControl, f.picVT);
}

// One screen size in pixels, with the palette it must produce: UserButtonColumns, TallScreen,
// UserButtonCapacity and LastButtonIndex.
struct PaletteCase {
    int widthPixels;
    int heightPixels;
    int columns;
    int tall;
    int capacity;
    int lastButton;
};

TEST_F(FormTest, ThePaletteIsSizedToTheScreen)
{
    // The numbers in the table tie together. Capacity is 23 buttons per column on a tall screen (1
    // gives 23, 2 give 46, 6 give 138) and 22 otherwise (6 give 132, 1 gives 22). The last button
    // is 91 plus the capacity, so 91 + 46 = 137. Both 1024x768 and 1280x720 are 15360 or more
    // twips wide, but only the 768-pixel-high screen counts as tall.
    const PaletteCase cases[] = {
        {1024, 768, 2, 1, 46, 137},   // Int(2.2)
        {1280, 1024, 6, 1, 138, 229}, // Int(11.03) capped at 6
        {1280, 720, 6, 0, 132, 223},  // not a tall screen
        {960, 1080, 1, 1, 23, 114},   // exactly 14400 twips wide: still one column
        {800, 600, 1, 0, 22, 113},    // narrower: one column, never fewer
        {1920, 1080, 6, 1, 138, 229},
    };
    for (const PaletteCase& c : cases) {
        // The trace tag joins both sizes into one number, so 1024x768 shows as 1024768.
        SCOPED_TRACE(c.widthPixels * 1000 + c.heightPixels);
        // Fifteen twips per pixel on each axis, so ScreenWidth is the pixel width times 15: 1024
        // px gives 15360 twips.
        platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, c.widthPixels, c.heightPixels});
        // FormTest::SetUp does not reset the tool or edit state, and each Form_Load writes into
        // them, so each case clears both before building its form.
        tool() = mainwindow::ToolState{};
        model::editState() = model::EditState{};
        // The form is built and loaded without being shown, since Form_Load alone sizes the
        // palette.
        FrmVT f;
        f.Form_Load();
        EXPECT_EQ(f.ScreenWidth, c.widthPixels * 15.0f);
        EXPECT_EQ(FrmVTTestAccess::ScreenHeight(f), c.heightPixels * 15.0f);
        EXPECT_EQ(model::editState().UserButtonColumns, c.columns);
        EXPECT_EQ(model::editState().TallScreen, c.tall);
        EXPECT_EQ(model::editState().UserButtonCapacity, c.capacity);
        // The built-in buttons end at index 91 whatever the screen, and user buttons follow after
        // them.
        EXPECT_EQ(model::editState().LastBuiltInButton, 91);
        EXPECT_EQ(model::editState().LastButtonIndex, c.lastButton);
        // cmdSym runs from index 0 to the last button, so its count is one more than its upper
        // bound.
        EXPECT_EQ(f.cmdSym->ubound(), c.lastButton);
        EXPECT_EQ(f.cmdSym->count(), c.lastButton + 1);
    }
}

TEST_F(FormTest, StartValuesAfterLoading)
{
    FrmVT& f = load();
    const mainwindow::ToolState& t = tool();
    const model::EditState& edit = model::editState();
    const model::PageView& page = model::pageView();
    // The flags read -1 for on and 0 for off, as ShowGrid, AttachLabels and ColorLabels show.
    EXPECT_EQ(edit.SelectedButton, -1);
    EXPECT_EQ(edit.SnapValue, 0.25f);
    EXPECT_EQ(edit.SymbolScaleX, 1.0f);
    EXPECT_EQ(edit.SymbolScaleY, 1.0f);
    EXPECT_EQ(edit.CircleRadius, 0.0375f);
    EXPECT_EQ(page.ZoomFactor, 1.0f);
    EXPECT_EQ(page.PageLayout, QStringLiteral("8.5x11Portrait"));
    EXPECT_EQ(page.PageWidth, 8.5f);
    EXPECT_EQ(page.PageHeight, 11.0f);
    EXPECT_EQ(edit.ShowGrid, -1);
    EXPECT_EQ(edit.AttachLabels, -1);
    EXPECT_EQ(edit.ColorLabels, -1);
    EXPECT_EQ(edit.DrawingColor, 0);
    EXPECT_EQ(edit.SelectionColor, 0xFF8080);
    EXPECT_EQ(edit.LineStartX, -1.0f);
    EXPECT_EQ(edit.DashedLine, 0);
    EXPECT_EQ(simulation::simulation().SimulationPeriod, 5000);
    // Timer1 takes the simulation period as its interval, but stays stopped until a simulation
    // starts it.
    EXPECT_EQ(f.Timer1->interval(), 5000);
    EXPECT_FALSE(f.Timer1->isEnabled());
    EXPECT_EQ(edit.DefaultFontName, QStringLiteral("Arial"));
    EXPECT_EQ(edit.DefaultFontSize, 8);
    EXPECT_EQ(edit.DefaultFontBold, 0);
    EXPECT_EQ(t.DesignOriginX, 1.0f);
    EXPECT_EQ(t.DesignOriginY, 0.75f);
    EXPECT_EQ(t.LastFocusControl, f.picVT);
    // There are 92 orientations and 92 palette buttons, one for each built-in button 0 to 91, laid
    // out in 8 rows.
    EXPECT_EQ(edit.SymbolOrientation.size(), 92u);
    EXPECT_EQ(palette::paletteState().ButtonImages.rows(), 8);
    EXPECT_EQ(palette::paletteState().ButtonImages.buttons(), 92);
    EXPECT_EQ(palette::paletteState().TestSymbolImagesSelected.size(), 92u);
    EXPECT_EQ(devtools::testStrip().TestIconIndex, -1);
    // No new drawing waits for the first save.
    EXPECT_EQ(model::drawing().NewPending, 0);

    // The radius and snap controls show the start values as text, with the decimal mark of the
    // number locale, as the next test shows with a comma.
    EXPECT_EQ(f.txtRadius->text(), QStringLiteral("0.0375"));
    EXPECT_EQ(f.cmdSnap->text(), QStringLiteral("Snap = 0.25"));
    EXPECT_EQ(f.cmdSnap->toolTip(), QStringLiteral("Left Click to Change, Right Click for Default (0.25)"));
    EXPECT_EQ(f.lblMessage->text(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
    EXPECT_EQ(f.cmdReset->text(), QStringLiteral("RESET"));
    EXPECT_EQ(f.cmdColors->toolTip(), QStringLiteral("Click to Select Color"));
    EXPECT_TRUE(f.cmdDesignSymbol->isVisible());
    EXPECT_TRUE(f.cmdSaveSymbol->isVisible());
    EXPECT_FALSE(f.cmdSaveSymbol->isEnabled());
    // Timer, test-symbol and colour controls stay hidden at start. The object name in the message
    // tells which control failed.
    for (QWidget* hidden : {static_cast<QWidget*>(FrmVTTestAccess::lblTime(f)), static_cast<QWidget*>(f.txtTimer),
                            static_cast<QWidget*>(f.cmdTimer), static_cast<QWidget*>(f.cmdTestSymbol),
                            static_cast<QWidget*>(f.picColors)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // picSample is left with a user scale of 1 on both axes.
    EXPECT_EQ(platform::twips::userScale(FrmVTTestAccess::picSample(f)).Width, 1.0f);
    EXPECT_EQ(platform::twips::userScale(FrmVTTestAccess::picSample(f)).Height, 1.0f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Voltrane - Current Library: User Symbols - File Name: Untitled"));
}

TEST_F(FormTest, TheScaleListFollowsTheDecimalMark)
{
    // The twelve scale choices, each written with two decimals.
    const QStringList point = {"0.25", "0.50", "0.75", "1.00", "1.25", "1.50",
                               "1.75", "2.00", "2.50", "3.00", "4.00", "5.00"};
    FrmVT& f = load();
    QStringList shown;
    for (int i = 0; i < f.cmbScale->count(); ++i) shown << f.cmbScale->itemText(i);
    EXPECT_EQ(shown, point);
    EXPECT_EQ(f.cmbScale->currentText(), QStringLiteral("1.00"));

    // A comma locale plus the DecimalComma preference (-1, on) must be in place before the second
    // load, which replaces the first form.
    platform::setNumberLocale({QLatin1Char(','), QStringLiteral("d.M.yyyy"), QStringLiteral("HH:mm:ss")});
    app::preferences().DecimalComma = -1;
    FrmVT& g = load();
    shown.clear();
    for (int i = 0; i < g.cmbScale->count(); ++i) shown << g.cmbScale->itemText(i);
    QStringList comma = point;
    // The expected comma list is the point list with each "." turned into ",".
    comma.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
    EXPECT_EQ(shown, comma);
    EXPECT_EQ(g.cmbScale->currentText(), QStringLiteral("1,00"));
    EXPECT_EQ(g.txtRadius->text(), QStringLiteral("0,0375"));
    EXPECT_EQ(g.cmdSnap->text(), QStringLiteral("Snap = 0,25"));
}

// One menu item as it must stand after loading. An empty parent means a top-level menu.
struct MenuCase {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* parent;
    bool visible;
    bool enabled;
    int checked;  // -1 no check mark, 0 unchecked, 1 checked
};

TEST_F(FormTest, TheMenusAfterLoading)
{
    FrmVT& f = load();
    QStringList bar;
    // Only visible top-level menus count, so hidden ones such as Insert and Manage are absent from
    // this list.
    for (QAction* a : f.menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Layout", "Li&braries", "&Edit", "&Options", "&User Mode", "&Admin", "&Help"}));

    const MenuCase cases[] = {
        {"mnuFileNew", "New Drawing", "Ctrl+N", "mnuFile", true, true, -1},
        {"mnuFileOpen", "Open Existing Drawing", "Ctrl+O", "mnuFile", true, true, -1},
        {"mnuFileOpenViewer", "Open File Viewer", "", "mnuFile", false, true, -1},
        {"mnuFileSave", "Save Current Drawing", "Ctrl+S", "mnuFile", true, true, -1},
        {"mnuFileSaveAs", "Save &As", "", "mnuFile", true, true, -1},
        {"mnuFileSaveBitmap", "Save Image as Bitmap", "Ctrl+B", "mnuFile", true, true, -1},
        {"mnuFileDrawCircuit1", "Draw Circuit 1", "", "mnuFile", false, true, -1},
        {"mnuFilePrintCircuit1", "Print Circuit", "Ctrl+P", "mnuFile", true, true, -1},
        {"mnuFileRestore", "&Restore File from Crash", "", "mnuFile", true, true, -1},
        {"mnuExit", "E&xit", "Ctrl+Q", "mnuFile", true, true, -1},
        {"mnuLayoutLargeLandscape", "11 x 17 Landscape", "", "mnuLayout", true, true, -1},
        {"mnuLayoutMore", "More &Choices", "", "mnuLayout", true, true, -1},
        {"mnuLibElectrical", "NEMA Electrical", "F4", "mnuLibraries", true, true, -1},
        {"mnuLibIEC", "IEC", "F6", "mnuLibraries", true, true, -1},
        {"mnuLibOpen", "Open User &Library", "Ctrl+L", "mnuLibraries", true, true, -1},
        {"mnuLibraryPrevious", "Index to &Previous User Library", "F8", "mnuLibraries", true, true, -1},
        {"mnuInsert", "Insert", "", "", false, true, -1},
        {"mnuInsertPicture", "&Picture File", "Ctrl+I", "mnuInsert", true, true, -1},
        {"mnuEditText", "Text Attributes", "", "mnuEdit", true, true, -1},
        {"mnuEditTextCaption", "&Caption Only", "", "mnuEditText", false, true, -1},
        {"mnuEditTextProps", "Text &Properties", "", "mnuEditText", true, true, -1},
        {"mnuOptionReset", "Reset Drawing (ESC Key)", "", "mnuEditDrawing", true, true, -1},
        {"mnuEditSelectAll", "Select All", "Ctrl+A", "mnuEditDrawing", true, true, -1},
        {"mnuEditCopy", "Copy Selected Devices", "Ctrl+C", "mnuEditDrawing", true, false, -1},
        {"mnuEditMove", "Move Selected Devices", "Ctrl+M", "mnuEditDrawing", true, false, -1},
        {"mnuEditDelete", "Delete Selected Devices", "Shift+Del", "mnuEditDrawing", true, false, -1},
        {"mnuEditPaste", "Paste Devices from Memory", "Ctrl+V", "mnuEditDrawing", true, false, -1},
        {"mnuEditRepeat", "Repea&t Previous Device", "Ctrl+T", "mnuEditDrawing", true, true, -1},
        {"mnuEditUndo", "Undo Last Action", "Ctrl+Z", "mnuEditDrawing", true, true, -1},
        {"mnuEditRedo", "&Redo Last Action", "Ctrl+R", "mnuEditDrawing", true, true, -1},
        {"mnuEditSaveUserSymbol", "&Save Selected as New User Symbol", "Ctrl+U", "mnuEditDrawing", false, true, -1},
        {"mnuEditZoomIn", "Zoom In (CTRL +)", "", "mnuEdit", true, true, -1},
        {"mnuEditStretch", "Enable Drawing &Window Stretch", "Ctrl+W", "mnuEdit", true, true, -1},
        {"mnuManage", "&Manage", "", "", false, true, -1},
        {"mnuManageButtonOrder", "Change User Button &Order", "", "mnuManage", true, true, -1},
        {"mnuOptionSnap", "Edit Snap", "F2", "mnuUOptions", true, true, -1},
        {"mnuOptionGrid", "Show Grid", "", "mnuUOptions", true, true, 1},
        {"mnuOptionAttachLabels", "Attach Labels for Popular Devices", "", "mnuUOptions", true, true, 1},
        {"mnuOptAutoIncrement", "Auto-Increment Label Caption", "", "mnuUOptions", true, true, 0},
        {"mnuOptionAddSpace", "Separate Symbol Name from Number", "", "mnuUOptions", true, true, 0},
        {"mnuOptionPrintThin", "Enable Thin Printing", "", "mnuUOptions", false, true, 0},
        {"mnuOptionThickDevices", "Enable Thick Symbols", "", "mnuUOptions", true, true, 0},
        {"mnuOptBlackBackground", "Enable Black Background", "", "mnuUOptions", true, true, 0},
        {"mnuOptionLabelColor", "Enable Color Change for Labels", "", "mnuUOptions", true, true, 1},
        {"mnuToolsParseDeviceString", "Parse Device String", "", "mnuUOptions", false, true, -1},
        {"mnuOptionHalfScale", "Half Scale", "", "mnuUOptions", false, true, -1},
        {"mnuOptionSmallerFont", "Apply Small Font", "", "mnuUOptions", false, true, -1},
        {"mnuModeNormal", "&Normal (Drawing)", "", "mnuMode", true, true, -1},
        {"mnuModeDesign", "&Design Symbol", "", "mnuMode", false, true, -1},
        {"mnuSimCircuit(2)", "Off Delay Timer", "", "mnuModeSimulation", true, true, -1},
        {"mnuModeIllustration", "Illustration Mode", "", "mnuMode", false, true, -1},
        {"mnuAdminViewErrorLog", "View Error Log File", "", "mnuAdmin", true, true, -1},
        {"mnuAdminExportSymbols", "E&xport User Symbols", "", "mnuAdmin", false, true, -1},
        {"mnuAdminCreateShortcut", "Create &Shortcut on the Desktop", "", "mnuAdmin", false, true, -1},
        {"mnuAdminEnableUserModes", "Enable User Modes", "", "mnuAdmin", false, true, -1},
        {"mnuAdminNow", "Get Today as Now", "", "mnuAdmin", false, true, -1},
        {"mnuHelpContents", "Contents", "F1", "mnuHelp", true, true, -1},
        {"mnuHelpSendMe", "Email a Comment", "", "mnuHelp", true, true, -1},
        {"mnuHelpAdmin", "Administrator Login", "", "mnuHelp", false, true, -1},
        {"mnuHelpAdminGenUserPrefFile", "Generate User Preference File", "", "mnuHelp", false, true, -1},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = f.mnu(QString::fromLatin1(c.name));
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(a->isVisible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(a->isEnabled(), c.enabled);  // a hidden action also reads as disabled
        }
        // An item is checkable exactly when the case gives it a check state of 0 or 1.
        EXPECT_EQ(a->isCheckable(), c.checked >= 0);
        if (c.checked >= 0) {
            EXPECT_EQ(a->isChecked(), c.checked == 1);
        }
        // Items with a parent must be listed among that menu's actions. Top-level entries have no
        // parent to check.
        if (*c.parent) {
            QMenu* parent = f.menuOf(QString::fromLatin1(c.parent));
            ASSERT_NE(parent, nullptr);
            EXPECT_TRUE(parent->actions().contains(a));
        }
    }
    // Lists a menu's visible, non-separator items in order. Hidden items such as "Enable Thin
    // Printing" drop out, while visible items not in the table, such as "&Printer Options", still
    // appear.
    auto shownItems = [&](const char* menu) {
        QStringList texts;
        for (QAction* a : f.menuOf(QString::fromLatin1(menu))->actions())
            if (a->isVisible() && !a->isSeparator()) texts << a->text();
        return texts;
    };
    EXPECT_EQ(shownItems("mnuUOptions"),
              (QStringList{"Edit Snap", "Show Grid", "Attach Labels for Popular Devices", "Auto-Increment Label Caption",
                           "Separate Symbol Name from Number", "Enable Thick Symbols", "Enable Black Background",
                           "&Printer Options", "Enable Color Change for Labels", "Change Selection Color"}));
    EXPECT_EQ(shownItems("mnuEditDrawing"),
              (QStringList{"Reset Drawing (ESC Key)", "Select All", "Copy Selected Devices", "Move Selected Devices",
                           "Delete Selected Devices", "Paste Devices from Memory", "Repea&t Previous Device",
                           "Undo Last Action", "&Redo Last Action"}));
    EXPECT_EQ(shownItems("mnuHelp"),
              (QStringList{"Contents", "Online Video Tutorials", "Display Software Version",
                           "Open Demonstrational Drawing 1", "Open Demonstrational Drawing 2", "Software Updates",
                           "Email a Comment"}));

    // The hidden menus still serve as popups.
    EXPECT_FALSE(f.menuOf(QStringLiteral("mnuManage"))->actions().isEmpty());
}

// Positions and widths are in twips, read through platform::twips from the placed controls.
TEST_F(FormTest, TheToolBarRowIsPlaced)
{
    using namespace platform::twips;
    FrmVT& f = load();
    EXPECT_EQ(Left(f.cmdReset), 30);
    EXPECT_EQ(Left(f.cmdColors), 825);
    EXPECT_EQ(Left(f.picSelectedColor), 1170);
    EXPECT_EQ(Left(f.picTools), 1335);
    EXPECT_EQ(Width(f.picTools), 2955);
    EXPECT_EQ(Left(f.picText), 4320);
    EXPECT_EQ(Left(FrmVTTestAccess::picRadius(f)), 4320);
    EXPECT_EQ(Top(f.lblCoords), 90);
    EXPECT_EQ(Left(f.lblCoords), 7395);
    EXPECT_EQ(Left(f.picFrame), 1800);
    EXPECT_EQ(Top(f.picFrame), 415);
    EXPECT_EQ(Left(f.picBottom), 1800);
    EXPECT_EQ(Top(f.picText), 0);
    EXPECT_EQ(Top(f.picScale), 0);
    // The text, radius and tools boxes are drawn with no frame.
    for (QFrame* box : {f.picText, FrmVTTestAccess::picRadius(f), f.picTools})
        EXPECT_EQ(box->frameStyle(), QFrame::NoFrame);
}

}  // namespace

namespace {

// The focus memory is cleared first, so only the canvas taking focus can set it back to picVT.
TEST_F(FormTest, TheCanvasRemembersItHadTheFocus)
{
    load();
    mainwindow::tool().LastFocusControl = nullptr;
    form->activateWindow();
    form->picVT->setFocus();
    settle();
    EXPECT_EQ(mainwindow::tool().LastFocusControl, form->picVT);
}

}  // namespace

namespace {

// A long message and then a short one. The label must shrink as well as grow, matching its size
// hint after each text.
TEST_F(FormTest, TheStatusLineIsSizedToEachNewText)
{
    load();
    for (const char* text : {"Capacitor Selected - After selecting location, type a name for the device if applicable.",
                             "Ready."}) {
        SCOPED_TRACE(text);
        form->lblMessage->setText(QString::fromLatin1(text));
        settle();
        EXPECT_EQ(form->lblMessage->size(), form->lblMessage->sizeHint());
    }
}

}  // namespace
