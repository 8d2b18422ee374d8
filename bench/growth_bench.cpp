// How each interaction grows with the drawing: open, redraw, save, Select
// All, a band that selects everything and one that deselects it, a zoom step,
// a delete of everything and its undo, on the real main window holding
// 5 000, 10 000, 20 000 and 30 000 elements (contacts and lines, half each)
// and 300 labels. Each is timed from its handler to the frame painted.
// After the usual table, each interaction's growth is printed: the slope of
// its time against the element count on log-log axes, fitted by least
// squares over the four sizes (1 is linear, 2 quadratic), for wall and for
// processor time. With --benchmark_repetitions the medians are fitted.
#include "large_drawing.h"

#include "mainwindow/canvas_events.h"
#include "model/drawing_files.h"
#include "model/page_view.h"
#include "render/redraw.h"

#include <QApplication>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using largedrawing::Setup;

constexpr int Sizes[] = {5000, 10000, 20000, 30000};

// One main window at a time, for the size asked for last: the interactions
// of one size run on it in turn. It goes before the application does.
std::unique_ptr<Setup> setup;

Setup& setupFor(int elements)
{
    static int size = 0;
    if (!setup || size != elements) {
        setup.reset();
        setup = std::make_unique<Setup>(elements);
        size = elements;
    }
    return *setup;
}

// The drawing as it was opened: nothing selected, the view at 100 %.
void reopen(Setup& s)
{
    s.open();
    s.showFrame();
}

struct Interaction {
    const char* name;
    void (*prepare)(Setup&);  // untimed
    void (*act)(Setup&);      // timed, to the frame painted
};

const Interaction Interactions[] = {
    {"Open", [](Setup&) {}, [](Setup& s) { reopen(s); }},
    {"Redraw", [](Setup&) {},
     [](Setup& s) {
         render::RedrawCircuit();
         s.showFrame();
     }},
    {"Save", [](Setup&) {}, [](Setup&) { model::SaveSchematic(); }},
    {"SelectAll", reopen,
     [](Setup& s) {
         mainwindow::mnuEditSelectAll_Click(*s.form);
         s.showFrame();
     }},
    {"BandSelecting", reopen, [](Setup& s) { s.bandOverAll(); }},
    {"BandDeselecting",
     [](Setup& s) {
         reopen(s);
         s.bandOverAll();
     },
     [](Setup& s) { s.bandOverAll(); }},
    {"DeleteAll",
     [](Setup& s) {
         reopen(s);
         mainwindow::mnuEditSelectAll_Click(*s.form);
         s.showFrame();
     },
     [](Setup& s) {
         mainwindow::mnuEditDelete_Click(*s.form);
         s.showFrame();
     }},
    {"UndoOfDeleteAll",
     [](Setup& s) {
         reopen(s);
         s.deleteAll();
     },
     [](Setup& s) {
         mainwindow::mnuEditUndo_Click(*s.form);
         s.showFrame();
     }},
    // A step in from 100 %, then out again, and so on.
    {"ZoomStep",
     [](Setup& s) {
         if (model::pageView().ZoomFactor > 1.0f) mainwindow::cmdZoomOut_Click(*s.form);
         else mainwindow::cmdZoomIn_Click(*s.form);
     },
     [](Setup& s) {
         mainwindow::picVT_MouseDown(*s.form, 1, 0, 4.25f, 5.5f);
         mainwindow::picVT_MouseUp(*s.form, 1, 0, 4.25f, 5.5f);
         s.showFrame();
     }},
};

void Run(benchmark::State& state, const Interaction* interaction)
{
    Setup& s = setupFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        interaction->prepare(s);
        state.ResumeTiming();
        interaction->act(s);
    }
    s.report(state);
    state.SetComplexityN(state.range(0));
}

// The usual table, then the log-log slope of each interaction's times.
class GrowthReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool repeated = run.repetitions > 1;
            if (run.error_occurred) continue;
            if (repeated ? run.aggregate_name != "median" : run.run_type != Run::RT_Iteration) continue;
            // "Growth/Open/5000" and its aggregates: the interaction and the size.
            const std::string name = run.run_name.function_name;
            Point& p = points_[name][std::stod(run.run_name.args)];
            p.wall = run.GetAdjustedRealTime();  // in the unit of the run: ms
            p.cpu = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s", "Interaction (ms, wall/cpu)");
        for (int n : Sizes) std::printf(" %13d", n);
        std::printf("   slope wall  slope cpu\n");
        for (const auto& [name, points] : points_) {
            std::printf("%-28s", name.c_str());
            for (int n : Sizes) {
                const auto p = points.find(n);
                if (p == points.end()) std::printf(" %13s", "-");
                else std::printf(" %6.1f/%6.1f", p->second.wall, p->second.cpu);
            }
            std::printf("   %10.2f %10.2f\n", slope(points, &Point::wall), slope(points, &Point::cpu));
        }
    }

private:
    struct Point {
        double wall = 0.0, cpu = 0.0;
    };

    // Least squares over log n and log t.
    static double slope(const std::map<double, Point>& points, double Point::*time)
    {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        int k = 0;
        for (const auto& [n, p] : points) {
            if (p.*time <= 0.0) continue;
            const double x = std::log(n), y = std::log(p.*time);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
            ++k;
        }
        const double d = k * sxx - sx * sx;
        return k < 2 || d == 0.0 ? NAN : (k * sxy - sx * sy) / d;
    }

    std::map<std::string, std::map<double, Point>> points_;
};

}  // namespace

int main(int argc, char** argv)
{
    (void)largedrawing::screenChosen;
    QApplication application(argc, argv);
    // Size by size, so that each drawing is built once.
    for (int n : Sizes)
        for (const Interaction& interaction : Interactions)
            benchmark::RegisterBenchmark((std::string("Growth/") + interaction.name).c_str(), Run, &interaction)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    setup.reset();
    benchmark::Shutdown();
    return 0;
}
