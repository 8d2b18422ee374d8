/*
 * Checks the older device kinds still drawn from saved drawings: three coils with a suppressor or
 * diode that keep a fixed size, and the step-down transformer built from the control transformer's
 * strokes plus six dots. The tests cover the figures during a redraw and what each kind records.
 * They also cover the printer and button-picture runs that record nothing, a palette button given
 * the step-down caption, and a golden drawing that opens, draws in the window and saves in the
 * current form.
 */
#include "symbols/older_kinds.h"

#include "symbols/transformers.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_file_fixture.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "support/stroke_expectations.h"
#include "symbols/symbol_placement_fixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

struct CoilCase {
    DeviceSymbolRoutine routine;
    const char* key;
    std::vector<Stroke> strokes;
};

// A function-local static, so the table is built on first use and the same vector is returned
// afterwards.
const std::vector<CoilCase>& coils()
{
    static const std::vector<CoilCase> cases = {
        {InsertCoilWithSuppressor, "InsertCoilWithSuppressor",
         std::vector<Stroke>{C(0.25, 0, 0.2), L(0, 0, 0.05, 0), L(0.45, 0, 0.5, 0), L(0.5, 0, 0.5, 0.35),
                             L(0.35, 0.35, 0.5, 0.35), L(0, 0, 0, 0.35), L(0, 0.35, 0.1625, 0.35),
                             L(0.1625, 0.3125, 0.1625, 0.3875), L(0.1625, 0.3875, 0.3375, 0.3875),
                             L(0.3375, 0.3125, 0.3375, 0.3875), L(0.1625, 0.3125, 0.3375, 0.3125),
                             L(0.1375, 0.2875, 0.2125, 0.2875), L(0.2125, 0.2875, 0.275, 0.4125),
                             L(0.275, 0.4125, 0.3625, 0.4125)}},
        {InsertCoilWithDiodeLeft, "InsertCoilWithDiodeLeft",
         std::vector<Stroke>{C(0.25, 0, 0.2), L(0, 0, 0.05, 0), L(0, 0, 0, 0.375), L(0, 0.375, 0.225, 0.375),
                             L(0.225, 0.3125, 0.225, 0.4375), L(0.225, 0.375, 0.2875, 0.3125),
                             L(0.2875, 0.3125, 0.2875, 0.4375), L(0.2875, 0.4375, 0.225, 0.375),
                             L(0.2875, 0.375, 0.5, 0.375), L(0.5, 0, 0.5, 0.375), L(0.45, 0, 0.5, 0)}},
        {InsertCoilWithDiodeRight, "InsertCoilWithDiodeRight",
         std::vector<Stroke>{C(0.2625, 0, 0.2), L(0.0125, 0, 0.0625, 0), L(0.0125, 0, 0.0125, 0.375),
                             L(0.0125, 0.375, 0.2375, 0.375), L(0.4625, 0, 0.5125, 0), L(0.5125, 0, 0.5125, 0.375),
                             L(0.3, 0.375, 0.5125, 0.375), L(0.2375, 0.3125, 0.2375, 0.4375),
                             L(0.2375, 0.4375, 0.3, 0.375), L(0.3, 0.375, 0.2375, 0.3125),
                             L(0.3, 0.3125, 0.3, 0.4375)}},
    };
    return cases;
}

class OlderKinds : public SymbolRoutineTest {};

// The coils keep their size at any scale and rotation.
TEST_F(OlderKinds, TheCoilsDrawTheirFixedFigures)
{
    // Redraw mode lets the coils draw without adding devices across the six runs per kind.
    model::editState().RedrawInProgress = mainwindow::True;
    for (const CoilCase& k : coils()) {
        for (std::int16_t rotation : {0, 4, -2}) {
            for (float scale : {1.0f, 2.0f}) {
                canvas.clearLog();
                RoutineCall call;
                call.rotation = rotation;
                call.scaleX = call.scaleY = scale;
                run(k.routine, canvas, call);
                // The expected strokes are placed at scale 1 whatever the call's scale, since the
                // coil figures do not grow.
                expectStrokes(canvas.drawing(), k.strokes, {call.X, call.Y, 1, 1}, call.colour,
                              std::string(k.key) + " " + std::to_string(rotation) + " " + std::to_string(scale));
            }
        }
    }
}

