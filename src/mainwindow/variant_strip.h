#pragma once
// The variant strip: a small row of buttons that opens at the right edge of
// a palette button whose device has variants (orientations or forms), so
// that the user can choose the variant that the button places.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QPushButton;

namespace platform {
template <class T>
class ControlArray;
}

namespace mainwindow {

class FrmVT;

struct VariantStrip {
    QPointer<QWidget> owner;  // the window the controls below belong to
    QFrame* picMoreSym = nullptr;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdMoreSym;
    std::int16_t VariantStripButton = 0;  // the built-in button whose variants it shows
    float LastPaletteMoveX = 0.0f;        // twips, the previous palette mouse move
    float LastPaletteMoveY = 0.0f;

    VariantStrip();
    ~VariantStrip();
};

// The strip of the main window. The first call makes it as designed: hidden,
// 1800 x 495 twips, beside the palette, holding cmdMoreSym(0) at (0, 0),
// 435 x 435 on light grey.
VariantStrip& variantStrip(FrmVT& form);

// Mouse move over palette button Index, X and Y in twips from its top left:
// opens the strip beside a built-in button with variants, or hides it.
void cmdSym_MouseMove(FrmVT& form, std::int16_t Index, int Button, int Shift, float X, float Y);

// A strip button was clicked: Index is the variant chosen for the strip's
// button. A slot that holds no variant picture does nothing.
void cmdMoreSym_Click(FrmVT& form, std::int16_t Index);

// Routes the palette buttons' mouse moves to cmdSym_MouseMove (the buttons
// track the pointer without a mouse button pressed).
void RoutePaletteMouseMoves(FrmVT& form);

}  // namespace mainwindow
