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
        mainwindow::tool().SymbolOrientation.at(static_cast<std::size_t>(i)) = variant;
    }
    // The colour the canvas image holds at a point of the page.
    QRgb inkAt(float x, float y) const
    {
        return form->picVT->image().pixel(at(x, y).toPoint());
    }
};

}  // namespace testsupport
