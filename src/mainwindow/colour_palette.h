#pragma once
// The colour palette of the tool bar: 36 fixed swatches in the hidden box
// picColors, opened by the palette button cmdColors. A swatch sets the
// drawing colour of new elements and recolours the selection, or, after
// Options > Change Selection Color, the colour selected items are shown in.
// The box picSelectedColor beside the button shows the drawing colour.
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;

namespace platform {
template <class T>
class ControlArray;
}

namespace mainwindow {

class FrmVT;

// The 36 colours in swatch order, as the files store colours.
const std::array<std::int32_t, 36>& paletteColours();

struct ColourPalette {
    QPointer<QWidget> owner;  // the window the swatches belong to
    std::unique_ptr<platform::ControlArray<QLabel>> lblColor;

    ColourPalette();
    ~ColourPalette();
};

// The swatches of the main window. The first call makes lblColor(0) as
// designed: 255 x 255 twips at 30, 30 inside picColors, without a border.
ColourPalette& colourPalette(FrmVT& form);

// Loads swatches 1 to 35, places the four rows and colours every swatch.
void LoadMyColors(FrmVT& form);

void cmdColors_Click(FrmVT& form);
void lblColor_Click(FrmVT& form, int Index);
void picSelectedColor_Click(FrmVT& form);
void mnuOptChangeSelectionColor_Click(FrmVT& form);
void mnuOptionLabelColor_Click(FrmVT& form);

// The colour the current-colour box shows, and showing one there.
std::int32_t selectedColourBox(const FrmVT& form);
void setSelectedColourBox(FrmVT& form, std::int32_t colour);

// Routes the palette button, the swatches, the current-colour box and the
// two Options items to their handlers. Run once by the menu set-up.
void ConnectColourPalette(FrmVT& form);

}  // namespace mainwindow
