#include "render/printing.h"

#include "app/error_report.h"
#include "app/preferences.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "render/dispatcher.h"
#include "model/page_layouts.h"
#include "render/primitives.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include <limits>

namespace render {

PrintState& printState()
{
    static PrintState state;
    return state;
}

namespace {

constexpr std::int32_t Black = 0;
constexpr std::int32_t White = 0xFFFFFF;
const QString SavedLineKind = QStringLiteral("InsertSavedLine");
const QString HeavyLineText = QStringLiteral("DrawWidth=2");
const QString FallbackLayout = QStringLiteral("11x17Landscape");

std::int32_t printColour(std::int32_t colour) { return colour == White ? Black : colour; }

bool dialogShown() { return model::window().printDialogShown(); }

void setStatus(const QString& text) { model::window().setStatus(text); }

void letEventsRun() { model::window().processEvents(); }

// The width of the label's control on the canvas, in inches of the page;
// without a main window, the label's text in its own font at its nominal size.
float labelControlWidth(const model::Drawing& d, int i)
{
    if (const std::optional<float> width = model::window().labelWidth(i)) return *width;
    model::LabelFontSpec font;
    font.name = d.LabelFont[i].isEmpty() ? QStringLiteral("Arial") : d.LabelFont[i];
    font.size = d.LabelFontSize[i] == 0.0f ? 8.0f : d.LabelFontSize[i];
    font.bold = d.LabelBold[i] != 0;
    font.italic = d.LabelItalic[i] != 0;
    return model::window().sampleTextWidth(font, d.LabelCaption[i]);
}

QString markers(const PrintState& s, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i) parts << QString::number(s.Markers[i]);
    return QStringLiteral("Printer Status: ") + parts.join(QStringLiteral(": "));
}

QString scaleText(const platform::PrinterSurface& printer)
{
    return platform::SingleToText(printer.ScaleWidth()) + QStringLiteral(": ") +
           platform::SingleToText(printer.ScaleHeight());
}

bool onPage(float x, float y)
{
    const model::PageView& view = model::pageView();
    return !(x < 0.0f || x > view.PageWidth || y < 0.0f || y > view.PageHeight);
}

// The printer settings a run changes, as they were before it.
struct SavedSettings {
    std::int16_t drawWidth = 1;
    std::int16_t orientation = platform::OrientPortrait;
    std::int16_t paperSize = platform::paper::Letter;
    std::int16_t scaleMode = 0;
};

void restorePage(platform::PrinterSurface& printer, const SavedSettings& saved)
{
    printer.setPaperSize(saved.paperSize);
    printer.setOrientation(saved.orientation);
    printer.setScaleMode(saved.scaleMode);
}

// Phase 1: the paper, orientation and user scale of the layout key. A
// setting the printer refuses (380) is noted and set-up goes on; any other
// failure is raised to the caller.
void setUpPage(platform::PrinterSurface& printer, PrintState& s, SavedSettings& saved)
{
    const model::PageView& view = model::pageView();
    bool refused = false;
    auto step = [&](const std::function<void()>& body) {
        try {
            body();
        } catch (const platform::RuntimeError& e) {
            if (e.Number != platform::err::InvalidPropertyValue) throw;
            refused = true;
            s.Markers[3] = 3;
        }
    };
    const QString& key = view.PageLayout;
    const std::optional<model::PageLayoutInfo> layout = model::lookupPageLayout(key);
    const bool landscape = layout && layout->orientIndex == 1;

    // 1-3.
    s.Markers[0] = 1;
    saved.drawWidth = printer.DrawWidth();
    saved.orientation = printer.Orientation();
    saved.paperSize = printer.PaperSize();
    saved.scaleMode = printer.ScaleMode();
    step([&] { printer.setOrientation(platform::OrientPortrait); });
    setStatus(markers(s, 1));
    s.Markers[0] = 0;
    s.Markers[1] = 1;

    // 4. The paper of the key's row; landscape turns the sheet, except that
    // 11 x 17 landscape asks for the wide Ledger sheet upright.
    if (layout) {
        step([&] { printer.setPaperSize(layout->row->paperSize); });
        if (landscape && layout->row->ledgerWhenLandscape) {
            s.Markers[2] = 2;
            step([&] { printer.setPaperSize(platform::paper::Ledger); });
            s.Markers[2] = 0;
        } else if (landscape) {
            step([&] { printer.setOrientation(platform::OrientLandscape); });
        }
    } else {
        step([&] { printer.setPaperSize(platform::paper::Letter); });
    }

    // 5-6.
    s.Markers[1] = 0;
    setStatus(markers(s, 3));
    // A file takes the page's own size. The scale is always one unit to the
    // inch both ways, whatever the sheet: a paper smaller than the page cuts
    // the far edges off rather than squeezing the drawing out of shape.
    if (layout) printer.takeExactSheet(view.PageWidth, view.PageHeight);
    auto pageScale = [&] {
        const QSizeF inches = printer.printableInches();
        step([&] { printer.setScaleWidth(static_cast<float>(inches.width())); });
        step([&] { printer.setScaleHeight(static_cast<float>(inches.height())); });
    };
    pageScale();

    // 7. Without a Ledger sheet, 11 x 17 landscape goes on Tabloid turned.
    if (refused && key == FallbackLayout) {
        s.Markers[2] = 2;
        step([&] { printer.setPaperSize(platform::paper::Tabloid); });
        step([&] { printer.setOrientation(platform::OrientLandscape); });
        pageScale();
        s.Markers[2] = 0;
    }

    // 8.
    setStatus(markers(s, 4) + QStringLiteral(": ") + key + QStringLiteral(": ") + scaleText(printer));
}

// Fits a label's text into the width of its control by lowering the font a
// quarter point at a time, down to the smallest size; a printer that will
// not take a size, or cannot measure, still ends the loop.
void fitLabelFont(platform::PrinterSurface& printer, const QString& text, float width,
                  const std::function<void(const std::function<void()>&)>& step)
{
    float size = printer.FontSize();
    bool wider = false;
    auto measure = [&] {
        wider = false;
        step([&] { wider = printer.TextWidth(text) > width; });
    };
    measure();
    while (wider && size - 0.25f >= SmallestLabelFontSize) {
        size -= 0.25f;
        step([&] { printer.setFontSize(size); });
        measure();
    }
}

void printLabel(platform::PrinterSurface& printer, model::Drawing& d, int i,
                const std::function<void(const std::function<void()>&)>& step)
{
    const QString text = d.LabelCaption[i];
    float width = std::numeric_limits<float>::infinity();  // unknown: no fitting
    step([&] { width = labelControlWidth(d, i); });
    step([&] { printer.setFontName(QStringLiteral("Arial")); });
    step([&] { printer.setFontSize(8.0f); });
    step([&] { printer.setFontBold(false); });
    step([&] { printer.setFontItalic(false); });
    step([&] { printer.setFontName(d.LabelFont[i]); });
    step([&] { printer.setFontSize(d.LabelFontSize[i]); });
    step([&] { printer.setFontBold(d.LabelBold[i] != 0); });
    step([&] { printer.setFontItalic(d.LabelItalic[i] != 0); });
    fitLabelFont(printer, text, width, step);
    step([&] { printer.setCurrentX(d.LabelX[i]); });
    step([&] { printer.setCurrentY(d.LabelY[i]); });
    step([&] { printer.setForeColor(printColour(d.LabelColor[i])); });
    step([&] { printer.Print(text); });
}

void printElement(platform::PrinterSurface& printer, model::Drawing& d, std::int16_t i, std::int16_t weight,
                  const std::function<void(const std::function<void()>&)>& step)
{
    step([&] { printer.setDrawWidth(weight); });
    std::int32_t colour = printColour(d.DeviceColor[i]);
    if (d.DeviceKind[i] == SavedLineKind) {
        if (d.DeviceText[i] == HeavyLineText) step([&] { printer.setDrawWidth(platform::toInt16(2 * weight)); });
        step([&] {
            QString style;
            DrawSavedLine(printer, d.DeviceX1[i], d.DeviceY1[i], d.DeviceX2[i], d.DeviceY2[i], colour, style);
        });
    } else {
        step([&] {
            std::int16_t index = i;
            float scaleX = 0.0f;
            float scaleY = 0.0f;
            DrawDevice(d, printer, index, colour, scaleX, scaleY);
        });
    }
}

// Phase 2: the copies, then the printer put back.
void printPages(platform::PrinterSurface& printer, PrintState& s, const SavedSettings& saved)
{
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    model::Drawing& d = model::drawing();
    auto step = [&s](const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
            s.Markers[4] = 4;
        }
    };

