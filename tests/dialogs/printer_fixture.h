/*
 * Sets up the printer dialog tests. The printer source reports the installed list and makes a
 * FakePrinter for each name. Print state and preferences are reset, and a 25-line file with weight
 * 2 is written and read. A test can set namesFail to make each read of the printer names raise an
 * error. The destructor deletes both dialogs and removes the source and the printer, so each test
 * builds its windows afresh.
 */
#pragma once
// The printer dialogs' tests: three installed printers made as fakes, the
// first of them current, and a preferences file of 25 lines in "Data Files".
#include "app/folders.h"
#include "app/preferences.h"
#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "platform/runtime_error.h"
#include "render/printing.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

class PrinterDialogTest : public ::testing::Test {
protected:
    PrinterDialogTest()
    {
        platform::PrinterSource source;
        // The lambda reads namesFail and installed on each call. A change after construction, such
        // as namesFail set after a dialog opens, therefore affects later reads.
        source.names = [this] {
            if (namesFail) namesFail();
            return installed;
        };
        source.make = [](const QString& name) { return std::make_unique<platform::FakePrinter>(name); };
        platform::setPrinterSource(source);
        // The first installed name, "Alpha", becomes the current printer.
        platform::installPrinter(std::make_unique<platform::FakePrinter>(installed.first()));
        // Print state and preferences are reset here. This keeps values such as PrintCancelled or
        // PrinterOption from passing from one test into the next.
        render::printState() = render::PrintState{};
        app::preferences() = app::Preferences{};
        writePreferences(QStringLiteral("2"));
        app::ReadUserPreferences();
    }
    ~PrinterDialogTest() override
    {
        // Any dialog still open is deleted, so the next test's show builds a new one rather than
        // bringing this one forward.
        delete dialogs::frmPrinters();
        delete dialogs::frmPrinter();
        platform::setPrinterSource({});
        platform::installPrinter(nullptr);
    }

    static QString preferencesPath()
    {
        return app::folders().DataFilesFolder + QStringLiteral("UserPreferences.upf");
    }
    void writePreferences(const QString& weight, const QString& printer = QString())
    {
        QByteArray bytes;
        for (int i = 0; i < 25; ++i) {
            QString line = i == 0 ? QStringLiteral("First Start:   0") : QStringLiteral("Reserve Bit %1:").arg(i, 2, 10, QLatin1Char('0'));
            if (i == 22) line += printer;
            if (i == 24) line += weight;
            bytes += line.toLatin1() + "\r\n";
        }
        platform::replaceFile(preferencesPath(), bytes);
    }
    static QByteArray preferencesBytes()
    {
        QFile f(preferencesPath());
        // A file that cannot be opened reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList preferenceFileLines()
    {
        // Splitting on CRLF makes index i line i, and leaves an empty entry after the last line.
        return QString::fromLatin1(preferencesBytes()).split(QStringLiteral("\r\n"));
    }
    // The cast holds because every printer here is made as a FakePrinter, by the source or by the
    // constructor.
    static platform::FakePrinter& current() { return static_cast<platform::FakePrinter&>(platform::Printer()); }
    static void settle()
    {
        // Three rounds let events that are posted while earlier ones are handled run too.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QStringList installed{QStringLiteral("Alpha"), QStringLiteral("Beta Printer"), QStringLiteral("PDF File")};
    std::function<void()> namesFail;
};

}  // namespace testsupport
