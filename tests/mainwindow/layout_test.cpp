#include "form_fixture.h"

#include "mainwindow/tool_state.h"
#include "model/page_layouts.h"
#include "model/scroll_bars.h"
#include "model/page_view.h"
#include "platform/twips_geometry.h"
#include "platform/screen.h"
#include "render/zoom.h"
#include "mainwindow/frm_vt_access.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <string>

using mainwindow::FrmVTTestAccess;

namespace {

using mainwindow::FrmVT;
using mainwindow::tool;
using namespace platform::twips;

class LayoutTest : public testsupport::FormTest {
protected:
    // The layout of the window at its inner size in twips.
    void expectLayout(FrmVT& f)
    {
        const double inner = f.ScaleHeight();
        EXPECT_EQ(Left(f.picTop), 0);
        EXPECT_EQ(Top(f.picTop), 0);
        EXPECT_EQ(Width(f.picTop), f.ScaleWidth());
        EXPECT_EQ(Height(f.picTop), 415);
        EXPECT_EQ(Left(f.picFrame), 1800);
        EXPECT_EQ(Top(f.picFrame), 415);
        EXPECT_EQ(Width(f.picFrame), 12540);
        EXPECT_EQ(Height(f.picFrame), inner - 790);
        EXPECT_TRUE(FrmVTTestAccess::HScroll1(f)->isHidden());
        EXPECT_EQ(Left(f.picBottom), 1800);
        EXPECT_EQ(Top(f.picBottom), inner - 375);
        EXPECT_EQ(Width(f.picBottom), 12540);
        EXPECT_EQ(Left(f.cmdSaveSymbol), 12540 - (1575 + 60));
        EXPECT_EQ(Left(f.cmdDesignSymbol), 12540 - (1575 + 60) - 1575);
        EXPECT_EQ(Left(f.picVT), 0);
        EXPECT_EQ(Top(f.picVT), 0);
        EXPECT_EQ(Width(f.picVT), 8.5 * 1440);
        EXPECT_EQ(Height(f.picVT), 11 * 1440);
        EXPECT_EQ(mainwindow::canvasScaleWidth(f.picVT), 8.5f);
        EXPECT_EQ(mainwindow::canvasScaleHeight(f.picVT), 11.0f);
        EXPECT_EQ(Width(f.picGrip), 0.075 * 1440);
        EXPECT_EQ(Height(f.picGrip), 0.075 * 1440);
        EXPECT_EQ(Left(f.picScale), 1800 + 12540 - 2775);
        EXPECT_EQ(Left((*f.cmdZoomIn)(0)), 10600);
        EXPECT_EQ(Left((*f.cmdZoomOut)(0)), 10975);
        EXPECT_EQ(Left(f.picMorv), 1800);
        EXPECT_EQ(userScale(FrmVTTestAccess::picDesign(f)).Width, 1.0f);
    }
};

TEST_F(LayoutTest, TheMaximisedWindowOnAFullHdScreen)
{
    FrmVT& f = load();
    ASSERT_TRUE(f.isMaximized());
    EXPECT_GT(f.ScaleHeight(), 15000);
    expectLayout(f);
}

TEST_F(LayoutTest, TheWindowOnAShortScreen)
{
    platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1280, 720});
    FrmVT& f = load();
    f.resize(1276, 716);  // a maximised 1280 x 720 window where no window manager keeps the state
    settle();
    EXPECT_EQ(f.ScaleHeight(), (716 - (f.height() - f.client()->height())) * 15.0);
    EXPECT_LT(f.ScaleHeight(), 10800);
    expectLayout(f);
    EXPECT_EQ(model::editState().TallScreen, 0);
    EXPECT_EQ(model::editState().UserButtonCapacity, 132);
}

