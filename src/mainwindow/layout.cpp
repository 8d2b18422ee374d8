// The layout of frmVT in twips: the tool-bar row (PositionControls, once at
// start-up) and everything that follows the window's size (Form_Resize,
// whenever the shown window changes size, maximised or not).
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "model/window.h"
#include "model/scroll_bars.h"
#include "render/redraw.h"
#include "usersymbols/library_state.h"
#include "usersymbols/user_buttons.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace mainwindow {

namespace {

constexpr double Gap = 30;

// Canvas inches to twips within the canvas, by its user scale.
double canvasTwipsPerInchX(const CanvasWidget* canvas)
{
    const float scale = canvasScaleWidth(canvas);
    return scale > 0 ? platform::twips::Width(canvas) / scale : 1440.0;
}

// The size of a restored window, as a share of the work area each way.
constexpr int RestoredShareNumerator = 3, RestoredShareDenominator = 4;

// A restored window that does not lie well inside the work area: centred
// in it at three quarters of its size.
void keepRestoredInWorkArea(QWidget& w)
{
    if (w.windowState() != Qt::WindowNoState) return;
    const QScreen* s = w.screen();
    if (!s) return;
    const QRect work = s->availableGeometry();
    const QRect frame = w.frameGeometry();
    if (work.contains(frame) && frame.width() < work.width() && frame.height() < work.height()) return;
    const QMargins margins(w.geometry().left() - frame.left(), w.geometry().top() - frame.top(),
                           frame.right() - w.geometry().right(), frame.bottom() - w.geometry().bottom());
    const QSize size(work.width() * RestoredShareNumerator / RestoredShareDenominator,
                     work.height() * RestoredShareNumerator / RestoredShareDenominator);
    QRect restored(QPoint(), size);
    restored.moveCenter(work.center());
    w.setGeometry(restored.marginsRemoved(margins));
}

void placeSymbolButtons(FrmVT& f)
{
    platform::twips::setLeft(f.cmdSaveSymbol, platform::twips::Width(f.picBottom) - (platform::twips::Width(f.cmdSaveSymbol) + 60));
    platform::twips::setLeft(f.cmdDesignSymbol, platform::twips::Left(f.cmdSaveSymbol) - platform::twips::Width(f.cmdDesignSymbol));
}

}  // namespace

// The start-up gives the maximised window the whole work area, which is also
// what a window manager gives back on restore: a window that does not lie
// well inside the work area then comes back centred in it, three quarters
// of its size, with its title bar in reach. The window manager's own
// restored geometry may arrive after the state, so the check waits for it.
void FrmVT::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMaximized) || windowState() != Qt::WindowNoState) return;
    QTimer::singleShot(0, this, [this] { keepRestoredInWorkArea(*this); });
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
    // Symbol design mode lays out its own area; a window not shown yet is laid
    // out when it is.
    if (t.DesignSymbolMode || !isVisible()) return;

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
            // What the frame shows of the page, for the bars and the page keys.
            if (platform::twips::ScaleHeight(picFrame) > 0) {
                model::MeasureView();
                model::UpdateScrollBars();
            }
        },
        [&] {
            // The page at the zoom it is shown at; one canvas unit to the inch
            // at 100 %. A zoomed canvas follows the frame, and what it shows
            // anew is drawn.
            const QSize before = picVT->size();
            const QSizeF scaleBefore(canvasScaleWidth(picVT), canvasScaleHeight(picVT));
            picVT->move(0, 0);
            model::FitCanvasToPage();
            const QSizeF scaleAfter(canvasScaleWidth(picVT), canvasScaleHeight(picVT));
            if (FirstLayoutDone && (picVT->size() != before || scaleAfter != scaleBefore)) render::RedrawCircuit();
        },
        [&] {
            const double grip = 0.075 * canvasTwipsPerInchX(picVT);
            platform::twips::resize(picGrip, grip, grip);
            // The canvas laid out anew may show another part of the page
            // where the grip is; the pointer's next move places it again.
            picGrip->hide();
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
// between its labels; shown while simulation mode is on.
void FrmVT::layoutSimulationLegend()
{
    const double perInch = canvasTwipsPerInchX(picVT);
    const float scaleLeft = canvasScaleLeft(picVT);
    double widthInches[4];
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* l = (*lblSimColor)(i);
        l->setVisible(model::editState().SimulationMode != 0);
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
