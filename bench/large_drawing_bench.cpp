// A large drawing on the real main window: 10 000 elements (contacts and
// lines, half each) and 300 labels, opened from its file as a user opens
// it. Each interaction is timed from the handler to the frame painted (the
// posted events delivered and the window's pending repaint done):
//   - one zoom step (a click on the canvas with Zoom In or Zoom Out armed),
//   - a band selection of everything (press, drag, release),
//   - one undo (Ctrl+Z),
//   - one click on a scroll arrow, zoomed in,
//   - opening the drawing, and opening one of 30 000 elements.
// Each must be shown within 100 ms; the open of 30 000 elements within 300 ms.
#include "bench_drawing.h"

#include "app/folders.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/page_view.h"
#include "model/section_texts.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The 1920 x 1080 screen at 96 dpi that the tests use, unless the caller
// chose a platform; set before main makes the application.
const bool screenChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VOLTRANE_OFFSCREEN_CONFIG);
    return true;
}();

// Any message box is a fault of the benchmark: it is counted and answered OK.
class CountingPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.prompt));
        ++shown;
        return platform::vbOK;
    }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
    int shown = 0;
};

void addElement(const QString& kind, float x, float y, float x2, float y2)
{
    QString k = kind;
    std::int32_t colour = 0;
    QString text;
    float radius = 0, start = 0, end = 0, aspect = 0, scaleX = 1, scaleY = 1;
    std::int16_t direction = 0, rotation = 0, flag = 0;
    model::AddElement(k, x, y, colour, text, x2, y2, radius, direction, start, end, aspect, scaleX, scaleY,
                      rotation, flag);
}

// The page filled on a 0.25-inch grid: contacts, and lines a quarter inch
// long between them; labels of 8 points spread over the page.
void buildDrawing(int elements, int labels)
{
    for (int i = 0; i < elements; ++i) {
        const float x = 0.25f + 0.25f * float(i % 32);
        const float y = 0.25f + 0.25f * float((i / 32) % 42);
        if (i % 2 == 0) addElement(QStringLiteral("InsertContactNO"), x, y, 0, 0);
        else addElement(QStringLiteral("InsertSavedLine"), x, y, x + 0.25f, y);
    }
    for (int i = 0; i < labels; ++i)
        model::AddLabel(QStringLiteral("CR%1").arg(i), 0.3f + 0.5f * float(i % 15), 0.4f + 0.5f * float(i / 15 % 20),
                        0, QStringLiteral("Arial"), 8, 0, 0);
    model::SaveDevicesAndLabels();
}

// The main window as the program starts it, with the drawing of the given
// size saved to a file and opened from it.
struct Setup {
    QTemporaryDir root;
    CountingPrompts prompts;
    std::unique_ptr<mainwindow::FrmVT> form;
    QString file;

    explicit Setup(int elements = 10000, int labels = 300)
    {
        platform::setPromptHandler(&prompts);
        app::AppFolders& f = app::folders();
        f.AppFolder = root.path() + QStringLiteral("/app/");
        f.TempDrawingFolder = f.AppFolder;
        app::setDataFolder(f, root.path() + QStringLiteral("/data/"));
        for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.BitmapsFolder, f.DataFilesFolder})
            QDir().mkpath(folder);
        form = std::make_unique<mainwindow::FrmVT>();
        form->Form_Load();
        form->show();
        settle();

        model::editState().AttachLabels = mainwindow::False;
        buildDrawing(elements, labels);
        model::editState().AttachLabels = mainwindow::True;
        file = QStringLiteral("Large%1.vtd").arg(elements);
        model::Drawing& d = model::drawing();
        d.CurrentFolder = f.DrawingsFolder;
        d.CurrentFile = file;
        model::SaveSchematic();
        open();
        settle();
    }
    ~Setup()
    {
        form.reset();
        platform::setPromptHandler(nullptr);
    }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

    void open()
    {
        model::Drawing& d = model::drawing();
        d.CurrentFolder = app::folders().DrawingsFolder;
        d.CurrentFile = file;
        d.OpenPending = model::True;
        model::OpenDrawing();
    }

    // The frame the user sees: the posted events delivered (layouts, the
    // canvas's queued repaint) and the window's pending repaint painted.
    void showFrame()
    {
        QApplication::processEvents();
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(form->windowHandle(), &request);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void report(benchmark::State& state) const
    {
        state.counters["elements"] = model::drawing().DeviceCount;
        state.counters["labels"] = model::drawing().LabelCount;
        if (prompts.shown != 0) state.SkipWithError("a message box was shown");
    }
};

