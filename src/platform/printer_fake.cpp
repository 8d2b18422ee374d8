/*
 * Gives a fake printer a page size from paper and orientation codes, with no real device behind
 * it, and records NewPage and EndDoc as calls. The sheet is held in inches. deviceSize multiplies
 * it by the fixed resolutions, so an 8.5 by 11 inch sheet at 600 dpi measures 5100 by 6600 device
 * units.
 */
#include "platform/printer_fake.h"

namespace platform {

FakePrinterDevice::FakePrinterDevice(QString deviceName, double dpiX, double dpiY)
    : PrinterSurface(std::move(deviceName)), dpiX_(dpiX), dpiY_(dpiY)
{
    applyPage(PaperSize(), Orientation());
    initialiseScale();
}

bool FakePrinterDevice::applyPage(std::int16_t paperSize, std::int16_t orientation)
{
    const std::optional<QPageSize> size = pageSizeOf(paperSize);
    // An unknown code or one passed to refusePaperSize fails and keeps the previous sheet.
    if (!size || refused_.count(paperSize)) return false;
    QSizeF sheet = size->size(QPageSize::Inch);
    if (orientation == OrientLandscape) sheet.transpose();
    sheetInches_ = sheet;
    return true;
}

QSizeF FakePrinterDevice::deviceSize() const
{
    return QSizeF(sheetInches_.width() * dpiX_, sheetInches_.height() * dpiY_);
}

FakePrinter::FakePrinter(QString deviceName, double dpiX, double dpiY)
    : Recording<FakePrinterDevice>(std::move(deviceName), dpiX, dpiY)
{
}

void FakePrinter::NewPage()
{
    SurfaceCall c;
    c.op = QStringLiteral("NewPage");
    add(std::move(c));
}

void FakePrinter::EndDoc()
{
    ++documentsEnded_;
    SurfaceCall c;
    c.op = QStringLiteral("EndDoc");
    add(std::move(c));
}

}  // namespace platform
