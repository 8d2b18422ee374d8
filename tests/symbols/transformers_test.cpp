/*
 * Tests the transformer, control transformer and two coil routines. Expected strokes are built
 * from small element names: A and B for the lower and upper half-loops, a and b for their leads, C
 * for the core lines. transformer and coil expand a space-separated order string into strokes in
 * that order, and variants() gathers every routine and rotation, including rotations that draw
 * nothing. The routine tests run each case on a recording canvas at several scales and check side,
 * radius and stretching. They also check the device records and undo, and printer output. A window
 * test places an upright transformer and probes its core.
 */
#include "symbols/transformers.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

// Turns a call's origin and scale into the placement expectStrokes applies to unit strokes.
testsupport::Placement at(const RoutineCall& c) { return {c.X, c.Y, c.scaleX, c.scaleY}; }

constexpr float Up = 1.570796f, HalfTurn = 3.141593f, Down = 4.712389f, FullTurn = 6.283185f;
// Loop radius in unit coordinates, half the 0.125 spacing between adjacent leads.
constexpr double R = 0.0625;

// Centre of half-loop k, halfway between leads k-1 and k. For example c(1) = 0.0625 and c(4) =
// 0.4375.
double c(int k) { return 0.0625 + 0.125 * (k - 1); }

// The elements of the transformer by name (A1..A4, B1..B4, a0..a4, b0..b4,
// C1, C2), in the horizontal or the vertical form.
Stroke transformerElement(const QString& name, bool vertical)
{
    // The first character picks the element and the rest is its index. So "B3" is the upper
    // half-loop centred at c(3) = 0.3125, and "a0" is the lower lead at x 0.
    const QChar what = name.at(0);
    const int k = name.mid(1).toInt();
    if (!vertical) {
        if (what == QLatin1Char('A')) return A(c(k), 0.0625, R, HalfTurn, FullTurn);
        if (what == QLatin1Char('B')) return A(c(k), 0.4375, R, FullTurn, HalfTurn);
        if (what == QLatin1Char('a')) return L(0.125 * k, 0, 0.125 * k, 0.0625);
        if (what == QLatin1Char('b')) return L(0.125 * k, 0.4375, 0.125 * k, 0.5);
        // Any name not starting with A, B, a or b is treated as a core line. Index 1 gives the
        // first core line at 0.2125, and any other index the second at 0.2875.
        return k == 1 ? L(0, 0.2125, 0.5, 0.2125) : L(0, 0.2875, 0.5, 0.2875);
    }
    // The vertical form swaps the roles of x and y and uses the Down and Up angles, so the loops
    // open sideways.
    if (what == QLatin1Char('A')) return A(0.0625, c(k), R, Down, Up);
    if (what == QLatin1Char('B')) return A(0.4375, c(k), R, Up, Down);
    if (what == QLatin1Char('a')) return L(0, 0.125 * k, 0.0625, 0.125 * k);
    if (what == QLatin1Char('b')) return L(0.4375, 0.125 * k, 0.5, 0.125 * k);
    return k == 1 ? L(0.2125, 0, 0.2125, 0.5) : L(0.2875, 0, 0.2875, 0.5);
}

std::vector<Stroke> transformer(const char* order, bool vertical)
{
    std::vector<Stroke> out;
    // Names must be separated by single spaces, because each piece is parsed as one element.
    for (const QString& name : QString::fromLatin1(order).split(QLatin1Char(' ')))
        out.push_back(transformerElement(name, vertical));
    return out;
}

// A coil's half-loop k and lead k in each of the four variants.
Stroke coilLoop(int variant, int k)
{
    // Variant 0 lies on the positive-y side of the insertion line and variant 1 mirrors it to
    // negative y. Variant 2 lies on positive x, and any other value falls to the negative-x form.
    switch (variant) {
    case 0: return A(c(k), 0.0625, R, HalfTurn, FullTurn);
    case 1: return A(c(k), -0.0625, R, FullTurn, HalfTurn);
    case 2: return A(0.0625, c(k), R, Down, Up);
    default: return A(-0.0625, c(k), R, Up, Down);
    }
}
Stroke coilLead(int variant, int k)
{
    // Leads sit 0.125 apart, so indices 0 to 4 span 0 to 0.5 along the line.
    const double at = 0.125 * k;
    switch (variant) {
    case 0: return L(at, 0, at, 0.0625);
    case 1: return L(at, -0.0625, at, 0);
    case 2: return L(0, at, 0.0625, at);
    default: return L(-0.0625, at, 0, at);
    }
}
// "L1 l0 ..." : half-loops and leads of one variant in order.
std::vector<Stroke> coil(int variant, const char* order)
{
    std::vector<Stroke> out;
    for (const QString& name : QString::fromLatin1(order).split(QLatin1Char(' '))) {
        const int k = name.mid(1).toInt();
        // A name starting with 'L' is a half-loop, and anything else is a lead of the same index.
        out.push_back(name.at(0) == QLatin1Char('L') ? coilLoop(variant, k) : coilLead(variant, k));
    }
    return out;
}