// The control transformer's strokes, scaled, then six solid dots of a fixed
// 0.025 inch radius at scaled points; the fill comes back transparent with
// the colour it had.
TEST_F(OlderKinds, TheStepDownTransformerIsTheControlTransformerWithSixDots)
{
    model::editState().RedrawInProgress = mainwindow::True;
    RoutineCall call;
    // Only the width doubles; scaleY stays at its default, which the dot y values below show to be
    // 1.
    call.scaleX = 2.0f;
    call.rotation = 3;
    // The control transformer draws on its own surface, so its 35 calls serve as the reference
    // figure.
    platform::RecordingSurface control;
    run(InsertControlTransformer, control, call);
    const auto figure = control.drawing();
    ASSERT_EQ(figure.size(), 35u);
    // The canvas starts with a solid fill of colour 255, which the routine's own dot fill has to
    // override and, for the colour, give back.
    canvas.setFillStyle(platform::FillSolid);
    canvas.setFillColor(255);
    run(Insert480Transformer, canvas, call);
    const auto drawn = canvas.drawing();
    // The 35 strokes of the control transformer followed by the 6 dots.
    ASSERT_EQ(drawn.size(), 41u);
    // The shared part must match call for call, angles included.
    for (std::size_t i = 0; i < figure.size(); ++i) {
        EXPECT_EQ(drawn[i].op, figure[i].op) << i;
        EXPECT_EQ(std::tie(drawn[i].x1, drawn[i].y1, drawn[i].x2, drawn[i].y2, drawn[i].radius),
                  std::tie(figure[i].x1, figure[i].y1, figure[i].x2, figure[i].y2, figure[i].radius))
            << i;
        EXPECT_EQ(drawn[i].start, figure[i].start) << i;
        EXPECT_EQ(drawn[i].end, figure[i].end) << i;
    }
    const Point dots[] = {{0, 0}, {0.5, 0}, {0.75, 0}, {1.25, 0}, {0.25, 1}, {1, 1}};
    for (std::size_t i = 0; i < 6; ++i) {
        const platform::SurfaceCall& dot = drawn[35 + i];
        EXPECT_EQ(dot.op, QStringLiteral("Circle"));
        // Dot x is X 1 plus twice its offset, so the dot at 1.25 lands at 3.5; y is Y 2 plus the
        // offset, as the height is not scaled.
        EXPECT_FLOAT_EQ(dot.x1, float(1.0 + 2.0 * dots[i].a));
        EXPECT_FLOAT_EQ(dot.y1, float(2.0 + dots[i].b));
        EXPECT_FLOAT_EQ(dot.radius, 0.025f);
        // No start angle, so each dot is a full circle rather than an arc.
        EXPECT_FALSE(dot.start.has_value());
        EXPECT_EQ(dot.fillStyle, platform::FillSolid);
        // Each dot is filled in the routine's colour 16711680, not the 255 set on the canvas.
        EXPECT_EQ(dot.fillColor, 16711680);
    }
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(canvas.FillColor(), 255);
}

