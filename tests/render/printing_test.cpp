/*
 * Tests render::PrintDrawing against a fake printer that logs every page setting and drawing call,
 * and a fake window that records the print dialog's captions, the status line and each round of
 * events. The fixture installs a FailingPrinter and resets the print state and preferences before
 * each test, and uninstalls the printer afterwards. Helpers put elements and labels into the
 * model; tests then read the printer's log back through settings(), printed() and strokes(). Each
 * test checks one rule of a print run: page set-up, copies, cancelling, what lies on the page,
 * colours, line weight, label fonts, failure and a print asked for during a run.
 */
#include "render/printing.h"

#include "app/error_report.h"
#include "app/preferences.h"
#include "mainwindow/tool_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/labels.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "platform/runtime_error.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;
using platform::SurfaceCall;

namespace {

constexpr std::int32_t Red = 255;
constexpr std::int32_t White = 0xFFFFFF;

// A printer that fails with a printer error (482) when asked for one paper size.
class FailingPrinter final : public platform::FakePrinter {
public:
    // The paper size whose page set-up raises printer error 482; every other size goes on to the
    // fake's normal handling.
    std::int16_t failOn = 0;

protected:
    bool applyPage(std::int16_t paperSize, std::int16_t orientation) override
    {
        if (paperSize == failOn) platform::raiseError(platform::err::PrinterError);
        return FakePrinter::applyPage(paperSize, orientation);
    }
};

// The window as a print run sees it: the print dialog shown, the status
// line, the events let through and label controls 100 inches wide unless a
// test says otherwise.
class PrintWindow final : public FakeWindow {
public:
    bool printDialogShown() const override { return dialogShown; }
    void setPrintDialogCaption(const QString& caption) override { captions << caption; }
    // Closings are counted so tests can check that a run closes the dialog once, also for zero
    // copies.
    void closePrintDialog() override
    {
        dialogShown = false;
        ++dialogClosings;
    }
    void setStatus(const QString& text) override { statuses << text; }
    // The round is counted before the hook runs, so a hook can act on a given round: cancel before
    // a copy, or ask for a second print during a run.
    void processEvents() override
    {
        ++eventRounds;
        if (duringEvents) duringEvents();
    }
    // Without a width function every label control is 100 inches wide, so no label has to shrink
    // to fit.
    std::optional<float> labelWidth(int i) const override { return labelWidthOf ? labelWidthOf(i) : 100.0f; }

    bool dialogShown = true;
    int dialogClosings = 0;
    int eventRounds = 0;
    QStringList captions;
    QStringList statuses;
    std::function<void()> duringEvents;
    std::function<float(int)> labelWidthOf;
};

class Printing : public ::testing::Test {
protected:
    // The print state and preferences are reached through global accessors, so each test starts
    // them fresh. The fixture keeps a raw pointer to the printer while the platform holds it.
    Printing()
    {
        auto fake = std::make_unique<FailingPrinter>();
        printer = fake.get();
        platform::installPrinter(std::move(fake));
        render::printState() = render::PrintState{};
        app::preferences() = app::Preferences{};
        t.AttachLabels = mainwindow::False;
    }
    // Installing no printer drops the fake at the end of each test.
    ~Printing() override { platform::installPrinter(nullptr); }

    // The layout key picks the paper and orientation; the width and height give the scale, as the
    // set-up cases show.
    void page(const char* key, float width, float height)
    {
        model::pageView().PageLayout = QLatin1String(key);
        model::pageView().PageWidth = width;
        model::pageView().PageHeight = height;
    }

