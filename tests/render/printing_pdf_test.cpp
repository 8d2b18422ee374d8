// A whole print through the PDF file printer, looked at as a person would:
// the page rendered by pdftoppm (from poppler-utils) and measured.
#include "render/printing.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/new_drawing.h"
#include "model/page_layouts.h"
#include "render/page_layout.h"
#include "model/page_view.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int Dpi = 100;

// A small control circuit: two rails, two rungs with a stop and a start
// button, a seal-in contact, a coil and a pilot light, with their labels.
void drawControlCircuit()
{
    model::editState().AttachLabels = mainwindow::False;
    auto line = [](float x1, float y1, float x2, float y2, const char* text = "0") {
        ElementArgs a = device("InsertSavedLine", x1, y1);
        a.x2 = x2;
        a.y2 = y2;
        a.text = QLatin1String(text);
        addElement(a);
    };
    auto place = [](const char* kind, float x, float y, float radius = 0.0f) {
        ElementArgs a = device(kind, x, y);
        a.radius = radius;
        addElement(a);
    };
    auto label = [](const char* text, float x, float y) {
        model::AddLabel(QLatin1String(text), x, y, 0, QStringLiteral("Arial"), 10.0f, 0, 0);
    };
    // The rails: exactly 1 and 7.5 inches from the left edge, 1 to 9 down.
    line(1.0f, 1.0f, 1.0f, 9.0f, "DrawWidth=2");
    line(7.5f, 1.0f, 7.5f, 9.0f, "DrawWidth=2");
    // Rung 1 at 2 inches: stop (NC), start (NO), coil.
    line(1.0f, 2.0f, 2.0f, 2.0f);
    place("InsertContactNC", 2.0f, 2.0f);
    line(2.5f, 2.0f, 3.5f, 2.0f);
    place("InsertContactNO", 3.5f, 2.0f);
    line(4.0f, 2.0f, 5.75f, 2.0f);
    place("InsertCircle", 5.75f, 2.0f, 0.25f);
    line(6.25f, 2.0f, 7.5f, 2.0f);
    // The seal-in branch around the start button.
    line(3.25f, 2.0f, 3.25f, 3.0f);
    line(3.25f, 3.0f, 3.5f, 3.0f);
    place("InsertContactNO", 3.5f, 3.0f);
    line(4.0f, 3.0f, 4.25f, 3.0f);
    line(4.25f, 3.0f, 4.25f, 2.0f);
    // Rung 2 at 5 inches: a contact of the relay and a pilot light.
    line(1.0f, 5.0f, 3.5f, 5.0f);
    place("InsertContactNO", 3.5f, 5.0f);
    line(4.0f, 5.0f, 5.75f, 5.0f);
    place("InsertCircle", 5.75f, 5.0f, 0.25f);
    line(6.25f, 5.0f, 7.5f, 5.0f);
    label("STOP", 1.95f, 1.55f);
    label("START", 3.45f, 1.55f);
    label("CR1", 5.75f, 1.55f);
    label("CR1", 3.55f, 3.2f);
    label("CR1", 3.55f, 4.55f);
    label("PL1", 5.75f, 4.55f);
    label("Voltrane printout at full scale: the rails stand 1 and 7.5 inches from the left edge", 1.0f, 9.5f);
}

// Darkest value of the red, green and blue of a pixel.
int darkness(const QImage& image, int x, int y) { return 255 - qGray(image.pixel(x, y)); }

// The columns of row y (or rows of column x) that are inked.
std::vector<int> inkedAlongRow(const QImage& image, int y)
{
    std::vector<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (darkness(image, x, y) > 128) xs.push_back(x);
    return xs;
}

// Prints the open drawing one copy on the PDF file printer into folder, at
// 8.5 x 11 inches unless the drawing's own layout is kept; the file written.
QString printToPdf(const QString& folder, bool ownLayout = false)
{
    if (!ownLayout) {
        model::PageView& page = model::pageView();
        page.PageLayout = QStringLiteral("8.5x11Portrait");
        page.PageWidth = 8.5f;
        page.PageHeight = 11.0f;
    }
    platform::setPdfOutputFolder(folder);
    platform::setCurrentPrinter(platform::pdfPrinterName());
    render::printState().PrintCopies = 1;
    render::PrintDrawing();
    const QString file = platform::Printer().OutputFile();
    platform::installPrinter(nullptr);
    platform::setPdfOutputFolder(QString());
    return file;
}