std::vector<Stroke> controlTransformer()
{
    std::vector<Stroke> s;
    for (double u : {0.0625, 0.1875, 0.3125, 0.4375, 0.8125, 0.9375, 1.0625, 1.1875})
        s.push_back(A(u, 0.3125, R, HalfTurn, FullTurn));
    for (double u : {0.4375, 0.5625, 0.6875, 0.8125}) s.push_back(A(u, 0.6875, R, FullTurn, HalfTurn));
    s.push_back(L(0, 0, 0, 0.3125));
    for (double u : {0.125, 0.25, 0.375, 0.5, 0.875, 1.0, 1.125}) s.push_back(L(u, 0.25, u, 0.3125));
    s.push_back(L(1.25, 0, 1.25, 0.3125));
    // The two crossing lines join x 0.5 and 0.75 between y 0 and 0.25.
    s.push_back(L(0.75, 0, 0.5, 0.25));
    s.push_back(L(0.5, 0, 0.75, 0.25));
    s.push_back(L(0.75, 0.25, 0.75, 0.3125));
    for (double u : {0.375, 0.5, 0.625, 0.75, 0.875}) s.push_back(L(u, 0.6875, u, 0.75));
    s.push_back(L(0.375, 0.75, 0.25, 0.875));
    s.push_back(L(0.25, 0.875, 0.25, 1.0));
    s.push_back(L(0.875, 0.75, 1.0, 0.875));
    s.push_back(L(1.0, 0.875, 1.0, 1.0));
    s.push_back(L(0, 0.4625, 1.25, 0.4625));
    s.push_back(L(0, 0.5375, 1.25, 0.5375));
    return s;
}

// Four half-loops and five leads, alternating, with the last two leads at the end.
constexpr const char* kCoilOrder = "L1 l0 L2 l1 L3 l2 L4 l3 l4";

const std::vector<VariantCase>& variants()
{
    // Built once on first use because the rows are computed by the helpers. Rotations 4 and -1
    // expect no strokes at all. Variants 2 and 3 of InsertTransformer add a fourth upper loop
    // pair, and the control transformer draws the same figure in rotations 0 and 3.
    static const std::vector<VariantCase> cases = {
        {InsertTransformer, "InsertTransformer", 0,
         transformer("A1 A2 A3 A4 B2 B3 a0 C1 C2 a1 a2 a3 a4 b1 b2 b3", false)},
        {InsertTransformer, "InsertTransformer", 1,
         transformer("A1 B2 C1 C2 a0 b1 A2 a1 A3 a2 A4 a3 B3 b2 a4 b3", true)},
        {InsertTransformer, "InsertTransformer", 2,
         transformer("A1 A2 A3 A4 B1 B2 a0 C1 C2 a1 a2 a3 a4 b0 b1 B3 B4 b3 b4 b2", false)},
        {InsertTransformer, "InsertTransformer", 3,
         transformer("A1 B3 C1 C2 a0 b2 A2 a1 A3 a2 A4 a3 B4 b3 a4 b4 B1 b0 B2 b1", true)},
        {InsertTransformer, "InsertTransformer", 4, {}},
        {InsertControlTransformer, "InsertControlTransformer", 0, controlTransformer()},
        {InsertControlTransformer, "InsertControlTransformer", 3, controlTransformer()},
        {InsertTransformerCoil, "InsertTransformerCoil", 0, coil(0, kCoilOrder)},
        {InsertTransformerCoil, "InsertTransformerCoil", 1, coil(1, kCoilOrder)},
        {InsertTransformerCoil, "InsertTransformerCoil", 2, coil(2, kCoilOrder)},
        {InsertTransformerCoil, "InsertTransformerCoil", 3, coil(3, kCoilOrder)},
        {InsertTransformerCoil, "InsertTransformerCoil", -1, {}},
        {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 0, coil(0, "L1 L2 l0 l1 l2")},
        {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 1, coil(1, "l0 l1 l2 L1 L2")},
        {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 2, coil(2, "L1 L2 l0 l1 l2")},
        {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 3, coil(3, "l0 l1 l2 L1 L2")},
        {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 4, {}},
    };
    return cases;
}

class Transformers : public SymbolRoutineTest {};

TEST_F(Transformers, EachVariantDrawsItsElementsInOrder)
{
    // Drawing only, so the final check can expect no device to have been recorded.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const VariantCase& v : variants()) {
        // Each case runs at three scale pairs. The unequal pairs show that the loops follow the
        // horizontal scale while the positions follow both.
        for (const auto& [sx, sy] : {std::pair{1.0f, 1.0f}, std::pair{1.0f, 2.0f}, std::pair{2.0f, 0.5f}}) {
            canvas.clearLog();
            RoutineCall call;
            call.rotation = v.rotation;
            call.scaleX = sx;
            call.scaleY = sy;
            run(v.routine, canvas, call);
            expectStrokes(canvas.drawing(), v.strokes, at(call), call.colour,
                          std::string(v.key) + " " + std::to_string(v.rotation) + " at " + std::to_string(sx) +
                              " by " + std::to_string(sy));
        }
    }
    EXPECT_EQ(d.DeviceCount, 0);
}

