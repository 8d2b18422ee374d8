/*
 * Checks the main window's caption and its three view options against the drawing and edit state
 * they read. Each test sets flags in model::drawing() or model::editState(), calls one update
 * function, then checks the window title, the menu check marks, and what the canvas recorded.
 * Canvas effects are read through call counters, draw width and back colour, so expectations
 * compare against a snapshot taken before the calls. The illustration style is checked as one call
 * that sets several of these options together.
 */
#include "mainwindow/form_fixture.h"

#include "mainwindow/tool_state.h"
#include "mainwindow/view_options.h"

#include <QAction>
#include <QFrame>
#include <QPalette>

namespace {

using mainwindow::tool;

class ViewOptionsTest : public testsupport::FormTest {};

// One caption scenario: the caption mode, the design-mode flag, the drawing's folder and file, and
// the title expected after UpdateCaption.
struct CaptionCase {
    int captionMode;
    bool designMode;
    const char* folder;
    const char* file;
    const char* caption;
};

TEST_F(ViewOptionsTest, TheCaptionNamesLibraryAndFile)
{
    load();
    // The cases run in order and share one window. The last case expects the title left by the
    // case before it, so reordering them breaks that expectation.
    const CaptionCase cases[] = {
        {0, false, "/home/u/Drawings/", "Motor.vtd", "Voltrane - Current Library: Pumps - File Name: Untitled"},
        {1, false, "/home/u/Drawings/", "Motor.vtd",
         "Voltrane - Current Library: Pumps - File Name: /home/u/Drawings/Motor.vtd"},
        {1, true, "/home/u/Drawings/", "Motor.vtd", "Voltrane Symbol Design Mode"},
        {0, true, "", "", "Voltrane Symbol Design Mode"},
        {2, false, "/x/", "y.vtd", "Voltrane Symbol Design Mode"},  // any other mode leaves it
    };
    usersymbols::library().CurrentLibraryName = QStringLiteral("Pumps");
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.caption);
        model::drawing().CaptionMode = static_cast<std::int16_t>(c.captionMode);
        model::drawing().CurrentFolder = QString::fromLatin1(c.folder);
        model::drawing().CurrentFile = QString::fromLatin1(c.file);
        // True is stored as -1, as the illustration test's expectations show.
        model::editState().DesignSymbolMode = c.designMode ? mainwindow::True : mainwindow::False;
        mainwindow::UpdateCaption();
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(c.caption));
    }
}

// Without load() there is no window, and UpdateCaption must return without touching one.
TEST_F(ViewOptionsTest, UpdateCaptionWithoutTheWindowDoesNothing)
{
    EXPECT_NO_THROW(mainwindow::UpdateCaption());
}

TEST_F(ViewOptionsTest, TheThreeOptionsSetTheirCheckMarksAndTheCanvas)
{
    load();
    QAction* grid = form->mnu(QStringLiteral("mnuOptionGrid"));
    QAction* thick = form->mnu(QStringLiteral("mnuOptionThickDevices"));
    QAction* black = form->mnu(QStringLiteral("mnuOptBlackBackground"));
    // The counters accumulate across the test, so each expectation is measured relative to this
    // snapshot.
    const mainwindow::CanvasCallCounts before = mainwindow::canvasCallCounts();

    model::editState().ShowGrid = mainwindow::False;
    // Turning the grid off clears the canvas once and draws no grid; turning it on draws the grid
    // once more.
    mainwindow::ApplyGridOption();
    EXPECT_FALSE(grid->isChecked());
    EXPECT_EQ(mainwindow::canvasCallCounts().Clears, before.Clears + 1);
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, before.GridDrawings);
    model::editState().ShowGrid = mainwindow::True;
    mainwindow::ApplyGridOption();
    EXPECT_TRUE(grid->isChecked());
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, before.GridDrawings + 1);

    model::editState().ThickSymbols = mainwindow::True;
    mainwindow::ApplyThickSymbolsOption();
    EXPECT_TRUE(thick->isChecked());
    // Thick symbols draw with a 2-pixel width and thin ones with 1.
    EXPECT_EQ(mainwindow::canvasDrawWidth(form->picVT), 2);
    model::editState().ThickSymbols = mainwindow::False;
    mainwindow::ApplyThickSymbolsOption();
    EXPECT_FALSE(thick->isChecked());
    EXPECT_EQ(mainwindow::canvasDrawWidth(form->picVT), 1);

    model::editState().BlackBackground = mainwindow::True;
    mainwindow::ApplyBlackBackgroundOption();
    EXPECT_TRUE(black->isChecked());
    // The back colour is black (0) when the option is on and white (0xFFFFFF) when it is off.
    EXPECT_EQ(mainwindow::canvasBackColor(form->picVT), 0);
    model::editState().BlackBackground = mainwindow::False;
    mainwindow::ApplyBlackBackgroundOption();
    EXPECT_FALSE(black->isChecked());
    EXPECT_EQ(mainwindow::canvasBackColor(form->picVT), 0xFFFFFF);
}

TEST_F(ViewOptionsTest, TheIllustrationStyle)
{
    load();
    const int gridBefore = mainwindow::canvasCallCounts().GridDrawings;
    mainwindow::SetIllustrationStyle();
    EXPECT_EQ(model::editState().BlackBackground, -1);
    EXPECT_EQ(model::editState().ThickSymbols, -1);
    // The colour keeps red in the low byte, so 0x00FFFF shows as QColor(255, 255, 0) on the
    // swatch.
    EXPECT_EQ(model::editState().DrawingColor, 0x00FFFF);
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuOptBlackBackground"))->isChecked());
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuOptionThickDevices"))->isChecked());
    EXPECT_EQ(mainwindow::canvasBackColor(form->picVT), 0);
    EXPECT_EQ(mainwindow::canvasDrawWidth(form->picVT), 2);
    EXPECT_EQ(form->picSelectedColor->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, gridBefore + 1);  // the grid stays on
}

}  // namespace
