#pragma once
// A printer that prints nothing: it records its settings (as property
// changes), its drawing calls in user units, NewPage and EndDoc, and can be
// told to refuse paper sizes. Its printable area is the whole sheet at the
// given resolutions, so the user scale maps as on a real printer.
#include "platform/printer.h"
#include "platform/surface_recording.h"

#include <cstdint>
#include <set>

namespace platform {

class FakePrinterDevice : public PrinterSurface {
public:
    FakePrinterDevice(QString deviceName, double dpiX, double dpiY);

    void refusePaperSize(std::int16_t size) { refused_.insert(size); }
    int documentsEnded() const { return documentsEnded_; }

    QSizeF deviceSize() const override;
    double dpiX() const override { return dpiX_; }
    double dpiY() const override { return dpiY_; }

protected:
    bool applyPage(std::int16_t paperSize, std::int16_t orientation) override;

    int documentsEnded_ = 0;

private:
    std::set<std::int16_t> refused_;
    double dpiX_;
    double dpiY_;
    QSizeF sheetInches_;
};

class FakePrinter : public Recording<FakePrinterDevice> {
public:
    explicit FakePrinter(QString deviceName = QStringLiteral("Fake Printer"), double dpiX = 600.0,
                         double dpiY = 600.0);

    // Recorded as the calls "NewPage" and "EndDoc".
    void NewPage() override;
    void EndDoc() override;
};

}  // namespace platform
