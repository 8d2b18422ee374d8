/*
 * Checks the IEC pressure switch routines. It covers both variants of the upright and horizontal
 * kinds, a rotation with no variant, and InsertIECPSNO, each built from body strokes, a square and
 * the small figure from letter(). It then checks that the palette's button pictures stay inside
 * the unit box, and places the horizontal kind's variant 1.
 */
#include "symbols/iec_pressure_switches.h"

#include "support/figure_check.h"
#include "symbols/iec_body_strokes.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class IecPressureSwitches : public SymbolRoutineTest {};

std::vector<Stroke> letter(double stem, double top, double right, double bowlA, double bowlB)
{
    return {L(stem, top, stem, top + 0.0625), L(stem, top, right, top), L(stem, top + 0.0375, right, top + 0.0375),
            A(bowlA, bowlB, 0.01875, 4.712389f, 1.570796f)};
}
// The four sides of a 0.125 square with its top-left corner at (left, top), the top and right
// sides first.
std::vector<Stroke> square(double left, double top)
{
    return {L(left, top, left + 0.125, top), L(left + 0.125, top, left + 0.125, top + 0.125),
            L(left, top + 0.125, left + 0.125, top + 0.125), L(left, top, left, top + 0.125)};
}

TEST_F(IecPressureSwitches, DrawTheirVariantsRecordAndLabel)
{
    // The upright kind keeps label offset (-0.25, 0.375) in every case. horz takes the label's
    // second offset per case: -0.375 for variant 0 and -0.5 otherwise.
    const auto vert = [](std::int16_t rotation, std::vector<Stroke> figure) {
        return KindCase{InsertIECPSVert, "InsertIECPSVert", rotation, "PS", {-0.25, 0.375}, false, std::move(figure)};
    };
    const auto horz = [](std::int16_t rotation, double labelB, std::vector<Stroke> figure) {
        return KindCase{InsertIECPSHorz, "InsertIECPSHorz", rotation, "PS", {0.125, labelB}, false, std::move(figure)};
    };
    // The open body's three pieces at y 0.125, listed apart for InsertIECPSNO.
    const std::vector<Stroke> openLink = {L(-0.25, 0.125, -0.2, 0.125), L(-0.175, 0.125, -0.125, 0.125),
                                          L(-0.1, 0.125, -0.0625, 0.125)};
    expectKinds(
        {
            vert(0, square(-0.25, 0.0625) + letter(-0.2125, 0.1, -0.1875, -0.1874, 0.1183) +
                        std::vector<Stroke>{L(-0.125, 0.125, -0.075, 0.125), L(-0.05, 0.125, 0, 0.125),
                                            L(0.025, 0.125, 0.0625, 0.125), L(0, 0, 0, 0.0625), L(0, 0.25, 0, 0.5),
                                            L(0.125, 0, 0, 0.25), L(0, 0.0625, 0.1375, 0.0625)}),
            vert(1, kIecOpen + square(-0.375, 0.0625) + letter(-0.3312, 0.1, -0.3062, -0.3065, 0.1191)),
            vert(2, {}),  // no such variant: nothing drawn, still recorded and labelled
            horz(0, -0.375,
                 std::vector<Stroke>{L(0, 0, 0.0625, 0), L(0.25, 0, 0.5, 0), L(0.125, -0.125, 0.125, -0.075),
                                     L(0.125, -0.05, 0.125, 0), L(0.125, 0.025, 0.125, 0.0625),
                                     L(0.0625, 0, 0.0625, 0.1375), L(0.25, 0, 0, 0.125)} +
                     square(0.0625, -0.25) + letter(0.1063, -0.2125, 0.1313, 0.131, -0.1934)),
            horz(1, -0.5,
                 kIecOpenAcross + square(0.0625, -0.375) + letter(0.1063, -0.3375, 0.1313, 0.131, -0.3184)),
            horz(2, -0.5, {}),
            {InsertIECPSNO, "InsertIECPSNO", 1, "PS", {-0.25, 0.375}, false,
             square(-0.375, 0.0625) +
                 std::vector<Stroke>{L(-0.125, 0, 0, 0.25), L(0, 0.25, 0, 0.5), L(0, 0, 0, 0.0625)} + openLink +
                 letter(-0.3375, 0.1, -0.3125, -0.3125, 0.1187)},
        },
        canvas);
}

// The IEC palette draws both variants of its two pressure switch buttons with
// the routines at 1.5 times their size: each lies inside the unit box.
TEST_F(IecPressureSwitches, TheButtonPicturesFitTheUnitBoxAndRecordNothing)
{
    // A routine, its variant and the point at which the palette draws it.
    struct Picture {
        DeviceSymbolRoutine routine;
        std::int16_t variant;
        float x, y;
    };
    for (const Picture& p : {Picture{InsertIECPSHorz, 0, 0.125f, 0.625f}, Picture{InsertIECPSHorz, 1, 0.125f, 0.75f},
                             Picture{InsertIECPSVert, 0, 0.5f, 0.125f}, Picture{InsertIECPSVert, 1, 0.75f, 0.125f}}) {
        // At scale 1.5 the horizontal variant 0 at (0.125, 0.625) reaches x 0.125 + 1.5 × 0.5 =
        // 0.875. Its y runs from 0.625 - 1.5 × 0.25 = 0.25 to 0.625 + 1.5 × 0.1375 ≈ 0.83, inside
        // the box.
        const std::vector<platform::SurfaceCall> drawn = drawButtonPicture(p.routine, p.x, p.y, 1.5f, p.variant);
        ASSERT_FALSE(drawn.empty());
        for (const platform::SurfaceCall& c : drawn) {
            for (float v : {c.x1, c.y1, c.x2, c.y2}) {
                EXPECT_GE(v, 0.0f) << p.x << "," << p.y;
                EXPECT_LE(v, 1.0f) << p.x << "," << p.y;
            }
            // Button pictures are expected in colour 0, not in the device colour.
            EXPECT_EQ(c.color, 0);
        }
    }
    // Drawing the pictures adds no device.
    EXPECT_EQ(model::drawing().DeviceCount, 0);
}

class IecPressurePlacement : public PlacementTest {};

TEST_F(IecPressurePlacement, TheChosenVariantIsPlacedWithItsLabel)
{
    // The trailing 1 picks the variant, and the check below expects the same one.
    place(QStringLiteral("IEC Pressure Switch Horizontal"), 2.0f, 3.0f, 1);
    expectPlaced("InsertIECPSHorz", "PS", 1);
}

}  // namespace