    void place(const char* kind, float x, float y, std::int32_t colour = 0, const char* text = "")
    {
        ElementArgs a = device(kind, x, y);
        a.colour = colour;
        a.text = QLatin1String(text);
        a.radius = 0.1f;
        addElement(a);
    }
    // The text carries the line's options, such as "DrawWidth=2" for a heavy line, or "0" for a
    // plain one.
    void line(float x1, float y1, float x2, float y2, const char* text, std::int32_t colour = 0)
    {
        ElementArgs a = device("InsertSavedLine", x1, y1);
        a.x2 = x2;
        a.y2 = y2;
        a.text = QLatin1String(text);
        a.colour = colour;
        addElement(a);
    }
    void label(const char* text, float x, float y, std::int32_t colour = 0)
    {
        // Labels get a font and size the printer accepts, so the fallback to Arial 8 happens only
        // in the test that asks for it.
        model::AddLabel(QLatin1String(text), x, y, colour, QStringLiteral("Arial"), 8.0f, 0, 0);
    }

    // The page settings in the order they were made: "PaperSize 3",
    // "Orientation 1", "ScaleWidth 17" ...
    QStringList settings(bool untilFirstDrawing) const
    {
        QStringList out;
        for (const SurfaceCall& c : printer->calls()) {
            // With untilFirstDrawing set, the first drawing call ends the scan, so the settings
            // that put the printer back after the run are left out.
            if (untilFirstDrawing && !c.isProperty) break;
            if (c.op == QLatin1String("PaperSize") || c.op == QLatin1String("Orientation") ||
                c.op == QLatin1String("ScaleWidth") || c.op == QLatin1String("ScaleHeight") ||
                c.op == QLatin1String("ScaleMode"))
                out << c.op + QLatin1Char(' ') + QString::number(c.value);
        }
        return out;
    }
    std::vector<SurfaceCall> printed(const char* op) const { return printer->of(QLatin1String(op)); }
    // What was put on paper: the drawing calls less the page and document ends.
    std::vector<SurfaceCall> strokes() const
    {
        std::vector<SurfaceCall> out;
        for (const SurfaceCall& c : printer->drawing())
            if (c.op != QLatin1String("NewPage") && c.op != QLatin1String("EndDoc")) out.push_back(c);
        return out;
    }

