/*
 * Tests for the render primitives (circle, solid circle, symbol dot, semicircle, arc, saved line
 * and saved square), each drawn on a RecordingSurface whose log of surface calls is checked
 * against what the routine also writes into the drawing model. The Primitives fixture reads those
 * model entries back through recorded(), filters the log to Circle calls through circles(), and
 * sees text-field writes through the fake window's field history. Several tests set shared globals
 * such as the edit-state flags and preferences, which decide whether a routine records, how wide
 * it draws and what it leaves on the surface afterwards.
 */
#include "render/primitives.h"

#include "app/preferences.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/printer_fake.h"
#include "platform/surface_recording.h"
#include "support/error_helpers.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using mainwindow::tool;
using platform::RecordingSurface;
using platform::SurfaceCall;

namespace {

// Flat copy of one recorded element, filled field by field in the order recorded() copies them
// from ElementArgs; unused fields are left as the routine wrote them, which the tests compare with
// zero.
struct Recorded {
    QString Kind;
    float X, Y;
    std::int32_t Color;
    QString Text;
    float X2, Y2, Radius;
    std::int16_t Direction;
    float StartAngle, EndAngle, Aspect, ScaleX, ScaleY;
    std::int16_t Rotation, Flag;
};

class Primitives : public ::testing::Test {
protected:
    // Gives the canvas an 8.5 by 11 scale and then empties its log, so each test sees only the
    // calls its own routines make.
    void SetUp() override
    {
        canvas.setScaleWidth(8.5f);
        canvas.setScaleHeight(11.0f);
        canvas.clearLog();
    }

    // The elements recorded so far, as the drawing holds them.
    std::vector<Recorded> recorded() const
    {
        // Built afresh on every call, so tests index into a new copy each time rather than into a
        // live view of the drawing.
        std::vector<Recorded> out;
        for (const testsupport::ElementArgs& a : testsupport::recordedElements())
            out.push_back({a.kind, a.x, a.y, a.colour, a.text, a.x2, a.y2, a.radius, a.direction, a.start, a.end,
                           a.aspect, a.scaleX, a.scaleY, a.rotation, a.flag});
        return out;
    }
    // Replaces the whole drawing with a default one, which empties the recorded elements; loops
    // call it so each case finds its element at index 0.
    void clearRecorded() { model::drawing() = model::Drawing{}; }

    // Semicircles and arcs reach the surface as Circle calls too, so this one filter serves every
    // circular primitive.
    std::vector<SurfaceCall> circles(platform::SurfaceLog& s) const { return s.of(QStringLiteral("Circle")); }

    // A semicircle on the canvas; the radius is the caller's variable.
    void semicircle(float X, float Y, float& Radius, std::int16_t direction)
    {
        // The colour is fixed at 0 and the text left empty; the radius is passed by reference
        // because the routine can write a default back into it.
        std::int32_t color = 0;
        QString text;
        render::InsertSemiCircle(canvas, X, Y, Radius, direction, color, text);
    }

