// Filling the palette with each built-in library, as the start-up and the
// Libraries menu do: NEMA Electrical (92 buttons, 111 picture pairs), IEC (88
// buttons, 115 pairs) and Electronic (61 buttons, 104 pairs), every pair
// drawn on the button-picture surface. The NEMA Electrical fill runs inside
// the main window's start-up, so it must stay a small part of that budget;
// the other two run when the user picks them from the menu.
#include "mainwindow/tool_state.h"
#include "palette/electronic_palette.h"
#include "palette/iec_palette.h"
#include "palette/nema_electrical.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/surface_image.h"

#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void fillBench(benchmark::State& state, const palette::PaletteLibrary& library)
{
    QWidget host;
    platform::ControlArray<QPushButton> cmdSym([&](int) { return new QPushButton(&host); });
    for (int i = 1; i <= model::editState().LastBuiltInButton; ++i) cmdSym.load(i);
    palette::DimensionButtonImages(model::editState().LastBuiltInButton);
    platform::ImageSurface& box = palette::ButtonPictureSurface();
    for (auto _ : state) palette::FillBuiltInLibrary(library, cmdSym, box);
}

void NemaElectricalFill(benchmark::State& state) { fillBench(state, palette::NemaElectricalLibrary()); }
void IECFill(benchmark::State& state) { fillBench(state, palette::IECLibrary()); }
void ElectronicFill(benchmark::State& state) { fillBench(state, palette::ElectronicLibrary()); }

BENCHMARK(NemaElectricalFill)->Unit(benchmark::kMillisecond);
BENCHMARK(IECFill)->Unit(benchmark::kMillisecond);
BENCHMARK(ElectronicFill)->Unit(benchmark::kMillisecond);

}  // namespace
