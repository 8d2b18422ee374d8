// Printing a drawing of 10 000 devices (contacts, circles and free lines
// spread over an 8.5 x 11 page) and 1 000 labels to a PDF file through the
// PDF file printer: PrintDrawing from the printer set-up to the written
// file. It must stay under 2 s.
#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "platform/printer.h"
#include "render/printing.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

const std::array<const char*, 4> kContacts = {"InsertContactNO", "InsertContactNC", "InsertContactNO90",
                                              "InsertContactNC90"};

// Element i on a 0.25-inch grid over the page, never at x = 0: every fourth
// a circle, every fourth a free line, the rest contacts.
void addElement(int i)
{
    float X = 0.25f + 0.25f * float(i % 32);
    float Y = 0.25f + 0.25f * float((i / 32) % 42);
    QString kind = QLatin1String(kContacts[i % kContacts.size()]);
    float X2 = 0, Y2 = 0, Radius = 0, StartAngle = 0, EndAngle = 0, Aspect = 0, ScaleX = 1, ScaleY = 1;
    if (i % 4 == 1) {
        kind = QStringLiteral("InsertCircle");
        Radius = 0.1f;
    } else if (i % 4 == 2) {
        kind = QStringLiteral("InsertSavedLine");
        X2 = X + 0.25f;
        Y2 = Y;
    }
    std::int32_t Color = 0;
    QString Text = i % 8 == 2 ? QStringLiteral("DrawWidth=2") : QString();
    std::int16_t Direction = 0, Rotation = 0, Flag = 0;
    model::AddElement(kind, X, Y, Color, Text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect, ScaleX,
                      ScaleY, Rotation, Flag);
}

void PrintTenThousandToPdf(benchmark::State& state)
{
    model::editState().AttachLabels = mainwindow::False;
    model::drawing() = model::Drawing();
    for (int i = 0; i < 10000; ++i) addElement(i);
    for (int i = 0; i < 1000; ++i) {
        model::AddLabel(QStringLiteral("CR%1").arg(i), 0.3f + 0.25f * float(i % 32), 0.1f + 0.25f * float(i / 32), 0,
                        QStringLiteral("Arial"), 8.0f, 0, 0);
    }
    // Each printout takes a new file in the folder; the first one is measured.
    QTemporaryDir folder;
    platform::setPdfOutputFolder(folder.path());
    const QString file = folder.filePath(QStringLiteral("Voltrane Printout.pdf"));
    platform::setCurrentPrinter(platform::pdfPrinterName());
    for (auto _ : state) {
        render::printState().PrintCopies = 1;
        render::PrintDrawing();
    }
    state.counters["pdf_kB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["failed_steps"] = render::printState().Markers[4];
    platform::setPdfOutputFolder(QString());
    platform::installPrinter(nullptr);
}

BENCHMARK(PrintTenThousandToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