// Prints the open drawing to a PDF file at 8.5 x 11 inches and renders its
// page with pdftoppm. VOLTRANE_KEEP_PRINTOUT names a file to keep the PNG in.
QImage printAndRender(bool ownLayout = false)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        ADD_FAILURE() << "pdftoppm (Debian package poppler-utils) is needed; scripts/setup.sh installs it";
        return {};
    }
    const QString pdf = printToPdf(testRoot(), ownLayout);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(render::printState().Markers[4], 0);

    const QString base = testRoot() + QStringLiteral("page");
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, base});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        ADD_FAILURE() << render.readAllStandardError().toStdString();
        return {};
    }
    if (const QByteArray keep = qgetenv("VOLTRANE_KEEP_PRINTOUT"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(base + QStringLiteral(".png"), QString::fromLocal8Bit(keep));
    }
    return QImage(base + QStringLiteral(".png"));
}

std::vector<int> inkedAlongColumn(const QImage& image, int x)
{
    std::vector<int> ys;
    for (int y = 0; y < image.height(); ++y)
        if (darkness(image, x, y) > 128) ys.push_back(y);
    return ys;
}

// A drawing of one layout holding a 5-inch line across at 1 inch down and a
// 5-inch line down at 1 inch in, saved as the program saves it.
void saveTwoLines(const QString& file, const QString& layout, float extraX = -1.0f)
{
    model::NewDrawing();
    model::PageView& t = model::pageView();
    t.PageLayout = layout;
    model::ApplyPageLayout();
    auto line = [](float x1, float y1, float x2, float y2) {
        ElementArgs a = device("InsertSavedLine", x1, y1);
        a.x2 = x2;
        a.y2 = y2;
        a.text = QStringLiteral("0");
        addElement(a);
    };
    line(1.0f, 1.0f, 6.0f, 1.0f);
    line(1.0f, 2.0f, 1.0f, 7.0f);
    if (extraX > 0.0f) line(extraX, 8.0f, extraX, 8.5f);
    model::Drawing& d = model::drawing();
    d.CurrentFolder = testRoot();
    d.CurrentFile = file;
    model::SaveSchematic();
    ASSERT_TRUE(QFile::exists(testRoot() + file));
}

void openFile(const QString& file)
{
    model::Drawing& d = model::drawing();
    d.CurrentFolder = testRoot();
    d.CurrentFile = file;
    d.OpenPending = model::True;
    model::OpenDrawing();
}

// The two 5-inch lines measure 5 inches on the rendered page.
void expectFiveInchLines(const QImage& page)
{
    const std::vector<int> across = inkedAlongRow(page, Dpi);
    ASSERT_FALSE(across.empty());
    EXPECT_NEAR(across.front(), 1.0 * Dpi, 2.0);
    EXPECT_NEAR(across.back(), 6.0 * Dpi, 2.0);
    const std::vector<int> down = inkedAlongColumn(page, Dpi);
    ASSERT_FALSE(down.empty());
    EXPECT_NEAR(down.back(), 7.0 * Dpi, 2.0);
    std::vector<int> lower;  // below the line across
    for (int y : down)
        if (y > Dpi + 5) lower.push_back(y);
    ASSERT_FALSE(lower.empty());
    EXPECT_NEAR(lower.front(), 2.0 * Dpi, 2.0);
}

struct MergeCase {
    const char* templateLayout;
    float templateMark;  // a mark of the template only, this far across
    const char* drawingLayout;
    float width, height;
};

