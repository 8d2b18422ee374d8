// The 40 frames shipped in "Simulation Files": each opens as a drawing of
// known kinds, in the legend's colours, with every push button of its
// circuit drawn inside the square the simulation watches, one to a square.
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "platform/surface_recording.h"
#include "render/dispatcher.h"
#include "simulation/simulation.h"
#include "symbols/device_kind_table.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QRectF>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A string-literal macro names the shipped data folder; the trailing slash lets file names be
// appended directly.
const QString Shipped = QStringLiteral(VOLTRANE_SHIPPED_DATA "/Simulation Files/");

// demo is zero-based while the file names use demo + 1; frames are name endings, each shipped once
// with a V_ and once with a C_ prefix; buttons are the names PushButtonAt gives for the circuit's
// squares.
struct Circuit {
    std::int16_t demo;
    QStringList frames;
    QStringList buttons;
};

const std::vector<Circuit>& circuits()
{
    // 8 + 6 + 6 = 20 frames, times the two views, make the 40 files.
    static const std::vector<Circuit> all = {
        {0,
         {"Off.vtd", "Start1.vtd", "Start1.CR2.On.vtd", "Stop1.vtd", "Stop1.CR2.On.vtd", "Start2.vtd", "Stop2.vtd",
          "CR2.On.vtd"},
         {"Start1", "Stop1", "Start2", "Stop2"}},
        {1,
         {"Off.vtd", "Start.vtd", "Start.T1.Expired.vtd", "Stop.vtd", "T1.Started.vtd", "T1.Expired.vtd"},
         {"Start1", "Stop1"}},
        {2, {"Off.vtd", "Start.vtd", "Stop.vtd", "Stop.Off.vtd", "T1.Started.vtd", "T1.Stopped.vtd"}, {"Start1", "Stop1"}},
    };
    return all;
}

// Starting the drawing and file state afresh keeps nothing of the previous frame; OpenDrawing then
// reads the pending flag, folder and file set here.
void open(const QString& name)
{
    model::InitDrawing();
    model::fileState() = model::FileState{};
    model::Drawing& d = model::drawing();
    d.OpenPending = model::True;
    d.CurrentFolder = Shipped;
    d.CurrentFile = name;
    model::OpenDrawing();
}

// What element i of the open drawing draws.
QRectF extentOf(std::int16_t i)
{
    // The recording surface keeps each call DrawDevice makes, so the element's extent is measured
    // without painting; RedrawInProgress is set only around the call.
    platform::RecordingSurface probe;
    std::int32_t colour = 0;
    float sx = 0, sy = 0;
    model::editState().RedrawInProgress = model::True;
    render::DrawDevice(probe, i, colour, sx, sy);
    model::editState().RedrawInProgress = model::False;
    QRectF box;
    for (const platform::SurfaceCall& c : probe.drawing()) {
        // A circle gives its bounding square; any other call gives the box of its two points,
        // normalized so that lines drawn right to left or upward still have positive size.
        const QRectF part = c.op == QLatin1String("Circle")
                                ? QRectF(c.x1 - c.radius, c.y1 - c.radius, 2 * c.radius, 2 * c.radius)
                                : QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized();
        // The empty box takes the first part as it is; later parts widen it.
        box = box.isNull() ? part : box.united(part);
    }
    return box;
}

TEST(SimulationFrames, AreTheFortyTheCircuitsOpen)
{
    QStringList expected;
    for (const Circuit& c : circuits())
        for (const char* view : {"V", "C"})
            for (const QString& frame : c.frames)
                expected << QStringLiteral("%1_Demo_%2_").arg(QLatin1String(view)).arg(c.demo + 1) + frame;
    // Both lists are sorted, so directory order does not matter, and an extra or missing file
    // fails the comparison.
    QStringList present = QDir(Shipped).entryList(QDir::Files);
    expected.sort();
    present.sort();
    EXPECT_EQ(expected.size(), 40);
    EXPECT_EQ(present, expected);
}

TEST(SimulationFrames, PushButtonsLieInsideTheirSquares)
{
    // 0xFFFF00 is the value this test treats as cyan, as the flag below shows.
    const QSet<std::int32_t> legend = {0, 255, 0xFF0000, 0xFF00FF, 0xFFFF00};  // black and the legend's four
    for (const Circuit& c : circuits()) {
        for (const QString& frame : c.frames) {
            for (const char* view : {"V", "C"}) {
                const QString name = QStringLiteral("%1_Demo_%2_").arg(QLatin1String(view)).arg(c.demo + 1) + frame;
                SCOPED_TRACE(name.toStdString());
                open(name);
                const model::Drawing& d = model::drawing();
                ASSERT_EQ(d.CurrentFile, name);
                ASSERT_GT(d.DeviceCount, 0);
                QStringList found;
                bool cyan = false;  // some element in cyan
                for (std::int16_t i = 0; i < d.DeviceCount; ++i) {
                    const QString kind = d.DeviceKind[i];
                    EXPECT_NE(symbols::kindByKey(kind), nullptr) << kind.toStdString();
                    EXPECT_TRUE(legend.contains(d.DeviceColor[i])) << d.DeviceColor[i];
                    cyan = cyan || d.DeviceColor[i] == 0xFFFF00;
                    if (!kind.startsWith(QLatin1String("InsertPB"))) continue;
                    // Only push buttons are measured; other kinds are checked just for a known
                    // kind and a legend colour.
                    const QRectF box = extentOf(i);
                    // Every corner of the drawing is in the same square.
                    const QString button = simulation::PushButtonAt(c.demo, float(box.left()), float(box.top()));
                    // An empty name means the top-left corner lies in no square.
                    EXPECT_FALSE(button.isEmpty()) << "push button " << i << " outside every square";
                    EXPECT_EQ(simulation::PushButtonAt(c.demo, float(box.right()), float(box.bottom())), button);
                    found << button;
                }
                found.sort();
                QStringList buttons = c.buttons;
                buttons.sort();
                // One name per push button, sorted and compared with the circuit's list, fails on
                // a missing button, on a square found twice and on an extra one.
                EXPECT_EQ(found, buttons);
                // Only the current view shows current.
                if (QLatin1String(view) == QLatin1String("V")) {
                    EXPECT_FALSE(cyan);
                }
            }
        }
    }
    // Opening all 40 frames must raise no prompt.
    EXPECT_TRUE(testsupport::prompts().shown().empty());
}

}  // namespace
