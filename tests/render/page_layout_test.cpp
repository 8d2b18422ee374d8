/*
 * Tests for page layout keys such as "8.5x11Portrait". model::ApplyPageLayout sizes the page and
 * canvas from the open drawing's key. render::PreviewPageLayout fills the layout dialog's preview:
 * indexes, scale, a centred page shape and a size label. render::SizeFilePreview arranges the file
 * dialog around a page-sized preview, and model::printLayout maps a key to paper size and
 * orientation. SetUp resets the page view and both layout records. It fixes the label at 600 by
 * 195 twips, so placement does not depend on the machine's fonts.
 */
#include "mainwindow/tool_state.h"
#include "support/fake_window.h"
#include "render/page_layout.h"
#include "model/page_view.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using testsupport::fakeWindow;
using model::pageView;

class PageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pageView() = model::PageView{};
        render::layoutPreview() = render::LayoutPreview{};
        // A label of 600 x 195 twips, whatever fonts the machine has.
        render::layoutPreview().measureLabelTwips = [](const QString&) { return std::pair{600.0f, 195.0f}; };
        // Measures every caption at the same size, so the label checks use fixed numbers.
        render::filePreviewLayout() = render::FilePreviewLayout{};
    }
};

// One row per key. The preview scale is 24 for inch sizes and 450 for millimetre sizes, and the
// shape is in those units.
struct LayoutCase {
    const char* key;
    float width, height;           // page, inches
    int sizeIndex, orientIndex;
    float previewScale;
    float shapeWidth, shapeHeight;
    int paperSize, orientation;    // as printed
};

const LayoutCase cases[] = {
    {"7.5x10.5Portrait", 7.5f, 10.5f, 0, 0, 24, 7.5f, 10.5f, 7, 1},
    {"7.5x10.5Landscape", 10.5f, 7.5f, 0, 1, 24, 10.5f, 7.5f, 7, 2},
    {"8.5x11Portrait", 8.5f, 11, 1, 0, 24, 8.5f, 11, 1, 1},
    {"8.5x11Landscape", 11, 8.5f, 1, 1, 24, 11, 8.5f, 1, 2},
    {"8.5x13Portrait", 8.5f, 13, 2, 0, 24, 8.5f, 13, 14, 1},
    {"8.5x13Landscape", 13, 8.5f, 2, 1, 24, 13, 8.5f, 14, 2},
    {"8.5x14Portrait", 8.5f, 14, 3, 0, 24, 8.5f, 14, 5, 1},
    {"8.5x14Landscape", 14, 8.5f, 3, 1, 24, 14, 8.5f, 5, 2},
    {"10x14Portrait", 10, 14, 4, 0, 24, 10, 14, 16, 1},
    {"10x14Landscape", 14, 10, 4, 1, 24, 14, 10, 16, 2},
    {"11x17Portrait", 11, 17, 5, 0, 24, 11, 17, 3, 1},
    {"11x17Landscape", 17, 11, 5, 1, 24, 17, 11, 4, 1},  // Ledger paper, portrait
    {"182x257Portrait", 7.17f, 10.12f, 6, 0, 450, 182, 257, 13, 1},
    {"182x257Landscape", 10.12f, 7.17f, 6, 1, 450, 257, 182, 13, 2},
    {"210x297Portrait", 8.27f, 11.69f, 7, 0, 450, 210, 297, 9, 1},
    {"210x297Landscape", 11.69f, 8.27f, 7, 1, 450, 297, 210, 9, 2},
    {"215x275Portrait", 8.46f, 10.83f, 8, 0, 450, 215, 275, 15, 1},
    {"215x275Landscape", 10.83f, 8.46f, 8, 1, 450, 275, 215, 15, 2},
    {"250x354Portrait", 9.84f, 13.94f, 9, 0, 450, 250, 354, 12, 1},
    {"250x354Landscape", 13.94f, 9.84f, 9, 1, 450, 354, 250, 12, 2},
    {"297x420Portrait", 11.69f, 16.54f, 10, 0, 450, 297, 420, 8, 1},
    {"297x420Landscape", 16.54f, 11.69f, 10, 1, 450, 420, 297, 8, 2},
    {"17x22Portrait", 17, 22, 11, 0, 24, 17, 22, 24, 1},
    {"17x22Landscape", 22, 17, 11, 1, 24, 22, 17, 24, 2},
};

