/*
 * Places the current library's symbols on the palette's user buttons, which are the buttons after
 * LastBuiltInButton up to LastButtonIndex. ShowUserSymbolButtons works out the button side and the
 * block's corner from the canvas frame and the tool bar, and records the last symbol button in the
 * palette state. It then hides and clears every loaded user button, and moves, pictures, tags and
 * shows one button per shown symbol. HideUserButtons only hides them. The library's OverflowTold
 * flag stops the overflow message from repeating while it stays set.
 */
#include "usersymbols/user_buttons.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/window.h"
#include "palette/button_layout.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "platform/twips_geometry.h"
#include "usersymbols/library_state.h"

#include <QPushButton>

#include <algorithm>
#include <optional>

namespace usersymbols {

namespace twips = platform::twips;

namespace {

int firstUserButton() { return model::editState().LastBuiltInButton + 1; }

}  // namespace

void HideUserButtons()
{
    platform::ControlArray<QPushButton>* cmdSym = model::window().paletteButtons();
    if (!cmdSym) return;
    for (int i = firstUserButton(); i <= model::editState().LastButtonIndex; ++i)
        if (cmdSym->isLoaded(i)) (*cmdSym)(i)->hide();
}

void ShowUserSymbolButtons()
{
    LibraryState& lib = library();
    const model::EditState& edit = model::editState();
    model::Window& w = model::window();
    platform::ControlArray<QPushButton>* cmdSym = w.paletteButtons();
    const int first = firstUserButton();
    // Only as many symbols as there are user buttons can be shown.
    const int shown = std::clamp<int>(lib.UserSymbolCount, 0, std::max(0, edit.LastButtonIndex - edit.LastBuiltInButton));

    // 1. The side and the block's top left corner.
    std::optional<float> twipsPerPixel;
    // If reading the screen metrics fails, twipsPerPixel stays empty and PaletteButtonSide gets no
    // value.
    app::IgnoreErrors([&] { twipsPerPixel = platform::screenMetrics().TwipsPerPixelX; });
    const double s = palette::PaletteButtonSide(twipsPerPixel);
    const QWidget* frame = w.canvasFrame();
    const QWidget* top = w.toolBar();
    // A missing frame or tool bar puts the block 30 twips along that axis.
    const double x0 = frame ? twips::Left(frame) + twips::Width(frame) + 30.0 : 30.0;
    const double y0 = top ? twips::Top(top) + twips::Height(top) + 30.0 : 30.0;

    // 2., 3.
    palette::paletteState().LastSymbolButton = static_cast<std::int16_t>(edit.LastBuiltInButton + shown);
    // LastSymbolButton is set before this early return, so an empty library still records
    // LastBuiltInButton as the last symbol button.
    if (lib.UserSymbolCount == 0 || !cmdSym) return;

    // 4., 5. Every user button hidden, without a picture.
    for (int i = first; i <= edit.LastButtonIndex; ++i) {
        if (!cmdSym->isLoaded(i)) continue;
        QPushButton* b = (*cmdSym)(i);
        b->hide();
        palette::setPicture(b, QImage());
    }
    // 6.-8. Row by row, touching each other; pictures, tags and tips.
    const int columns = std::max<int>(1, edit.UserButtonColumns);
    // shown caps the loop. With 30 symbols and 20 user buttons, only 20 are laid out; a negative
    // count lays out none.
    for (int k = 0; k < shown; ++k) {
        QPushButton* b = (*cmdSym)(first + k);
        // Index k fills a row left to right, then the next row. With 4 columns, k = 5 lands in
        // column 1 of row 1, one side right of and one side below the corner.
        twips::move(b, x0 + (k % columns) * s, y0 + (k / columns) * s, s, s);
        palette::setPicture(b, lib.plainPicture(k));
        const QString& name = lib.UserSymbolNames[k];
        palette::setToolTipText(b, name);
        palette::setTag(b, name);
        b->show();
    }
    // Symbols beyond the user buttons: told once per load.
    if (shown < lib.UserSymbolCount && lib.OverflowTold == model::False) {
        lib.OverflowTold = model::True;
        const int left = lib.UserSymbolCount - shown;
        platform::MsgBox(QStringLiteral("This library holds %1 symbols, but only %2 user buttons fit on this "
                                        "screen.\r\n%3 symbols could not be shown.")
                             .arg(lib.UserSymbolCount)
                             .arg(shown)
                             .arg(left));
    }
}

}  // namespace usersymbols
