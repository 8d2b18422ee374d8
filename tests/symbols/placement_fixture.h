#pragma once
// The real main window placing a built-in device kind by its caption and
// checking what one click recorded.
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

namespace testsupport {

class PlacementTest : public SymbolPlacementTest {
protected:
    // Arms the caption with that variant chosen and clicks at the snap point
    // (x, y) with labels attached, remembering the counts before the click.
    void place(const QString& caption, float x, float y, std::int16_t variant = 0)
    {
        armVariant(caption, variant);
        model::editState().AttachLabels = mainwindow::True;
        devicesBefore = d().DeviceCount;
        labelsBefore = d().LabelCount;
        undoBefore = d().UndoTop;
        clickAt(x, y);
    }
    // One device of the kind at the snap point with the rotation, its label
    // (none when label is nullptr), and one undo snapshot for both.
    void expectPlaced(const char* key, const char* label, std::int16_t rotation = 0, float x = 2.0f,
                      float y = 3.0f)
    {
        ASSERT_EQ(d().DeviceCount, devicesBefore + 1) << key;
        EXPECT_EQ(d().DeviceKind[devicesBefore], QLatin1String(key));
        EXPECT_EQ(d().DeviceRotation[devicesBefore], rotation) << key;
        EXPECT_FLOAT_EQ(d().DeviceX[devicesBefore], x) << key;
        EXPECT_FLOAT_EQ(d().DeviceY[devicesBefore], y) << key;
        EXPECT_EQ(d().UndoTop, undoBefore + 1) << key;
        if (!label) {
            EXPECT_EQ(d().LabelCount, labelsBefore) << key;
            return;
        }
        ASSERT_EQ(d().LabelCount, labelsBefore + 1) << key;
        EXPECT_EQ(d().LabelCaption[labelsBefore], QLatin1String(label)) << key;
    }
    int devicesBefore = 0;
    int labelsBefore = 0;
    int undoBefore = 0;
};

}  // namespace testsupport