TEST_F(PageLayoutTest, EveryKeyGivesItsPageShapeOptionsAndPaper)
{
    // Exactly 24 keys, each of them covered by a row of the table.
    ASSERT_EQ(model::pageLayoutKeys().size(), 24);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(model::pageLayoutKeys().contains(QString::fromLatin1(c.key)));

        model::pageView().PageLayout = QString::fromLatin1(c.key);
        model::ApplyPageLayout();
        EXPECT_EQ(model::pageView().PageWidth, c.width);
        EXPECT_EQ(model::pageView().PageHeight, c.height);
        // The canvas is 1440 twips to the page inch: 8.5 inches give 12240.
        EXPECT_EQ(fakeWindow().canvasWidth(), c.width * 1440.0f);
        EXPECT_EQ(fakeWindow().canvasHeight(), c.height * 1440.0f);
        EXPECT_EQ(fakeWindow().scaleWidth(), c.width);
        EXPECT_EQ(fakeWindow().scaleHeight(), c.height);
        EXPECT_EQ(pageView().CanvasScaleWidth, c.width);
        EXPECT_EQ(pageView().CanvasScaleHeight, c.height);

        render::PreviewPageLayout(QString::fromLatin1(c.key));
        const render::LayoutPreview& p = render::layoutPreview();
        EXPECT_EQ(pageView().LayoutSizeIndex, c.sizeIndex);
        EXPECT_EQ(pageView().LayoutOrientIndex, c.orientIndex);
        EXPECT_EQ(p.scaleWidth, c.previewScale);
        EXPECT_EQ(p.scaleHeight, c.previewScale);
        EXPECT_EQ(p.shapeWidth, c.shapeWidth);
        EXPECT_EQ(p.shapeHeight, c.shapeHeight);
        // The shape is centred in the preview scale: 24 / 2 - 7.5 / 2 = 8.25 for the first row.
        EXPECT_FLOAT_EQ(p.shapeLeft, c.previewScale / 2 - c.shapeWidth / 2);
        EXPECT_FLOAT_EQ(p.shapeTop, c.previewScale / 2 - c.shapeHeight / 2);

        render::SizeFilePreview(QString::fromLatin1(c.key));
        // The file preview is 250 units to the inch: 8.5 inches give 2125.
        EXPECT_EQ(render::filePreviewLayout().previewWidth, c.width * 250.0f);
        EXPECT_EQ(render::filePreviewLayout().previewHeight, c.height * 250.0f);

        const model::PageLayoutInfo printed = model::printLayout(QString::fromLatin1(c.key));
        EXPECT_EQ(printed.paperSize, c.paperSize);
        EXPECT_EQ(printed.orientation, c.orientation);
    }
}

TEST_F(PageLayoutTest, SizeIndexElevenIsTheLastOption)
{
    const auto& rows = model::pageLayoutRows();
    // Each row's size index equals its position, and row 11 is the last size.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].sizeIndex, static_cast<int>(i));
    EXPECT_STREQ(rows[11].sizeTag, "17x22");
}