    FailingPrinter* printer = nullptr;
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    PrintWindow window;
    // These references alias the window's fields, so tests can read and set them without naming
    // the window.
    bool& dialogShown = window.dialogShown;
    int& dialogClosings = window.dialogClosings;
    int& eventRounds = window.eventRounds;
    QStringList& captions = window.captions;
    QStringList& statuses = window.statuses;
    std::function<void()>& duringEvents = window.duringEvents;
    std::function<float(int)>& labelWidth = window.labelWidthOf;
};

// An empty list of statuses means that case does not check the status line.
struct SetUpCase {
    const char* key;
    float width, height;
    bool refuseLedger;
    QStringList settings;  // until the first page is drawn
    QStringList statuses;
};

TEST_F(Printing, SetsThePaperOrientationAndScaleOfTheLayoutKey)
{
    // Each case gives the page settings made before the first drawing. For Tabloid with Ledger
    // refused, the scale is first set for an upright sheet (11 by 17), then set again once the
    // sheet is turned (17 by 11).
    const SetUpCase cases[] = {
        {"8.5x11Portrait", 8.5f, 11.0f, false,
         {"Orientation 1", "PaperSize 1", "ScaleWidth 8.5", "ScaleHeight 11"},
         {"Printer Status: 1", "Printer Status: 0: 0: 0", "Printer Status: 0: 0: 0: 0: 8.5x11Portrait: 8.5: 11",
          "Printer Status: 0: 0: 0: 0: 0: 8.5x11Portrait: 8.5: 11"}},
        // Executive is a quarter inch narrower than the page: the scale stays
        // an inch to the unit both ways and the far edge is cut off.
        {"7.5x10.5Landscape", 10.5f, 7.5f, false,
         {"Orientation 1", "PaperSize 7", "Orientation 2", "ScaleWidth 10.5", "ScaleHeight 7.25"},
         {}},
        // Ledger is the wide sheet, taken upright.
        {"11x17Landscape", 17.0f, 11.0f, false,
         {"Orientation 1", "PaperSize 3", "PaperSize 4", "ScaleWidth 17", "ScaleHeight 11"},
         {"Printer Status: 1", "Printer Status: 0: 0: 0", "Printer Status: 0: 0: 0: 0: 11x17Landscape: 17: 11",
          "Printer Status: 0: 0: 0: 0: 0: 11x17Landscape: 17: 11"}},
        // Without Ledger the job goes on Tabloid turned, the scale set again.
        {"11x17Landscape", 17.0f, 11.0f, true,
         {"Orientation 1", "PaperSize 3", "ScaleWidth 11", "ScaleHeight 17", "PaperSize 3", "Orientation 2",
          "ScaleWidth 17", "ScaleHeight 11"},
         {"Printer Status: 1", "Printer Status: 0: 0: 0", "Printer Status: 0: 0: 0: 3: 11x17Landscape: 17: 11",
          "Printer Status: 0: 0: 0: 3: 0: 11x17Landscape: 17: 11"}},
        // An unknown key prints on Letter, upright, at the page size it has.
        {"9x9Sideways", 8.5f, 11.0f, false,
         {"Orientation 1", "PaperSize 1", "ScaleWidth 8.5", "ScaleHeight 11"},
         {}},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1%2").arg(QLatin1String(c.key), c.refuseLedger ? " refused" : "").toStdString());
        // The fixture is shared by every case, so the log and the status lines are cleared before
        // each run.
        printer->clearLog();
        statuses.clear();
        if (c.refuseLedger) printer->refusePaperSize(platform::paper::Ledger);
        page(c.key, c.width, c.height);
        render::PrintDrawing();
        EXPECT_EQ(settings(true), c.settings);
        if (!c.statuses.isEmpty()) {
            EXPECT_EQ(statuses, c.statuses);
        }
        // Markers[3] holds 3 only in the case where Ledger was refused and the job went on
        // Tabloid; in every other case it stays 0.
        EXPECT_EQ(render::printState().Markers[3], c.refuseLedger ? 3 : 0);
        // The printer is put back as it was.
        EXPECT_EQ(printer->PaperSize(), platform::paper::Letter);
        EXPECT_EQ(printer->Orientation(), platform::OrientPortrait);
        EXPECT_EQ(printer->ScaleMode(), platform::scale::Twips);
    }
}

TEST_F(Printing, PrintsEachCopyOnItsOwnPageAndCountsThemInTheCaption)
{
    label("CR1", 1.0f, 1.0f);
    place("InsertContactNO", 2.0f, 2.0f);
    render::printState().PrintCopies = 3;
    render::PrintDrawing();

    // The copy number counts from 1, so the last caption reads "Printing 3 of 3".
    EXPECT_EQ(captions, (QStringList{"Printing 1 of 3", "Printing 2 of 3", "Printing 3 of 3"}));
    // There is one round of events per copy. A NewPage comes only between copies, so 3 copies give
    // 2, and the one label prints once per copy.
    EXPECT_EQ(eventRounds, 3);
    EXPECT_EQ(printed("NewPage").size(), 2u);
    EXPECT_EQ(printed("Print").size(), 3u);
    EXPECT_EQ(printed("EndDoc").size(), 1u);
    EXPECT_EQ(printer->calls().back().op, QStringLiteral("ScaleMode"));  // restored after EndDoc
    // The black point beyond the page starts each copy.
    const auto points = printed("PSet");
    // There is one point per copy, each at x = 100, in black.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x1, 100.0f);
    EXPECT_EQ(points[0].color, 0);
    // The run closes the dialog and leaves one copy for the next.
    EXPECT_EQ(dialogClosings, 1);
    // The run resets PrintCopies to 1 whatever was asked for.
    EXPECT_EQ(render::printState().PrintCopies, 1);
}

TEST_F(Printing, ZeroCopiesPrintNothingButEndTheDocumentAndRestoreThePrinter)
{
    place("InsertContactNO", 2.0f, 2.0f);
    render::printState().PrintCopies = 0;
    render::PrintDrawing();
    // With zero copies nothing is drawn, yet the document is still ended, the scale mode is
    // restored and the dialog is closed once.
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(printer->documentsEnded(), 1);
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_EQ(printer->ScaleMode(), platform::scale::Twips);
    EXPECT_EQ(dialogClosings, 1);
    EXPECT_EQ(render::printState().PrintCopies, 1);
}

TEST_F(Printing, CancelBeforeTheSecondCopyEndsTheRunWithTheFirstPrinted)
{
    label("CR1", 1.0f, 1.0f);
    render::printState().PrintCopies = 3;
    // Round 1 belongs to the first copy. Setting the cancel flag in round 2 must stop the run
    // before the second copy's NewPage, so the log shows one Print and no NewPage, and the run
    // clears the flag back to 0.
    duringEvents = [this] {
        if (eventRounds == 2) render::printState().PrintCancelled = -1;
    };
    render::PrintDrawing();
    EXPECT_EQ(printed("Print").size(), 1u);
    EXPECT_TRUE(printed("NewPage").empty());
    EXPECT_EQ(printer->documentsEnded(), 1);
    EXPECT_EQ(render::printState().PrintCancelled, 0);
}

TEST_F(Printing, ACancelPressedWhenNoPrintRanDoesNotEmptyTheNextPrint)
{
    label("CR1", 1.0f, 1.0f);
    // A cancel flag left from an earlier dialog must not stop this run; the label still prints
    // once.
    render::printState().PrintCancelled = -1;  // Cancel Print closed the dialog earlier
    render::PrintDrawing();
    EXPECT_EQ(printed("Print").size(), 1u);
}

TEST_F(Printing, OnlyLabelsAndElementsAnchoredOnThePagePrintButEveryPicture)
{
    page("8.5x11Portrait", 8.5f, 11.0f);
    // An anchor exactly on the far corner (8.5, 11) counts as on the page; anchors 0.01 beyond an
    // edge do not.
    label("edge", 8.5f, 11.0f);
    label("left", -0.01f, 1.0f);
    label("below", 1.0f, 11.01f);
    place("InsertCircle", 8.5f, 1.0f);
    place("InsertCircle", -0.01f, 1.0f);
    place("InsertCircle", 1.0f, 11.5f);
    // The line reaches from -2 to 20, well off the page, yet it prints once.
    line(-2.0f, -2.0f, 20.0f, 20.0f, "0");  // a free line keeps its anchor at 0
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A picture anchored off the page, at x 30 and y -4, is still painted, at x 30, with an AND
    // raster op.
    d.Pictures[0].Picture = picture;
    d.Pictures[0].X = 30.0f;
    d.Pictures[0].Y = -4.0f;
    d.PictureCount = 1;

    render::PrintDrawing();

    const auto texts = printed("Print");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("edge"));
    const auto circles = printed("Circle");
    ASSERT_EQ(circles.size(), 1u);
    // Only the circle anchored at x 8.5 is printed; the ones at -0.01 and y 11.5 are dropped.
    EXPECT_GT(circles[0].x1, 8.0f);
    EXPECT_EQ(printed("Line").size(), 1u);
    const auto pictures = printed("PaintPicture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x1, 30.0f);
    EXPECT_EQ(pictures[0].rasterOp, platform::RasterOp::SrcAnd);
}

TEST_F(Printing, WhitePrintsBlackAndSelectedElementsKeepTheirOwnColour)
{
    label("white", 1.0f, 1.0f, White);
    label("red", 1.0f, 2.0f, Red);
    place("InsertCircle", 2.0f, 2.0f, White);
    place("InsertCircle", 3.0f, 2.0f, Red);
    line(1.0f, 5.0f, 3.0f, 5.0f, "0", White);
    // Element 1 is the red circle. Because it is selected, the test checks that the print shows it
    // in its own red and not in a selection colour.
    d.DeviceSelected[1] = model::True;

    render::PrintDrawing();

    const auto texts = printed("Print");
    ASSERT_EQ(texts.size(), 2u);
    // White items print black and other colours print as stored, so the white label gives 0 and
    // the red one 255.
    EXPECT_EQ(texts[0].color, 0);
    EXPECT_EQ(texts[1].color, Red);
    const auto circles = printed("Circle");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].color, 0);
    EXPECT_EQ(circles[1].color, Red);
    ASSERT_EQ(printed("Line").size(), 1u);
    EXPECT_EQ(printed("Line")[0].color, 0);
}

