// The layout of frmVT in twips: the tool-bar row (PositionControls, once at
// start-up) and everything that follows the window's size (Form_Resize,
// whenever the maximised window changes size).
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "mainwindow/later_loaders.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/twips_geometry.h"
#include "platform/screen.h"
#include "render/canvas_view.h"
#include "render/zoom.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace mainwindow {

namespace {

constexpr double Gap = 30;

// Canvas inches to twips within the canvas, by its user scale.
double canvasTwipsPerInchX(const CanvasWidget* canvas)
{
    const float scale = canvasScaleWidth(canvas);
    return scale > 0 ? twips::Width(canvas) / scale : 1440.0;
}

void placeSymbolButtons(FrmVT& f)
{
    twips::setLeft(f.cmdSaveSymbol, twips::Width(f.picBottom) - (twips::Width(f.cmdSaveSymbol) + 60));
    twips::setLeft(f.cmdDesignSymbol, twips::Left(f.cmdSaveSymbol) - twips::Width(f.cmdDesignSymbol));
}

}  // namespace

// Maximised, or covering the whole screen as a maximised window does where
// no window manager keeps the maximised state.
bool FrmVT::maximised() const
{
    if (isMaximized()) return true;
    if (!isVisible()) return false;
    const platform::ScreenMetrics screen = platform::screenMetrics();
    return frameGeometry().width() >= screen.WidthPixels && frameGeometry().height() >= screen.HeightPixels;
}

void FrmVT::PositionControls()
{
    twips::setLeft(picFrame, 1800);
    twips::setTop(picFrame, 415);
    twips::setLeft(picBottom, twips::Left(picFrame));
    placeSymbolButtons(*this);
    twips::setLeft(cmdReset, 30);
    twips::setLeft(cmdColors, twips::Left(cmdReset) + twips::Width(cmdReset) + Gap);
    twips::setLeft(picSelectedColor, twips::Left(cmdColors) + twips::Width(cmdColors) + Gap);
    twips::setWidth(picTools, 2955);
    twips::setLeft(picTools, twips::Left(picSelectedColor) + twips::Width(picSelectedColor) + Gap);
    twips::setLeft(picText, twips::Left(picTools) + twips::Width(picTools) + Gap);
    twips::setLeft(picRadius, twips::Left(picTools) + twips::Width(picTools) + Gap);
    twips::setTop(lblCoords, 90);
    twips::setLeft(lblCoords, twips::Left(picText) + twips::Width(picText) + 60);
}

void FrmVT::Form_Resize()
{
    const ToolState& t = tool();
    if (t.DesignSymbolMode || !maximised()) return;

    // Each step runs on when one before it fails.
    app::ResumeNext({
        [&] { twips::move(picTop, 0, 0, ScaleWidth(), 415); },
        [&] {
            if (t.PageWidth <= 8.5f) {
                twips::setWidth(picFrame, static_cast<double>(t.PageWidth) * 1440.0 + 300.0);
                HScroll1->hide();
            } else {
                twips::setWidth(picFrame, 12540);
                HScroll1->show();
            }
        },
        [&] {
            if (!usersymbols::library().NoUserLibrary) usersymbols::ShowUserSymbolButtons();
        },
        [&] { twips::setHeight(picFrame, ScaleHeight() - 790); },
        [&] { twips::setWidth(picBottom, twips::Width(picFrame)); },
        [&] {
            if (twips::ScaleHeight(picFrame) > 0) render::UpdateScrollBars();
        },
        [&] {
            twips::move(picVT, 0, 0, static_cast<double>(t.PageWidth) * 1440.0,
                        static_cast<double>(t.PageHeight) * 1440.0);
            render::canvasView().setCanvasWidth(t.PageWidth * 1440.0f);
            render::canvasView().setCanvasHeight(t.PageHeight * 1440.0f);
            setCanvasScaleSize(picVT, t.PageWidth, t.PageHeight);
        },
        [&] {
            const double grip = 0.075 * canvasTwipsPerInchX(picVT);
            twips::resize(picGrip, grip, grip);
        },
        [&] { twips::setTop(picBottom, ScaleHeight() - 375); },
        [&] { placeSymbolButtons(*this); },
        [&] {
            if (!FirstLayoutDone) {
                FirstLayoutDone = True;
                if (t.ShowGrid) drawGridOnCanvas(picVT);
            }
        },
        [&] { layoutSimulationLegend(); },
        [&] {
            twips::setUserScale(picDesign, {0.5f, 0.5f, 1.0f, 1.0f});
            twips::setLeft(picMorv, 1800);
        },
        [&] { twips::setLeft(picScale, twips::Left(picFrame) + twips::Width(picFrame) - twips::Width(picScale)); },
        [&] {
            twips::setLeft((*cmdZoomIn)(0), 10600);
            twips::setLeft((*cmdZoomOut)(0), twips::Left((*cmdZoomIn)(0)) + twips::Width((*cmdZoomIn)(0)));
        },
    });
}

// The simulation legend, centred along the top of the page with an inch
// between its labels; simulation mode shows it.
void FrmVT::layoutSimulationLegend()
{
    const double perInch = canvasTwipsPerInchX(picVT);
    const float scaleLeft = canvasScaleLeft(picVT);
    double widthInches[4];
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* l = (*lblSimColor)(i);
        l->hide();
        twips::setTop(l, (0.125 - canvasScaleTop(picVT)) * perInch);
        widthInches[i] = twips::Width(l) / perInch;
        total += widthInches[i] + (i < 3 ? 1.0 : 0.0);
    }
    double left = canvasScaleWidth(picVT) / 2.0 - total / 2.0;
    for (int i = 0; i < 4; ++i) {
        twips::setLeft((*lblSimColor)(i), (left - scaleLeft) * perInch);
        left += widthInches[i] + 1.0;
    }
}

}  // namespace mainwindow
