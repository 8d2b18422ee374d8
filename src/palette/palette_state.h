#pragma once
// The built-in palette as the library fills leave it: the plain and the
// selected picture of every variant of every built-in device button, which
// buttons offer variants, and how far the palette's buttons reach. The
// variant chosen per button (SymbolOrientation) is tool state.
#include <QImage>

#include <cstdint>
#include <vector>

namespace palette {

// Pictures by variant row and built-in button. A slot holds either a
// picture or the empty picture (a null QImage); reaching outside the table
// raises 9.
class PictureTable {
public:
    void dimension(int rows, int buttons);  // every slot empty
    QImage& operator()(int variant, int button);
    const QImage& operator()(int variant, int button) const;
    bool holdsPicture(int variant, int button) const { return !(*this)(variant, button).isNull(); }
    int rows() const { return static_cast<int>(slots_.size()); }
    int buttons() const { return slots_.empty() ? 0 : static_cast<int>(slots_.front().size()); }

private:
    std::vector<std::vector<QImage>> slots_;
};

inline constexpr int VariantRows = 8;  // rows 0 to 7; the libraries fill 0 to 3 at most

struct PaletteState {
    PictureTable ButtonImages;          // plain pictures, on the button-face colour
    PictureTable ButtonImagesSelected;  // selected pictures, on cyan
    std::vector<std::int16_t> ButtonHasVariants = std::vector<std::int16_t>(92, 0);
    std::int16_t LastSymbolButton = 91;
    // The developer test strip's picture lists, sized with the tables.
    std::vector<QImage> TestSymbolImages;
    std::vector<QImage> TestSymbolImagesSelected;
};

PaletteState& paletteState();

// Sizes both picture tables (rows 0 to 7 by buttons 0 to lastBuiltInButton,
// all empty) and the test strip's lists; the main window's start-up does it
// once, before the first library fill.
void DimensionButtonImages(int lastBuiltInButton);

}  // namespace palette