    RecordingSurface canvas;
    testsupport::FakeWindow window;
    // Reference into the fake window's history for the circle-start field, where semicircles write
    // their start angle as text.
    QStringList& startTexts = window.fieldHistory[model::PanelField::txtCircleStart];
};

// The circle is anchored by its left edge: with X = 1 and Radius = 0.25 the surface gets the
// centre 1.25, while the record keeps the anchor 1; an Aspect of 0 comes back as 1.
TEST_F(Primitives, CircleIsPlacedByItsLeftEdgeAndRecordedOnce)
{
    float X = 1, Y = 2, Radius = 0.25f, Aspect = 0;
    std::int32_t color = 255;
    QString text;
    render::InsertCircle(canvas, X, Y, Radius, color, text, Aspect);

    ASSERT_EQ(circles(canvas).size(), 1u);
    const SurfaceCall c = circles(canvas)[0];
    EXPECT_FLOAT_EQ(c.x1, 1.25f);
    EXPECT_FLOAT_EQ(c.y1, 2.0f);
    EXPECT_FLOAT_EQ(c.radius, 0.25f);
    EXPECT_FLOAT_EQ(c.aspect, 1.0f);
    EXPECT_FALSE(c.start || c.end);
    EXPECT_EQ(c.color, 255);
    EXPECT_EQ(c.fillStyle, platform::FillTransparent);  // the fill style is not touched
    EXPECT_FLOAT_EQ(Aspect, 1.0f);

    ASSERT_EQ(recorded().size(), 1u);
    const Recorded r = recorded()[0];
    EXPECT_EQ(r.Kind, "InsertCircle");
    EXPECT_FLOAT_EQ(r.X, 1.0f);
    EXPECT_FLOAT_EQ(r.Y, 2.0f);
    EXPECT_FLOAT_EQ(r.Radius, 0.25f);
    EXPECT_FLOAT_EQ(r.Aspect, 1.0f);
    EXPECT_EQ(r.Color, 255);
    EXPECT_EQ(r.Direction, 0);
    EXPECT_FLOAT_EQ(r.X2 + r.Y2 + r.StartAngle + r.EndAngle + r.ScaleX + r.ScaleY, 0.0f);

    // A redraw draws the same circle and records nothing.
    model::editState().RedrawInProgress = mainwindow::True;
    // Only the log is cleared, so the single element from the first call must still be the only
    // one afterwards.
    canvas.clearLog();
    render::InsertCircle(canvas, X, Y, Radius, color, text, Aspect);
    ASSERT_EQ(circles(canvas).size(), 1u);
    EXPECT_FLOAT_EQ(circles(canvas)[0].x1, 1.25f);
    EXPECT_EQ(recorded().size(), 1u);
}

// Unlike the plain circle, the solid circle is drawn about X, Y itself, with the fill set to the
// circle's colour; afterwards the fill style is transparent but the earlier fill colour 0x123456
// is back.
TEST_F(Primitives, SolidCircleIsCentredAndGivesTheFillBack)
{
    canvas.setFillColor(0x123456);
    canvas.setFillStyle(platform::FillSolid);  // whatever it was, it ends transparent
    float X = 1, Y = 2, Radius = 0.05f, Aspect = 0;
    std::int32_t color = 0xFF;
    QString text;
    render::InsertSolidCircle(canvas, X, Y, Radius, color, text, Aspect);

    const SurfaceCall c = circles(canvas).at(0);
    EXPECT_FLOAT_EQ(c.x1, 1.0f);
    EXPECT_FLOAT_EQ(c.y1, 2.0f);
    EXPECT_EQ(c.fillStyle, platform::FillSolid);
    EXPECT_EQ(c.fillColor, 0xFF);
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    EXPECT_EQ(canvas.FillColor(), 0x123456);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0].Kind, "InsertSolidCircle");
    EXPECT_FLOAT_EQ(recorded()[0].Aspect, 1.0f);
}

// Scale factors of 2 do not grow the dot: it is still drawn with radius 0.025, and it is recorded
// as a solid circle with ScaleX 0, not as a symbol.
TEST_F(Primitives, SymbolDotKeepsItsSizeAtAnyScale)
{
    float X = 3, Y = 4, scaleX = 2, scaleY = 2;
    std::int32_t color = 0;
    std::int16_t rotation = 0, flag = 0;
    QString text;
    render::DrawSymbolDot(canvas, X, Y, color, text, scaleX, scaleY, rotation, flag);

    const SurfaceCall c = circles(canvas).at(0);
    EXPECT_FLOAT_EQ(c.radius, 0.025f);
    EXPECT_FLOAT_EQ(c.aspect, 1.0f);
    EXPECT_FLOAT_EQ(c.x1, 3.0f);
    EXPECT_EQ(c.fillStyle, platform::FillSolid);
    EXPECT_EQ(canvas.FillStyle(), platform::FillTransparent);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0].Kind, "InsertSolidCircle");
    EXPECT_FLOAT_EQ(recorded()[0].Radius, 0.025f);
    EXPECT_FLOAT_EQ(recorded()[0].Aspect, 1.0f);
    EXPECT_FLOAT_EQ(recorded()[0].ScaleX, 0.0f);
}

// A zero radius is replaced by 0.125, both in the caller's variable and in what is drawn and
// recorded.
TEST_F(Primitives, SemicircleOfRadiusZeroTakesTheDefault)
{
    float Radius = 0;
    semicircle(1, 1, Radius, 1);
    EXPECT_FLOAT_EQ(Radius, 0.125f);
    EXPECT_FLOAT_EQ(circles(canvas).at(0).radius, 0.125f);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_FLOAT_EQ(recorded()[0].Radius, 0.125f);
    EXPECT_EQ(recorded()[0].Kind, "InsertSemiCircle");
}

