// Recording and redrawing a large drawing: n devices added one by one with
// AddElement (each with its undo snapshot, as a placement takes it), and a
// full RedrawCircuit of 10 000 devices on a page-sized canvas with the grid.
// Adding must stay linear in n; the redraw must stay under 200 ms.
#include "bench_drawing.h"
#include "bench_window.h"

#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "platform/surface_canvas.h"
#include "render/primitives.h"
#include "render/redraw.h"


#include <benchmark/benchmark.h>

#include <array>

namespace {

const std::array<const char*, 12> kContacts = {
    "InsertContactNO",         "InsertContactNC",         "InsertContactNOClosed",  "InsertContactNCOpened",
    "InsertContactNO90",       "InsertContactNC90",       "InsertContactNO90Closed", "InsertContactNC90Opened",
    "InsertIECContactNOHorz",  "InsertIECContactNCHorz",  "InsertIECContactNO",      "InsertIECContactNC"};

// Device i of the contact kinds in turn.
void addDevice(int i) { addBenchDevice(i, QLatin1String(kContacts[i % kContacts.size()])); }

void AddDevices(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        model::drawing() = model::Drawing();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) addDevice(i);
        benchmark::DoNotOptimize(model::drawing().DeviceCount);
    }
    state.SetComplexityN(n);
}

void RedrawTenThousand(benchmark::State& state)
{
    model::drawing() = model::Drawing();
    for (int i = 0; i < 10000; ++i) addDevice(i);
    platform::CanvasSurface canvas;
    canvas.resize(816, 1056);  // 8.5 by 11 inches at 96 dpi
    canvas.Scale(0, 0, 8.5f, 11.0f);
    const BenchWindow window(&canvas);
    for (auto _ : state) {
        render::RedrawCircuit();
        const QImage image = canvas.image();  // ends the drawing, as a repaint does
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(AddDevices)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(RedrawTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
