/*
 * Puts the edit state's display flags into effect on the main window's canvas and ticks the
 * matching Options-menu items. Each Apply function reads its flag, sets the check mark, then
 * changes the canvas. SetIllustrationStyle turns the black background and thick symbols on, sets
 * the drawing colour to yellow, applies the grid again and redraws the circuit. UpdateCaption
 * builds the title from the design mode, the caption mode and the current library name. Each
 * function reaches the window through form().
 */
#include "mainwindow/view_options.h"

#include "app/error_report.h"
#include "mainwindow/canvas_host.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "render/redraw.h"
#include "usersymbols/library_state.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QPalette>

namespace mainwindow {

namespace {

constexpr std::int32_t Black = 0;
constexpr std::int32_t White = RGB(255, 255, 255);
constexpr std::int32_t Yellow = RGB(255, 255, 0);

// Raises InvalidCall instead of returning when frmVT() gives null, so no caller dereferences a
// missing window.
FrmVT& form()
{
    FrmVT* f = frmVT();
    if (!f) platform::raiseError(platform::err::InvalidCall, QStringLiteral("The main window is not loaded"));
    return *f;
}

void check(const char* item, bool on) { form().mnu(QString::fromLatin1(item))->setChecked(on); }

}  // namespace

void ApplyGridOption()
{
    check("mnuOptionGrid", model::editState().ShowGrid != 0);
    if (model::editState().ShowGrid) drawGridOnCanvas(form().picVT);
    else clearCanvas(form().picVT);
}

void ApplyThickSymbolsOption()
{
    check("mnuOptionThickDevices", model::editState().ThickSymbols != 0);
    // Thick symbols draw with a pen 2 wide, otherwise 1.
    setCanvasDrawWidth(form().picVT, model::editState().ThickSymbols ? 2 : 1);
}

void ApplyBlackBackgroundOption()
{
    check("mnuOptBlackBackground", model::editState().BlackBackground != 0);
    setCanvasBackColor(form().picVT, model::editState().BlackBackground ? Black : White);
}

void SetIllustrationStyle()
{
    FrmVT& f = form();
    model::EditState& t = model::editState();
    // Sets the flags and canvas directly rather than through the Apply functions, so both options
    // end up on whatever they were before.
    check("mnuOptBlackBackground", true);
    setCanvasBackColor(f.picVT, Black);
    t.BlackBackground = True;
    check("mnuOptionThickDevices", true);
    t.ThickSymbols = True;
    setCanvasDrawWidth(f.picVT, 2);
    QPalette pal = f.picSelectedColor->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 0));
    f.picSelectedColor->setPalette(pal);
    t.DrawingColor = Yellow;
    ApplyGridOption();
    render::RedrawCircuit();
}

void UpdateCaption()
{
    // Any error raised while building the title is swallowed, so a failed caption update never
    // reaches the caller.
    app::IgnoreErrors([] {
        FrmVT& f = form();
        const model::Drawing& fs = model::drawing();
        const QString library = usersymbols::library().CurrentLibraryName;
        if (model::editState().DesignSymbolMode) {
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

}  // namespace mainwindow