    // 9-10.
    t.RedrawInProgress = model::True;
    const std::int16_t copies = s.PrintCopies;
    for (int c = 0; c < copies; ++c) {
        if (dialogShown()) {
            step([&] {
                model::window().setPrintDialogCaption(QStringLiteral("Printing ") + QString::number(c + 1) +
                                              QStringLiteral(" of ") + QString::number(copies));
            });
        }
        step(letEventsRun);
        if (s.PrintCancelled != 0) break;
        if (c >= 1) step([&] { printer.NewPage(); });
        step([&] { printer.setForeColor(Black); });
        step([&] { printer.PSet(100.0f, 100.0f, Black); });

        for (int i = 0; i < d.LabelCount; ++i) {
            step([&] {
                if (onPage(model::at(d.LabelX, i), model::at(d.LabelY, i))) printLabel(printer, d, i, step);
            });
        }
        const std::int16_t weight = app::preferences().PrintLineWeight;
        for (std::int16_t i = 0; i < d.DeviceCount; ++i) {
            step([&] {
                if (onPage(model::at(d.DeviceX, i), model::at(d.DeviceY, i))) printElement(printer, d, i, weight, step);
            });
        }
        for (int i = 0; i < d.PictureCount; ++i) {
            step([&] {
                const model::PictureItem& picture = model::at(d.Pictures, i);
                printer.PaintPicture(picture.Picture, picture.X, picture.Y, std::nullopt, std::nullopt,
                                     platform::RasterOp::SrcAnd);
            });
        }
    }

