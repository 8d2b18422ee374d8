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
#include <optional>

namespace model {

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
// size it had) at the present zoom, draws the grid and redraws. The zoom
// state is left as it is, and the canvas shows the page at that zoom: at
// 100 % its user scale is the page, one canvas unit to the inch.
void ApplyPageLayout();

// The user's choice of page (a Layout menu item or the page layout dialog's
// Apply): PageLayout becomes key, the page is laid out at once and the scroll
// bars follow. The page is part of the drawing: another page than it had
// marks the drawing changed and the crash copy takes it. In symbol design
// mode the design area is not the drawing, and neither is touched.
void ChoosePageLayout(const QString& key);

}  // namespace model