TEST_F(LayoutTest, AWidePageGetsTheWideFrameAndTheHorizontalBar)
{
    FrmVT& f = load();
    model::pageView().PageWidth = 11.0f;
    model::pageView().PageHeight = 8.5f;
    f.Form_Resize();
    EXPECT_EQ(Width(f.picFrame), 12540);
    EXPECT_FALSE(FrmVTTestAccess::HScroll1(f)->isHidden());
    EXPECT_EQ(Width(f.picVT), 11 * 1440);
    EXPECT_EQ(mainwindow::canvasScaleWidth(f.picVT), 11.0f);

    model::pageView().PageWidth = 7.5f;
    f.Form_Resize();
    EXPECT_EQ(Width(f.picFrame), 7.5 * 1440 + 300);
    EXPECT_TRUE(FrmVTTestAccess::HScroll1(f)->isHidden());
}

// The range of a bar in page inches: what it scrolls and what the frame
// shows of the page beside the other bar.
struct BarReach {
    bool visible;
    double scrolls;  // inches
    double shows;    // inches
};
BarReach reach(FrmVT& f, bool vertical)
{
    const QScrollBar* bar = vertical ? f.VScroll1 : FrmVTTestAccess::HScroll1(f);
    const QScrollBar* other = vertical ? FrmVTTestAccess::HScroll1(f) : f.VScroll1;
    const double frame = vertical ? ScaleHeight(f.picFrame) : ScaleWidth(f.picFrame);
    const double otherBar = other->isHidden() ? 0.0 : 300.0;
    return {!bar->isHidden(), bar->maximum() / 100.0, (frame - otherBar) / 1440.0 / model::pageView().ZoomFactor};
}

TEST_F(LayoutTest, TheBarsScrollExactlyToThePagesEndWhateverTheScreen)
{
    platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1920, 1200});
    FrmVT& f = load();
    const int chrome = f.height() - f.client()->height();
    // A 1920 x 1080 screen: part of the letter page is hidden below.
    f.resize(1916, 1076);
    settle();
    BarReach v = reach(f, true);
    ASSERT_TRUE(v.visible);
    EXPECT_NEAR(v.scrolls + v.shows, 11.0, 0.01);
    EXPECT_TRUE(FrmVTTestAccess::HScroll1(f)->isHidden());

    // 1920 x 1200: the whole page fits, no bar.
    f.resize(1916, 1196);
    settle();
    ASSERT_GE(ScaleHeight(f.picFrame), 11 * 1440) << chrome;
    EXPECT_TRUE(f.VScroll1->isHidden());
    EXPECT_EQ(model::pageView().VScrollValue, 0);

    // Zoomed in on a 17 x 22 page: both bars end at the page's edges.
    model::pageView().PageWidth = 17.0f;
    model::pageView().PageHeight = 22.0f;
    f.Form_Resize();
    render::ZoomIn();
    settle();
    for (bool vertical : {true, false}) {
        const BarReach r = reach(f, vertical);
        ASSERT_TRUE(r.visible) << vertical;
        EXPECT_NEAR(r.scrolls + r.shows, vertical ? 22.0 : 17.0, 0.01) << vertical;
    }
}

// One direction of the frame with its bar scrolled to the end, in the
// frame's pixels: how far the frame shows (up to the other bar), where the
// canvas ends, where the page's far edge lies, and how long the whole page
// and one scroll step, a hundredth of a page inch, are at the zoom.
struct PageEnd {
    double shown;
    double canvasEnd;
    double pageEnd;
    double pageOnScreen;
    double scrollStep;
};
PageEnd scrolledToTheEnd(FrmVT& f, bool vertical)
{
    QScrollBar* bar = vertical ? f.VScroll1 : FrmVTTestAccess::HScroll1(f);
    const QScrollBar* other = vertical ? FrmVTTestAccess::HScroll1(f) : f.VScroll1;
    {
        // Where the page lies is the question, not what is drawn there.
        const model::ScrollRedrawHold noRedraw;
        if (!bar->isHidden()) bar->setValue(bar->maximum());
    }
    const QRect canvas = f.picVT->geometry();
    const model::PageView& view = model::pageView();
    const double perInch = view.ZoomFactor * 1440.0 / 15.0;
    const double page = vertical ? view.PageHeight : view.PageWidth;
    if (vertical)
        return {f.picFrame->height() - (other->isHidden() ? 0.0 : other->height()), canvas.y() + canvas.height() + 0.0,
                canvas.y() + f.picVT->toDeviceY(view.PageHeight), page * perInch, perInch / 100.0};
    return {f.picFrame->width() - (other->isHidden() ? 0.0 : other->width()), canvas.x() + canvas.width() + 0.0,
            canvas.x() + f.picVT->toDeviceX(view.PageWidth), page * perInch, perInch / 100.0};
}

