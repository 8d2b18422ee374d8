#include "symbols/older_kinds.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_file_fixture.h"
#include "platform/surface_recording.h"
#include "support/fake_label_controls.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "support/symbol_strokes.h"
#include "symbols/symbol_window.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

constexpr float HalfTurn = 3.141593f, FullTurn = 6.283185f;
constexpr double R = 0.0625;

// The step-down transformer without its dots: the control transformer.
std::vector<Stroke> stepDownFigure()
{
    std::vector<Stroke> s;
    for (double u : {0.0625, 0.1875, 0.3125, 0.4375, 0.8125, 0.9375, 1.0625, 1.1875})
        s.push_back(A(u, 0.3125, R, HalfTurn, FullTurn));
    for (double u : {0.4375, 0.5625, 0.6875, 0.8125}) s.push_back(A(u, 0.6875, R, FullTurn, HalfTurn));
    s.push_back(L(0, 0, 0, 0.3125));
    for (double u : {0.125, 0.25, 0.375, 0.5, 0.875, 1.0, 1.125}) s.push_back(L(u, 0.25, u, 0.3125));
    for (const Stroke& l : {L(1.25, 0, 1.25, 0.3125), L(0.75, 0, 0.5, 0.25), L(0.5, 0, 0.75, 0.25),
                            L(0.75, 0.25, 0.75, 0.3125)})
        s.push_back(l);
    for (double u : {0.375, 0.5, 0.625, 0.75, 0.875}) s.push_back(L(u, 0.6875, u, 0.75));
    for (const Stroke& l : {L(0.375, 0.75, 0.25, 0.875), L(0.25, 0.875, 0.25, 1), L(0.875, 0.75, 1, 0.875),
                            L(1, 0.875, 1, 1), L(0, 0.4625, 1.25, 0.4625), L(0, 0.5375, 1.25, 0.5375)})
        s.push_back(l);
    return s;
}

std::vector<Stroke> fixedStrokes(std::initializer_list<Stroke> strokes)
{
    std::vector<Stroke> out;
    for (const Stroke& s : strokes) out.push_back(fixedSize(s));
    return out;
}

struct CoilCase {
    DeviceSymbolRoutine routine;
    const char* key;
    std::vector<Stroke> strokes;
};

const std::vector<CoilCase>& coils()
{
    static const std::vector<CoilCase> cases = {
        {InsertCoilWithSuppressor, "InsertCoilWithSuppressor",
         fixedStrokes({C(0.25, 0, 0.2), L(0, 0, 0.05, 0), L(0.45, 0, 0.5, 0), L(0.5, 0, 0.5, 0.35),
                       L(0.35, 0.35, 0.5, 0.35), L(0, 0, 0, 0.35), L(0, 0.35, 0.1625, 0.35),
                       L(0.1625, 0.3125, 0.1625, 0.3875), L(0.1625, 0.3875, 0.3375, 0.3875),
                       L(0.3375, 0.3125, 0.3375, 0.3875), L(0.1625, 0.3125, 0.3375, 0.3125),
                       L(0.1375, 0.2875, 0.2125, 0.2875), L(0.2125, 0.2875, 0.275, 0.4125),
                       L(0.275, 0.4125, 0.3625, 0.4125)})},
        {InsertCoilWithDiodeLeft, "InsertCoilWithDiodeLeft",
         fixedStrokes({C(0.25, 0, 0.2), L(0, 0, 0.05, 0), L(0, 0, 0, 0.375), L(0, 0.375, 0.225, 0.375),
                       L(0.225, 0.3125, 0.225, 0.4375), L(0.225, 0.375, 0.2875, 0.3125),
                       L(0.2875, 0.3125, 0.2875, 0.4375), L(0.2875, 0.4375, 0.225, 0.375),
                       L(0.2875, 0.375, 0.5, 0.375), L(0.5, 0, 0.5, 0.375), L(0.45, 0, 0.5, 0)})},
        {InsertCoilWithDiodeRight, "InsertCoilWithDiodeRight",
         fixedStrokes({C(0.2625, 0, 0.2), L(0.0125, 0, 0.0625, 0), L(0.0125, 0, 0.0125, 0.375),
                       L(0.0125, 0.375, 0.2375, 0.375), L(0.4625, 0, 0.5125, 0), L(0.5125, 0, 0.5125, 0.375),
                       L(0.3, 0.375, 0.5125, 0.375), L(0.2375, 0.3125, 0.2375, 0.4375),
                       L(0.2375, 0.4375, 0.3, 0.375), L(0.3, 0.375, 0.2375, 0.3125), L(0.3, 0.3125, 0.3, 0.4375)})},
    };
    return cases;
}

