// Recording and redrawing a large drawing: n devices added one by one with
// AddElement (each with its undo snapshot, as a placement takes it), and a
// full RedrawCircuit of 10 000 devices on a page-sized canvas with the grid:
// contacts, and every kind that has a drawing routine in equal shares.
// Adding must stay linear in n; each redraw must stay under 200 ms.
#include "bench_drawing.h"
#include "bench_window.h"

#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "platform/surface_canvas.h"
#include "render/primitives.h"
#include "render/redraw.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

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

// Every kind with a drawing routine, with each of its variants.
std::vector<std::pair<QString, std::vector<std::int16_t>>> kindsWithRoutines()
{
    std::vector<std::pair<QString, std::vector<std::int16_t>>> out;
    int count = 0;
    const symbols::DeviceKind* kinds = symbols::deviceKinds(&count);
    for (int k = 0; k < count; ++k) {
        const QString key = QLatin1String(kinds[k].key);
        if (!symbols::routineForKey(key)) continue;
        std::vector<std::int16_t> variants;
        for (std::int16_t v = 0; v < 8 && kinds[k].variants != 0; ++v)
            if (kinds[k].hasVariant(v)) variants.push_back(v);
        if (variants.empty()) variants.push_back(0);
        out.emplace_back(key, std::move(variants));
    }
    return out;
}

// Device i of those kinds in turn, a kind's devices going through its variants.
void addMixedDevice(int i)
{
    static const auto kinds = kindsWithRoutines();
    const auto& [key, variants] = kinds[static_cast<std::size_t>(i) % kinds.size()];
    const std::size_t round = static_cast<std::size_t>(i) / kinds.size();
    addBenchDevice(i, key, variants[round % variants.size()]);
}

void RedrawTenThousand(benchmark::State& state, void (*add)(int))
{
    model::drawing() = model::Drawing();
    for (int i = 0; i < 10000; ++i) add(i);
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
BENCHMARK_CAPTURE(RedrawTenThousand, Contacts, addDevice)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawTenThousand, MixedKinds, addMixedDevice)->Unit(benchmark::kMillisecond);

}  // namespace