TEST_F(Primitives, SemicircleDirectionsPutTheApexOnThePoint)
{
    struct Case {
        std::int16_t direction;
        float cx, cy;
        double start, end;
        const char* startText;
    };
    const double pi = M_PI;
    // Each direction moves the centre half a radius step from the point (direction 1: X + 0.5
    // gives 2.5) and picks the half to draw; the start angle goes to the field in degrees with
    // three decimals, as pi / 2 gives "90.000".
    const Case cases[] = {
        {1, 2.5f, 2.0f, pi / 2, 3 * pi / 2, "90.000"},
        {2, 1.5f, 2.0f, 3 * pi / 2, pi / 2, "270.000"},
        {3, 2.0f, 2.5f, 2 * pi, pi, "360.000"},
        {4, 2.0f, 1.5f, pi, 2 * pi, "180.000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        canvas.clearLog();
        startTexts.clear();
        float Radius = 0.5f;
        semicircle(2, 2, Radius, k.direction);
        const SurfaceCall c = circles(canvas).at(0);
        EXPECT_FLOAT_EQ(c.x1, k.cx);
        EXPECT_FLOAT_EQ(c.y1, k.cy);
        EXPECT_NEAR(*c.start, k.start, 1e-6);
        EXPECT_NEAR(*c.end, k.end, 1e-6);
        EXPECT_EQ(startTexts, QStringList{QString::fromLatin1(k.startText)});
        EXPECT_EQ(recorded().back().Direction, k.direction);
    }
}

// A direction outside 0 to 4 draws nothing at all, yet the element is still recorded, with Aspect
// 0 and the start field set to ".000".
TEST_F(Primitives, SemicircleOfAnUnknownDirectionOnlyRecords)
{
    float Radius = 0.5f;
    semicircle(2, 2, Radius, 7);
    EXPECT_TRUE(canvas.drawing().empty());
    EXPECT_EQ(startTexts, QStringList{QStringLiteral(".000")});
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0].Direction, 7);
    EXPECT_FLOAT_EQ(recorded()[0].Aspect, 0.0f);
}

// Direction 0 draws a full circle placed by its left edge, with both angles 0, and writes nothing
// to the start field.
TEST_F(Primitives, SemicircleOfDirectionZeroLeavesTheStartFieldAlone)
{
    float Radius = 0.5f;
    semicircle(2, 2, Radius, 0);
    const SurfaceCall c = circles(canvas).at(0);
    EXPECT_FLOAT_EQ(c.x1, 2.5f);
    EXPECT_FLOAT_EQ(*c.start, 0.0f);
    EXPECT_FLOAT_EQ(*c.end, 0.0f);
    EXPECT_TRUE(startTexts.isEmpty());
}

// A start angle of 7 is cut down to 6.283185, an end of 0 is raised to 0.000001, a zero radius
// becomes 0.125, and all of these are written back; direction 0 keeps the centre on X.
TEST_F(Primitives, FreeArcAnglesAreClampedAndWrittenBack)
{
    float X = 1, Y = 1, Radius = 0, start = 7, end = 0, Aspect = 0;
    std::int16_t direction = 0;
    std::int32_t color = 0;
    QString text;
    render::InsertArc(canvas, X, Y, Radius, direction, color, text, start, end, Aspect);
    EXPECT_FLOAT_EQ(start, 6.283185f);
    EXPECT_FLOAT_EQ(end, 0.000001f);
    EXPECT_FLOAT_EQ(Radius, 0.125f);
    EXPECT_FLOAT_EQ(Aspect, 1.0f);
    const SurfaceCall c = circles(canvas).at(0);
    EXPECT_FLOAT_EQ(c.x1, 1.0f);
    EXPECT_FLOAT_EQ(*c.start, 6.283185f);
    EXPECT_FLOAT_EQ(*c.end, 0.000001f);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_FLOAT_EQ(recorded()[0].StartAngle, 6.283185f);
    EXPECT_FLOAT_EQ(recorded()[0].EndAngle, 0.000001f);
}

