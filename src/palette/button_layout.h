#pragma once
// The palette bar's grid: the built-in device buttons four to a row under
// the tool bar, and the eight buttons of the variant strip in two rows of
// four. Places and sizes only; captions, pictures and tips come from the
// library fills.
#include <optional>

class QPushButton;
class QWidget;

namespace platform {
template <class T>
class ControlArray;
}

namespace palette {

// The side of a palette button, which is also the pitch of the grid, in
// twips: 432 on a screen of exactly 12 twips per pixel across (where 435
// would not be a whole number of pixels), else 435, also when the screen
// cannot be read.
int PaletteButtonSide(std::optional<float> twipsPerPixelX);

// Lays out cmdSym(0) to cmdSym(lastBuiltInButton) under picTop and makes
// them visible, and loads and places cmdMoreSym(1) to cmdMoreSym(7) in the
// variant strip. Every step that fails is passed over.
void LayoutDeviceButtons(platform::ControlArray<QPushButton>& cmdSym, const QWidget* picTop,
                         platform::ControlArray<QPushButton>& cmdMoreSym, int lastBuiltInButton);

}  // namespace palette