TEST(PrintingPdf, ATemplateMergedIntoADrawingOfAnotherLayoutTakesTheDrawingsPageAtFullScale)
{
    const MergeCase cases[] = {
        {"8.5x11Portrait", 8.0f, "11x17Landscape", 17.0f, 11.0f},
        {"10x14Landscape", 13.5f, "8.5x11Portrait", 8.5f, 11.0f},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.drawingLayout);
        saveTwoLines(QStringLiteral("Plan.vtd"), QLatin1String(c.drawingLayout));
        saveTwoLines(QStringLiteral("Border.tpl"), QLatin1String(c.templateLayout), c.templateMark);
        model::NewDrawing();
        openFile(QStringLiteral("Border.tpl"));
        openFile(QStringLiteral("Plan.vtd"));

        const model::PageView& t = model::pageView();
        EXPECT_EQ(t.PageLayout, QLatin1String(c.drawingLayout));
        EXPECT_FLOAT_EQ(t.PageWidth, c.width);
        EXPECT_FLOAT_EQ(t.PageHeight, c.height);
        EXPECT_FLOAT_EQ(model::pageView().CanvasScaleWidth, c.width);
        EXPECT_FLOAT_EQ(model::pageView().CanvasScaleHeight, c.height);
        EXPECT_EQ(model::drawing().DeviceCount, 5);

        const QImage page = printAndRender(true);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.size(), QSize(qRound(c.width * Dpi), qRound(c.height * Dpi)));
        expectFiveInchLines(page);

        // Saved, the merged drawing keeps the drawing's layout.
        model::SaveSchematic();
        QFile saved(testRoot() + QStringLiteral("Plan.vtd"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith(QByteArray(c.drawingLayout) + "\r\n"));
        prompts().clearShown();
    }
}

TEST(PrintingPdf, ASevenAndAHalfByTenAndAHalfPagePrintsUnsquashedOnItsOwnSheet)
{
    for (const char* layout : {"7.5x10.5Portrait", "7.5x10.5Landscape"}) {
        SCOPED_TRACE(layout);
        saveTwoLines(QStringLiteral("Small.vtd"), QLatin1String(layout));
        const model::PageView& t = model::pageView();
        const QImage page = printAndRender(true);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.size(), QSize(qRound(t.PageWidth * Dpi), qRound(t.PageHeight * Dpi)));
        expectFiveInchLines(page);
    }
}

TEST(PrintingPdf, AScaledScreenLeavesThePrintoutAtFullScale)
{
    platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1920, 1080, 2.0});
    saveTwoLines(QStringLiteral("Sharp.vtd"), QStringLiteral("8.5x11Portrait"));
    const QImage page = printAndRender(true);
    platform::overrideScreenMetrics(std::nullopt);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(qRound(8.5 * Dpi), qRound(11.0 * Dpi)));
    expectFiveInchLines(page);
}

TEST(PrintingPdf, TheDrawingPrintsAtFullScaleOnLetterPaper)
{
    drawControlCircuit();
    const QImage page = printAndRender();
    ASSERT_FALSE(page.isNull());
    // One page of 8.5 x 11 inches.
    EXPECT_EQ(page.width(), 850);
    EXPECT_EQ(page.height(), 1100);

    // Half way between the rungs only the two rails are inked: 1 and 7.5
    // inches from the left edge, to within a pixel and the pen's width.
    const std::vector<int> rails = inkedAlongRow(page, 4 * Dpi);
    ASSERT_FALSE(rails.empty());
    EXPECT_NEAR(rails.front(), 1.0 * Dpi, 2.0);
    EXPECT_NEAR(rails.back(), 7.5 * Dpi, 2.0);
    for (int x : rails) EXPECT_TRUE(std::abs(x - 100) <= 2 || std::abs(x - 750) <= 2) << x;
    // The rails run from 1 to 9 inches down.
    auto inkedAt = [&](int x, int y) { return darkness(page, x, y) > 128; };
    EXPECT_TRUE(inkedAt(100, 101));
    EXPECT_TRUE(inkedAt(100, 899));
    EXPECT_FALSE(inkedAt(100, 95));
    EXPECT_FALSE(inkedAt(100, 905));
    // The rung at 2 inches reaches across from the left rail.
    EXPECT_TRUE(inkedAt(150, 200));
    EXPECT_FALSE(inkedAt(150, 190));
    // The coil: a circle of 0.25 inch radius to the right of its anchor.
    int coilInk = 0;
    for (int y = 150; y <= 250; ++y)
        for (int x = 550; x <= 650; ++x) coilInk += inkedAt(x, y) ? 1 : 0;
    EXPECT_GT(coilInk, 50);
    // The text sits below the rails.
    int textInk = 0;
    for (int y = 950; y < 1000; ++y)
        for (int x = 100; x < 300; ++x) textInk += inkedAt(x, y) ? 1 : 0;
    EXPECT_GT(textInk, 100);
}

