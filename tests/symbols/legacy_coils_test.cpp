#include "symbols/legacy_coils.h"

#include "model/drawing_file_fixture.h"
#include "model/file_state.h"
#include "render/primitives.h"
#include "support/figure_check.h"
#include "support/scripted_prompts.h"
#include "symbols/placement_fixture.h"
#include "symbols/accessory_coil.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class LegacyCoils : public SymbolRoutineTest {
protected:
    // Every call the routine makes during a redraw, fill settings included.
    std::vector<platform::SurfaceCall> everyCall(DeviceSymbolRoutine routine, std::int16_t rotation)
    {
        canvas.clearLog();
        model::editState().RedrawInProgress = mainwindow::True;
        RoutineCall call;
        call.scaleX = 2.0f;
        call.scaleY = 0.5f;
        call.rotation = rotation;
        run(routine, canvas, call);
        model::editState().RedrawInProgress = mainwindow::False;
        return canvas.calls();
    }
};

struct Legacy {
    DeviceSymbolRoutine routine;
    const char* key;
    std::int16_t accessory;
};
const Legacy kLegacy[] = {{InsertCoilSuppressor, "InsertCoilSuppressor", 0},
                          {InsertCoilDiodeRight, "InsertCoilDiodeRight", 1},
                          {InsertCoilDiodeLeft, "InsertCoilDiodeLeft", 2}};

// Each older kind draws, at rotation 0, exactly the special coil with its
// accessory, fill steps included; any other rotation draws the dots alone,
// and every call records under the kind's own key with the label "CR".
TEST_F(LegacyCoils, EachIsTheSpecialCoilsAccessoryAtRotationZeroAndDotsOtherwise)
{
    for (const Legacy& k : kLegacy) {
        const auto legacy = everyCall(k.routine, 0);
        const auto special = everyCall(InsertSpecialCoil, k.accessory);
        ASSERT_EQ(legacy.size(), special.size()) << k.key;
        ASSERT_GT(legacy.size(), 10u) << k.key;
        for (std::size_t i = 0; i < legacy.size(); ++i) {
            EXPECT_EQ(legacy[i].op, special[i].op) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].x1, special[i].x1) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].y1, special[i].y1) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].x2, special[i].x2) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].y2, special[i].y2) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].radius, special[i].radius) << k.key << " call " << i + 1;
            EXPECT_EQ(legacy[i].value, special[i].value) << k.key << " call " << i + 1;
        }
    }
    std::vector<KindCase> cases;
    for (const Legacy& k : kLegacy)
        for (std::int16_t rotation : {1, 2, 4})
            cases.push_back({k.routine, k.key, rotation, "CR", {0.25, 0}, false, {Dot(-0.125, 0), Dot(0.625, 0)}});
    expectKinds(cases, canvas);
}

// A drawing of the older kinds opens, draws every coil and dot without
// recording anything, and saves byte for byte.
TEST_F(LegacyCoils, AnOlderDrawingOpensDrawsAndSavesUnchanged)
{
    labels.canvasSurface = &canvas;
    const QString file = QStringLiteral("legacy_coils.vtd");
    const QString folder = installGolden(file);
    model::fileState() = model::FileState{};
    prompts().clearShown();
    openDrawing(folder, file);
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(d.DeviceCount, 5);
    EXPECT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.DeviceKind[2], QStringLiteral("InsertCoilDiodeLeft"));
    int coils = 0, dots = 0;
    for (const platform::SurfaceCall& c : canvas.of(QStringLiteral("Circle"))) {
        if (c.radius == 0.25f || c.radius == 0.375f) ++coils;
        if (c.radius == 0.025f) ++dots;
    }
    EXPECT_EQ(coils, 4) << "the rotation 1 diode draws no coil";
    EXPECT_EQ(dots, 10);
    model::SaveSchematic();
    EXPECT_EQ(fileBytes(folder + file), goldenBytes(file));
}

class LegacyCoilPlacement : public PlacementTest {};

// The pointer preview of a coil button draws the older kind and records
// nothing; the click places the special coil.
TEST_F(LegacyCoilPlacement, TheDiodeLeftButtonPreviewsTheOlderKindAndPlacesTheSpecialCoil)
{
    armVariant(QStringLiteral("Coil With Diode Left"), 0);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertCoilDiodeLeft"));
    for (float x : {1.0f, 1.5f, 2.0f}) move(x, 3.0f);
    EXPECT_EQ(d().DeviceCount, 0);
    place(QStringLiteral("Coil With Diode Left"), 2.0f, 3.0f);
    expectPlaced("InsertSpecialCoil", "CR", 2);
}

}  // namespace