    // 11-12. The printer keeps the default label font.
    step([&] { printer.setDrawWidth(saved.drawWidth); });
    step([&] { printer.setFontSize(t.DefaultFontSize); });
    step([&] { printer.setFontName(t.DefaultFontName); });
    step([&] { printer.setFontSize(t.DefaultFontSize); });
    if (printer.FontSize() < t.DefaultFontSize - 1) {
        step([&] {
            platform::MsgBox(QStringLiteral("oops... Printer font size is different. ") +
                             platform::SingleToText(printer.FontSize()) +
                             QStringLiteral("\r\nA repair is being attempted."));
        });
        step([&] { printer.setFontSize(t.DefaultFontSize + 1.0f); });
    }

    // 13-18.
    step([&] { printer.EndDoc(); });
    step([&] {
        QString status = markers(s, 5) + QStringLiteral(": ") + view.PageLayout + QStringLiteral(": ") + scaleText(printer);
        // A printout that went into a file says which, with the file's
        // name readable whole however long the folder.
        const QString note = platform::printoutWrittenNote(printer);
        if (note.isEmpty()) setStatus(status);
        else model::window().setStatusNamingFile(status + QStringLiteral("   ") + note, printer.OutputFile());
    });
    step([&] { printer.setPaperSize(saved.paperSize); });
    step([&] { printer.setOrientation(saved.orientation); });
    step([&] { printer.setScaleMode(saved.scaleMode); });
    s.PrintCancelled = 0;
    if (dialogShown()) {
        step([&] {
            model::window().closePrintDialog();
        });
        s.PrintCopies = 1;
    }
    t.RedrawInProgress = model::False;
}

}  // namespace

void PrintDrawing()
{
    PrintState& s = printState();
    if (s.PrintInProgress) return;
    s.PrintInProgress = true;
    struct Done {
        PrintState& s;
        ~Done() { s.PrintInProgress = false; }
    } done{s};

    // A Cancel Print pressed while no print ran closed the dialog only.
    s.PrintCancelled = 0;
    s.Markers = {};
    platform::PrinterSurface& printer = platform::Printer();
    SavedSettings saved;
    try {
        setUpPage(printer, s, saved);
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        app::ReportError(QStringLiteral("Printing Drawing: ") + QString::number(e.Number) + QStringLiteral(", ") +
                             e.Description,
                         e);
        model::editState().RedrawInProgress = model::False;
        // Failures while the printer is put back reach the print dialog.
        printer.EndDoc();
        restorePage(printer, saved);
        return;
    }
    // A document that cannot be opened is told as it is, once, rather than
    // as a failure of every symbol drawn into it.
    // A printout into a file is named after the drawing; an untitled
    // drawing's keeps the printer's own name.
    printer.setDocumentName(QFileInfo(model::drawing().CurrentFile).completeBaseName());
    try {
        printer.beginDocument();
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        platform::MsgBox(e.Description.isEmpty() ? QStringLiteral("The printer could not start printing.")
                                                 : e.Description);
        model::editState().RedrawInProgress = model::False;
        restorePage(printer, saved);
        return;
    }
    printPages(printer, s, saved);
}

}  // namespace render
