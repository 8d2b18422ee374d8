/*
 * Checks the IEC connector and chevron connector routines on a recording surface. A table gives
 * each routine's rotations and the strokes expected at scale 2 by 0.5. The IEC connector has
 * socket forms at rotations 0, 1, 3 and 4 and draws nothing at 2, 5 or -1, while
 * InsertIECConnector90 expects the below and above forms at its rotations 0 and 1. Every row still
 * records a device carrying its rotation, and no run may set a surface property. Other tests show
 * a failing stroke being skipped, the printer and redraw paths, and placement through the window.
 */
#include "symbols/connectors.h"

#include "mainwindow/canvas_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/model_helpers.h"
#include "support/symbol_strokes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace symbols;
using namespace testsupport;
using model::drawing;

namespace {

constexpr float kQuarter = 1.570796f, kHalf = 3.141593f, kThreeQuarters = 4.712389f, kFull = 6.283185f;

// Each socket form is a 0.0375-radius arc, a filled pin and two leads, all along x for right and
// left and along y for below and above.
const std::vector<Stroke> kSocketRight = {A(0.1375, 0, 0.0375, kThreeQuarters, kQuarter),
                                          filledBox(0.0625, -0.0125, 0.1375, 0.0125), L(0, 0, 0.0625, 0),
                                          L(0.175, 0, 0.25, 0)};
const std::vector<Stroke> kSocketLeft = {A(0.1125, 0, 0.0375, kQuarter, kThreeQuarters),
                                         filledBox(0.1125, -0.0125, 0.1875, 0.0125), L(0, 0, 0.075, 0),
                                         L(0.1875, 0, 0.25, 0)};
const std::vector<Stroke> kSocketBelow = {A(0, 0.1375, 0.0375, kHalf, kFull),
                                          filledBox(-0.0125, 0.05, 0.0125, 0.1375), L(0, 0, 0, 0.05),
                                          L(0, 0.175, 0, 0.25)};
const std::vector<Stroke> kSocketAbove = {A(0, 0.1125, 0.0375, kFull, kHalf),
                                          filledBox(-0.0125, 0.1125, 0.0125, 0.2), L(0, 0, 0, 0.075),
                                          L(0, 0.2, 0, 0.25)};
// kRight is a lead, two chevrons along +x with tips at 0.125 and 0.175 and a second lead; kDown is
// the same figure along +y.
const std::vector<Stroke> kRight = {L(0, 0, 0.125, 0),          L(0.075, -0.05, 0.125, 0),
                                    L(0.125, 0, 0.075, 0.05),    L(0.1125, -0.075, 0.175, 0),
                                    L(0.175, 0, 0.1125, 0.075),  L(0.175, 0, 0.25, 0)};
const std::vector<Stroke> kDown = {L(0, 0, 0, 0.125),       L(-0.05, 0.075, 0, 0.125),
                                   L(0, 0.125, 0.05, 0.075), L(0.075, 0.1, 0, 0.175),
                                   L(0, 0.175, -0.075, 0.1), L(0, 0.175, 0, 0.25)};

struct ConnectorCase {
    const char* key;
    DeviceSymbolRoutine routine;
    std::int16_t rotation;
    std::vector<Stroke> strokes;  // empty: the rotation draws nothing
};

const ConnectorCase kConnectors[] = {
    {"InsertIECConnector", InsertIECConnector, 0, kSocketRight},
    {"InsertIECConnector", InsertIECConnector, 1, kSocketLeft},
    {"InsertIECConnector", InsertIECConnector, 2, {}},
    {"InsertIECConnector", InsertIECConnector, 3, kSocketBelow},
    {"InsertIECConnector", InsertIECConnector, 4, kSocketAbove},
    {"InsertIECConnector", InsertIECConnector, 5, {}},
    {"InsertIECConnector", InsertIECConnector, -1, {}},
    {"InsertIECConnector90", InsertIECConnector90, 0, kSocketBelow},
    {"InsertIECConnector90", InsertIECConnector90, 1, kSocketAbove},
    {"InsertIECConnector90", InsertIECConnector90, 2, {}},
    {"InsertConnectorRight", InsertConnectorRight, 0, kRight},
    {"InsertConnectorRight", InsertConnectorRight, 3, kRight},
    {"InsertConnectorDown", InsertConnectorDown, 0, kDown},
    {"InsertConnectorDown", InsertConnectorDown, 7, kDown},
};

class Connectors : public ::testing::Test {
protected:
    platform::RecordingSurface canvas;
    model::Drawing& d = drawing();
};

// At scale 2 by 0.5 the socket's radius follows the x factor in every form.
TEST_F(Connectors, DrawTheFormOfTheirRotationAndRecordEveryRotation)
{
    // The device count is read before each run, so each row must add exactly one device at that
    // index.
    for (const ConnectorCase& c : kConnectors) {
        const std::string what = std::string(c.key) + " rotation " + std::to_string(c.rotation);
        canvas.clearLog();
        const int devices = d.DeviceCount;
        RoutineCall call;
        call.scaleX = 2.0f;
        call.scaleY = 0.5f;
        call.rotation = c.rotation;
        run(c.routine, canvas, call);
        expectStrokes(canvas.drawing(), c.strokes, call, false, what);
        // The filled pin changes no fill setting of the surface.
        for (const auto& made : canvas.calls()) EXPECT_FALSE(made.isProperty) << what;
        ASSERT_EQ(d.DeviceCount, devices + 1) << what;
        // The record holds the point (1, 2), scales 2 and 0.5 and the rotation as passed, even for
        // rotations that draw nothing.
        EXPECT_EQ(bars(d.DeviceRecord[devices]), QLatin1String(c.key) + QStringLiteral("|1|2|16711680||2|0.5|") +
                                                      QString::number(c.rotation) + QStringLiteral("|False"))
            << what;
    }
    EXPECT_EQ(d.LabelCount, 0) << "connectors attach no label";
}

TEST_F(Connectors, AFailingStrokeIsSkippedAndTheDeviceStillRecorded)
{
    RoutineCall call;
    call.X = 3.0e38f;  // the second lead's far end lies beyond the largest single
    call.scaleX = 1.7e38f;
    // Only the last lead, ending at 3e38 + 0.25 × 1.7e38 = 3.425e38, exceeds the float maximum;
    // this routine carries on past it, so five strokes are drawn and the device is still recorded.
    run(InsertConnectorRight, canvas, call);
    EXPECT_EQ(canvas.drawing().size(), 5u);
    EXPECT_EQ(d.DeviceCount, 1);
}

TEST_F(Connectors, DrawWithoutRecordingOnThePrinterAndDuringARedraw)
{
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    // At rotation 0 the IEC connector's four strokes reach the printer, and ConnectorDown draws
    // its six during a redraw; neither run records.
    run(InsertIECConnector, printer, {});
    EXPECT_EQ(printer.drawing().size(), 4u);
    model::editState().RedrawInProgress = mainwindow::True;
    run(InsertConnectorDown, canvas, {});
    EXPECT_EQ(canvas.drawing().size(), 6u);
    EXPECT_EQ(d.DeviceCount, 0);
}

class ConnectorsOnTheWindow : public CanvasTest {};

TEST_F(ConnectorsOnTheWindow, AHorizontalConnectorLandsOnTheSnapPoint)
{
    arm(QStringLiteral("Connector, Horizontal"));
    // Arming the horizontal connector and clicking at (2, 3) records InsertConnectorRight with no
    // label.
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertConnectorRight"));
    EXPECT_EQ(d().LabelCount, 0);
    // (2.175, 3) is kRight's offset 0.175 along x at scale 1, where the second lead begins.
    const QImage image = form->picVT->image();
    // The tip of the larger chevron.
    EXPECT_TRUE(inkNear(image, form->picVT->toDeviceX(2.175f), form->picVT->toDeviceY(3.0f)));
}

}  // namespace
