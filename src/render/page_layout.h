#pragma once
// Page layouts: the twelve page sizes in two orientations, named by a layout
// key such as "8.5x11Portrait" or "297x420Landscape" (size tag and
// orientation tag joined; exact, case-sensitive). One table turns a key into
// the page size in inches, the page layout dialog's options and preview
// shape, and the printer's paper size.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace render {

struct PageLayoutRow {
    std::int16_t sizeIndex;  // the size option's index in the page layout dialog
    const char* sizeTag;     // "8.5x11", "210x297" ...
    const char* caption;     // the size option's caption
    float width;             // inches, portrait
    float height;
    float previewScale;      // 24 units (inches) or 450 units (millimetres) across
    float shapeWidth;        // the preview shape in those units, portrait
    float shapeHeight;
    std::int16_t paperSize;  // the printer's paper size number, portrait
    bool ledgerWhenLandscape;  // landscape prints portrait on paper size 4 instead
};

// The twelve rows in size-index order.
const std::array<PageLayoutRow, 12>& pageLayoutRows();
// The 24 keys, portrait and landscape of each row.
QStringList pageLayoutKeys();

// What a key stands for; landscape values already swapped.
struct PageLayoutInfo {
    const PageLayoutRow* row = nullptr;
    std::int16_t orientIndex = 0;  // 0 Portrait, 1 Landscape
    float pageWidth = 0.0f;
    float pageHeight = 0.0f;
    float shapeWidth = 0.0f;
    float shapeHeight = 0.0f;
    std::int16_t paperSize = 1;    // the paper size to print on
    std::int16_t orientation = 1;  // the printer's orientation: 1 portrait, 2 landscape
};
// Nothing for a key that is not one of the 24.
std::optional<PageLayoutInfo> lookupPageLayout(const QString& key);
// The paper size and orientation to print a key on (Letter portrait when unknown).
PageLayoutInfo printLayout(const QString& key);

// Gives the canvas the page of PageLayout (an unknown key keeps the page
// size it had), sets its user scale to the page, draws the grid and redraws.
// The zoom state is left as it is.
void ApplyPageLayout();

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
