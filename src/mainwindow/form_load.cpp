// frmVT's start-up: the trace file, the drawing, the scale list, the palette
// size, the loaders of the libraries and the palette in their order, the
// menu and control defaults, the caption, then the tool-bar layout.
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "devtools/test_strip.h"
#include "mainwindow/colour_palette.h"
#include "mainwindow/test_strip.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "model/drawing.h"
#include "palette/button_layout.h"
#include "palette/nema_electrical.h"
#include "palette/palette_state.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/text_codec.h"
#include "platform/timer.h"
#include "simulation/simulation.h"
#include "mainwindow/palette_buttons.h"
#include "mainwindow/view_options.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace mainwindow {

QString startupTraceFile() { return app::folders().DataFolder + QStringLiteral("Error Messages.txt"); }

// A trace entry goes at the end of the file, followed by CR LF unless it
// already ends its own lines. Start-up never stops for a trace that cannot
// be written: the trace only shows how far it got.
void FrmVT::appendTrace(const QString& entry, bool endLine)
{
    CurrentActivity = entry;
    const QString text = endLine ? entry + QStringLiteral("\r\n") : entry;
    app::IgnoreErrors([&] { platform::appendToFile(startupTraceFile(), platform::encodeWindows1252(text)); });
}

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The ordinary files of a folder (no hidden files, no folders), by name.
QString folderListing(const QString& folder)
{
    QString text;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) text += name + CrLf;
    return text;
}

}  // namespace

