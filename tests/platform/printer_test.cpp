/*
 * Tests the platform printer layer against a fake printer and the real PDF printer. The cases
 * cover paper codes mapped to page sizes and refused settings that raise error 380 and leave
 * earlier values in place. They also cover user scales turned into device units at separate x and
 * y resolutions, and the printer list ending in the PDF printer. The rest check the page box of a
 * real PDF printout and how a printout name becomes a file name. Installing a printer and setting
 * the PDF output folder change global state, which the fixture's TearDown undoes after every test.
 */
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "support/error_helpers.h"
#include "support/test_environment.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using platform::FakePrinter;
using platform::Printer;
using testsupport::errorNumberOf;

namespace {

class PrinterTest : public ::testing::Test {
protected:
    // Undoes both global settings a test may change, the installed printer and the PDF output
    // folder, so no test sees a printer or folder left by another.
    void TearDown() override
    {
        platform::installPrinter(nullptr);
        platform::setPdfOutputFolder(QString());
    }
};

// Metric sizes don't land on round inches and the table keeps two decimals, so each side is
// compared to within 0.02 inch rather than exactly.
TEST_F(PrinterTest, PaperSizesByTheirNumbers)
{
    struct Case {
        std::int16_t number;
        double width, height;  // inches
    };
    const Case cases[] = {
        {1, 8.5, 11},  {3, 11, 17},        {4, 17, 11},         {5, 8.5, 14},         {7, 7.25, 10.5},
        {8, 11.69, 16.54}, {9, 8.27, 11.69}, {12, 9.84, 13.94}, {13, 7.17, 10.12}, {14, 8.5, 13},
        {15, 8.46, 10.83}, {16, 10, 14},   {24, 17, 22},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        const auto size = platform::pageSizeOf(k.number);
        // ASSERT leaves the whole test, not just this pass of the loop, so an unknown code never
        // reaches the dereference below.
        ASSERT_TRUE(size);
        const QSizeF inches = size->size(QPageSize::Inch);
        EXPECT_NEAR(inches.width(), k.width, 0.02);
        EXPECT_NEAR(inches.height(), k.height, 0.02);
    }
    // Codes missing from the table, including zero and a negative code, give an empty result
    // instead of a size.
    for (std::int16_t unknown : {0, 2, 6, 10, 25, -1}) EXPECT_FALSE(platform::pageSizeOf(unknown));
}

// The fake refuses code 4 and code 2 is not a paper code at all, so both raise. Orientation
// accepts only 1 and 2 here. The three failed calls must leave paper 9 and the starting
// orientation 1 in place.
TEST_F(PrinterTest, RefusedSettingsRaise380AndChangeNothing)
{
    auto fake = std::make_unique<FakePrinter>();
    fake->refusePaperSize(4);
    platform::installPrinter(std::move(fake));
    // Printer() returns the installed fake, which is why the dynamic_cast below can succeed; a
    // reference cast to the wrong type would throw std::bad_cast.
    auto& printer = Printer();
    printer.setPaperSize(9);
    EXPECT_EQ(errorNumberOf([&] { printer.setPaperSize(4); }), platform::err::InvalidPropertyValue);
    EXPECT_EQ(errorNumberOf([&] { printer.setPaperSize(2); }), platform::err::InvalidPropertyValue);
    EXPECT_EQ(errorNumberOf([&] { printer.setOrientation(3); }), platform::err::InvalidPropertyValue);
    EXPECT_EQ(printer.PaperSize(), 9);
    EXPECT_EQ(printer.Orientation(), 1);
    printer.setPaperSize(3);
    printer.setOrientation(2);
    EXPECT_EQ(printer.PaperSize(), 3);
    EXPECT_EQ(printer.Orientation(), 2);
    // The settings are recorded in order.
    const auto& fakeLog = dynamic_cast<FakePrinter&>(printer);
    QStringList settings;
    // Each logged call becomes "op=value". Refused settings never reach the log, so only the three
    // accepted ones appear, in the order they were made.
    for (const auto& c : fakeLog.calls()) settings << c.op + QLatin1Char('=') + QString::number(c.value);
    EXPECT_EQ(settings, (QStringList{"PaperSize=9", "PaperSize=3", "Orientation=2"}));
}

TEST_F(PrinterTest, UserScaleSpreadsOverThePageWithEachResolution)
{
    // 600 dots per inch across and 300 down, so a mix-up of the two resolutions shows in the
    // device values.
    FakePrinter printer(QStringLiteral("Plotter"), 600, 300);
    printer.setPaperSize(1);
    // A standard scale follows the paper and its orientation.
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 8.5f * 1440);
    printer.setOrientation(2);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 11.0f * 1440);
    printer.setOrientation(1);
    printer.setScaleWidth(8.5f);
    printer.setScaleHeight(11.0f);
    // With an 8.5 by 11 scale on letter portrait, one unit is one inch: 8.5 × 600 = 5100 across
    // and 11 × 300 = 3300 down.
    EXPECT_DOUBLE_EQ(printer.toDeviceX(8.5f), 5100.0);
    EXPECT_DOUBLE_EQ(printer.toDeviceY(11.0f), 3300.0);
    // Calls are recorded in the page's inches.
    printer.Line(1, 1, 2, 2);
    printer.NewPage();
    printer.EndDoc();
    const auto drawing = printer.drawing();
    // The paper, orientation and scale settings made above are not in drawing(), only the line,
    // NewPage and EndDoc.
    ASSERT_EQ(drawing.size(), 3u);
    EXPECT_FLOAT_EQ(drawing[0].x2, 2.0f);
    EXPECT_EQ(drawing[1].op, "NewPage");
    EXPECT_EQ(drawing[2].op, "EndDoc");
    EXPECT_TRUE(printer.isPrinter());
}

