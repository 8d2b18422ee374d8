/*
 * Tests render::RedrawCircuit and render::RecolorSelected on a recording surface, with a fake
 * window that stands in for the label and picture controls. Two more tests run a redraw on the
 * real main window form. The fixture makes the recording surface the window's canvas; place()
 * records elements through the model. strokesAfterTheGrid() drops the calls that clear the canvas
 * or draw the grid, so tests see only elements and pictures. The tests cover draw order and
 * colours, the control events, fitting label fonts to the zoom, filling in missing fonts,
 * pictures, rebuilding section texts, error reporting, and recolouring as one undo step.
 */
#include "render/redraw.h"

#include "mainwindow/form_fixture.h"

#include "app/error_report.h"
#include "mainwindow/tool_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "model/parsers.h"
#include "platform/surface_recording.h"
#include "render/grid.h"
#include "render/primitives.h"
#include "support/fake_label_controls.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace testsupport;
using model::drawing;

namespace {

constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 65280;

// The image is small and white; tests check only where it is painted and with which raster op.
QImage whitePicture()
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class Redraw : public ::testing::Test {
protected:
    Redraw()
    {
        // The redraw draws on the window's canvas surface, so pointing it at the recording surface
        // puts every call in the test's log.
        labels.canvasSurface = &canvas;
        t.AttachLabels = mainwindow::False;
    }

    // Records an element through the real routines, as a placement would.
    void place(const char* kind, float x, float y, std::int32_t colour)
    {
        ElementArgs a = device(kind, x, y);
        a.colour = colour;
        a.radius = 0.1f;
        addElement(a);
    }

    std::vector<platform::SurfaceCall> strokesAfterTheGrid() const
    {
        platform::RecordingSurface grid;
        render::DrawGrid(grid);
        const auto all = canvas.drawing();
        // With the grid shown and no simulation, the grid's call count is measured by drawing it
        // on a spare surface; otherwise the only call before the elements is the Cls. A contact on
        // a plain canvas logs 5 calls, and skipping 1 leaves its 4 strokes.
        const std::size_t gridCalls = t.ShowGrid != 0 && t.SimulationMode == 0 ? grid.drawing().size() : 1;
        // The count is capped at the log's size, so a short log gives an empty list and not a bad
        // iterator.
        return {all.begin() + std::min(gridCalls, all.size()), all.end()};
    }

    platform::RecordingSurface canvas;
    FakeWindow labels;
    QStringList& events = labels.events;
    model::EditState& t = model::editState();
    model::Drawing& d = drawing();
};

TEST_F(Redraw, DrawsGridElementsLabelsAndPicturesInOrderAndRecordsNothing)
{
    place("InsertContactNO", 1.0f, 1.0f, Red);
    place("InsertContactNC", 2.0f, 1.0f, Green);
    place("InsertCircle", 3.0f, 1.0f, Red);
    model::AddLabel(QStringLiteral("CR1"), 1.0f, 0.5f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    d.DeviceSelected[1] = model::True;
    d.Pictures[0].Picture = whitePicture();
    d.Pictures[0].X = 1.0f;
    d.Pictures[0].Y = 1.0f;
    d.Pictures[0].Width = 2.0f;
    d.Pictures[0].Height = 1.0f;
    d.PictureCount = 1;
    // The undo top is kept to show that a redraw records no undo step.
    const int top = d.UndoTop;
    canvas.clearLog();

    render::RedrawCircuit();

    const auto all = canvas.drawing();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().op, QStringLiteral("Cls"));
    const auto strokes = strokesAfterTheGrid();
    // The normally-open contact draws 4 strokes in its red. The selected normally-closed contact
    // draws 5 in the selection colour. Then come 1 circle and the picture, in that order.
    ASSERT_EQ(strokes.size(), 4u + 5u + 1u + 1u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(strokes[k].color, Red);
    for (int k = 4; k < 9; ++k) EXPECT_EQ(strokes[k].color, t.SelectionColor);
    EXPECT_EQ(strokes[9].op, QStringLiteral("Circle"));
    EXPECT_EQ(strokes[10].op, QStringLiteral("PaintPicture"));

    EXPECT_EQ(labels.labels[0].caption, QStringLiteral("CR1"));
    EXPECT_TRUE(labels.labels[0].visible);
    // The controls are hidden, then the guides and picture controls are set, then the controls are
    // shown and the focus is given back.
    EXPECT_EQ(events, (QStringList{QStringLiteral("hide"), QStringLiteral("guides"), QStringLiteral("img 0"),
                                   QStringLiteral("show"), QStringLiteral("focus")}));

    EXPECT_EQ(d.DeviceCount, 3);
    EXPECT_EQ(d.LabelCount, 1);
    EXPECT_EQ(d.UndoTop, top);
    EXPECT_EQ(t.RedrawInProgress, mainwindow::False);
    EXPECT_EQ(render::redrawState().RedrawDone, model::True);
}

TEST_F(Redraw, ClearsInsteadOfTheGridWithoutGridOrInSimulation)
{
    place("InsertContactNO", 1.0f, 1.0f, Red);
    for (int mode = 0; mode < 2; ++mode) {
        // Mode 0 turns the grid off; mode 1 shows it but simulates. Either way the canvas is only
        // cleared: 1 Cls plus the contact's 4 strokes.
        t.ShowGrid = mode == 0 ? mainwindow::False : mainwindow::True;
        t.SimulationMode = mode == 0 ? mainwindow::False : mainwindow::True;
        canvas.clearLog();
        render::RedrawCircuit();
        const auto all = canvas.drawing();
        ASSERT_EQ(all.size(), 5u);
        EXPECT_EQ(all[0].op, QStringLiteral("Cls"));
    }
}

TEST_F(Redraw, AnEmptyDrawingShowsTheGridAndGivesTheFocusBack)
{
    render::RedrawCircuit();
    EXPECT_TRUE(strokesAfterTheGrid().empty());
    // An empty drawing still logs more than one call, because the grid is drawn.
    EXPECT_GT(canvas.drawing().size(), 1u);
    EXPECT_EQ(events.back(), QStringLiteral("focus"));
    EXPECT_EQ(render::redrawState().RedrawDone, model::True);
}

TEST_F(Redraw, FitsEachLabelToTheZoomByTheRedrawsSteps)
{
    model::AddLabel(QStringLiteral("A"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    render::RedrawCircuit();
    EXPECT_FLOAT_EQ(labels.labels[0].fontSize, 8.0f);

    // A canvas that renders 0.3 point small: the size grows by the step of
    // the zoom until one step past the first size that is wide enough.
    labels.resolve = [](float size) { return size - 0.3f; };
    struct Case {
        float zoom, step;
    } cases[] = {{1.0f, 0.1f}, {2.0f, 0.2f}, {3.0f, 0.25f}, {4.0f, 0.375f}, {5.0f, 0.5f}};
    for (const Case& c : cases) {
        model::pageView().ZoomFactor = c.zoom;
        labels.canvasFontSizes.clear();
        render::RedrawCircuit();
        const auto& sizes = labels.canvasFontSizes;
        ASSERT_GE(sizes.size(), 3u) << c.zoom;
        EXPECT_FLOAT_EQ(sizes[0], 8.0f) << "the redraw starts from the stored size";
        EXPECT_NEAR(sizes[1] - sizes[0], c.step, 1e-4) << c.zoom;
        const float fitted = labels.labels[0].fontSize;
        EXPECT_EQ(fitted, sizes.back());
        EXPECT_GE((fitted - c.step - 0.3f) / c.zoom, 8.0f - 1e-3f) << c.zoom;
        EXPECT_LT((fitted - 2 * c.step - 0.3f) / c.zoom, 8.0f) << c.zoom;
        // Fitting changes only the control; the stored label size stays 8.
        EXPECT_EQ(d.LabelFontSize[0], 8.0f);
    }
}

TEST_F(Redraw, FillsMissingFontsOfTheLabels)
{
    t.DefaultFontName = QStringLiteral("Courier New");
    model::AddLabel(QStringLiteral("A"), 1.0f, 1.0f, 0, QString(), 0.0f, -1, -1);
    model::AddLabel(QStringLiteral("B"), 1.0f, 2.0f, 0, QString(), 10.0f, -1, -1);
    model::AddLabel(QStringLiteral("C"), 1.0f, 3.0f, 0, QStringLiteral("Times New Roman"), 0.0f, -1, 0);
    // The control's font name is set before the redraw to show that a label without a font name
    // keeps the control's font.
    labels.labels[1].fontName = QStringLiteral("kept");
    render::RedrawCircuit();
    // The first label takes the default label font.
    EXPECT_EQ(d.LabelFont[0], QStringLiteral("Courier New"));
    EXPECT_EQ(d.LabelFontSize[0], 8.0f);
    // Another label without a font name shows plain and is listed as Arial.
    EXPECT_EQ(d.LabelFont[1], QStringLiteral("Arial"));
    EXPECT_EQ(labels.labels[1].fontName, QStringLiteral("kept"));
    EXPECT_FALSE(labels.labels[1].bold);
    EXPECT_FALSE(labels.labels[1].italic);
    // A size of 0 becomes 8 in the list.
    EXPECT_EQ(d.LabelFontSize[2], 8.0f);
    EXPECT_EQ(labels.labels[2].fontName, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(labels.labels[2].bold);
    // The label text is rebuilt from the lists, so the filled-in Arial appears in it.
    EXPECT_TRUE(d.LabelStrings.toString().contains(QStringLiteral("Arial")));
}

TEST_F(Redraw, ShowsSelectedLabelsInTheSelectionColour)
{
    model::AddLabel(QStringLiteral("A"), 1.0f, 1.0f, Red, QStringLiteral("Arial"), 8.0f, 0, 0);
    model::AddLabel(QStringLiteral("B"), 1.0f, 2.0f, Red, QStringLiteral("Arial"), 8.0f, 0, 0);
    d.LabelSelected[1] = model::True;
    render::RedrawCircuit();
    EXPECT_EQ(labels.labels[0].colour, Red);
    EXPECT_EQ(labels.labels[1].colour, t.SelectionColor);
    // A selected label's control gets the selection colour yet keeps its place at the label's y of
    // 2.
    EXPECT_FLOAT_EQ(labels.labels[1].top, 2.0f);
}

TEST_F(Redraw, PaintsPicturesAtTheZoomAndKeepsTheDraggedOnesControl)
{
    model::pageView().ZoomFactor = 1.25f;
    d.Pictures.resize(2);
    for (model::PictureItem& p : d.Pictures) {
        p.Picture = whitePicture();
        p.X = 1.0f;
        p.Y = 1.0f;
        p.Width = 2.0f;
        p.Height = 1.0f;
    }
    d.PictureCount = 2;
    // Picture 1 is current. Both pictures are painted, but only picture 0 gets an "img" event, so
    // the current picture's control is left as it is.
    d.CurrentPicture = 1;
    render::RedrawCircuit();
    const auto paints = canvas.of(QStringLiteral("PaintPicture"));
    ASSERT_EQ(paints.size(), 2u);
    // At zoom 1.25 a 2 by 1 picture paints 2.5 by 1.25.
    EXPECT_FLOAT_EQ(paints[0].x2 - paints[0].x1, 2.5f);
    EXPECT_FLOAT_EQ(paints[0].y2 - paints[0].y1, 1.25f);
    EXPECT_EQ(paints[0].rasterOp, platform::RasterOp::SrcAnd);
    EXPECT_TRUE(events.contains(QStringLiteral("img 0")));
    EXPECT_FALSE(events.contains(QStringLiteral("img 1")));
}

TEST_F(Redraw, RebuildsTheSectionTexts)
{
    place("InsertLamp", 1.0f, 1.0f, Red);
    ElementArgs c = device("InsertCircle", 2.0f, 2.0f);
    c.radius = 0.1f;
    addElement(c);
    // The x is changed only in the list, so the rebuilt text must show 1.5; the circle's aspect of
    // 0 is written out as it stands.
    d.DeviceAspect[1] = 0.0f;  // as a file may hold it
    d.DeviceX[0] = 1.5f;
    render::RedrawCircuit();
    EXPECT_EQ(bars(d.DeviceStrings), QStringLiteral("InsertLamp|1.5|1|255||1|1|0|False\r\n"
                                                    "InsertCircle|2|2|0.1|0||1\r\n"));
}

TEST_F(Redraw, ReportsAFailingElementStepAndGoesOn)
{
    place("InsertContactNO", 1.0f, 1.0f, Red);
    // The count claims a second element the lists lack, so step 2 fails. The redraw must report it
    // and still finish, with the first contact's 4 strokes and the focus given back.
    d.DeviceCount = 2;  // the lists hold one element
    render::RedrawCircuit();
    QStringList titles;
    // The second line of each prompt holds the step that failed.
    for (const auto& p : prompts().shown()) titles << p.prompt.section(QStringLiteral("\r\n"), 1, 1);
    EXPECT_TRUE(titles.contains(QStringLiteral("Redrawing Circuit: Line 2"))) << titles.join(QLatin1Char(','))
                                                                                 .toStdString();
    EXPECT_EQ(t.RedrawInProgress, mainwindow::False);
    EXPECT_EQ(render::redrawState().RedrawDone, model::True);
    EXPECT_EQ(strokesAfterTheGrid().size(), 4u);
    EXPECT_EQ(events.back(), QStringLiteral("focus"));
}

TEST_F(Redraw, RecolouringTheSelectionIsOneUndoStep)
{
    place("InsertContactNO", 1.0f, 1.0f, Red);
    place("InsertContactNC", 2.0f, 1.0f, Red);
    model::AddLabel(QStringLiteral("A"), 1.0f, 0.5f, Red, QStringLiteral("Arial"), 8.0f, 0, 0);
    model::AddLabel(QStringLiteral("B"), 2.0f, 0.5f, Red, QStringLiteral("Arial"), 8.0f, 0, 0);
    d.DeviceSelected[1] = model::True;
    d.LabelSelected[0] = model::True;
    t.ColorLabels = mainwindow::False;
    d.DrawingChanged = model::False;
    const int top = d.UndoTop;
    canvas.clearLog();

    std::int32_t colour = Green;
    // Only the selected contact and the selected label change colour. The contact is redrawn in 5
    // green strokes, its record holds 65280, it stays selected, the drawing is marked changed, and
    // the undo top rises by exactly 1.
    render::RecolorSelected(canvas, colour);

    EXPECT_EQ(d.DeviceColor[0], Red);
    EXPECT_EQ(d.DeviceColor[1], Green);
    const auto strokes = canvas.drawing();
    ASSERT_EQ(strokes.size(), 5u);
    for (const auto& s : strokes) EXPECT_EQ(s.color, Green);
    // Without coloured labels the label is stored black but shows the colour.
    EXPECT_EQ(d.LabelColor[0], 0);
    EXPECT_EQ(labels.labels[0].colour, Green);
    EXPECT_EQ(d.LabelColor[1], Red);
    EXPECT_EQ(d.DeviceSelected[1], model::True);
    EXPECT_EQ(d.UndoTop, top + 1);
    EXPECT_EQ(d.DrawingChanged, model::True);
    EXPECT_EQ(t.RedrawInProgress, mainwindow::False);
    EXPECT_TRUE(bars(d.DeviceRecord[1]).contains(QStringLiteral("|65280|")));
    EXPECT_EQ(d.DeviceCount, 2);

    t.ColorLabels = mainwindow::True;
    // With coloured labels on, the selected label is also stored in the new colour.
    render::RecolorSelected(canvas, colour);
    EXPECT_EQ(d.LabelColor[0], Green);
}

}  // namespace

namespace {

TEST(RedrawWithoutCanvas, ShowsTheLabelsAndReportsNothing)
{
    // A redraw with no canvas must still show the labels, finish, and report nothing.
    FakeLabelControls labels;
    model::AddLabel(QStringLiteral("A"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    addElement(device("InsertLamp", 1.0f, 1.0f));
    render::RedrawCircuit();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_TRUE(labels.labels[0].visible);
    EXPECT_EQ(render::redrawState().RedrawDone, model::True);
    EXPECT_EQ(model::editState().RedrawInProgress, mainwindow::False);
}

}  // namespace

namespace {

class RedrawOnTheWindow : public testsupport::FormTest {};

// The oldest files give labels without font name and size: the window's
// canvas refuses both, yet the first redraw shows them in Arial 8 as the
// lists then say, without reporting an error.
TEST_F(RedrawOnTheWindow, LabelsWithoutAFontShowInArialEightAtOnce)
{
    mainwindow::FrmVT& f = load();
    // Prompts from loading the form are cleared so the test sees only those of the redraw.
    prompts().clearShown();
    model::Drawing& d = drawing();
    // Each label line gives only text, position and colour, so parsing leaves the font name empty.
    d.LabelStrings = QStringLiteral("CR1, 1.5, 2, 0\r\nPB2, 2.5, 3, 0\r\n");
    model::ParseLabelStrings();
    ASSERT_EQ(d.LabelCount, 2);
    ASSERT_TRUE(d.LabelFont[1].isEmpty());
    render::RedrawCircuit();
    EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.LabelFont[1], QStringLiteral("Arial"));
    const QLabel* second = (*f.lbl)(1);
    EXPECT_EQ(second->text(), QStringLiteral("PB2"));
    EXPECT_NEAR(second->font().pointSizeF(), 8.0, 0.5);
    // A second redraw keeps the stored size at 8 and the control at about 8 points.
    render::RedrawCircuit();
    EXPECT_EQ(d.LabelFontSize[1], 8.0f);
    EXPECT_NEAR((*f.lbl)(1)->font().pointSizeF(), 8.0, 0.5);
}

// After a rubber line has left persistent drawing off, a redraw at a new
// scroll position replaces the canvas image: nothing of the old view stays.
TEST_F(RedrawOnTheWindow, ARedrawAfterARubberLineLeavesNoOldDrawingBehind)
{
    mainwindow::FrmVT& f = load();
    ElementArgs line = device("InsertSavedLine", 1.0f, 2.0f);
    line.x2 = 3.0f;
    line.y2 = 2.0f;
    addElement(line);
    render::RedrawCircuit();
    const QImage before = f.picVT->image();
    // This is the device pixel of the line's middle point, (2, 2), at the first scroll position.
    const int y = qRound(f.picVT->toDeviceY(2.0f));
    const int x = qRound(f.picVT->toDeviceX(2.0f));
    ASSERT_EQ(QColor(before.pixel(x, y)), QColor(Qt::black));

    f.picVT->setAutoRedraw(false);  // as the rubber line leaves it
    // With persistent drawing off and the view scrolled down by 1, the old pixel must be cleared
    // while the line shows at its new device y.
    f.picVT->setScaleTop(1.0f);
    render::RedrawCircuit();
    const QImage after = f.picVT->image();
    EXPECT_NE(QColor(after.pixel(x, y)), QColor(Qt::black));
    EXPECT_EQ(QColor(after.pixel(x, qRound(f.picVT->toDeviceY(2.0f)))), QColor(Qt::black));
}

}  // namespace
