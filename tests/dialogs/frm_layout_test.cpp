// The page layout dialog driven by its options and buttons: what it shows
// on opening, the preview of a choice, and the key Apply stores.
#include "dialogs/frm_layout.h"

#include "model/page_view.h"
#include "platform/twips_geometry.h"
#include "render/page_layout.h"
#include "support/fake_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dialogs::FrmLayout;

// Each test reads and writes process-wide state through model::pageView(), render::layoutPreview()
// and dialogs::frmLayout(), so the fixture resets that state before each test and removes any
// dialog left open after it.
class LayoutDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With a default-constructed PageView, the dialog opens on 8.5x11Portrait, as the first
        // and last tests expect, and any layout an earlier test applied is gone.
        model::pageView() = model::PageView{};
        render::layoutPreview() = render::LayoutPreview{};
    }
    void TearDown() override
    {
        // Tests that close the dialog expect frmLayout() to be null by then, and deleting a null
        // pointer does nothing, so this line only removes a dialog the test left open.
        delete dialogs::frmLayout();
        settle();
    }
    static void settle()
    {
        // processEvents does not deliver deferred-delete events, so the explicit DeferredDelete
        // pass is what actually destroys widgets closed with deleteLater before the next step
        // checks for them.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static FrmLayout& open()
    {
        // The dialog is reached through frmLayout() after showing, so the reference stays valid
        // only until the dialog is closed or deleted.
        dialogs::showFrmLayout();
        settle();
        return *dialogs::frmLayout();
    }
    // The page shape as placed in the preview box, in the box's units.
    static QRectF shapeInUnits(const FrmLayout& f)
    {
        const render::LayoutPreview& p = render::layoutPreview();
        // perUnit is the number of twips in one preview unit. With scaleWidth 24, a shape 8.5
        // units wide spans 8.5/24 of the box width.
        const double perUnit = render::LayoutPreviewBoxTwips / p.scaleWidth;
        return {platform::twips::Left(f.shpStyle) / perUnit, platform::twips::Top(f.shpStyle) / perUnit,
                platform::twips::Width(f.shpStyle) / perUnit, platform::twips::Height(f.shpStyle) / perUnit};
    }
};

TEST_F(LayoutDialog, OpensOnTheCurrentLayoutWithItsPageCentred)
{
    FrmLayout& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Document Layout"));
    EXPECT_TRUE(f.optSize[1]->isChecked());
    EXPECT_TRUE(f.optOrient[0]->isChecked());
    // The shape is centred in a box 24 units square: (24 - 8.5) / 2 = 7.75 on the left and (24 -
    // 11) / 2 = 6.5 on top.
    EXPECT_EQ(render::layoutPreview().scaleWidth, 24.0f);
    const QRectF shape = shapeInUnits(f);
    EXPECT_NEAR(shape.left(), 7.75, 0.01);
    EXPECT_NEAR(shape.top(), 6.5, 0.01);
    EXPECT_NEAR(shape.width(), 8.5, 0.01);
    EXPECT_NEAR(shape.height(), 11.0, 0.01);
    EXPECT_EQ(f.lblSize->text(), QStringLiteral("8 1/2\" x 11\""));
    // The caption stands just above the page, centred across the box.
    EXPECT_NEAR(platform::twips::Top(f.lblSize) + platform::twips::Height(f.lblSize), platform::twips::Top(f.shpStyle),
                1.0);
    // The caption's midpoint must match the page's midpoint, 7.75 + 8.5/2 = 12, which is half of
    // the 24-unit box. 3000 twips is that centre.
    EXPECT_NEAR(platform::twips::Left(f.lblSize) + platform::twips::Width(f.lblSize) / 2.0, 3000.0, 1.0);
    EXPECT_EQ(f.picPreview->frameShape(), QFrame::NoFrame);
}

TEST_F(LayoutDialog, TheOptionsStandInTheirRows)
{
    FrmLayout& f = open();
    // The rows are listed in expected top-to-bottom order rather than index order. Index 11 comes
    // before 6, so on screen 17" x 22" sits between the inch sizes and the millimetre sizes.
    const std::pair<int, const char*> rows[] = {{0, "7 1/2\" x 10 1/2\""}, {5, "11\" x 17\""},
                                                {11, "17\" x 22\""},        {6, "182mm x 257mm"},
                                                {10, "297mm x 420mm"}};
    double top = 0;
    for (const auto& [index, caption] : rows) {
        EXPECT_EQ(f.optSize[index]->text(), QString::fromUtf8(caption));
        EXPECT_GT(platform::twips::Top(f.optSize[index]), top) << index;  // 17 x 22 between inches and mm
        top = platform::twips::Top(f.optSize[index]);
    }
}

