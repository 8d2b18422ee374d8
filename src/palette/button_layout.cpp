#include "palette/button_layout.h"

#include "app/error_report.h"
#include "platform/twips_geometry.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/screen.h"

#include <QPushButton>

namespace palette {

namespace twips = platform::twips;

int PaletteButtonSide(std::optional<float> twipsPerPixelX)
{
    return twipsPerPixelX && *twipsPerPixelX == 12.0f ? 432 : 435;
}

void LayoutDeviceButtons(platform::ControlArray<QPushButton>& cmdSym, const QWidget* picTop,
                         platform::ControlArray<QPushButton>& cmdMoreSym, int lastBuiltInButton)
{
    using app::IgnoreErrors;
    // 1. The side from the screen.
    std::optional<float> twipsPerPixel;
    IgnoreErrors([&] { twipsPerPixel = platform::screenMetrics().TwipsPerPixelX; });
    const int side = PaletteButtonSide(twipsPerPixel);

    // 2. The first button sets the size and the top of the grid.
    IgnoreErrors([&] { twips::setWidth(cmdSym(0), side); });
    IgnoreErrors([&] { twips::setHeight(cmdSym(0), side); });
    IgnoreErrors([&] { twips::setLeft(cmdSym(0), 30); });
    IgnoreErrors([&] { twips::setTop(cmdSym(0), twips::Top(picTop) + twips::Height(picTop) + 30); });

    // 3. Each later button from its predecessor, keeping the size it was
    // made with: a multiple of four starts a new row.
    for (int i = 1; i <= lastBuiltInButton; ++i) {
        if (i % 4 == 0) {
            IgnoreErrors([&] { twips::setTop(cmdSym(i), twips::Top(cmdSym(i - 1)) + side); });
            IgnoreErrors([&] { twips::setLeft(cmdSym(i), 30); });
        } else {
            IgnoreErrors([&] { twips::setTop(cmdSym(i), twips::Top(cmdSym(i - 1))); });
            IgnoreErrors([&] { twips::setLeft(cmdSym(i), twips::Left(cmdSym(i - 1)) + side); });
        }
    }

    // 4-5. All built-in buttons shown until a library fill hides its empty ones.
    for (int i = 0; i <= lastBuiltInButton; ++i) IgnoreErrors([&] { cmdSym(i)->setVisible(true); });
    paletteState().LastSymbolButton = static_cast<std::int16_t>(lastBuiltInButton);

    // 6-10. The variant strip: two rows of four, each as wide as its left neighbour.
    for (int i = 1; i <= 7; ++i) IgnoreErrors([&] { cmdMoreSym.load(i); });
    for (int i = 1; i <= 3; ++i)
        IgnoreErrors([&] { twips::setLeft(cmdMoreSym(i), twips::Left(cmdMoreSym(i - 1)) + twips::Width(cmdMoreSym(i - 1))); });
    IgnoreErrors([&] { twips::setLeft(cmdMoreSym(4), twips::Left(cmdMoreSym(0))); });
    IgnoreErrors([&] { twips::setTop(cmdMoreSym(4), twips::Top(cmdMoreSym(0)) + twips::Height(cmdMoreSym(0))); });
    for (int i = 5; i <= 7; ++i) {
        IgnoreErrors([&] { twips::setLeft(cmdMoreSym(i), twips::Left(cmdMoreSym(i - 1)) + twips::Width(cmdMoreSym(i - 1))); });
        IgnoreErrors([&] { twips::setTop(cmdMoreSym(i), twips::Top(cmdMoreSym(4))); });
    }
    for (int i = 0; i <= 7; ++i) IgnoreErrors([&] { cmdMoreSym(i)->setVisible(true); });
}

}  // namespace palette
