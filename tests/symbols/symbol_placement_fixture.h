#pragma once
// The real main window placing a built-in symbol by a canvas click.
#include "mainwindow/canvas_fixture.h"
#include "palette/device_buttons.h"

#include <QImage>

namespace testsupport {

class SymbolPlacementTest : public CanvasTest {
protected:
    // Presses the palette button of that caption and chooses that variant for
    // it, as the variant strip does. A caption of a library whose palette is
    // not built yet is given, for the test, to the contact button.
    void armVariant(const QString& caption, std::int16_t variant)
    {
        int i = indexOf(caption);
        if (i < 0) {
            i = indexOf(QStringLiteral("Normally Open Contact"));
            ASSERT_GE(i, 0);
            palette::setTag((*form->cmdSym)(i), caption);
        }
        (*form->cmdSym)(i)->click();
        model::editState().SymbolOrientation.at(static_cast<std::size_t>(i)) = variant;
    }
    // Pixels of a colour (black unless given) within two pixels of a page
    // point on the canvas image: a stroke found there whichever pixel its
    // rounding chose.
    int inkAround(float x, float y, QRgb colour = qRgb(0, 0, 0)) const
    {
        const QImage shown = form->picVT->image();
        const QPoint centre = at(x, y).toPoint();
        int n = 0;
        for (int py = centre.y() - 2; py <= centre.y() + 2; ++py)
            for (int px = centre.x() - 2; px <= centre.x() + 2; ++px)
                if (shown.valid(px, py) && shown.pixel(px, py) == colour) ++n;
        return n;
    }
    // The colour the canvas image holds at a point of the page.
    QRgb inkAt(float x, float y) const
    {
        return form->picVT->image().pixel(at(x, y).toPoint());
    }
};

}  // namespace testsupport
