// A large drawing on the real main window: 10 000 elements (contacts and
// lines, half each) and 300 labels, opened from its file as a user opens
// it. Each interaction is timed from the handler to the frame painted (the
// posted events delivered and the window's pending repaint done):
//   - one zoom step (a click on the canvas with Zoom In or Zoom Out armed),
//   - a band over everything that selects it all, and one that deselects it
//     all again,
//   - one undo (Ctrl+Z) of a placement, and the undo of a delete of
//     everything (Select All, Shift+Del),
//   - one click on a scroll arrow, zoomed in,
//   - opening the drawing, and opening one of 30 000 elements.
// Each must be shown within 100 ms; the open of 30 000 elements within 300 ms.
// Run with QT_QPA_PLATFORM=xcb on a display to time the frames shown there.
#include "bench_drawing.h"
#include "large_drawing.h"

#include <QScrollBar>

namespace {

using largedrawing::Setup;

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
// element and label; between the timed bands, an untimed band deselects
// them all again.
void BandSelectingAll(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        s.bandOverAll();
        state.PauseTiming();
        state.counters["selected"] = model::drawing().SelectedCount;
        s.bandOverAll();
        state.ResumeTiming();
    }
    s.report(state);
}

// The same band over a drawing that is all selected: it deselects every
// element and label (an untimed band selects them again in between).
void BandDeselectingAll(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        s.bandOverAll();
        state.counters["selected"] = model::drawing().SelectedCount;
        state.ResumeTiming();
        s.bandOverAll();
    }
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

// The drawing opened again, everything selected and deleted (untimed), then
// the undo that brings it all back: every element and label parsed and
// redrawn, every label control shown again.
void UndoOfDeleteAll(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        s.open();  // a fresh undo ring: the undo takes back the delete
        s.showFrame();
        s.deleteAll();
        if (model::drawing().DeviceCount != 0) state.SkipWithError("the delete left elements");
        state.ResumeTiming();
        mainwindow::mnuEditUndo_Click(*s.form);
        s.showFrame();
    }
    state.counters["restored"] = model::drawing().DeviceCount;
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
BENCHMARK(BandSelectingAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BandDeselectingAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(UndoOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(UndoOfDeleteAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ScrollStepOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenThirtyThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
