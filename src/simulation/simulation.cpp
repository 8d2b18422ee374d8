#include "model/scroll_bars.h"
#include "simulation/simulation.h"

#include "app/folders.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/runtime_error.h"
#include "platform/timer.h"
#include "render/redraw.h"
#include "render/zoom.h"

#include <QStringList>

#include <limits>

namespace simulation {
namespace {

using model::False;
using model::True;

// What a step does to the timing relay.
enum class Relay { Unchanged, On, Off };

// One row of a step table: the circuit, the push button and the state it
// applies to (nullptr: any state; the rows of a button are read in order,
// so a row for one state comes before the row for the others), the frame
// it opens, and what it does to the relay and the state (nullptr: kept).
struct Step {
    std::int16_t demo;
    const char* button;
    const char* state;
    const char* frame;
    Relay relay;
    const char* newState;
};

// Pressing a push button: never changes the state.
const Step PressSteps[] = {
    {0, "Start1", "2ON", "Start1.CR2.On.vtd", Relay::Unchanged, nullptr},
    {0, "Start1", nullptr, "Start1.vtd", Relay::Unchanged, nullptr},
    {0, "Stop1", "2ON", "Stop1.CR2.On.vtd", Relay::Unchanged, nullptr},
    {0, "Stop1", nullptr, "Stop1.vtd", Relay::Unchanged, nullptr},
    {0, "Start2", nullptr, "Start2.vtd", Relay::Unchanged, nullptr},
    {0, "Stop2", nullptr, "Stop2.vtd", Relay::Unchanged, nullptr},
    {1, "Start1", "TimerExpired", "Start.T1.Expired.vtd", Relay::Unchanged, nullptr},
    {1, "Start1", nullptr, "Start.vtd", Relay::On, nullptr},
    {1, "Stop1", nullptr, "Stop.vtd", Relay::Off, nullptr},
    {2, "Start1", nullptr, "Start.vtd", Relay::Unchanged, nullptr},
    {2, "Stop1", "TimerExpired", "Stop.Off.vtd", Relay::Unchanged, nullptr},
    {2, "Stop1", nullptr, "Stop.vtd", Relay::On, nullptr},
};

// Releasing it: never touches the relay.
const Step ReleaseSteps[] = {
    {0, "Start1", "2ON", "CR2.On.vtd", Relay::Unchanged, nullptr},
    {0, "Start1", nullptr, "Off.vtd", Relay::Unchanged, ""},
    {0, "Stop1", "2ON", "CR2.On.vtd", Relay::Unchanged, nullptr},
    {0, "Stop1", nullptr, "Off.vtd", Relay::Unchanged, ""},
    {0, "Start2", nullptr, "CR2.On.vtd", Relay::Unchanged, "2ON"},
    {0, "Stop2", nullptr, "Off.vtd", Relay::Unchanged, ""},
    {1, "Start1", "TimerExpired", "T1.Expired.vtd", Relay::Unchanged, nullptr},
    {1, "Start1", nullptr, "T1.Started.vtd", Relay::Unchanged, ""},
    {1, "Stop1", nullptr, "Off.vtd", Relay::Unchanged, ""},
    {2, "Start1", nullptr, "T1.Started.vtd", Relay::Unchanged, "TimerOn"},
    {2, "Stop1", "TimerExpired", "Off.vtd", Relay::Unchanged, ""},
    {2, "Stop1", nullptr, "T1.Stopped.vtd", Relay::Unchanged, nullptr},
};

struct Rectangle {
    const char* button;
    float left, right, top, bottom;
};

// The push buttons' places on the frames, in inches; circuits 1 and 2 share
// theirs. The Stop column comes first.
const Rectangle SealRectangles[] = {
    {"Stop1", 2.0f, 2.5f, 0.5f, 1.0f},
    {"Stop2", 2.0f, 2.5f, 3.0f, 3.5f},
    {"Start1", 4.5f, 5.0f, 0.5f, 1.0f},
    {"Start2", 4.5f, 5.0f, 3.0f, 3.5f},
};
const Rectangle TimerRectangles[] = {
    {"Stop1", 2.0f, 2.5f, 0.5f, 1.0f},
    {"Start1", 4.0f, 4.5f, 0.5f, 1.0f},
};

// The top-level menus the mode hides, in the order it hides them.
const char* const HiddenMenus[] = {"mnuEdit",      "mnuFile",    "mnuInsert", "mnuAdmin",
                                   "mnuLayout",    "mnuLibraries", "mnuManage", "mnuUOptions"};

void switchRelay(bool on)
{
    if (platform::Timer* relay = model::window().relayTimer()) relay->setEnabled(on);
}

// The common last act of every step: the frame opened as a drawing. A frame
// is not a drawing of the user's: a template waiting for the next drawing
// opened is not merged into it and keeps waiting.
void openFrame(const QString& frame)
{
    model::Drawing& d = model::drawing();
    model::FileState& files = model::fileState();
    d.CurrentFile = simulation().SimulationPrefix + frame;
    d.OpenPending = True;
    const model::FileState waiting = files;
    files.TemplateLoaded = false;
    model::OpenDrawing();
    if (waiting.TemplateLoaded) {
        files.TemplateLoaded = true;
        files.TemplateDevices = waiting.TemplateDevices;
        files.TemplateLabels = waiting.TemplateLabels;
    }
}

// The window as it was before the mode: the menus given, the tool bar, the
// palette and the Design Symbol button back, the panel and the legend gone.
void leaveMode(const QStringList& menus)
{
    model::Window& w = model::window();
    Simulation& s = simulation();
    model::editState().SimulationMode = False;
    for (const QString& menu : menus) w.setMenuVisible(menu, true);
    w.setSimulationPanelVisible(false);
    w.setToolBarVisible(true);
    w.setDesignSymbolEnabled(true);
    w.setSimulationLegendVisible(false);
    for (int i : s.ButtonsHidden) w.setPaletteButtonVisible(i, true);
    s.ButtonsHidden.clear();
    w.setCanvasHandPointer(false);
}

const Step* findStep(const Step* first, const Step* last)
{
    const Simulation& s = simulation();
    for (const Step* row = first; row != last; ++row) {
        if (row->demo != s.SimulationDemo || s.SimulationButton != QLatin1String(row->button)) continue;
        if (row->state && s.SimulationState != QLatin1String(row->state)) continue;
        return row;
    }
    return nullptr;
}

}  // namespace

Simulation& simulation()
{
    static Simulation s;
    return s;
}

QString SimulationFolder() { return app::folders().AppFolder + QStringLiteral("Simulation Files/"); }

QString FramePrefix(std::int16_t demo, const QString& view)
{
    const QString letter = view == QLatin1String("Current") ? QStringLiteral("C") : QStringLiteral("V");
    return letter + QStringLiteral("_Demo_") + QString::number(demo + 1) + QStringLiteral("_");
}

QString PushButtonAt(std::int16_t demo, float X, float Y)
{
    const auto find = [X, Y](const auto& rectangles) -> QString {
        for (const Rectangle& r : rectangles)
            if (X >= r.left && X <= r.right && Y >= r.top && Y <= r.bottom) return QLatin1String(r.button);
        return QString();
    };
    if (demo == 0) return find(SealRectangles);
    if (demo == 1 || demo == 2) return find(TimerRectangles);
    return QString();
}

void StartSimulation(std::int16_t demo)
{
    model::Drawing& d = model::drawing();
    model::EditState& edit = model::editState();
    model::Window& w = model::window();
    Simulation& s = simulation();

    // 1. The save question; Cancel, or a save that went to Save As, starts nothing.
    if (d.DrawingChanged != 0) {
        model::PromptSaveChanges();
        d.CloseCancelled = False;
        if (d.DrawingChanged != 0) return;
    }
    // An expiry of an earlier run has nothing to act on in this one.
    switchRelay(false);
    const bool restart = edit.SimulationMode != 0;

    // 2.-3. The legend; the menus.
    w.setSimulationLegendVisible(true);
    QStringList menusShown;
    for (const char* menu : HiddenMenus) {
        if (w.menuVisible(QLatin1String(menu))) menusShown << QLatin1String(menu);
        w.setMenuVisible(QLatin1String(menu), false);
    }
    // 4.-5.
    edit.SimulationMode = True;
    s.SimulationView = QStringLiteral("Voltage");
    // 6.-8. The panel in the tool bar's place. Design Symbol would put the
    // frame aside as a drawing and its design area would take the frames
    // that follow: it is off with the other editing commands.
    w.setToolBarVisible(false);
    w.setDesignSymbolEnabled(false);
    w.setSimulationPanelVisible(true);
    w.setSimulationPeriodText(QString::number(s.SimulationPeriod));
    // 9. The palette.
    if (!restart) s.ButtonsHidden = w.visiblePaletteButtons();
    for (int i : s.ButtonsHidden) w.setPaletteButtonVisible(i, false);
    // 10.-11.
    s.SimulationDemo = demo;
    s.SimulationState.clear();
    s.SimulationPrefix = FramePrefix(demo, s.SimulationView);
    const QString folderBefore = d.CurrentFolder;
    const QString fileBefore = d.CurrentFile;
    const std::uint32_t drawingBefore = d.DrawingsBegun;
    d.CurrentFolder = SimulationFolder();
    openFrame(QStringLiteral("Off.vtd"));
    // A first frame that did not open leaves the user's own drawing on the
    // canvas: no simulation runs on it, and it keeps its name and the
    // changes that the question's No gave up for the frame.
    if (!restart && d.DrawingsBegun == drawingBefore) {
        d.CurrentFolder = folderBefore;
        d.CurrentFile = fileBefore;
        leaveMode(menusShown);
        model::GiveBackDroppedChanges();
    }
}

void EndSimulation()
{
    model::Drawing& d = model::drawing();
    model::EditState& edit = model::editState();
    model::Window& w = model::window();

    // 1.
    w.applyDisplayOptions();
    switchRelay(false);
    // 2.
    if (edit.SimulationMode != 0) {
        // All eight menus come back, Insert and Manage too, which the window
        // keeps out of the menu bar until then: ending a simulation is the
        // way to Insert > Picture File.
        QStringList menus;
        for (const char* menu : HiddenMenus) menus << QLatin1String(menu);
        leaveMode(menus);
        // The last frame stays as a drawing of no name: a Save goes to Save
        // As and can never write over a frame file.
        d.CurrentFolder = app::folders().DrawingsFolder;
        d.CurrentFile.clear();
        d.CaptionMode = 0;
        model::forgetDrawingName();
        w.updateCaption();
        model::UpdateScrollBars();
    }
    // 3.
    render::RedrawCircuit();
}

void SimulationHitTest(float X, float Y)
{
    Simulation& s = simulation();
    if (s.SimulationView.isEmpty()) return;
    const QString button = PushButtonAt(s.SimulationDemo, X, Y);
    model::window().setCanvasHandPointer(!button.isEmpty());
    if (!button.isEmpty()) s.SimulationButton = button;
}

void SimulationButtonDown()
{
    const Step* step = findStep(std::begin(PressSteps), std::end(PressSteps));
    if (!step) return;
    if (step->relay != Relay::Unchanged) switchRelay(step->relay == Relay::On);
    openFrame(QLatin1String(step->frame));
}

void SimulationButtonUp()
{
    const Step* step = findStep(std::begin(ReleaseSteps), std::end(ReleaseSteps));
    if (!step) return;
    openFrame(QLatin1String(step->frame));
    if (step->newState) simulation().SimulationState = QLatin1String(step->newState);
}

void SimulationTimerExpired()
{
    Simulation& s = simulation();
    if (model::editState().SimulationMode != 0 && (s.SimulationDemo == 1 || s.SimulationDemo == 2)) {
        openFrame(s.SimulationDemo == 1 ? QStringLiteral("T1.Expired.vtd") : QStringLiteral("Off.vtd"));
        s.SimulationState = QStringLiteral("TimerExpired");
    }
    switchRelay(false);
}

void ChooseSimulationView(const QString& view)
{
    Simulation& s = simulation();
    s.SimulationView = view;
    s.SimulationPrefix = FramePrefix(s.SimulationDemo, view);
    SimulationButtonUp();
}

bool SetSimulationPeriod(const QString& text)
{
    std::int32_t period = 0;
    try {
        const double value = platform::TextToDouble(text);
        if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return false;
        period = platform::CLng(value);
    } catch (const platform::RuntimeError&) {
        return false;
    }
    simulation().SimulationPeriod = period;
    if (platform::Timer* relay = model::window().relayTimer()) relay->setInterval(period);
    return true;
}

}  // namespace simulation