class OlderKinds : public ::testing::Test {
protected:
    OlderKinds()
    {
        labels.fixedTextWidth = 0.0f;
        labels.fixedTextHeight = 0.0f;
    }
    FakeLabelControls labels;
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// The coils keep their size at any scale and rotation.
TEST_F(OlderKinds, TheCoilsDrawTheirFixedFigures)
{
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    for (const CoilCase& k : coils()) {
        for (std::int16_t rotation : {0, 4, -2}) {
            for (float scale : {1.0f, 2.0f}) {
                canvas.clearLog();
                RoutineCall call;
                call.rotation = rotation;
                call.scaleX = call.scaleY = scale;
                run(k.routine, canvas, call);
                expectStrokes(canvas.drawing(), k.strokes, call,
                              std::string(k.key) + " " + std::to_string(rotation) + " " + std::to_string(scale));
            }
        }
    }
}

// Scaled strokes, then six solid dots of a fixed 0.025 inch radius at scaled
// points; the fill comes back transparent with the colour it had.
TEST_F(OlderKinds, TheStepDownTransformerIsTheControlTransformerWithSixDots)
{
    mainwindow::tool().RedrawInProgress = mainwindow::True;
    canvas.setFillStyle(platform::FillSolid);
    canvas.setFillColor(255);
    RoutineCall call;
    call.scaleX = 2.0f;
    call.rotation = 3;
    run(Insert480Transformer, canvas, call);
    const auto drawn = canvas.drawing();
    ASSERT_EQ(drawn.size(), 41u);
    expectStrokes({drawn.begin(), drawn.begin() + 35}, stepDownFigure(), call, "figure");
    const Point dots[] = {{0, 0}, {0.5, 0}, {0.75, 0}, {1.25, 0}, {0.25, 1}, {1, 1}};
    for (std::size_t i = 0; i < 6; ++i) {
        const platform::SurfaceCall& dot = drawn[35 + i];
        EXPECT_EQ(dot.op, QStringLiteral("Circle"));
        EXPECT_FLOAT_EQ(dot.x1, float(1.0 + 2.0 * dots[i].a));
        EXPECT_FLOAT_EQ(dot.y1, float(2.0 + dots[i].b));
        EXPECT_FLOAT_EQ(dot.radius, 0.025f);
        EXPECT_FALSE(dot.start.has_value());
        EXPECT_EQ(dot.fillStyle, platform::FillSolid);
        EXPECT_EQ(dot.fillColor, 16711680);
    }
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(canvas.FillColor(), 255);
}

TEST_F(OlderKinds, TheCoilsRecordTheirScaleAndAddCRAtTheScaledPointTheTransformerNoLabel)
{
    for (const CoilCase& k : coils()) {
        SCOPED_TRACE(k.key);
        d.LabelFollows = model::False;
        const int n = d.DeviceCount, labelsBefore = d.LabelCount, top = d.UndoTop;
        RoutineCall call;
        call.scaleX = call.scaleY = 2.0f;
        run(k.routine, canvas, call);
        ASSERT_EQ(d.DeviceCount, n + 1);
        EXPECT_EQ(bars(d.DeviceRecord[n]), QLatin1String(k.key) + QStringLiteral("|1|2|16711680||2|2|0|False"));
        ASSERT_EQ(d.LabelCount, labelsBefore + 1);
        EXPECT_EQ(d.LabelCaption[labelsBefore], QStringLiteral("CR"));
        EXPECT_FLOAT_EQ(d.LabelX[labelsBefore], 1.5f);
        EXPECT_FLOAT_EQ(d.LabelY[labelsBefore], 2.0f);
        EXPECT_EQ(d.UndoTop, top + 1);
    }
    d.LabelFollows = model::False;
    const int labelsBefore = d.LabelCount, top = d.UndoTop;
    RoutineCall call;
    call.rotation = 9;
    run(Insert480Transformer, canvas, call);
    EXPECT_EQ(bars(d.DeviceRecord[3]), QStringLiteral("Insert480Transformer|1|2|16711680||1|1|9|False"));
    EXPECT_EQ(d.LabelCount, labelsBefore);
    EXPECT_EQ(d.UndoTop, top + 1);
}

TEST_F(OlderKinds, NothingIsRecordedOnThePrinterOrWhileButtonPicturesAreDrawn)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    run(Insert480Transformer, printer, {});
    run(InsertCoilWithDiodeRight, printer, {});
    EXPECT_EQ(printer.drawing().size(), 41u + 11u);
    mainwindow::tool().DrawingButtonImages = mainwindow::True;
    run(InsertCoilWithSuppressor, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 14u);
    EXPECT_EQ(d.DeviceCount, 0);
    EXPECT_EQ(d.LabelCount, 0);
}

class OlderKindsWindow : public SymbolWindowTest {};

// No palette button carries the caption; a button given it places the
// step-down transformer.
TEST_F(OlderKindsWindow, TheStepDownTransformerCaptionPlacesIt)
{
    armAs(QStringLiteral("Step Down Transformer"));
    EXPECT_EQ(mainwindow::tool().CurrentInsertKey, QStringLiteral("Insert480Transformer"));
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
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(d().DeviceCount, 5);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("Insert480Transformer"));
    EXPECT_EQ(d().DeviceKind[4], QStringLiteral("InsertTransformer"));
    EXPECT_EQ(d().DeviceRotation[4], 2) << "short transformer records of that time are turned by two";
    EXPECT_EQ(d().LabelCount, 1);
    EXPECT_GT(inkAround(1.6f, 1.4625f), 0) << "the step-down transformer's core";
    EXPECT_GT(inkAround(3.25f, 0.8f), 0) << "the suppressor coil's circle";
    EXPECT_GT(inkAround(3.225f, 2.4f), 0) << "the left diode's bar";
    EXPECT_GT(inkAround(3.5125f, 3.2f, qRgb(255, 0, 0)), 0) << "the right diode coil's drop, in red";
    EXPECT_GT(inkAround(5.4f, 1.2125f), 0) << "the transformer's core, lying across";
    EXPECT_EQ(d().UndoTop, 0);

    saveDrawingAs(folder, file);
    EXPECT_EQ(fileBytes(folder + file), goldenBytes(QStringLiteral("older_kinds.saved.vtd")));
}

}  // namespace