// With a vertical scale of 2 the upright transformer stretches along y but
// its loops keep the horizontal radius.
TEST_F(Transformers, AnUprightTransformerStretchedAlongY)
{
    // The call's default origin is (1, 2), as the core-line check below relies on.
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call;
    call.rotation = 1;
    call.scaleY = 2.0f;
    run(InsertTransformer, canvas, call);
    const auto loops = canvas.of(QStringLiteral("Circle"));
    // Six loop strokes for rotation 1: A1 to A4, B2 and B3.
    ASSERT_EQ(loops.size(), 6u);
    EXPECT_FLOAT_EQ(loops[0].radius, 0.0625f);
    // loops[2] is A2. Its centre is c(2) - c(1) = 0.125 further down, doubled by the vertical
    // scale to 0.25.
    EXPECT_FLOAT_EQ(loops[2].y1 - loops[0].y1, 0.25f);  // A1, then B2, then A2
    const auto lines = canvas.of(QStringLiteral("Line"));
    // The vertical C1 runs 0 to 0.5 in unit y, which at scale 2 from Y 2 gives 2 to 3.
    EXPECT_FLOAT_EQ(lines[0].y1, 2.0f);  // the first core line, from Y
    EXPECT_FLOAT_EQ(lines[0].y2, 3.0f);  // to Y + 1
}

// The coils lie wholly on one side of the insertion line, every lead ending
// on it.
TEST_F(Transformers, CoilVariantsStayOnTheirSideOfTheInsertionLine)
{
    model::editState().RedrawInProgress = mainwindow::True;
    // Rotations 1 and 3 are the mirrored forms on the negative side, so their farthest reach
    // equals the default origin: Y 2 or X 1.
    for (DeviceSymbolRoutine routine : {InsertTransformerCoil, InsertSmallTransformerCoil}) {
        for (std::int16_t v : {1, 3}) {
            canvas.clearLog();
            RoutineCall call;
            call.rotation = v;
            run(routine, canvas, call);
            for (const auto& s : canvas.of(QStringLiteral("Line"))) {
                if (v == 1) EXPECT_FLOAT_EQ(std::max(s.y1, s.y2), 2.0f);
                else EXPECT_FLOAT_EQ(std::max(s.x1, s.x2), 1.0f);
            }
            for (const auto& s : canvas.of(QStringLiteral("Circle"))) {
                // A loop centred 0.0625 off the line, with radius 0.0625, just touches it.
                if (v == 1) EXPECT_FLOAT_EQ(s.y1 + s.radius, 2.0f);
                else EXPECT_FLOAT_EQ(s.x1 + s.radius, 1.0f);
            }
        }
    }
}

// None is labelled; a rotation that draws nothing is still recorded, and a
// redraw of it draws nothing again.
TEST_F(Transformers, RecordWithoutALabelAndWithTheirRotation)
{
    struct Case {
        DeviceSymbolRoutine routine;
        const char* key;
        std::int16_t rotation;
    } cases[] = {{InsertTransformer, "InsertTransformer", 4},
                 {InsertControlTransformer, "InsertControlTransformer", 3},
                 {InsertTransformerCoil, "InsertTransformerCoil", 2},
                 {InsertSmallTransformerCoil, "InsertSmallTransformerCoil", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int n = d.DeviceCount, top = d.UndoTop;
        RoutineCall call;
        call.rotation = c.rotation;
        run(c.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, n + 1);
        // The record holds the default origin 1 and 2, empty text, scales 1, the case's rotation
        // and a flag of False.
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||1|1|") +
                                                QString::number(c.rotation) + QStringLiteral("|False"));
        EXPECT_EQ(d.LabelCount, 0);
        EXPECT_EQ(d.LabelFollows, model::False);
        EXPECT_EQ(d.UndoTop, top + 1);
    }
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(InsertControlTransformer, printer, {});
    // The printer receives all 35 control-transformer strokes, yet DeviceCount stays at the four
    // recorded above.
    EXPECT_EQ(printer.drawing().size(), 35u);
    EXPECT_EQ(d.DeviceCount, 4);
}

class TransformersWindow : public SymbolPlacementTest {};

TEST_F(TransformersWindow, AnUprightTransformerPlacedInItsChosenVariant)
{
    // Variant 3 is the vertical form with its extra upper loops.
    armVariant(QStringLiteral("Transformer"), 3);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertTransformer"));
    const int top = d().UndoTop;
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertTransformer"));
    EXPECT_EQ(d().DeviceRotation[0], 3);
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_EQ(d().UndoTop, top + 1);
    // (2.2125, 3.125) is on the upright core line at x 0.2125. (2.25, 3.2125) is between the two
    // upright core lines, where a horizontal core line would cross.
    EXPECT_GT(inkAround(2.2125f, 3.125f), 0) << "the core, upright";
    EXPECT_EQ(inkAround(2.25f, 3.2125f), 0) << "no core lying across, between the upright ones";
}

}  // namespace
