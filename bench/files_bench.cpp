// Opening and saving a large drawing: 10 000 elements (contacts, lines,
// circles, arcs) and 2 000 labels. Opening reads the file, parses the three
// sections and redraws on a page-sized canvas; saving writes the whole file.
// Targets on the development machine: open under 300 ms, save under 100 ms.
#include "bench_window.h"

#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/section_texts.h"
#include "platform/prompts.h"
#include "platform/surface_canvas.h"
#include "render/primitives.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every message box is answered OK and every input box with an empty string, so no open or save
// can wait on a reply inside the timed loop.
class SilentPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest&) override { return platform::vbOK; }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
};

// Every kind gets the same colour 0, empty text, start 0.5, end 2.0, direction 1 and unit scales;
// only position, second point and radius differ.
void addElement(QString kind, float x, float y, float x2, float y2, float radius)
{
    std::int32_t colour = 0;
    QString text;
    float start = 0.5f, end = 2.0f, aspect = 0, scaleX = 1, scaleY = 1;
    std::int16_t direction = 1, rotation = 0, flag = 0;
    model::AddElement(kind, x, y, colour, text, x2, y2, radius, direction, start, end, aspect, scaleX, scaleY,
                      rotation, flag);
}

// The drawing on a 0.25-inch grid over the letter page.
void buildDrawing()
{
    // A fresh drawing, so that building again never appends to an earlier one.
    model::drawing() = model::Drawing();
    model::editState().AttachLabels = mainwindow::False;
    static const char* const kinds[] = {"InsertContactNO", "InsertContactNC", "InsertSavedLine", "InsertCircle",
                                        "InsertArc", "InsertIECContactNO"};
    // The grid holds 32 x 42 = 1 344 spots, so the 10 000 elements wrap: i = 1 344 lands on (0.25,
    // 0.25) again. Kinds cycle with i % 6.
    for (int i = 0; i < 10000; ++i) {
        const float x = 0.25f + 0.25f * float(i % 32);
        const float y = 0.25f + 0.25f * float((i / 32) % 42);
        addElement(QLatin1String(kinds[i % 6]), x, y, x + 0.5f, y, 0.0375f);
    }
    // Labels use 30 columns and rows (i / 30) % 40: i = 1 999 goes to column 19, row 66 % 40 = 26,
    // that is (5.05, 6.9).
    for (int i = 0; i < 2000; ++i)
        model::AddLabel(QStringLiteral("CR %1").arg(i), 0.3f + 0.25f * float(i % 30), 0.4f + 0.25f * float(i / 30 % 40),
                        0, QStringLiteral("Arial"), 8, 0, 0);
    model::SaveDevicesAndLabels();
}

// Built once; holds the temporary folders, the canvas and its window, and the drawing saved as
// Large.vtd for the open benchmark to read.
struct Fixture {
    QTemporaryDir root;
    SilentPrompts prompts;
    platform::CanvasSurface canvas;
    std::unique_ptr<BenchWindow> window;
    QString folder;

    Fixture()
    {
        // The handler is set before any file work, so prompts raised while building or saving are
        // answered too.
        platform::setPromptHandler(&prompts);
        app::AppFolders& f = app::folders();
        f.AppFolder = root.path() + QStringLiteral("/app/");
        app::setDataFolder(f, root.path() + QStringLiteral("/data/"));
        for (const QString& d : {f.AppFolder, f.DrawingsFolder, f.DataFilesFolder}) QDir().mkpath(d);
        folder = f.DrawingsFolder;
        canvas.resize(816, 1056);  // 8.5 by 11 inches at 96 dpi
        canvas.Scale(0, 0, 8.5f, 11.0f);
        // The window is installed before the drawing is built and saved, so those calls run with
        // this canvas as the installed window's.
        window = std::make_unique<BenchWindow>(&canvas);
        buildDrawing();
        model::Drawing& d = model::drawing();
        d.CurrentFolder = folder;
        d.CurrentFile = QStringLiteral("Large.vtd");
        model::SaveSchematic();
    }
    ~Fixture()
    {
        // The window goes first, putting back the window installed before it, then the prompt
        // handler is cleared.
        window.reset();
        platform::setPromptHandler(nullptr);
    }
};

Fixture& fixture()
{
    // One fixture for both benchmarks, so the large file is built and written only once.
    static Fixture f;
    return f;
}

void OpenLargeDrawing(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        model::Drawing& d = model::drawing();
        d.CurrentFolder = f.folder;
        d.CurrentFile = QStringLiteral("Large.vtd");
        d.OpenPending = model::True;
        model::OpenDrawing();
        const QImage image = f.canvas.image();  // ends the drawing, as a repaint does
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["devices"] = model::drawing().DeviceCount;
    state.counters["labels"] = model::drawing().LabelCount;
}

void SaveLargeDrawing(benchmark::State& state)
{
    Fixture& f = fixture();
    model::Drawing& d = model::drawing();
    for (auto _ : state) {
        d.CurrentFolder = f.folder;
        // A different name, so saving never overwrites the Large.vtd that the open benchmark
        // reads.
        d.CurrentFile = QStringLiteral("Saved.vtd");
        model::SaveSchematic();
    }
    // The size of the file written by the last save.
    state.counters["bytes"] = static_cast<double>(QFileInfo(f.folder + QStringLiteral("Saved.vtd")).size());
}

BENCHMARK(OpenLargeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargeDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
