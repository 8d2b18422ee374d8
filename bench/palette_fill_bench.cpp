// Filling the palette with the NEMA Electrical library, as the start-up and
// the Libraries menu do: 92 buttons, 111 picture pairs on the button-picture
// surface. It runs inside the main window's start-up, so it must stay a small
// part of that budget.
#include "mainwindow/tool_state.h"
#include "palette/nema_electrical.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/surface_image.h"

#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void NemaElectricalFill(benchmark::State& state)
{
    QWidget host;
    platform::ControlArray<QPushButton> cmdSym([&](int) { return new QPushButton(&host); });
    for (int i = 1; i <= model::editState().LastBuiltInButton; ++i) cmdSym.load(i);
    palette::DimensionButtonImages(model::editState().LastBuiltInButton);
    platform::ImageSurface& box = palette::ButtonPictureSurface();
    for (auto _ : state) palette::FillBuiltInLibrary(palette::NemaElectricalLibrary(), cmdSym, box);
}

BENCHMARK(NemaElectricalFill)->Unit(benchmark::kMillisecond);

}  // namespace