TEST_F(LayoutDialog, AMillimetreSizeInLandscapeIsPreviewedInTheLargerBox)
{
    FrmLayout& f = open();
    f.optSize[10]->click();
    f.optOrient[1]->click();
    EXPECT_EQ(model::pageView().PendingLayout, QStringLiteral("297x420Landscape"));
    // Landscape swaps the preview sides to 420 wide by 297 high. The larger scale of 450 units
    // keeps the 420-unit side inside the box.
    EXPECT_EQ(render::layoutPreview().scaleWidth, 450.0f);
    const QRectF shape = shapeInUnits(f);
    EXPECT_NEAR(shape.width(), 420.0, 0.5);
    EXPECT_NEAR(shape.height(), 297.0, 0.5);
    EXPECT_EQ(f.lblSize->text(), QStringLiteral("297mm x 420mm"));
    // Landscape stays selected, so choosing 7.5 x 10.5 swaps it too and rescales the preview back.
    // shapeInUnits reads the current scale each time.
    f.optSize[0]->click();
    EXPECT_NEAR(shapeInUnits(f).width(), 10.5, 0.01);
    EXPECT_NEAR(shapeInUnits(f).height(), 7.5, 0.01);
}

TEST_F(LayoutDialog, EveryLayoutChosenReachesThePageWithItsKey)
{
    // Runs all 24 size and orientation pairs. Each pass resets PageLayout and uses a new canvas,
    // so every check sees exactly one Apply.
    for (int size = 0; size < 12; ++size) {
        for (int orient = 0; orient < 2; ++orient) {
            testsupport::FakeWindow canvas;
            model::pageView().PageLayout = QStringLiteral("8.5x11Portrait");
            FrmLayout& f = open();
            f.optSize[size]->click();
            f.optOrient[orient]->click();
            f.cmdOK->click();
            settle();
            // The expected key is built from the model's row table: the row's size tag plus the
            // orientation word. This is how the test ties option index to key without listing the
            // keys.
            const QString key = QLatin1String(model::pageLayoutRows()[size].sizeTag) +
                                QLatin1String(orient ? "Landscape" : "Portrait");
            SCOPED_TRACE(key.toStdString());
            const auto info = model::lookupPageLayout(key);
            ASSERT_TRUE(info);
            EXPECT_EQ(model::pageView().PageLayout, key);
            EXPECT_EQ(model::pageView().PageWidth, info->pageWidth);
            EXPECT_EQ(model::pageView().PageHeight, info->pageHeight);
            // PageWidth is in inches, and the canvas is sized in twips at 1440 per inch.
            EXPECT_EQ(canvas.canvasWidth(), info->pageWidth * 1440.0f);
            EXPECT_EQ(canvas.redrawCount(), 1);
            EXPECT_EQ(dialogs::frmLayout(), nullptr);
        }
    }
}

TEST_F(LayoutDialog, ApplyWithTenByFourteenLandscapeMakesTheCanvasFourteenWide)
{
    testsupport::FakeWindow canvas;
    FrmLayout& f = open();
    f.optSize[4]->click();
    f.optOrient[1]->click();
    f.cmdOK->click();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("10x14Landscape"));
    // Landscape puts the 14-inch side across: 14 × 1440 = 20160 twips wide and 10 inches high.
    EXPECT_EQ(canvas.canvasWidth(), 14.0f * 1440.0f);
    EXPECT_EQ(model::pageView().PageHeight, 10.0f);
}

// Exit, and Escape as in the other dialogs, close it and change nothing.
TEST_F(LayoutDialog, ExitOrEscapeLeavesThePageAndTheNextOpeningShowsItAgain)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Exit");
        testsupport::FakeWindow canvas;
        FrmLayout& f = open();
        // The dialog is activated before the key click so that Escape arrives while the dialog is
        // the active window.
        f.activateWindow();
        f.optSize[7]->click();
        f.optOrient[1]->click();
        if (escape) QTest::keyClick(f.optOrient[1], Qt::Key_Escape);
        else f.cmdExit->click();
        settle();
        EXPECT_EQ(dialogs::frmLayout(), nullptr);
        EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Portrait"));
        EXPECT_EQ(canvas.redrawCount(), 0);
        // Reopening must discard the unapplied size 7 landscape choice and show the stored layout
        // again, with PendingLayout reset to it.
        FrmLayout& again = open();
        EXPECT_TRUE(again.optSize[1]->isChecked());
        EXPECT_TRUE(again.optOrient[0]->isChecked());
        EXPECT_EQ(model::pageView().PendingLayout, QStringLiteral("8.5x11Portrait"));
        delete dialogs::frmLayout();
        settle();
    }
}

// 9x12Portrait matches no row, so the dialog falls back to size 0 and portrait. Apply then stores
// that fallback key in place of the unknown one.
TEST_F(LayoutDialog, AnUnknownLayoutOpensOnTheLastKnownOptions)
{
    testsupport::FakeWindow canvas;
    model::pageView().PageLayout = QStringLiteral("9x12Portrait");
    FrmLayout& f = open();
    EXPECT_TRUE(f.optSize[0]->isChecked());
    EXPECT_TRUE(f.optOrient[0]->isChecked());
    EXPECT_EQ(model::pageView().PendingLayout, QStringLiteral("7.5x10.5Portrait"));
    f.cmdOK->click();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("7.5x10.5Portrait"));
}

TEST_F(LayoutDialog, ApplyWithTheCurrentLayoutLaysTheCanvasOutAllTheSame)
{
    testsupport::FakeWindow canvas;
    open().cmdOK->click();
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Portrait"));
    EXPECT_EQ(canvas.redrawCount(), 1);
    // Applying an unchanged layout still redraws the canvas once and rebuilds the grid once; it is
    // not skipped as a no-op.
    EXPECT_EQ(canvas.gridCount(), 1);
}

}  // namespace
