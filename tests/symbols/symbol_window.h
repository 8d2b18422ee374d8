#pragma once
// The real main window for placing built-in symbols: a palette button can
// be given the caption (and chosen variant) of a kind that the NEMA
// Electrical palette does not carry, as the other libraries do, and the
// canvas can be asked whether anything is drawn around a point.
#include "mainwindow/canvas_fixture.h"
#include "palette/device_buttons.h"

#include <QImage>

namespace testsupport {

class SymbolWindowTest : public CanvasTest {
protected:
    // Gives palette button 0 the caption and variant, then presses it.
    void armAs(const QString& caption, std::int16_t variant = 0)
    {
        palette::setTag((*form->cmdSym)(0), caption);
        mainwindow::tool().SymbolOrientation.at(0) = variant;
        (*form->cmdSym)(0)->click();
    }
    // Presses the palette button of that caption with the variant chosen.
    void armVariant(const QString& caption, std::int16_t variant)
    {
        const int i = indexOf(caption);
        ASSERT_GE(i, 0) << caption.toStdString();
        mainwindow::tool().SymbolOrientation.at(static_cast<std::size_t>(i)) = variant;
        (*form->cmdSym)(i)->click();
    }
    // Pixels of a colour (black unless given) within two pixels of a page
    // point on the canvas's persistent image.
    int inkAround(float x, float y, QRgb colour = qRgb(0, 0, 0)) const
    {
        const QImage shown = form->picVT->image();
        const int cx = qRound(form->picVT->toDeviceX(x)), cy = qRound(form->picVT->toDeviceY(y));
        int n = 0;
        for (int py = cy - 2; py <= cy + 2; ++py)
            for (int px = cx - 2; px <= cx + 2; ++px)
                if (shown.valid(px, py) && shown.pixel(px, py) == colour) ++n;
        return n;
    }
};

}  // namespace testsupport
