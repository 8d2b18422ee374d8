// The Layout and Options menus on the real main window: each item clicked
// as the user clicks it, with its option, check mark and what it redraws.
#include "mainwindow/form_fixture.h"

#include "app/preferences.h"
#include "dialogs/frm_layout.h"
#include "mainwindow/canvas_host.h"
#include "model/page_view.h"
#include "model/window.h"
#include "platform/twips_geometry.h"
#include "render/redraw.h"

#include <QAction>
#include <QCoreApplication>

#include <functional>

namespace {

using mainwindow::tool;

// Each test starts from a default page view, so the layout values seen are the ones the clicks
// set.
class LayoutOptionsMenus : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        model::pageView() = model::PageView{};
    }
    void TearDown() override
    {
        // Removes a layout dialog a test opened so it does not carry into the next test; deleting
        // a null pointer does nothing.
        delete dialogs::frmLayout();
        FormTest::TearDown();
    }
    void click(const char* item) { form->mnu(QString::fromLatin1(item))->trigger(); }
    bool checked(const char* item) const { return form->mnu(QString::fromLatin1(item))->isChecked(); }
    // Reads and clears the redraw flag, so each call tells whether a redraw happened since the
    // previous call.
    static bool redrawn()
    {
        const bool done = render::redrawState().RedrawDone != 0;
        render::redrawState().RedrawDone = model::False;
        return done;
    }
};

// One Layout item with the key it stores, the page size it sets and which scroll bars it should
// show.
struct LayoutRow {
    const char* item;
    const char* key;
    float width, height;  // inches
    bool horizontalBar;
    bool verticalBar;  // an 8.5-inch-high page fits the test screen's frame
};

TEST_F(LayoutOptionsMenus, EachLayoutItemSetsItsKeyAndLaysThePageOutAtOnce)
{
    load();
    const LayoutRow rows[] = {
        {"mnuLayoutLargeLandscape", "11x17Landscape", 17.0f, 11.0f, true, true},
        {"mnuLargePortrait", "11x17Portrait", 11.0f, 17.0f, true, true},
        {"mnuLayoutLandscape", "8.5x11Landscape", 11.0f, 8.5f, true, false},
        {"mnuLayoutNormal", "8.5x11Portrait", 8.5f, 11.0f, false, true},
    };
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.item);
        // Discards any redraw left from loading or from the previous row.
        redrawn();
        click(r.item);
        const model::PageView& view = model::pageView();
        EXPECT_EQ(view.PageLayout, QString::fromLatin1(r.key));
        EXPECT_EQ(view.PageWidth, r.width);
        EXPECT_EQ(view.PageHeight, r.height);
        // The canvas is sized in twips, 1440 per inch, e.g. a 17-inch width gives 24480.
        EXPECT_DOUBLE_EQ(platform::twips::Width(form->picVT), r.width * 1440.0);
        EXPECT_DOUBLE_EQ(platform::twips::Height(form->picVT), r.height * 1440.0);
        // The canvas scale is in inches, so one scale unit spans one inch of page.
        EXPECT_EQ(mainwindow::canvasScaleWidth(form->picVT), r.width);
        // Only a page side of 8.5 inches fits without a bar: landscape letter hides the vertical
        // bar and portrait letter the horizontal one.
        EXPECT_EQ(model::window().bar(model::ScrollBar::Horizontal).Visible, r.horizontalBar);
        EXPECT_EQ(model::window().bar(model::ScrollBar::Vertical).Visible, r.verticalBar);
        EXPECT_TRUE(redrawn());
        EXPECT_FALSE(checked(r.item));  // layouts carry no check mark
    }
    // The page is part of the drawing: closing asks to save it.
    EXPECT_NE(model::drawing().DrawingChanged, 0);
}

TEST_F(LayoutOptionsMenus, MoreChoicesOpensThePageLayoutDialog)
{
    load();
    click("mnuLayoutMore");
    ASSERT_NE(dialogs::frmLayout(), nullptr);
    EXPECT_TRUE(dialogs::frmLayout()->isVisible());
    // Opening the dialog takes the current layout, the default after SetUp, as its pending choice.
    EXPECT_EQ(model::pageView().PendingLayout, QStringLiteral("8.5x11Portrait"));
}

// state is a function so it reads the option afresh after each click.
struct OptionRow {
    const char* item;
    std::function<int()> state;  // the option the item sets
    int first, second;           // the option after one click and after two
    bool redraws;
};

TEST_F(LayoutOptionsMenus, EachOptionItemKeepsItsCheckMarkAndOptionEqual)
{
    load();
    const model::EditState& t = model::editState();
    const OptionRow rows[] = {
        {"mnuOptionGrid", [&] { return int(t.ShowGrid); }, 0, -1, true},
        {"mnuOptionThickDevices", [&] { return int(t.ThickSymbols); }, -1, 0, true},
        {"mnuOptBlackBackground", [&] { return int(t.BlackBackground); }, -1, 0, true},
        {"mnuOptionAttachLabels", [&] { return int(t.AttachLabels); }, 0, -1, false},
        {"mnuOptAutoIncrement", [] { return int(tool().AutoIncrement); }, -1, 0, false},
        {"mnuOptionAddSpace", [&] { return int(t.AddSpaceToLabels); }, -1, 0, false},
        {"mnuOptionPrintThin", [] { return int(app::preferences().PrintLineWeight); }, 2, 4, false},
        {"mnuOptionLabelColor", [&] { return int(t.ColorLabels); }, 0, -1, false},
    };
    // Each item is clicked twice from the state load() leaves, and the two values show the option
    // switching each time.
    for (const OptionRow& r : rows) {
        SCOPED_TRACE(r.item);
        redrawn();
        click(r.item);
        EXPECT_EQ(r.state(), r.first);
        // The check mark shows when the option is -1, or 2 for the print weight; e.g. print weight
        // 2 is checked and 4 is not.
        EXPECT_EQ(checked(r.item), r.first == -1 || r.first == 2);
        // Only the display options set the redraw flag; the label and printing options leave it
        // clear.
        EXPECT_EQ(redrawn(), r.redraws);
        click(r.item);
        EXPECT_EQ(r.state(), r.second);
        EXPECT_EQ(checked(r.item), r.second == -1 || r.second == 2);
        EXPECT_EQ(redrawn(), r.redraws);
    }
}

TEST_F(LayoutOptionsMenus, TheDisplayOptionsChangeTheCanvas)
{
    load();
    // Compared with the count before the click, since loading may already have cleared the canvas.
    const int clears = mainwindow::canvasCallCounts().Clears;
    click("mnuOptionGrid");  // off: the canvas is cleared, not gridded
    EXPECT_EQ(mainwindow::canvasCallCounts().Clears, clears + 1);
    click("mnuOptionThickDevices");
    // Thick symbols give draw width 2 and normal ones 1; the black background gives back colour 0
    // and turning it off gives 0xFFFFFF.
    EXPECT_EQ(mainwindow::canvasDrawWidth(form->picVT), 2);
    click("mnuOptBlackBackground");
    EXPECT_EQ(mainwindow::canvasBackColor(form->picVT), 0);
    click("mnuOptBlackBackground");
    EXPECT_EQ(mainwindow::canvasBackColor(form->picVT), 0xFFFFFF);
    click("mnuOptionThickDevices");
    EXPECT_EQ(mainwindow::canvasDrawWidth(form->picVT), 1);
}

}  // namespace