TEST_F(PageLayoutTest, ApplyKeepsZoomAndScaleOriginAndDrawsGridThenRedraws)
{
    model::pageView().ZoomFactor = 1.5625f;
    model::pageView().ZoomStep = 2;
    fakeWindow().setScaleLeft(1.5f);
    fakeWindow().setScaleTop(2.0f);
    model::pageView().PageLayout = QStringLiteral("297x420Landscape");
    model::ApplyPageLayout();
    EXPECT_EQ(model::pageView().ZoomFactor, 1.5625f);
    EXPECT_EQ(model::pageView().ZoomStep, 2);
    EXPECT_EQ(fakeWindow().scaleLeft(), 1.5f);
    EXPECT_EQ(fakeWindow().scaleTop(), 2.0f);
    // The page at the zoom kept: a page inch is 1.5625 inches on the
    // screen, on a page-sized canvas since the page exceeds the frame.
    EXPECT_EQ(fakeWindow().scaleWidth(), 16.54f / 1.5625f);
    EXPECT_EQ(fakeWindow().scaleHeight(), 11.69f / 1.5625f);
    EXPECT_EQ(fakeWindow().canvasWidth(), 16.54f * 1440.0f);
    EXPECT_EQ(fakeWindow().canvasHeight(), 11.69f * 1440.0f);
    // Applying a layout draws the grid once and redraws once.
    EXPECT_EQ(fakeWindow().gridCount(), 1);
    EXPECT_EQ(fakeWindow().redrawCount(), 1);
}

TEST_F(PageLayoutTest, UnknownKeysKeepThePreviousPage)
{
    model::pageView().PageLayout = QStringLiteral("10x14Landscape");
    model::ApplyPageLayout();
    // Wrong case, an unknown size, a trailing space, an unknown name and a missing orientation all
    // fail. The page stays 14 by 10, the lookup returns nothing, and printLayout falls back to
    // paper 1 in orientation 1.
    for (const char* bad : {"", "8.5x11portrait", "9x12Portrait", "8.5x11Portrait ", "A4Portrait", "8.5x11"}) {
        SCOPED_TRACE(bad);
        model::pageView().PageLayout = QString::fromLatin1(bad);
        model::ApplyPageLayout();
        EXPECT_EQ(model::pageView().PageWidth, 14.0f);
        EXPECT_EQ(model::pageView().PageHeight, 10.0f);
        EXPECT_EQ(fakeWindow().canvasWidth(), 14.0f * 1440.0f);  // still sized from the kept page
        EXPECT_FALSE(model::lookupPageLayout(QString::fromLatin1(bad)));
        const model::PageLayoutInfo printed = model::printLayout(QString::fromLatin1(bad));
        EXPECT_EQ(printed.paperSize, 1);
        EXPECT_EQ(printed.orientation, 1);
    }
}

TEST_F(PageLayoutTest, PreviewOfAnUnknownKeyKeepsScaleShapeAndIndexesButStillCentres)
{
    render::PreviewPageLayout(QStringLiteral("297x420Landscape"));
    render::LayoutPreview& p = render::layoutPreview();
    p.shapeLeft = p.shapeTop = 0;
    render::PreviewPageLayout(QStringLiteral("9x12Portrait"));
    // The unknown text still becomes the pending layout.
    EXPECT_EQ(pageView().PendingLayout, QStringLiteral("9x12Portrait"));
    EXPECT_EQ(p.scaleWidth, 450.0f);
    EXPECT_EQ(p.shapeWidth, 420.0f);
    EXPECT_EQ(p.shapeHeight, 297.0f);
    EXPECT_EQ(pageView().LayoutSizeIndex, 10);
    EXPECT_EQ(pageView().LayoutOrientIndex, 1);
    // Scale, shape and indexes keep the last known key's values, but the shape is centred again:
    // 450 / 2 - 420 / 2 = 15 and 450 / 2 - 297 / 2 = 76.5.
    EXPECT_EQ(p.shapeLeft, 15.0f);
    EXPECT_EQ(p.shapeTop, 76.5f);
}

