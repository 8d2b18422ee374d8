/*
 * Checks the reference, amplifier and op-amp routines through one expectKinds table. Each row
 * gives the routine, its record key, a rotation, the expected label caption and point (or none), a
 * flag, and the figure in unit coordinates. Only the three reference shapes with the caption "1"
 * carry a label. A placement test then places a large reference through the palette.
 */
#include "symbols/reference_amplifiers.h"

#include "support/figure_check.h"
#include "symbols/placement_fixture.h"

#include <gtest/gtest.h>

using namespace symbols;
using namespace testsupport;

namespace {

class References : public SymbolRoutineTest {};

TEST_F(References, DrawAtTheirOwnSizeRecordAndLabel)
{
    // The op-amp figure is kept in one vector so that rotations 0 and 9 can be held to the
    // identical strokes.
    const std::vector<Stroke> opAmp = {LF(0.25, -0.125, 0.75, 0.125),
                                       LF(0.75, 0.125, 0.25, 0.375),
                                       AF(0.6875, 0.125, 0.5, 2.617994f, 3.665191f),
                                       LF(0, 0, 0.2, 0),
                                       LF(0, 0.25, 0.2125, 0.25),
                                       LF(0.3, -0.0375, 0.3, 0.0375),
                                       LF(0.2625, 0, 0.3375, 0),
                                       LF(0.2625, 0.25, 0.3375, 0.25)};
    // The small reference is the large diamond at half size, corner to corner 0.25 instead of 0.5.
    // The reference point is a square 0.16 wide centred on the call point. Listing the op amp at
    // rotation 9 shows that rotation does not change what it draws.
    expectKinds(
        {
            {InsertReferenceSmall, "InsertReferenceSmall", 0, "1", {0.125, 0}, true,
             Poly({{0, 0}, {0.125, -0.125}, {0.25, 0}, {0.125, 0.125}, {0, 0}}, true)},
            {InsertReferenceLarge, "InsertReferenceLarge", 0, "1", {0.25, 0}, false,
             Poly({{0.25, -0.25}, {0.5, 0}, {0.25, 0.25}, {0, 0}, {0.25, -0.25}})},
            {InsertAmplifier, "InsertAmplifier", 0, nullptr, {}, false,
             std::vector<Stroke>{L(0, 0, 0.25, 0), L(0, 0.25, 0.25, 0.25), L(0.25, -0.125, 0.25, 0.375)} +
                 Poly({{0.25, 0.375}, {0.75, 0.125}, {0.25, -0.125}})},
            {InsertOpAmp, "InsertOpAmp", 0, nullptr, {}, false, opAmp},
            {InsertOpAmp, "InsertOpAmp", 9, nullptr, {}, false, opAmp},
            {InsertCircularReference, "InsertCircularReference", 0, "1", {0, 0}, true, {CF(0, 0, 0.125)}},
            {InsertReferencePoint, "InsertReferencePoint", 3, "1", {0, 0}, true,
             Poly({{-0.08, 0.08}, {0.08, 0.08}, {0.08, -0.08}, {-0.08, -0.08}, {-0.08, 0.08}}, true)},
        },
        canvas);
}

class ReferencePlacement : public PlacementTest {};

TEST_F(ReferencePlacement, ALargeReferenceIsPlacedWithTheLabelOne)
{
    // Placing by the "Large Reference" caption at (2, 3) must record the InsertReferenceLarge key
    // with its "1" label.
    place(QStringLiteral("Large Reference"), 2.0f, 3.0f);
    expectPlaced("InsertReferenceLarge", "1");
}

}  // namespace