void FrmVT::Form_Load()
{
    ToolState& t = tool();
    model::EditState& editState_ = model::editState();
    model::PageView& view = model::pageView();
    const app::AppFolders& f = app::folders();
    platform::noteMainFormLoaded(this);

    // 1. A new, empty start-up trace.
    app::IgnoreErrors([&] {
        if (app::FileExists(f.DataFolder, QStringLiteral("Error Messages.txt"))) {
            platform::clearAttributes(startupTraceFile());
            platform::deleteFile(startupTraceFile());
        }
        platform::replaceFile(startupTraceFile(), QByteArray());
    });

    // 2-4. No palette button has variants until a library says so; then the
    // empty drawing with its defaults.
    palette::paletteState().ButtonHasVariants.assign(92, 0);
    model::InitDrawing();
    txtRadius->setText(platform::SingleToText(editState_.CircleRadius));
    platform::twips::setHeight(picTop, 420);
    platform::twips::setTop(picText, 0);
    platform::twips::setTop(picScale, 0);
    picScale->setAutoFillBackground(true);
    {
        QPalette pal = picScale->palette();
        pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        picScale->setPalette(pal);
    }

    // 5. The symbol scales, written with the user's decimal mark.
    {
        static const double scales[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
        const bool comma = app::preferences().DecimalComma != 0;
        auto text = [comma](double v) {
            QString s = QString::number(v, 'f', 2);
            if (comma) s.replace(QLatin1Char('.'), QLatin1Char(','));
            return s;
        };
        cmbScale->clear();
        for (double s : scales) cmbScale->addItem(text(s));
        cmbScale->setCurrentText(text(1.0));
    }

    // 6-11. Simulation period and the size of the palette.
    simulation::simulation().SimulationPeriod = 5000;
    Timer1->setInterval(simulation::simulation().SimulationPeriod);
    editState_.LastBuiltInButton = 91;
    const platform::ScreenMetrics screen = platform::screenMetrics();
    ScreenWidth = screen.widthTwips();
    ScreenHeight = screen.heightTwips();
    // A screen narrower than the built-in palette and the page still gets
    // one column, so that the user symbols can be chosen at all.
    const double columns = std::floor((static_cast<double>(ScreenWidth) - 14400.0) / 435.0);
    editState_.UserButtonColumns = static_cast<std::int16_t>(std::clamp(columns, 1.0, 6.0));
    if (ScreenHeight >= 11520.0f) {
        editState_.UserButtonCapacity = static_cast<std::int16_t>(editState_.UserButtonColumns * 23);
        editState_.TallScreen = 1;
    } else {
        editState_.UserButtonCapacity = static_cast<std::int16_t>(editState_.UserButtonColumns * 22);
        editState_.TallScreen = 0;
    }
    editState_.LastButtonIndex = static_cast<std::int16_t>(editState_.LastBuiltInButton + editState_.UserButtonCapacity);
    for (int i = 1; i <= editState_.LastButtonIndex; ++i)
        if (!cmdSym->isLoaded(i)) cmdSym->load(i);

    // 12-13. What the trace needs to tell where the program looked.
    appendTrace(QStringLiteral("IO Path:") + f.DataFolder + CrLf + QStringLiteral("Application Path:") + f.AppFolder +
                CrLf + QStringLiteral("Computer Name:") + f.ComputerName + CrLf + QStringLiteral("My Documents:") +
                f.MyDocumentsPath + CrLf + QStringLiteral("Virtual My Documents:") + f.VirtualMyDocumentsPath);
    appendTrace(folderListing(f.AppFolder), false);  // each name already ends its line

    // 14-15. The user libraries; "User Symbols.lib" is the one to start with.
    appendTrace(QStringLiteral("Entering ListUserLibraries"));
    usersymbols::ListUserLibraries();
    usersymbols::LibraryState& lib = usersymbols::library();
    if (lib.LibraryCount != 0) {
        const int at = lib.LibraryList.indexOf(QStringLiteral("User Symbols.lib"));
        if (at >= 0) lib.LibraryIndex = static_cast<std::int16_t>(at);
    }

    // 16. Maximised; the size is given too, for a screen without a window
    // manager to do it.
    setWindowState(windowState() | Qt::WindowMaximized);
    if (const QScreen* s = QWidget::screen()) setGeometry(s->availableGeometry());

    // 17-22. The user symbols and the palette.
    appendTrace(QStringLiteral("Entering UpdateOldUserSymbols"));
    usersymbols::UpdateOldUserSymbols();
    appendTrace(QStringLiteral("Entering ReadLibraryStructure"));
    usersymbols::ReadLibraryStructure();
    appendTrace(QStringLiteral("Entering LoadUserSymbols"));
    usersymbols::LoadUserSymbols();
    appendTrace(QStringLiteral("Entering LoadDeviceButtons"));
    LoadDeviceButtons();
    palette::DimensionButtonImages(editState_.LastBuiltInButton);
    editState_.SymbolOrientation.assign(static_cast<std::size_t>(editState_.LastBuiltInButton) + 1, 0);
    appendTrace(QStringLiteral("Entering LoadElectricalButtonImages"));
    LoadElectricalButtonImages();

    // 23-27. Colours, borders, snap caption, coordinates, edit items.
    editState_.DashedLine = 0;
    LoadMyColors(*this);
    // No new drawing waits for a save: the first save of the empty drawing
    // keeps it on the canvas under its new name, as every save does that no
    // File > New asked for.
    for (QFrame* box : {picText, picRadius, picTools}) box->setFrameStyle(QFrame::NoFrame);
    cmdSnap->setText(QStringLiteral("Snap = ") +
                     platform::SingleToText(static_cast<float>(platform::RoundHalfEven(editState_.SnapValue, 4))));
    cmdSnap->setToolTip(QStringLiteral("Left Click to Change, Right Click for Default (0.25)"));
    {
        QPalette pal = lblCoords->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        lblCoords->setPalette(pal);
    }
    for (const char* item : {"mnuEditCopy", "mnuEditMove", "mnuEditDelete", "mnuEditPaste"})
        mnu(QString::fromLatin1(item))->setEnabled(false);

    // 28. Items the program keeps but does not offer.
    for (const char* item : {"mnuOptionHalfScale", "mnuToolsParseDeviceString", "mnuFileDrawCircuit1",
                             "mnuHelpAdminGenUserPrefFile", "mnuOptionSmallerFont", "mnuModeDesign",
                             "mnuAdminCreateShortcut", "mnuAdminEnableUserModes", "mnuManage", "mnuModeIllustration",
                             "mnuAdminExportSymbols", "mnuHelpAdmin", "mnuEditTextCaption", "mnuOptionPrintThin",
                             "mnuFileOpenViewer", "mnuInsert", "mnuAdminNow", "mnuEditSaveUserSymbol"})
        mnu(QString::fromLatin1(item))->setVisible(false);
    mnu(QStringLiteral("mnuOptionLabelColor"))->setChecked(true);

    // 29-32.
    editState_.ColorLabels = True;
    lblTime->hide();
    txtTimer->hide();
    cmdTimer->hide();
    if (devtools::DeveloperMode()) {
        LoadMorvsButtons(*this);
        mnu(QStringLiteral("mnuHelpAdmin"))->setVisible(true);  // the only way to the test strip
    } else {
        cmdTestSymbol->hide();
    }
    cmdDesignSymbol->show();
    cmdSaveSymbol->show();
    cmdSaveSymbol->setEnabled(false);
    devtools::testStrip().TestIconIndex = -1;
    editState_.DefaultFontName = QStringLiteral("Arial");
    editState_.DefaultFontSize = 8.0f;
    editState_.DefaultFontBold = False;
    editState_.DefaultFontItalic = False;

    // 33-35. Page, caption, options, tool bar.
    view.PageLayout = QStringLiteral("8.5x11Portrait");
    mainwindow::UpdateCaption();
    editState_.ShowGrid = True;
    mnu(QStringLiteral("mnuOptionGrid"))->setChecked(true);
    editState_.AttachLabels = True;
    appendTrace(QStringLiteral("Entering PositionControls"));
    PositionControls();

    // 36-38.
    t.DesignOriginX = 1.0f;
    t.DesignOriginY = 0.75f;
    t.LastFocusControl = picVT;
    platform::twips::setUserScale(picSample, {0.0f, 0.0f, 1.0f, 1.0f});
}

}  // namespace mainwindow
