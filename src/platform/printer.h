#pragma once
// The Printer object: a drawing surface with a paper size (by the Windows
// paper numbers), an orientation (1 portrait, 2 landscape), pages and the
// end of the document. Its user scale spreads over the printable area, with
// the x and y resolutions kept apart. A setting the printer refuses raises
// 380. Printer() is the current printer; the installed printers come from
// the system, and a PDF file printer is always among them.
#include "platform/surface.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// Paper size numbers the program uses.
namespace paper {
inline constexpr std::int16_t Letter = 1;
inline constexpr std::int16_t Tabloid = 3;
inline constexpr std::int16_t Ledger = 4;
inline constexpr std::int16_t Legal = 5;
inline constexpr std::int16_t Executive = 7;
inline constexpr std::int16_t A3 = 8;
inline constexpr std::int16_t A4 = 9;
inline constexpr std::int16_t B4 = 12;
inline constexpr std::int16_t B5 = 13;
inline constexpr std::int16_t Folio = 14;
inline constexpr std::int16_t Quarto = 15;
inline constexpr std::int16_t Size10x14 = 16;
inline constexpr std::int16_t CSheet = 24;
}  // namespace paper

inline constexpr std::int16_t OrientPortrait = 1;
inline constexpr std::int16_t OrientLandscape = 2;

// The page of a paper size number (portrait), or none for an unknown number.
std::optional<QPageSize> pageSizeOf(std::int16_t paperSize);

class PrinterSurface : public Surface {
public:
    explicit PrinterSurface(QString deviceName);

    const QString& DeviceName() const { return deviceName_; }
    std::int16_t PaperSize() const { return paperSize_; }
    std::int16_t Orientation() const { return orientation_; }
    // Raise 380 for a number the printer does not take.
    void setPaperSize(std::int16_t size);
    void setOrientation(std::int16_t orientation);
    // Puts a sheet of exactly this size (inches, as the drawing lies) in
    // place of the paper, where the printer can take any size (a PDF file).
    // False, and nothing changed, where it takes only its own papers.
    bool takeExactSheet(float widthInches, float heightInches);
    // The drawable area in inches: a drawing scaled to it prints at full
    // scale, and what lies beyond it is cut off rather than squeezed in.
    QSizeF printableInches() const;

    // The name of the next document this printer begins, where it writes a
    // file (the PDF printer): the file's name without ".pdf". The document
    // begun takes it; the one after it has the default name again.
    void setDocumentName(const QString& name) { documentName_ = name; }
    // The file the last document begun was written into; empty for a
    // printer that prints on paper.
    virtual QString OutputFile() const { return {}; }

    // Opens the document before anything is drawn, so that a printer that
    // cannot start (a PDF file that cannot be written) is known at once:
    // raises 482 with the cause. Printers that need no opening do nothing.
    virtual void beginDocument() {}
    virtual void NewPage() = 0;
    // Ends the document and sends its pages to the printer.
    virtual void EndDoc() = 0;

protected:
    // Puts the paper and orientation on the device; false when refused.
    virtual bool applyPage(std::int16_t paperSize, std::int16_t orientation) = 0;
    virtual bool applyExactSheet(float widthInches, float heightInches) { return false; }
    // The name set for the document now beginning, cleared for the next one.
    QString takeDocumentName() { return std::exchange(documentName_, QString()); }

private:
    QString deviceName_;
    QString documentName_;
    std::int16_t paperSize_ = paper::Letter;
    std::int16_t orientation_ = OrientPortrait;
};

// The name of the PDF file printer in the printer list.
QString pdfPrinterName();
// The folder the PDF printer writes into: the documents folder unless one
// is set (an empty folder goes back to it).
QString pdfOutputFolder();
void setPdfOutputFolder(const QString& folder);
// The file a printout named name (without ".pdf"; an empty name is
// "Voltrane Printout") takes in folder: "name.pdf", or where that is taken
// the first free "name (2).pdf", "name (3).pdf" ..., so that an earlier
// printout is never replaced. The name may be any text, a help topic's
// title say: it is made a plain file name in folder (printoutFileName).
QString freePdfFile(const QString& folder, const QString& name);
// name as a plain file name: each character no file name may hold becomes
// "_", the spaces around it and the dots in front of it (a hidden file, a
// folder's parent) and behind it go, and a name longer than a file system
// takes is cut. What is left empty is "Voltrane Printout".
QString printoutFileName(const QString& name);
// What the user is told about the last document the printer ended:
// Printout written to "<file>". where it went into a file; empty where it
// went to paper or no file was written.
QString printoutWrittenNote(const PrinterSurface& printer);

// The installed printers' device names, then the PDF file printer.
QStringList printerNames();
// The current printer: the system's default printer, else the PDF printer.
PrinterSurface& Printer();
// Makes the named printer current; raises 380 for a name not in the list.
void setCurrentPrinter(const QString& deviceName);
// Puts a printer of the caller's making in place (a fake in tests); null
// goes back to the default.
void installPrinter(std::unique_ptr<PrinterSurface> printer);

// Where the installed printers come from: the system unless a test sets its
// own list and the printer made for a chosen name. An empty source goes back
// to the system.
struct PrinterSource {
    std::function<QStringList()> names;
    std::function<std::unique_ptr<PrinterSurface>(const QString& deviceName)> make;
};
void setPrinterSource(PrinterSource source);

}  // namespace platform
