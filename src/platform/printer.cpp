/*
 * Keeps the current Printer, the printer source and the PDF folder in function-local statics, maps
 * the program's paper numbers to Qt page sizes, and turns printout names into free PDF file names.
 * Printer() makes the current printer on its first use from the system's default printer;
 * setCurrentPrinter and installPrinter replace it. A PrinterSource set by a test replaces both the
 * list of names and the printer made for a name. The PrinterSurface setters check a value, try it
 * on the device through applyPage or applyExactSheet, and store and announce it only once the
 * device takes it.
 */
#include "platform/printer.h"

#include "platform/files.h"
#include "platform/printer_qt.h"
#include "platform/runtime_error.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {

namespace {

std::unique_ptr<PrinterSurface>& current()
{
    static std::unique_ptr<PrinterSurface> printer;
    return printer;
}

PrinterSource& source()
{
    static PrinterSource s;
    return s;
}

QString& pdfFolder()
{
    static QString folder;
    return folder;
}

QPageSize inches(double w, double h, const QString& name)
{
    // ExactMatch keeps the given size under the given name instead of snapping it to Qt's nearest
    // standard size.
    return QPageSize(QSizeF(w, h), QPageSize::Inch, name, QPageSize::ExactMatch);
}

QPageSize millimetres(double w, double h, const QString& name)
{
    return QPageSize(QSizeF(w, h), QPageSize::Millimeter, name, QPageSize::ExactMatch);
}

}  // namespace

std::optional<QPageSize> pageSizeOf(std::int16_t paperSize)
{
    // Qt's own sizes where they match the paper numbers; the others by size.
    switch (paperSize) {
    case paper::Letter: return QPageSize(QPageSize::Letter);
    case paper::Tabloid: return inches(11, 17, QStringLiteral("Tabloid"));
    // Ledger is the Tabloid sheet turned: 17 by 11 inches.
    case paper::Ledger: return inches(17, 11, QStringLiteral("Ledger"));
    case paper::Legal: return QPageSize(QPageSize::Legal);
    case paper::Executive: return inches(7.25, 10.5, QStringLiteral("Executive"));
    case paper::A3: return QPageSize(QPageSize::A3);
    case paper::A4: return QPageSize(QPageSize::A4);
    case paper::B4: return millimetres(250, 354, QStringLiteral("B4"));
    case paper::B5: return millimetres(182, 257, QStringLiteral("B5"));
    case paper::Folio: return inches(8.5, 13, QStringLiteral("Folio"));
    case paper::Quarto: return millimetres(215, 275, QStringLiteral("Quarto"));
    case paper::Size10x14: return inches(10, 14, QStringLiteral("10x14"));
    case paper::CSheet: return inches(17, 22, QStringLiteral("C size sheet"));
    default: return std::nullopt;
    }
}

PrinterSurface::PrinterSurface(QString deviceName)
    : Surface(SurfaceKind::Printer, QStringLiteral("Printer")), deviceName_(std::move(deviceName))
{
}

void PrinterSurface::setPaperSize(std::int16_t size)
{
    // The new paper is tried with the current orientation before paperSize_ changes, so a refused
    // number leaves the old paper and size in place.
    if (!pageSizeOf(size) || !applyPage(size, orientation_)) raiseError(err::InvalidPropertyValue);
    paperSize_ = size;
    deviceResized();
    propertyChanged("PaperSize", size);
}

void PrinterSurface::setOrientation(std::int16_t orientation)
{
    // Only 1 and 2 are accepted; the paper is tried in the new orientation before it is stored.
    if ((orientation != OrientPortrait && orientation != OrientLandscape) || !applyPage(paperSize_, orientation))
        raiseError(err::InvalidPropertyValue);
    orientation_ = orientation;
    deviceResized();
    propertyChanged("Orientation", orientation);
}

bool PrinterSurface::takeExactSheet(float widthInches, float heightInches)
{
    // Written as a negated test so that NaN sizes are also refused.
    if (!(widthInches > 0.0f && heightInches > 0.0f) || !applyExactSheet(widthInches, heightInches)) return false;
    deviceResized();
    propertyChanged("ExactSheet", widthInches, QString::number(heightInches));
    return true;
}

