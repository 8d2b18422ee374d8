// The layout of frmVT in twips: the tool-bar row (PositionControls, once at
// start-up) and everything that follows the window's size (Form_Resize,
// whenever the maximised window changes size).
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "mainwindow/later_loaders.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "platform/screen.h"
#include "model/window.h"
#include "model/scroll_bars.h"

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
    return scale > 0 ? platform::twips::Width(canvas) / scale : 1440.0;
}

void placeSymbolButtons(FrmVT& f)
{
    platform::twips::setLeft(f.cmdSaveSymbol, platform::twips::Width(f.picBottom) - (platform::twips::Width(f.cmdSaveSymbol) + 60));
    platform::twips::setLeft(f.cmdDesignSymbol, platform::twips::Left(f.cmdSaveSymbol) - platform::twips::Width(f.cmdDesignSymbol));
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
    platform::twips::setLeft(picFrame, 1800);
    platform::twips::setTop(picFrame, 415);
    platform::twips::setLeft(picBottom, platform::twips::Left(picFrame));
    placeSymbolButtons(*this);
    platform::twips::setLeft(cmdReset, 30);
    platform::twips::setLeft(cmdColors, platform::twips::Left(cmdReset) + platform::twips::Width(cmdReset) + Gap);
    platform::twips::setLeft(picSelectedColor, platform::twips::Left(cmdColors) + platform::twips::Width(cmdColors) + Gap);
    platform::twips::setWidth(picTools, 2955);
    platform::twips::setLeft(picTools, platform::twips::Left(picSelectedColor) + platform::twips::Width(picSelectedColor) + Gap);
    platform::twips::setLeft(picText, platform::twips::Left(picTools) + platform::twips::Width(picTools) + Gap);
    platform::twips::setLeft(picRadius, platform::twips::Left(picTools) + platform::twips::Width(picTools) + Gap);
    platform::twips::setTop(lblCoords, 90);
    platform::twips::setLeft(lblCoords, platform::twips::Left(picText) + platform::twips::Width(picText) + 60);
}

void FrmVT::Form_Resize()
{
    const model::EditState& t = model::editState();
    const model::PageView& page = model::pageView();
    if (t.DesignSymbolMode || !maximised()) return;

    // Each step runs on when one before it fails.
    app::ResumeNext({
        [&] { platform::twips::move(picTop, 0, 0, ScaleWidth(), 415); },
        [&] {
            if (page.PageWidth <= 8.5f) {
                platform::twips::setWidth(picFrame, static_cast<double>(page.PageWidth) * 1440.0 + 300.0);
                HScroll1->hide();
            } else {
                platform::twips::setWidth(picFrame, 12540);
                HScroll1->show();
            }
        },
        [&] {
            if (!usersymbols::library().NoUserLibrary) usersymbols::ShowUserSymbolButtons();
        },
        [&] { platform::twips::setHeight(picFrame, ScaleHeight() - 790); },
        [&] { platform::twips::setWidth(picBottom, platform::twips::Width(picFrame)); },
        [&] {
            if (platform::twips::ScaleHeight(picFrame) > 0) model::UpdateScrollBars();
        },
        [&] {
            platform::twips::move(picVT, 0, 0, static_cast<double>(page.PageWidth) * 1440.0,
                        static_cast<double>(page.PageHeight) * 1440.0);
            model::window().setCanvasWidth(page.PageWidth * 1440.0f);
            model::window().setCanvasHeight(page.PageHeight * 1440.0f);
            setCanvasScaleSize(picVT, page.PageWidth, page.PageHeight);
        },
        [&] {
            const double grip = 0.075 * canvasTwipsPerInchX(picVT);
            platform::twips::resize(picGrip, grip, grip);
        },
        [&] { platform::twips::setTop(picBottom, ScaleHeight() - 375); },
        [&] { placeSymbolButtons(*this); },
        [&] {
            if (!FirstLayoutDone) {
                FirstLayoutDone = True;
                if (t.ShowGrid) drawGridOnCanvas(picVT);
            }
        },
        [&] { layoutSimulationLegend(); },
        [&] {
            platform::twips::setUserScale(picDesign, {0.5f, 0.5f, 1.0f, 1.0f});
            platform::twips::setLeft(picMorv, 1800);
        },
        [&] { platform::twips::setLeft(picScale, platform::twips::Left(picFrame) + platform::twips::Width(picFrame) - platform::twips::Width(picScale)); },
        [&] {
            platform::twips::setLeft((*cmdZoomIn)(0), 10600);
            platform::twips::setLeft((*cmdZoomOut)(0), platform::twips::Left((*cmdZoomIn)(0)) + platform::twips::Width((*cmdZoomIn)(0)));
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
        platform::twips::setTop(l, (0.125 - canvasScaleTop(picVT)) * perInch);
        widthInches[i] = platform::twips::Width(l) / perInch;
        total += widthInches[i] + (i < 3 ? 1.0 : 0.0);
    }
    double left = canvasScaleWidth(picVT) / 2.0 - total / 2.0;
    for (int i = 0; i < 4; ++i) {
        platform::twips::setLeft((*lblSimColor)(i), (left - scaleLeft) * perInch);
        left += widthInches[i] + 1.0;
    }
}

}  // namespace mainwindow