// Zoomed in once (125 %), then Zoom In, Zoom Out and so on between 125 and
// 156.25 %: each a click on the canvas's middle.
void ZoomStepOnTenThousand(benchmark::State& state)
{
    Setup s;
    mainwindow::cmdZoomIn_Click(*s.form);
    mainwindow::picVT_MouseDown(*s.form, 1, 0, 4.25f, 5.5f);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (i++ % 2 == 0) mainwindow::cmdZoomIn_Click(*s.form);
        else mainwindow::cmdZoomOut_Click(*s.form);
        s.showFrame();
        state.ResumeTiming();
        mainwindow::picVT_MouseDown(*s.form, 1, 0, 4.25f, 5.5f);
        mainwindow::picVT_MouseUp(*s.form, 1, 0, 4.25f, 5.5f);
        s.showFrame();
    }
    s.report(state);
}

// A band from the page's upper left to its lower right, selecting every
// element and label; the next band deselects them all again.
void BandSelectionOfAll(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        mainwindow::picVT_MouseMove(*s.form, 0, 0, 0.05f, 0.05f);
        mainwindow::picVT_MouseDown(*s.form, 1, 0, 0.05f, 0.05f);
        mainwindow::picVT_MouseMove(*s.form, 1, 0, 8.45f, 10.95f);
        mainwindow::picVT_MouseUp(*s.form, 1, 0, 8.45f, 10.95f);
        s.showFrame();
    }
    state.counters["selected"] = model::drawing().SelectedCount;
    s.report(state);
}

// Undo, step by step, after 100 placements that each took a snapshot.
void UndoOnTenThousand(benchmark::State& state)
{
    Setup s;
    for (int i = 0; i < 100; ++i) addBenchDevice(i, QStringLiteral("InsertContactNC"));
    s.showFrame();
    for (auto _ : state) {
        mainwindow::mnuEditUndo_Click(*s.form);
        s.showFrame();
    }
    s.report(state);
}

// Zoomed in twice about the page's middle, a click on the vertical scroll
// bar's lower arrow, then on its upper arrow, and so on.
void ScrollStepOnTenThousand(benchmark::State& state)
{
    Setup s;
    for (int k = 0; k < 2; ++k) {
        mainwindow::cmdZoomIn_Click(*s.form);
        mainwindow::picVT_MouseDown(*s.form, 1, 0, 4.25f, 5.5f);
    }
    mainwindow::cmdReset_Click(*s.form);
    s.showFrame();
    QScrollBar* bar = s.form->VScroll1;
    int i = 0;
    for (auto _ : state) {
        bar->triggerAction(i++ % 2 == 0 ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
        s.showFrame();
    }
    state.counters["scroll"] = bar->value();
    s.report(state);
}

void OpenDrawing(benchmark::State& state, int elements)
{
    Setup s(elements);
    for (auto _ : state) {
        s.open();
        s.showFrame();
    }
    s.report(state);
}

void OpenTenThousand(benchmark::State& state) { OpenDrawing(state, 10000); }
void OpenThirtyThousand(benchmark::State& state) { OpenDrawing(state, 30000); }

BENCHMARK(ZoomStepOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BandSelectionOfAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(UndoOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScrollStepOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenThirtyThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
