// Copy and paste on a large drawing: on the real main window holding 10 000
// devices, a band of 1 000 selected devices is copied at a first point, then
// pasted at a further point: the devices appended, the whole drawing redrawn
// with its record lines, and one undo snapshot. Each paste must stay under
// 100 ms.
#include "bench_main_window.h"

#include "mainwindow/canvas_events.h"
#include "mainwindow/frm_vt.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_state.h"

#include <benchmark/benchmark.h>

namespace {

struct Setup : BenchMainWindow {
    Setup()
    {
        // The band: the first 1 000 devices.
        model::Drawing& d = model::drawing();
        for (int i = 0; i < 1000; ++i) d.DeviceSelected[static_cast<std::size_t>(i)] = model::True;
        d.SelectedCount = 1000;
    }

    // Edit > Copy and the first point at (1, 1).
    void copy()
    {
        model::EditState& t = model::editState();
        t.CopyMoveActive = model::True;
        t.MoveNotCopy = model::False;
        t.CopyMoveState = 1;
        t.SnapX = t.SnapY = 1.0f;
        mainwindow::CopyMovePoint(*form);
    }

    // A further point: one paste.
    void paste(float x, float y)
    {
        model::EditState& t = model::editState();
        t.SnapX = x;
        t.SnapY = y;
        mainwindow::CopyMovePoint(*form);
    }
};

void CopyBandOfThousand(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        s.copy();
        benchmark::DoNotOptimize(model::copyBuffer().CopyDeviceCount);
    }
    state.counters["copied"] = model::copyBuffer().CopyDeviceCount;
}

void PasteThousandIntoTenThousand(benchmark::State& state)
{
    Setup s;
    s.copy();
    int i = 0;
    for (auto _ : state) {
        s.paste(1.0f + 0.25f * float(i % 20), 2.0f);
        ++i;
        // Back to 10 000 devices, untimed, so that every paste meets the
        // same drawing.
        state.PauseTiming();
        model::Drawing& d = model::drawing();
        d.DeviceCount = 10000;
        d.resizeDeviceLists(10000);
        state.ResumeTiming();
    }
    state.counters["pasted"] = model::copyBuffer().CopyDeviceCount;
}

BENCHMARK(CopyBandOfThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteThousandIntoTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
