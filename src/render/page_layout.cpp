/*
 * Computes geometry for two dialogs: the layout preview, with the page shape and its size label
 * centred in a box of fixed user scale, and the file preview column, sized from a page at 250
 * twips per inch. Results live in function-local statics.
 */
#include "render/page_layout.h"

#include "model/page_view.h"
#include "platform/screen.h"

#include <QFont>
#include <QFontMetricsF>

#include <utility>

namespace render {

using model::lookupPageLayout;
using model::pageLayoutRows;

LayoutPreview& layoutPreview()
{
    static LayoutPreview preview;
    return preview;
}

namespace {

std::pair<float, float> defaultLabelTwips(const QString& caption)
{
    // Default font metrics in pixels, turned into twips by the screen's twips-per-pixel factors.
    const QFontMetricsF metrics{QFont()};
    const platform::ScreenMetrics screen = platform::screenMetrics();
    return {static_cast<float>(metrics.horizontalAdvance(caption)) * screen.TwipsPerPixelX,
            static_cast<float>(metrics.height()) * screen.TwipsPerPixelY};
}

}  // namespace

void PreviewPageLayout(const QString& key)
{
    model::PageView& view = model::pageView();
    LayoutPreview& p = layoutPreview();
    // An empty key previews again the layout already pending.
    if (!key.isEmpty()) view.PendingLayout = key;

    if (auto info = lookupPageLayout(view.PendingLayout)) {
        p.scaleHeight = info->row->previewScale;
        p.scaleWidth = info->row->previewScale;
        view.LayoutOrientIndex = info->orientIndex;
        view.LayoutSizeIndex = info->row->sizeIndex;
        p.shapeWidth = info->shapeWidth;
        p.shapeHeight = info->shapeHeight;
    }
    // Centred in the box: with scale 24 and a shape 8.5 wide, left is 12 - 4.25 = 7.75.
    p.shapeLeft = p.scaleWidth / 2.0f - p.shapeWidth / 2.0f;
    p.shapeTop = p.scaleHeight / 2.0f - p.shapeHeight / 2.0f;

    const auto& rows = pageLayoutRows();
    // An out-of-range size index keeps the last caption.
    if (view.LayoutSizeIndex >= 0 && view.LayoutSizeIndex < static_cast<int>(rows.size()))
        p.labelCaption = QString::fromUtf8(rows[static_cast<std::size_t>(view.LayoutSizeIndex)].caption);
    const auto [wTwips, hTwips] = p.measureLabelTwips ? p.measureLabelTwips(p.labelCaption)
                                                       : defaultLabelTwips(p.labelCaption);
    // Twips become box units through the 6000-twip side: a 1200-twip label at scale 24 is 4.8
    // units wide.
    p.labelWidth = wTwips * p.scaleWidth / LayoutPreviewBoxTwips;
    p.labelHeight = hTwips * p.scaleHeight / LayoutPreviewBoxTwips;
    p.labelTop = p.shapeTop - p.labelHeight;
    p.labelLeft = p.scaleWidth / 2.0f - p.labelWidth / 2.0f;
}

FilePreviewLayout& filePreviewLayout()
{
    static FilePreviewLayout layout;
    return layout;
}

void SizeFilePreview(const QString& previewLayout)
{
    FilePreviewLayout& f = filePreviewLayout();
    // Hidden while the column is rearranged and shown again at the end.
    f.previewVisible = false;
    const model::PageView& view = model::pageView();
    float width = view.PageWidth;
    float height = view.PageHeight;
    if (auto info = lookupPageLayout(previewLayout)) {
        width = info->pageWidth;
        height = info->pageHeight;
    }
    // An 8.5 x 11 page gives a 2125 x 2750 twip box; the scale in inches lets elements draw in
    // page inches.
    f.previewHeight = height * 250.0f;
    f.previewWidth = width * 250.0f;
    f.previewScaleWidth = width;
    f.previewScaleHeight = height;
    f.formWidth = f.previewWidth + 9105.0f + 210.0f;
    f.captionWidth = f.previewWidth;
    f.previewAllWidth = f.previewWidth;
    // With previewTop 840, height 2750 and Open 255 high, Open goes to 3680, Cancel to 4025, the
    // form to 5390.
    f.openTop = f.previewTop + f.previewHeight + 90.0f;
    f.openWidth = f.previewWidth;
    f.cancelTop = f.openTop + f.openHeight + 90.0f;
    f.cancelWidth = f.openWidth;
    f.formHeight = f.previewTop + f.previewHeight + 1800.0f;
    f.saveAsFrameVisible = false;
    f.previewVisible = true;
}

}  // namespace render
