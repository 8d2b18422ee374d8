/*
 * Applies the display options held in the tool state to the canvas picVT and sets the check marks
 * of their menu items. Also forces the illustration style and writes the window title. Each
 * routine reaches the form through form(), which raises InvalidCall when no main window is loaded.
 * Only UpdateCaption runs its body inside app::IgnoreErrors.
 */
#include "render/view_options.h"

#include "app/error_report.h"
#include "mainwindow/canvas_host.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/later_loaders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "render/redraw.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QPalette>

namespace render {

using mainwindow::frmVT;
using mainwindow::tool;

namespace {

constexpr std::int32_t Black = 0;
constexpr std::int32_t White = mainwindow::RGB(255, 255, 255);
constexpr std::int32_t Yellow = mainwindow::RGB(255, 255, 0);

mainwindow::FrmVT& form()
{
    mainwindow::FrmVT* f = frmVT();
    // Raises the error rather than hand back a null form.
    if (!f) platform::raiseError(platform::err::InvalidCall, QStringLiteral("The main window is not loaded"));
    return *f;
}

void check(const char* item, bool on) { form().mnu(QString::fromLatin1(item))->setChecked(on); }

}  // namespace

void ApplyGridOption()
{
    check("mnuOptionGrid", tool().ShowGrid != 0);
    // A grid is drawn when the option is on; otherwise the canvas is cleared to its background.
    if (tool().ShowGrid) mainwindow::drawGridOnCanvas(form().picVT);
    else mainwindow::clearCanvas(form().picVT);
}

void ApplyThickSymbolsOption()
{
    check("mnuOptionThickDevices", tool().ThickSymbols != 0);
    // Thick symbols draw 2 units wide; otherwise 1.
    mainwindow::setCanvasDrawWidth(form().picVT, tool().ThickSymbols ? 2 : 1);
}

void ApplyBlackBackgroundOption()
{
    check("mnuOptBlackBackground", tool().BlackBackground != 0);
    mainwindow::setCanvasBackColor(form().picVT, tool().BlackBackground ? Black : White);
}

// Forces a black background, thick symbols and a yellow drawing colour, keeping the tool state,
// menu checks and colour swatch in agreement. It then reapplies the grid option and redraws every
// element.
void SetIllustrationStyle()
{
    mainwindow::FrmVT& f = form();
    mainwindow::ToolState& t = tool();
    check("mnuOptBlackBackground", true);
    mainwindow::setCanvasBackColor(f.picVT, Black);
    t.BlackBackground = mainwindow::True;
    check("mnuOptionThickDevices", true);
    t.ThickSymbols = mainwindow::True;
    mainwindow::setCanvasDrawWidth(f.picVT, 2);
    QPalette pal = f.picSelectedColor->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 0));
    f.picSelectedColor->setPalette(pal);
    t.DrawingColor = Yellow;
    ApplyGridOption();
    RedrawCircuit();
}

void UpdateCaption()
{
    app::IgnoreErrors([] {
        mainwindow::FrmVT& f = form();
        const model::Drawing& fs = model::drawing();
        const QString library = usersymbols::library().CurrentLibraryName;
        if (tool().DesignSymbolMode) {
            f.setWindowTitle(QStringLiteral("Voltrane Symbol Design Mode"));
        } else if (fs.CaptionMode == 0) {
            f.setWindowTitle(QStringLiteral("Voltrane - Current Library: ") + library +
                             QStringLiteral(" - File Name: Untitled"));
        } else if (fs.CaptionMode == 1) {
            f.setWindowTitle(QStringLiteral("Voltrane - Current Library: ") + library + QStringLiteral(" - File Name: ") +
                             fs.CurrentFolder + fs.CurrentFile);
        }
    });
}

}  // namespace render