TEST(PrintingPdf, TheDemonstrationDrawingPrintsAtFullScale)
{
    model::Drawing& d = model::drawing();
    d.CurrentFolder = QStringLiteral(VOLTRANE_SHIPPED_DATA "/");
    d.CurrentFile = QStringLiteral("Demo1.vtd");
    model::OpenDrawing();
    ASSERT_GT(d.DeviceCount, 10);
    const QImage page = printAndRender();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(850, 1100));
    // Its rails stand 1 and 7.5 inches from the left edge, from 1.5 to 5
    // inches down: below the last rung exactly those two columns are inked.
    const std::vector<int> rails = inkedAlongRow(page, 45 * Dpi / 10);
    ASSERT_FALSE(rails.empty());
    for (int x : rails) EXPECT_TRUE(std::abs(x - 100) <= 2 || std::abs(x - 750) <= 2) << x;
    EXPECT_NEAR(rails.front(), 100, 2);
    EXPECT_NEAR(rails.back(), 750, 2);
    // The first rung at 2 inches runs from the left rail to the first contact.
    EXPECT_GT(darkness(page, 125, 200), 128);
}

}  // namespace

namespace {

TEST(PrintingPdf, APdfFileThatCannotBeWrittenIsNamedAndNoSymbolIsBlamed)
{
    drawControlCircuit();
    // The folder of the file is not there (a documents folder never made).
    const QString pdf = testRoot() + QStringLiteral("missing/Voltrane Printout.pdf");
    printToPdf(testRoot() + QStringLiteral("missing/"));
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("The printout could not be written to the file \"") + pdf +
                          QStringLiteral("\".")});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(model::editState().RedrawInProgress, mainwindow::False);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PrintingPdf, APrintoutIsNamedAfterTheDrawingAndNeverReplacesAnEarlierOne)
{
    drawControlCircuit();
    const QString folder = testRoot() + QStringLiteral("out/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString written = QStringLiteral("   Printout written to \"%1\".");
    struct Case {
        const char* currentFile;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Voltrane Printout.pdf"},      // untitled: the printer's own name
        {"Plant 4.vtd", "Plant 4.pdf"},
        {"Plant 4.vtd", "Plant 4 (2).pdf"},  // the first printout stays
        {"Plant 4.vtd", "Plant 4 (3).pdf"},
        {"Base.tpl", "Base.pdf"},
        {"", "Voltrane Printout (2).pdf"},
    };
    QByteArray first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        model::drawing().CurrentFile = QLatin1String(c.currentFile);
        const QString file = printToPdf(folder);
        EXPECT_EQ(file, folder + QLatin1String(c.expected));
        EXPECT_TRUE(bytesOf(file).startsWith("%PDF-"));
        // The status line keeps the printer status and says where the file is.
        const QString status = fakeWindow().status();
        EXPECT_TRUE(status.startsWith(QStringLiteral("Printer Status: 0: 0: 0: 0: 0: 8.5x11Portrait: "))) << status.toStdString();
        EXPECT_TRUE(status.endsWith(written.arg(file))) << status.toStdString();
        if (first.isEmpty() && QLatin1String(c.expected) == QLatin1String("Plant 4.pdf")) first = bytesOf(file);
    }
    EXPECT_EQ(bytesOf(folder + QStringLiteral("Plant 4.pdf")), first);
    EXPECT_TRUE(prompts().shown().empty());
}

}  // namespace
