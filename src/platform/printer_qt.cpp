#include "platform/printer_qt.h"

#include "platform/runtime_error.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

namespace platform {

QtPrinter::QtPrinter(const QString& deviceName) : PrinterSurface(deviceName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (deviceName == pdfPrinterName() || info.isNull()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // A PDF file has no unprintable edge: the whole sheet is the
        // printable area, so a drawing prints there at full scale.
        printer_->setFullPage(true);
        // Line weights count printer pixels: give the file the resolution of
        // a common office printer, so a weight prints as it would on paper
        // rather than as a hairline.
        printer_->setResolution(600);
    } else {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    applyPage(PaperSize(), Orientation());
    initialiseScale();
}

QtPrinter::~QtPrinter()
{
    // A document still open is sent as it is.
    if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::applyPage(std::int16_t paperSize, std::int16_t orientation)
{
    // During a document a new format applies from the next page on.
    const std::optional<QPageSize> size = pageSizeOf(paperSize);
    if (!size) return false;
    if (!printer_->setPageSize(*size)) return false;
    return printer_->setPageOrientation(orientation == OrientLandscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
}

bool QtPrinter::applyExactSheet(float widthInches, float heightInches)
{
    // Only a file takes any sheet; a real printer keeps to its papers.
    if (printer_->outputFormat() != QPrinter::PdfFormat) return false;
    const bool wide = widthInches > heightInches;
    const QSizeF upright = wide ? QSizeF(heightInches, widthInches) : QSizeF(widthInches, heightInches);
    const QPageSize sheet(upright, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    if (!printer_->setPageSize(sheet)) return false;
    return printer_->setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF QtPrinter::deviceSize() const { return QSizeF(printer_->width(), printer_->height()); }
double QtPrinter::dpiX() const { return printer_->logicalDpiX(); }
double QtPrinter::dpiY() const { return printer_->logicalDpiY(); }

QPainter* QtPrinter::painter()
{
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat;
        const QString name = takeDocumentName();
        if (toFile) printer_->setOutputFileName(freePdfFile(pdfOutputFolder(), name));
        if (!painter_->begin(printer_.get())) {
            if (toFile)
                raiseError(err::PrinterError, QStringLiteral("The printout could not be written to the file \"") +
                                                  printer_->outputFileName() + QStringLiteral("\"."));
            raiseError(err::PrinterError);
        }
    }
    return painter_.get();
}

void QtPrinter::beginDocument() { painter(); }

void QtPrinter::NewPage()
{
    painter();  // a new page of an empty document follows a blank first page
    if (!printer_->newPage()) raiseError(err::PrinterError);
}

QString QtPrinter::OutputFile() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

void QtPrinter::EndDoc()
{
    if (painter_ && painter_->isActive() && !painter_->end()) raiseError(err::PrinterError);
}

}  // namespace platform