TEST_F(Primitives, PresetArcsAreCentredOffThePointAndRecordedAsFreeArcs)
{
    struct Case {
        std::int16_t direction;
        float cx, cy, start, end;
    };
    // With a radius of 0.125, direction 1 puts the centre at X + 0.125 = 3.125 and directions 3
    // and 4 shift Y instead; each preset gives its own pair of angles.
    const Case cases[] = {
        {1, 3.125f, 3.0f, 2.0943952f, 4.1887903f},
        {2, 2.875f, 3.0f, 5.2359877f, 1.0471976f},
        {3, 3.0f, 3.125f, 0.5235988f, 2.6179938f},
        {4, 3.0f, 2.875f, 3.6651917f, 5.759587f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        canvas.clearLog();
        clearRecorded();
        float X = 3, Y = 3, Radius = 0.125f, start = 0, end = 0, Aspect = 0;
        std::int16_t direction = k.direction;
        std::int32_t color = 0;
        QString text;
        render::InsertArc(canvas, X, Y, Radius, direction, color, text, start, end, Aspect);
        const SurfaceCall c = circles(canvas).at(0);
        EXPECT_FLOAT_EQ(c.x1, k.cx);
        EXPECT_FLOAT_EQ(c.y1, k.cy);
        EXPECT_FLOAT_EQ(*c.start, k.start);
        EXPECT_FLOAT_EQ(*c.end, k.end);
        ASSERT_EQ(recorded().size(), 1u);
        // A preset arc is recorded as a free arc, direction 0 with its computed angles, so that
        // replaying the record draws the same shape.
        EXPECT_EQ(recorded()[0].Direction, 0);
        EXPECT_FLOAT_EQ(recorded()[0].StartAngle, k.start);
        EXPECT_FLOAT_EQ(recorded()[0].EndAngle, k.end);
        EXPECT_EQ(direction, k.direction);  // the caller's direction is left alone
    }
    // An angle given on entry is used unchanged.
    canvas.clearLog();
    // A nonzero start angle survives the preset, but the zero end angle is still filled from
    // direction 2's preset value.
    float X = 3, Y = 3, Radius = 0.125f, start = 1.0f, end = 0, Aspect = 1;
    std::int16_t direction = 2;
    std::int32_t color = 0;
    QString text;
    render::InsertArc(canvas, X, Y, Radius, direction, color, text, start, end, Aspect);
    EXPECT_FLOAT_EQ(*circles(canvas).at(0).start, 1.0f);
    EXPECT_FLOAT_EQ(*circles(canvas).at(0).end, 1.0471976f);
}

TEST_F(Primitives, AnArcTheSurfaceRefusesIsStillRecorded)
{
    // A start of -7 is not clamped the way 7 is; the surface logs no circle for it, but the record
    // still keeps -7.
    float X = 1, Y = 1, Radius = 0.2f, start = -7.0f, end = 1.0f, Aspect = 1;
    std::int16_t direction = 0;
    std::int32_t color = 0;
    QString text;
    render::InsertArc(canvas, X, Y, Radius, direction, color, text, start, end, Aspect);
    EXPECT_TRUE(circles(canvas).empty());
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_FLOAT_EQ(recorded()[0].StartAngle, -7.0f);
}

// Every recording routine once, on the given surface.
void drawEachRecordingRoutine(platform::Surface& obj)
{
    // Five recording calls, so an unguarded canvas gains exactly five elements; taking the base
    // Surface lets the printer run the same calls.
    float X = 1, Y = 1, Radius = 0.25f, Aspect = 1, start = 0, end = 0, scale = 1;
    std::int16_t direction = 1, zero = 0;
    std::int32_t color = 0;
    QString text;
    render::InsertCircle(obj, X, Y, Radius, color, text, Aspect);
    render::InsertSolidCircle(obj, X, Y, Radius, color, text, Aspect);
    render::DrawSymbolDot(obj, X, Y, color, text, scale, scale, zero, zero);
    render::InsertSemiCircle(obj, X, Y, Radius, direction, color, text);
    render::InsertArc(obj, X, Y, Radius, zero, color, text, start, end, Aspect);
}

TEST_F(Primitives, NothingIsRecordedOnThePrinterOrUnderAGuard)
{
    // The printer runs below draw all five circles but record nothing, and each guard flag is set
    // alone, RedrawInProgress being cleared before DrawingButtonImages is set.
    drawEachRecordingRoutine(canvas);
    EXPECT_EQ(recorded().size(), 5u);
    clearRecorded();

    platform::FakePrinter printer;
    drawEachRecordingRoutine(printer);
    EXPECT_EQ(printer.of(QStringLiteral("Circle")).size(), 5u);

    model::editState().RedrawInProgress = mainwindow::True;
    drawEachRecordingRoutine(canvas);
    model::editState().RedrawInProgress = mainwindow::False;
    model::editState().DrawingButtonImages = mainwindow::True;
    drawEachRecordingRoutine(canvas);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(Primitives, SavedLineWidths)
{
    struct Case {
        mainwindow::Flag thick;
        const char* text;
        std::int16_t widthBefore, drawnWidth, widthAfter;
    };
    // Without ThickSymbols the text sets the drawn width (DrawWidth=2 draws 2, empty text draws 1)
    // and the width ends at 1; with ThickSymbols the line keeps the width the surface already had.
    const Case cases[] = {
        {mainwindow::False, "DrawWidth=2", 1, 2, 1},
        {mainwindow::False, "", 2, 1, 1},
        {mainwindow::True, "DrawWidth=2", 2, 2, 2},
        {mainwindow::True, "", 2, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        model::editState().ThickSymbols = k.thick;
        canvas.setDrawWidth(k.widthBefore);
        canvas.setAutoRedraw(false);
        canvas.clearLog();
        float x1 = 1, y1 = 1, x2 = 2, y2 = 2;
        std::int32_t color = 255;
        QString text = QString::fromLatin1(k.text);
        render::DrawSavedLine(canvas, x1, y1, x2, y2, color, text);
        const SurfaceCall line = canvas.of(QStringLiteral("Line")).at(0);
        EXPECT_EQ(line.drawWidth, k.drawnWidth);
        // AutoRedraw was switched off before the call, so the log shows the line being drawn with
        // it turned on.
        EXPECT_TRUE(line.autoRedraw);
        EXPECT_EQ(canvas.DrawWidth(), k.widthAfter);
    }
    EXPECT_TRUE(recorded().empty());
}

TEST_F(Primitives, SavedLineOnThePrinterKeepsThePrintersWidthAndSetsTheCanvas)
{
    platform::FakePrinter printer;
    // Points the fake window at the canvas so that a line printed on the printer can also set the
    // canvas's width and auto-redraw.
    window.canvasSurface = &canvas;
    canvas.setAutoRedraw(false);
    printer.setDrawWidth(4);
    float x1 = 1, y1 = 1, x2 = 2, y2 = 2;
    std::int32_t color = 0;
    QString text = QStringLiteral("DrawWidth=2");
    // On the printer the line is drawn with the printer's own width 4 despite DrawWidth=2; the
    // printer then ends at width 1 while the canvas is given width 2.
    render::DrawSavedLine(printer, x1, y1, x2, y2, color, text);
    EXPECT_EQ(printer.of(QStringLiteral("Line")).at(0).drawWidth, 4);
    EXPECT_EQ(printer.DrawWidth(), 1);
    EXPECT_EQ(canvas.DrawWidth(), 2);
    EXPECT_TRUE(canvas.AutoRedraw());
}

TEST_F(Primitives, SavedSquareDashStylesAndPrinterWidths)
{
    float x1 = 1, y1 = 1, x2 = 2, y2 = 2;
    std::int32_t color = 0;
    QString dashed = QStringLiteral("3");
    // The text "3" becomes draw style 3 for the box, and the canvas style is back to 0 afterwards.
    render::DrawSavedSquare(canvas, x1, y1, x2, y2, color, dashed);
    EXPECT_EQ(canvas.of(QStringLiteral("Box")).at(0).drawStyle, 3);
    EXPECT_EQ(canvas.DrawStyle(), 0);

    platform::FakePrinter printer;
    // PrintLineWeight 3 is what the printer's width becomes after the box; the box itself is drawn
    // with the printer's current width 5.
    app::preferences().PrintLineWeight = 3;
    model::editState().ThickSymbols = mainwindow::True;  // so the printer keeps the weight afterwards
    printer.setDrawWidth(5);
    QString empty;
    render::DrawSavedSquare(printer, x1, y1, x2, y2, color, empty);
    EXPECT_EQ(printer.of(QStringLiteral("Box")).at(0).drawWidth, 5);
    EXPECT_EQ(printer.of(QStringLiteral("Box")).at(0).drawStyle, 0);
    EXPECT_EQ(printer.DrawWidth(), 3);

    printer.clearLog();
    QString solid = QStringLiteral("0");
    // With the text "0" the printed box is drawn at width 1, not at the weight 3 left by the call
    // before.
    render::DrawSavedSquare(printer, x1, y1, x2, y2, color, solid);
    EXPECT_EQ(printer.of(QStringLiteral("Box")).at(0).drawWidth, 1);
}

TEST_F(Primitives, SquareTextThatIsNoWholeNumberFailsBeforeDrawing)
{
    // Text that is not a whole number, either a word or a decimal, must raise TypeMismatch before
    // anything reaches the surface.
    for (const char* bad : {"dash", "2.5"}) {
        SCOPED_TRACE(bad);
        canvas.clearLog();
        float x1 = 1, y1 = 1, x2 = 2, y2 = 2;
        std::int32_t color = 0;
        QString text = QString::fromLatin1(bad);
        EXPECT_EQ(testsupport::errorNumberOf([&] { render::DrawSavedSquare(canvas, x1, y1, x2, y2, color, text); }),
                  platform::err::TypeMismatch);
        EXPECT_TRUE(canvas.drawing().empty());
    }
}

}  // namespace
