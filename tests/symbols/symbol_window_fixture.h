#pragma once
// Placing a built-in symbol through the real main window: its palette button
// pressed, a click near a grid point, and what the canvas shows.
#include "mainwindow/canvas_fixture.h"
#include "support/symbol_figures.h"

namespace testsupport {

struct WindowPlacement {
    const char* caption;  // of the palette button
    const char* key;
    const char* label;
    QPointF click;  // page inches, near the grid point snap
    QPointF snap;
    QPointF ink;  // a point of the symbol off the grid, blank before
};

class SymbolWindowTest : public CanvasTest {
protected:
    QPointF device(QPointF page) const { return at(float(page.x()), float(page.y())); }

    // Places one symbol: recorded at the snap point with its label as one
    // undo step, and drawn on the canvas in the drawing colour (black).
    void expectPlaced(const WindowPlacement& p)
    {
        ASSERT_FALSE(inkNear(form->picVT->image(), device(p.ink)));
        const int before = d().UndoTop;
        arm(QLatin1String(p.caption));
        EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QLatin1String(p.key));
        clickAt(float(p.click.x()), float(p.click.y()));
        ASSERT_EQ(d().DeviceCount, 1);
        EXPECT_EQ(d().DeviceKind[0], QLatin1String(p.key));
        EXPECT_FLOAT_EQ(d().DeviceX[0], float(p.snap.x()));
        EXPECT_FLOAT_EQ(d().DeviceY[0], float(p.snap.y()));
        ASSERT_EQ(d().LabelCount, 1);
        EXPECT_EQ(d().LabelCaption[0], QLatin1String(p.label));
        EXPECT_EQ(d().UndoTop, before + 1);
        EXPECT_TRUE(inkNear(form->picVT->image(), device(p.ink)));
    }
};

}  // namespace testsupport