TEST_F(PageLayoutTest, PreviewPlacesTheSizeLabelJustAboveTheShape)
{
    render::PreviewPageLayout(QStringLiteral("7.5x10.5Portrait"));
    const render::LayoutPreview& p = render::layoutPreview();
    EXPECT_EQ(p.labelCaption, QStringLiteral("7 1/2\" x 10 1/2\""));
    // 600 x 195 twips in a 6000-twip box of 24 units: 2.4 x 0.78 units.
    EXPECT_FLOAT_EQ(p.labelWidth, 2.4f);
    EXPECT_FLOAT_EQ(p.labelHeight, 0.78f);
    EXPECT_FLOAT_EQ(p.labelTop, p.shapeTop - 0.78f);
    // The label is centred on the middle of 24, 12 - 2.4 / 2, and sits right on top of the shape,
    // whose top is 12 - 10.5 / 2 = 6.75.
    EXPECT_FLOAT_EQ(p.labelLeft, 12.0f - 1.2f);
    EXPECT_FLOAT_EQ(p.shapeTop, 6.75f);
}

TEST_F(PageLayoutTest, EmptyKeyPreviewsThePendingLayoutNotTheOpenDrawing)
{
    model::pageView().PageLayout = QStringLiteral("8.5x11Portrait");
    render::PreviewPageLayout(model::pageView().PageLayout);
    // A click on "Landscape" builds the key and previews with an empty text.
    pageView().PendingLayout = QStringLiteral("8.5x11Landscape");
    // An empty key previews the pending layout, and the open drawing's PageLayout stays unchanged.
    render::PreviewPageLayout(QString());
    EXPECT_EQ(pageView().PendingLayout, QStringLiteral("8.5x11Landscape"));
    EXPECT_EQ(pageView().LayoutOrientIndex, 1);
    EXPECT_EQ(render::layoutPreview().shapeWidth, 11.0f);
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Portrait"));
}

TEST_F(PageLayoutTest, FilePreviewArrangesTheDialogAndLeavesTheOpenPage)
{
    model::pageView().PageLayout = QStringLiteral("8.5x11Portrait");
    model::ApplyPageLayout();
    render::SizeFilePreview(QStringLiteral("17x22Landscape"));
    const render::FilePreviewLayout& f = render::filePreviewLayout();
    // 22 inches at 250 give 5500. The caption, Preview All, Open and Cancel widths all follow it.
    EXPECT_EQ(f.previewWidth, 22 * 250.0f);
    EXPECT_EQ(f.previewHeight, 17 * 250.0f);
    EXPECT_EQ(f.previewScaleWidth, 22.0f);
    EXPECT_EQ(f.previewScaleHeight, 17.0f);
    // The form width is the preview plus 9105 plus a 210 margin.
    EXPECT_EQ(f.formWidth, 5500.0f + 9105.0f + 210.0f);
    EXPECT_EQ(f.captionWidth, 5500.0f);
    EXPECT_EQ(f.previewAllWidth, 5500.0f);
    // Open sits 90 below the preview, which starts at 840 and is 17 × 250 = 4250 tall. Cancel sits
    // a further 255 + 90 lower.
    EXPECT_EQ(f.openTop, 840.0f + 4250.0f + 90.0f);
    EXPECT_EQ(f.openWidth, 5500.0f);
    EXPECT_EQ(f.cancelTop, f.openTop + 255.0f + 90.0f);
    EXPECT_EQ(f.cancelWidth, 5500.0f);
    EXPECT_EQ(f.formHeight, 840.0f + 4250.0f + 1800.0f);
    EXPECT_FALSE(f.saveAsFrameVisible);
    EXPECT_TRUE(f.previewVisible);
    // Arranging the file preview leaves the open page at 8.5 by 11.
    EXPECT_EQ(model::pageView().PageWidth, 8.5f);
    EXPECT_EQ(model::pageView().PageHeight, 11.0f);

    // An unknown key takes the open drawing's page.
    render::SizeFilePreview(QStringLiteral("nonsense"));
    // An unknown key sizes the preview from the open drawing's page: 8.5 × 250 by 11 × 250.
    EXPECT_EQ(f.previewWidth, 8.5f * 250.0f);
    EXPECT_EQ(f.previewHeight, 11.0f * 250.0f);
}

}  // namespace
