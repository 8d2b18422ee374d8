#pragma once
// The page layout dialog's preview and the file dialog's preview column;
// the page layouts themselves are in model/page_layouts.h.
#include "model/page_layouts.h"

#include <QString>

#include <functional>
#include <utility>

namespace render {

// The page layout dialog's preview box (frmLayout.picPreview, 6000 twips
// square) with the page shape shpStyle and the size label lblSize, in the
// box's user units.
struct LayoutPreview {
    float scaleWidth = 24.0f;
    float scaleHeight = 24.0f;
    float shapeLeft = 0.0f;
    float shapeTop = 0.0f;
    float shapeWidth = 0.0f;
    float shapeHeight = 0.0f;
    QString labelCaption = QStringLiteral("8.5 x 11");
    float labelLeft = 0.0f;
    float labelTop = 0.0f;
    float labelWidth = 0.0f;
    float labelHeight = 0.0f;
    // The label sizes itself to its caption: its width and height in twips.
    // The dialog installs its own measure; by default the label font's metrics.
    std::function<std::pair<float, float>(const QString&)> measureLabelTwips;
};
LayoutPreview& layoutPreview();
inline constexpr float LayoutPreviewBoxTwips = 6000.0f;

// Previews key (or, when it is empty, PendingLayout) in the page layout
// dialog and sets the dialog's option indexes; an unknown key keeps the
// scale, shape size and indexes and still centres the shape and the label.
void PreviewPageLayout(const QString& key);

// The file dialog's preview column (frmFile), in twips.
struct FilePreviewLayout {
    bool previewVisible = true;
    float previewTop = 840.0f;
    float previewWidth = 2115.0f;
    float previewHeight = 2745.0f;
    float previewScaleWidth = 0.0f;
    float previewScaleHeight = 0.0f;
    float formWidth = 11385.0f;
    float formHeight = 0.0f;
    float captionWidth = 1995.0f;       // lblPreview
    float previewAllWidth = 2115.0f;    // cmdPreviewAll
    float openTop = 3660.0f;            // cmdOpenOK
    float openWidth = 2115.0f;
    float openHeight = 255.0f;
    float cancelTop = 4020.0f;          // cmdOpenCancel
    float cancelWidth = 2115.0f;
    bool saveAsFrameVisible = true;     // framSaveAs
};
FilePreviewLayout& filePreviewLayout();

// Sizes the file dialog's preview box to the previewed drawing's page
// (previewLayout, the key read from that file; an unknown key takes the open
// drawing's page), 250 twips to the inch, and arranges the dialog around it.
// The open drawing's page is not touched.
void SizeFilePreview(const QString& previewLayout);

}  // namespace render
