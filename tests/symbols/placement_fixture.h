#pragma once
// The real main window placing built-in device kinds by palette caption. The
// IEC library is not on the palette yet, so a kind of it is armed by giving
// one NEMA Electrical button its caption, as the IEC palette will.
#include "mainwindow/canvas_fixture.h"
#include "palette/device_buttons.h"

#include <gtest/gtest.h>

namespace testsupport {

class PlacementTest : public CanvasTest {
protected:
    // Arms the caption: its own button, else the first button re-tagged.
    void armCaption(const QString& caption)
    {
        if (indexOf(caption) < 0) palette::setTag((*form->cmdSym)(0), caption);
        arm(caption);
    }
    // Arms the caption and clicks at the snap point (x, y) with labels
    // attached, remembering the counts before the click.
    void place(const QString& caption, float x, float y)
    {
        armCaption(caption);
        mainwindow::tool().AttachLabels = mainwindow::True;
        devicesBefore = d().DeviceCount;
        labelsBefore = d().LabelCount;
        undoBefore = d().UndoTop;
        clickAt(x, y);
    }
    int devicesBefore = 0;
    int labelsBefore = 0;
    int undoBefore = 0;
};

}  // namespace testsupport
