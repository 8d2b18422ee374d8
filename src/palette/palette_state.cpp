/*
 * Holds the one shared built-in palette state and the tables of pictures it keeps. PictureTable
 * stores rows of equally long picture lists, and its checked subscript raises an error for any
 * index outside the table. DimensionButtonImages sizes both tables and the test strip's lists to
 * buttons 0 to lastBuiltInButton.
 */
#include "palette/palette_state.h"

#include "platform/runtime_error.h"

namespace palette {

void PictureTable::dimension(int rows, int buttons)
{
    // assign replaces every row, so any pictures held before are dropped; with 8 rows and 92
    // buttons the table is 8 by 92 null images.
    slots_.assign(static_cast<std::size_t>(rows), std::vector<QImage>(static_cast<std::size_t>(buttons)));
}

QImage& PictureTable::operator()(int variant, int button)
{
    if (variant < 0 || variant >= rows() || button < 0 || button >= buttons())
        platform::raiseError(platform::err::SubscriptOutOfRange);
    return slots_[static_cast<std::size_t>(variant)][static_cast<std::size_t>(button)];
}

const QImage& PictureTable::operator()(int variant, int button) const
{
    // The const_cast only lets the const subscript share the bounds check; the caller still gets a
    // const reference.
    return const_cast<PictureTable&>(*this)(variant, button);
}

PaletteState& paletteState()
{
    static PaletteState state;
    return state;
}

void DimensionButtonImages(int lastBuiltInButton)
{
    PaletteState& p = paletteState();
    // Called again, it empties both tables, so it must come before the library fills.
    p.ButtonImages.dimension(VariantRows, lastBuiltInButton + 1);
    p.ButtonImagesSelected.dimension(VariantRows, lastBuiltInButton + 1);
    p.TestSymbolImages.assign(static_cast<std::size_t>(lastBuiltInButton + 1), QImage());
    p.TestSymbolImagesSelected.assign(static_cast<std::size_t>(lastBuiltInButton + 1), QImage());
}

}  // namespace palette