TEST_F(PrinterTest, ThePdfPrinterIsAlwaysListed)
{
    const QStringList names = platform::printerNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), platform::pdfPrinterName());
    EXPECT_EQ(names.count(platform::pdfPrinterName()), 1);
    EXPECT_EQ(errorNumberOf([] { platform::setCurrentPrinter(QStringLiteral("No Such Printer")); }),
              platform::err::InvalidPropertyValue);
}

// The real PDF printer writes into the output folder under the name later given for an empty
// printout name.
TEST_F(PrinterTest, PrintsADrawingToAPdfFileOnLetterPaper)
{
    const QString file = testsupport::testRoot() + QStringLiteral("Voltrane Printout.pdf");
    platform::setPdfOutputFolder(testsupport::testRoot());
    platform::setCurrentPrinter(platform::pdfPrinterName());
    auto& printer = Printer();
    EXPECT_EQ(printer.DeviceName(), platform::pdfPrinterName());
    printer.setOrientation(1);
    printer.setPaperSize(1);
    printer.setScaleWidth(8.5f);
    printer.setScaleHeight(11.0f);
    // The x and y resolutions are read apart; the scale is the printable area.
    EXPECT_GT(printer.dpiX(), 0);
    // Device pixels over dots per inch gives the printable width in inches; one inch of slack
    // allows for margins, since the scale covers the printable area, not the whole sheet.
    EXPECT_NEAR(printer.deviceSize().width() / printer.dpiX(), 8.5, 1.0);
    printer.setDrawWidth(4);
    printer.Line(1, 1, 7.5f, 1);
    printer.Circle(4.25f, 5.5f, 1.0f);
    printer.setCurrentX(1);
    printer.setCurrentY(9);
    printer.Print(QStringLiteral("Control circuit"));
    printer.EndDoc();

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The MediaBox is in points, 72 to the inch: 8.5 × 72 = 612 and 11 × 72 = 792.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    const auto boxes = mediaBox.globalMatch(QString::fromLatin1(bytes));
    int pages = 0;
    for (auto it = boxes; it.hasNext();) {
        const auto m = it.next();
        EXPECT_NEAR(m.captured(1).toDouble(), 612.0, 0.5);  // 8.5 inches
        EXPECT_NEAR(m.captured(2).toDouble(), 792.0, 0.5);  // 11 inches
        ++pages;
    }
    // Exactly one page box, since nothing called NewPage.
    EXPECT_EQ(pages, 1);
}

}  // namespace

TEST_F(PrinterTest, APrintoutNameOfAnyTextIsAPlainFileInTheFolder)
{
    const QString folder = testsupport::testRoot() + QStringLiteral("names/");
    struct Case {
        QString name;
        QString file;
    };
    // Slashes, backslashes, colons, ?, <, >, |, quotes, *, CR, LF and tab each become one
    // underscore, and spaces and dots are trimmed from both ends. For example, "../../etc/passwd"
    // becomes ".._.._etc_passwd", then loses its leading dots to "_.._etc_passwd". When nothing is
    // left, as for ".." or an empty name, the default name is used.
    const Case cases[] = {
        {QStringLiteral("Printing a Topic"), QStringLiteral("Printing a Topic")},
        {QStringLiteral("AND/OR Logic"), QStringLiteral("AND_OR Logic")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_.._etc_passwd")},
        {QStringLiteral("C:\\Temp\\Wiring"), QStringLiteral("C__Temp_Wiring")},
        {QStringLiteral("What? <Yes|No> \"*\""), QStringLiteral("What_ _Yes_No_ ___")},
        {QStringLiteral("Line\r\nbreak\ttab"), QStringLiteral("Line__break_tab")},
        {QStringLiteral("  .hidden.  "), QStringLiteral("hidden")},
        {QStringLiteral(".."), QStringLiteral("Voltrane Printout")},
        {QStringLiteral(" / "), QStringLiteral("_")},
        {QString(), QStringLiteral("Voltrane Printout")},
        // Cut to what a file system takes, never inside a character.
        {QString(300, QLatin1Char('a')), QString(200, QLatin1Char('a'))},
        {QString(150, QChar(0xE9)), QString(100, QChar(0xE9))},
        {QString(99, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x94\x8C").repeated(30),
         QString(99, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x94\x8C").repeated(25)},
    };
    // The cut is by UTF-8 bytes: 300 letters keep 200, and 150 two-byte é keep 100, also 200
    // bytes. The last case drops whole repeats and never splits one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(platform::printoutFileName(c.name), c.file);
        EXPECT_EQ(platform::freePdfFile(folder, c.name), folder + c.file + QStringLiteral(".pdf"));
    }
}