TEST_F(Printing, HeavyLinesPrintAtTwiceTheLineWeightAndEverythingElseAtIt)
{
    // With weight 3, the "DrawWidth=2" line prints at 6 and the plain line and the circle at 3.
    // The printer's own width of 1 is set first so the test can check it is put back.
    app::preferences().PrintLineWeight = 3;
    line(1.0f, 1.0f, 3.0f, 1.0f, "DrawWidth=2");
    line(1.0f, 2.0f, 3.0f, 2.0f, "0");
    place("InsertCircle", 2.0f, 3.0f);
    printer->setDrawWidth(1);
    render::PrintDrawing();

    const auto lines = printed("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].drawWidth, 6);
    EXPECT_EQ(lines[1].drawWidth, 3);
    ASSERT_EQ(printed("Circle").size(), 1u);
    EXPECT_EQ(printed("Circle")[0].drawWidth, 3);
    EXPECT_EQ(printer->DrawWidth(), 1);  // put back
}

TEST_F(Printing, PrintsWithoutRecordingAndClearsTheGuardAfterwards)
{
    place("InsertCircle", 2.0f, 3.0f);
    place("InsertContactNO", 2.0f, 4.0f);
    const auto before = d.DeviceCount;
    bool guarded = false;
    // The hook samples the guard during the run: it must be set while drawing and cleared after,
    // and drawing for print must add no element.
    duringEvents = [&] { guarded = t.RedrawInProgress != 0; };
    render::PrintDrawing();
    EXPECT_TRUE(guarded);
    EXPECT_EQ(t.RedrawInProgress, 0);
    EXPECT_EQ(d.DeviceCount, before);
    EXPECT_FALSE(printed("Line").empty());  // the contact was drawn
}

TEST_F(Printing, ALabelFontThePrinterRefusesFallsBackToArial8)
{
    // An empty font name and size 0 stand for a font the printer refuses, so the label must print
    // in Arial 8, and Markers[4] holds 4.
    model::AddLabel(QStringLiteral("odd"), 1.0f, 1.0f, 0, QString(), 0.0f, 0, 0);
    render::PrintDrawing();
    ASSERT_EQ(printed("Print").size(), 1u);
    // The reset font was in force when the text printed.
    QString font;
    float size = 0.0f;
    // The last FontName and FontSize logged before the first Print are the font in force for that
    // text.
    for (const SurfaceCall& c : printer->calls()) {
        if (c.op == QLatin1String("FontName")) font = c.text;
        if (c.op == QLatin1String("FontSize")) size = static_cast<float>(c.value);
        if (c.op == QLatin1String("Print")) break;
    }
    EXPECT_EQ(font, QStringLiteral("Arial"));
    EXPECT_EQ(size, 8.0f);
    EXPECT_EQ(render::printState().Markers[4], 4);
}

TEST_F(Printing, AWideLabelShrinksByQuarterPointsToTheLargestSizeThatFits)
{
    label("MOTOR STARTER", 1.0f, 1.0f);
    // The control is as wide as the text at 6 points on this printer's page.
    auto pageScale = [this] { printer->Scale(0.0f, 0.0f, model::pageView().PageWidth, model::pageView().PageHeight); };
    pageScale();
    printer->setFontName(QStringLiteral("Arial"));
    printer->setFontSize(6.0f);
    const float width = printer->TextWidth(QStringLiteral("MOTOR STARTER"));
    labelWidth = [width](int) { return width; };
    render::PrintDrawing();
    pageScale();

    float printedSize = 0.0f;
    for (const SurfaceCall& c : printer->calls()) {
        if (c.op == QLatin1String("FontSize")) printedSize = static_cast<float>(c.value);
        if (c.op == QLatin1String("Print")) break;
    }
    EXPECT_LT(printedSize, 8.0f);
    // Sizes step down from 8 by 0.25, so 8 minus the printed size is a whole number of quarter
    // points.
    EXPECT_FLOAT_EQ(std::fmod(8.0f - printedSize, 0.25f), 0.0f);
    printer->setFontSize(printedSize);
    // The printed size fits the control and a quarter point more does not, so it is the largest
    // size that fits.
    EXPECT_LE(printer->TextWidth(QStringLiteral("MOTOR STARTER")), width);
    printer->setFontSize(printedSize + 0.25f);
    EXPECT_GT(printer->TextWidth(QStringLiteral("MOTOR STARTER")), width);
}

TEST_F(Printing, TheFontFittingEndsAtTheSmallestSizeWhenNothingFits)
{
    label("CR1", 1.0f, 1.0f);
    // A control 0 wide fits no size, so the fitting runs to its lower bound.
    labelWidth = [](int) { return 0.0f; };
    render::PrintDrawing();
    float printedSize = 0.0f;
    int sizes = 0;
    for (const SurfaceCall& c : printer->calls()) {
        if (c.op == QLatin1String("FontSize")) printedSize = static_cast<float>(c.value), ++sizes;
        if (c.op == QLatin1String("Print")) break;
    }
    EXPECT_EQ(printedSize, render::SmallestLabelFontSize);
    // The sizes 7.75 down to 1 in steps of 0.25 are (7.75 − 1) / 0.25 + 1 = 28 settings.
    EXPECT_EQ(sizes, 2 + 28);  // Arial 8, the label's 8, then 7.75 down to 1
    EXPECT_EQ(printed("Print").size(), 1u);
}

TEST_F(Printing, ThePrinterKeepsTheDefaultLabelFontAfterAPrint)
{
    // After the run the printer holds the default label font, here Courier New at 10, and no
    // prompt was shown.
    t.DefaultFontName = QStringLiteral("Courier New");
    t.DefaultFontSize = 10;
    label("CR1", 1.0f, 1.0f);
    render::PrintDrawing();
    EXPECT_EQ(printer->FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(printer->FontSize(), 10.0f);
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(Printing, ASetUpFailureIsReportedAndPutsThePrinterBack)
{
    printer->setPaperSize(platform::paper::A4);
    // The 11x17 upright page asks for Tabloid, so set-up fails. The run must report "Printing
    // Drawing: 482", draw nothing, still end the document, return the paper to A4 and clear the
    // guard.
    printer->failOn = platform::paper::Tabloid;
    page("11x17Portrait", 11.0f, 17.0f);
    place("InsertCircle", 2.0f, 3.0f);
    render::PrintDrawing();

    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Printing Drawing: 482, ")));
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(printer->documentsEnded(), 1);
    EXPECT_EQ(printer->PaperSize(), platform::paper::A4);
    EXPECT_EQ(printer->ScaleMode(), platform::scale::Twips);
    EXPECT_EQ(t.RedrawInProgress, 0);
}

TEST_F(Printing, APrintAskedForWhileOneRunsStartsNothing)
{
    label("CR1", 1.0f, 1.0f);
    render::printState().PrintCopies = 2;
    // Each event round asks for another print. The nested calls must start nothing, so two copies
    // still give two Prints, one EndDoc and PrintInProgress false at the end.
    duringEvents = [] { render::PrintDrawing(); };
    render::PrintDrawing();
    EXPECT_EQ(printed("Print").size(), 2u);
    EXPECT_EQ(printer->documentsEnded(), 1);
    EXPECT_FALSE(render::printState().PrintInProgress);
}

}  // namespace
