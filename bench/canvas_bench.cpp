// The pointer over a large drawing: one canvas mouse move with a device tool
// armed (hover scan, snap, cross-hair and the symbol preview), and one
// placing click (the temporary drawing written, the device and its label
// recorded with their snapshot), on the real main window holding 10 000
// devices. Both must stay well under a frame (16 ms) so the pointer never lags.
#include "bench_main_window.h"

#include "mainwindow/canvas_events.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "palette/device_buttons.h"
#include "platform/control_array.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// The main window with a page-sized canvas, 10 000 devices and the
// "Normally Open Contact" tool armed on button 0.
struct Setup : BenchMainWindow {
    Setup()
    {
        palette::setTag((*form->cmdSym)(0), QStringLiteral("Normally Open Contact"));
        model::EditState& t = model::editState();
        t.SelectedButton = 0;
        t.CurrentInsertKey = QStringLiteral("InsertContactNO");
        t.SymbolPreviewOn = mainwindow::True;
        t.ToolChosen = mainwindow::True;
        t.DeviceArmed = mainwindow::True;
        t.AttachLabels = mainwindow::True;
    }
};

void MouseMoveOverTenThousand(benchmark::State& state)
{
    Setup s;
    int i = 0;
    for (auto _ : state) {
        // A new point every time, so no move is skipped as a repeat.
        const float x = 1.0f + 0.01f * float(i % 500);
        const float y = 1.0f + 0.013f * float(i % 700);
        ++i;
        mainwindow::picVT_MouseMove(*s.form, 0, 0, x, y);
        const QImage shown = s.form->picVT->composited();  // the frame the user sees
        benchmark::DoNotOptimize(shown.constBits());
    }
}

void PlacementOnTenThousand(benchmark::State& state)
{
    Setup s;
    int i = 0;
    for (auto _ : state) {
        const float x = 0.5f + 0.25f * float(i % 30);
        ++i;
        mainwindow::picVT_MouseMove(*s.form, 0, 0, x, 5.0f);
        mainwindow::picVT_MouseDown(*s.form, 1, 0, x, 5.0f);
        mainwindow::picVT_MouseUp(*s.form, 1, 0, x, 5.0f);
        const QImage shown = s.form->picVT->composited();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["devices"] = model::drawing().DeviceCount;
}

BENCHMARK(MouseMoveOverTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(PlacementOnTenThousand)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