// Every page layout at every zoom step, the layout chosen at either end of
// the zoom: scrolled to the end, the page's bottom and right edges show, and
// where the page is larger than the frame the canvas covers the frame and the
// range ends at the page's edge. (A landscape letter page at 125 % stopped at
// 7.25 inches, above a grey band where the canvas ended.)
TEST_F(LayoutTest, EveryPageAtEveryZoomReachesItsEdgesAndFillsTheFrame)
{
    FrmVT& f = load();
    // The page's place is the question, not the grid drawn on it.
    model::editState().ShowGrid = mainwindow::False;
    const QStringList keys = model::pageLayoutKeys();
    ASSERT_EQ(keys.size(), 24);
    for (int i = 0; i < 5; ++i) render::ZoomOut();
    for (int k = 0; k < keys.size(); ++k) {
        model::ChoosePageLayout(keys[k]);
        // Up from the smallest zoom for one layout, down from the largest for the next.
        const bool up = k % 2 == 0;
        for (int n = 0; n < 16; ++n) {
            if (n > 0) up ? render::ZoomIn() : render::ZoomOut();
            const int step = model::pageView().ZoomStep;
            ASSERT_EQ(step, up ? -5 + n : 10 - n) << keys[k].toStdString();
            for (const bool vertical : {true, false}) {
                SCOPED_TRACE(keys[k].toStdString() + " step " + std::to_string(step) + (vertical ? " down" : " across"));
                const PageEnd e = scrolledToTheEnd(f, vertical);
                // Within a pixel of rounding, and half a scroll step: the
                // range ends at the nearest hundredth of an inch to the page's.
                const double slack = 1.0 + e.scrollStep / 2.0;
                EXPECT_LE(e.pageEnd, std::min(e.shown, e.canvasEnd) + slack);
                if (e.pageOnScreen > e.shown + 1.0) {
                    EXPECT_GE(e.canvasEnd, e.shown);
                    EXPECT_GE(e.pageEnd, e.shown - slack);
                }
            }
        }
    }
}

TEST_F(LayoutTest, NothingOfTheCanvasShowsWhereTheTwoBarsMeet)
{
    FrmVT& f = load();
    model::pageView().PageWidth = 17.0f;
    model::pageView().PageHeight = 22.0f;
    f.Form_Resize();
    settle();
    ASSERT_FALSE(f.VScroll1->isHidden());
    ASSERT_FALSE(FrmVTTestAccess::HScroll1(f)->isHidden());
    const QScrollBar* horizontal = FrmVTTestAccess::HScroll1(f);
    const QPoint meeting(f.VScroll1->x() + f.VScroll1->width() / 2, horizontal->y() + horizontal->height() / 2);
    const QWidget* top = f.picFrame->childAt(meeting);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objectName(), QStringLiteral("ScrollCorner"));
    EXPECT_TRUE(top->autoFillBackground());

    // One bar only: the corner patch goes.
    model::pageView().PageWidth = 8.5f;
    f.Form_Resize();
    settle();
    EXPECT_NE(f.picFrame->childAt(meeting) ? f.picFrame->childAt(meeting)->objectName() : QString(),
              QStringLiteral("ScrollCorner"));
}

