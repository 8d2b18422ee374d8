#pragma once
// The Printer object over QPrinter: an installed printer, or the PDF file
// printer that writes each document into a file of its own in
// pdfOutputFolder(). The document starts with the first drawing call and
// ends with EndDoc.
#include "platform/printer.h"

#include <QPrinter>

#include <memory>

class QPainter;

namespace platform {

class QtPrinter : public PrinterSurface {
public:
    explicit QtPrinter(const QString& deviceName);
    ~QtPrinter() override;

    void beginDocument() override;
    void NewPage() override;
    void EndDoc() override;
    QString OutputFile() const override;

    QSizeF deviceSize() const override;
    double dpiX() const override;
    double dpiY() const override;

    QPrinter& qprinter() { return *printer_; }

protected:
    bool applyPage(std::int16_t paperSize, std::int16_t orientation) override;
    bool applyExactSheet(float widthInches, float heightInches) override;
    QPainter* painter() override;
    QPaintDevice* measuringDevice() const override { return printer_.get(); }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