QSizeF PrinterSurface::printableInches() const
{
    const QSizeF device = deviceSize();
    // Each axis is divided by its own resolution, so unequal x and y resolutions still give true
    // inches: a device 4800 wide at 600 dpi is 8 inches wide.
    return QSizeF(device.width() / dpiX(), device.height() / dpiY());
}

QString pdfPrinterName() { return QStringLiteral("PDF File"); }

QString pdfOutputFolder()
{
    if (!pdfFolder().isEmpty()) return pdfFolder();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    // The trailing '/' lets a file name be appended directly.
    return documents.endsWith(QLatin1Char('/')) ? documents : documents + QLatin1Char('/');
}

void setPdfOutputFolder(const QString& folder)
{
    // An empty folder stays empty, which sends pdfOutputFolder back to the documents folder.
    pdfFolder() = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString printoutFileName(const QString& name)
{
    // File systems take names of 255 bytes; room is left for " (n).pdf".
    constexpr qsizetype LongestName = 200;
    QString plain = name;
    for (QChar& c : plain)
        if (forbiddenNameCharacters().contains(c) || isControlCharacter(c)) c = QLatin1Char('_');
    auto trim = [&plain] {
        plain = plain.trimmed();
        while (plain.startsWith(QLatin1Char('.'))) plain = plain.mid(1).trimmed();
        while (plain.endsWith(QLatin1Char('.'))) plain = plain.chopped(1).trimmed();
    };
    trim();
    // The limit counts UTF-8 bytes, not characters.
    if (plain.toUtf8().size() > LongestName) {
        while (plain.toUtf8().size() > LongestName) {
            plain.chop(1);
            // A high surrogate left alone after its low half is cut off goes too, so no half of a
            // pair remains.
            if (!plain.isEmpty() && plain.back().isHighSurrogate()) plain.chop(1);
        }
        // Trimmed again, since the cut may leave a blank or a dot at the end.
        trim();
    }
    return plain.isEmpty() ? QStringLiteral("Voltrane Printout") : plain;
}

QString freePdfFile(const QString& folder, const QString& name)
{
    const QString base = folder + printoutFileName(name);
    QString file = base + QStringLiteral(".pdf");
    // Numbering starts at 2: "Report.pdf", then "Report (2).pdf", and so on, until a name that
    // does not exist.
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").pdf");
    return file;
}

QString printoutWrittenNote(const PrinterSurface& printer)
{
    const QString file = printer.OutputFile();
    // Empty when no file was named or the file is not there, as after a write that failed.
    if (file.isEmpty() || !QFileInfo::exists(file)) return {};
    return QStringLiteral("Printout written to \"") + file + QStringLiteral("\".");
}

QStringList printerNames()
{
    // A test source's names are used as they are, with no PDF printer appended.
    if (source().names) return source().names();
    QStringList names = QPrinterInfo::availablePrinterNames();
    // Removing and then appending keeps the PDF printer listed once and last, even when the system
    // lists a printer by that name.
    names.removeAll(pdfPrinterName());
    names.append(pdfPrinterName());
    return names;
}

PrinterSurface& Printer()
{
    if (!current()) {
        const QString preferred = QPrinterInfo::defaultPrinterName();
        // With no system default printer, the PDF printer is current.
        current() = std::make_unique<QtPrinter>(preferred.isEmpty() ? pdfPrinterName() : preferred);
    }
    return *current();
}

void setCurrentPrinter(const QString& deviceName)
{
    // Checked against printerNames, so a test source's list is what counts.
    if (!printerNames().contains(deviceName)) raiseError(err::InvalidPropertyValue);
    // Choosing the printer that is already current keeps it, with its paper and orientation
    // settings.
    if (current() && current()->DeviceName() == deviceName) return;
    if (source().make) current() = source().make(deviceName);
    else current() = std::make_unique<QtPrinter>(deviceName);
}

// A null printer here makes the next Printer() call build the default again.
void installPrinter(std::unique_ptr<PrinterSurface> printer) { current() = std::move(printer); }

void setPrinterSource(PrinterSource s) { source() = std::move(s); }

}  // namespace platform