TEST_F(LayoutTest, SymbolDesignModeKeepsItsOwnLayout)
{
    FrmVT& f = load();
    model::editState().DesignSymbolMode = mainwindow::True;
    setWidth(f.picFrame, 500);
    f.Form_Resize();
    EXPECT_EQ(Width(f.picFrame), 500);
}

// Restored from maximised, the window comes back inside the work area with
// its title bar in reach, and it and every smaller size are laid out as the
// maximised window is: the status line, Design Symbol, Save Symbol and the
// whole scroll bar stay in the window.
TEST_F(LayoutTest, ARestoredOrSmallerWindowIsLaidOutAsTheMaximisedOne)
{
    FrmVT& f = load();
    const QRect work = f.screen()->availableGeometry();
    f.showNormal();
    settle();
    const QRect frame = f.frameGeometry();
    EXPECT_TRUE(work.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_LT(frame.width(), work.width());
    EXPECT_LT(frame.height(), work.height());
    const auto inWindow = [&](const QWidget* w) {
        const QRect r(w->mapTo(f.client(), QPoint(0, 0)), w->size());
        return f.client()->rect().contains(r);
    };
    for (const QSize size : {QSize(), QSize(1000, 560)}) {
        SCOPED_TRACE(size.height());
        if (size.isValid()) {
            f.resize(size);
            settle();
        }
        expectLayout(f);
        for (const QWidget* w : {static_cast<QWidget*>(f.picBottom), static_cast<QWidget*>(f.lblMessage),
                                 static_cast<QWidget*>(f.cmdDesignSymbol), static_cast<QWidget*>(f.cmdSaveSymbol),
                                 static_cast<QWidget*>(f.VScroll1)})
            EXPECT_TRUE(w->isVisible() && inWindow(w)) << w->objectName().toStdString();
        // The bar reaches the page's end and no further.
        const BarReach v = reach(f, true);
        EXPECT_NEAR(v.scrolls + v.shows, 11.0, 0.01);
    }
}

TEST_F(LayoutTest, TheGridIsDrawnByTheFirstLayoutOnly)
{
    FrmVT& f = load();
    EXPECT_EQ(FrmVTTestAccess::FirstLayoutDone(f), -1);
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, 1);
    f.Form_Resize();
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, 1);
}

TEST_F(LayoutTest, NoGridWhenShowGridIsOffAtTheFirstLayout)
{
    form = std::make_unique<FrmVT>();
    form->Form_Load();
    model::editState().ShowGrid = mainwindow::False;
    form->show();
    settle();
    EXPECT_EQ(FrmVTTestAccess::FirstLayoutDone(*form), -1);
    EXPECT_EQ(mainwindow::canvasCallCounts().GridDrawings, 0);
}

TEST_F(LayoutTest, TheSimulationLegendIsCentredAndHidden)
{
    FrmVT& f = load();
    double widths = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* l = FrmVTTestAccess::lblSimColor(f)(i);
        EXPECT_TRUE(l->isHidden());
        EXPECT_EQ(Top(l), 0.125 * 1440);
        widths += Width(l) / 1440;
        if (i > 0) {
            QLabel* before = FrmVTTestAccess::lblSimColor(f)(i - 1);
            EXPECT_NEAR(Left(l), Left(before) + Width(before) + 1440, 1e-6);
        }
    }
    const double total = widths + 3;
    EXPECT_NEAR(Left(FrmVTTestAccess::lblSimColor(f)(0)) / 1440, 8.5 / 2 - total / 2, 1e-6);
    EXPECT_EQ(FrmVTTestAccess::lblSimColor(f)(0)->text(), QStringLiteral("Red = 120 V"));
    EXPECT_EQ(FrmVTTestAccess::lblSimColor(f)(3)->text(), QStringLiteral("Cyan = Current"));
}

}  // namespace