TEST_F(OlderKinds, TheCoilsRecordTheirScaleAndAddCRAtTheScaledPointTheTransformerNoLabel)
{
    for (const CoilCase& k : coils()) {
        SCOPED_TRACE(k.key);
        // Reset before each run, as the canvas click does, so every coil starts from the same
        // label state.
        d.LabelFollows = model::False;
        const int n = d.DeviceCount, labelsBefore = d.LabelCount, top = d.UndoTop;
        RoutineCall call;
        call.scaleX = call.scaleY = 2.0f;
        run(k.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, n + 1);
        // The record keeps the doubled scales, though the coil draws at its fixed size.
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(k.key) + QStringLiteral("|1|2|16711680||2|2|0|False"));
        ASSERT_EQ(d.LabelCount, labelsBefore + 1);
        EXPECT_EQ(d.LabelCaption[labelsBefore], QStringLiteral("CR"));
        // The CR label sits at X 1 plus 0.25 scaled by 2, which is 1.5, and at Y 2.
        EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], 1.5f);
        EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], 2.0f);
        EXPECT_EQ(d.UndoTop, top + 1);
    }
    d.LabelFollows = model::False;
    const int labelsBefore = d.LabelCount, top = d.UndoTop;
    RoutineCall call;
    call.rotation = 9;
    run(Insert480Transformer, canvas, call);
    // Three coils came first, so the transformer is the fourth record, index 3, with rotation 9.
    EXPECT_EQ(bars(d.DeviceRecord[3]), QStringLiteral("Insert480Transformer|1|2|16711680||1|1|9|False"));
    EXPECT_EQ(d.LabelCount, labelsBefore);
    EXPECT_EQ(d.UndoTop, top + 1);
}

TEST_F(OlderKinds, NothingIsRecordedOnThePrinterOrWhileButtonPicturesAreDrawn)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(Insert480Transformer, printer, {});
    run(InsertCoilWithDiodeRight, printer, {});
    // The printer shows the transformer's 41 calls and the right diode coil's 11 strokes.
    EXPECT_EQ(printer.drawing().size(), 41u + 11u);
    // While button pictures are drawn, the suppressor coil still draws its 14 strokes but records
    // nothing.
    model::editState().DrawingButtonImages = mainwindow::True;
    run(InsertCoilWithSuppressor, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 14u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class OlderKindsWindow : public SymbolPlacementTest {};

// No palette button carries the caption; a button given it places the
// step-down transformer.
TEST_F(OlderKindsWindow, TheStepDownTransformerCaptionPlacesIt)
{
    armVariant(QStringLiteral("Step Down Transformer"), 0);
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("Insert480Transformer"));
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("Insert480Transformer"));
    EXPECT_EQ(d().LabelCount, 0);
    EXPECT_GT(inkAround(2.6f, 3.4625f), 0) << "the upper core line";
}

// A drawing of February 2011 with the older kinds and a short transformer
// record: opened and drawn in the window, then saved in the current form.
TEST_F(OlderKindsWindow, AnOlderDrawingOpensDrawsAndSaves)
{
    const QString file = QStringLiteral("older_kinds.vtd");
    const QString folder = installGolden(file, dayTime(2011, 2, 1));
    openDrawing(folder, file);
    // No prompt may appear while the older file opens; any shown text is printed on failure.
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(d().DeviceCount, 5);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("Insert480Transformer"));
    EXPECT_EQ(d().DeviceKind[4], QStringLiteral("InsertTransformer"));
    EXPECT_EQ(d().DeviceRotation[4], 2) << "short transformer records of that time are turned by two";
    EXPECT_EQ(d().LabelCount, 1);
    EXPECT_GT(inkAround(1.6f, 1.4625f), 0) << "the step-down transformer's core";
    EXPECT_GT(inkAround(3.25f, 0.8f), 0) << "the suppressor coil's circle";
    EXPECT_GT(inkAround(3.225f, 2.4f), 0) << "the left diode's bar";
    // This stroke is checked in red, unlike the other ink checks.
    EXPECT_GT(inkAround(3.5125f, 3.2f, qRgb(255, 0, 0)), 0) << "the right diode coil's drop, in red";
    EXPECT_GT(inkAround(5.4f, 1.2125f), 0) << "the transformer's core, lying across";
    // Opening and drawing leave the undo stack empty.
    EXPECT_EQ(d().UndoTop, 0);

    saveDrawingAs(folder, file);
    // The saved bytes are compared with a separate golden file, because saving writes the current
    // form rather than the form that was read.
    EXPECT_EQ(fileBytes(folder + file), goldenBytes(QStringLiteral("older_kinds.saved.vtd")));
}

}  // namespace
