/*
 * Drives the print menu items on the real main window: Print Circuit and Printer Options each open
 * their dialog, and printing to the PDF file printer reports the output file on the status line.
 * The fixture's teardown deletes both dialogs, removes the installed printer and clears the PDF
 * output folder, so no test hands printing state to the next.
 */
#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "mainwindow/form_fixture.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "model/drawing.h"
#include "render/printing.h"
#include "support/test_environment.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

using testsupport::FormTest;

namespace {

class PrintMenus : public FormTest {
protected:
    void TearDown() override
    {
        delete dialogs::frmPrinter();
        delete dialogs::frmPrinters();
        platform::installPrinter(nullptr);
        platform::setPdfOutputFolder(QString());
        FormTest::TearDown();
    }
};

TEST_F(PrintMenus, PrintCircuitAndPrinterOptionsOpenTheirDialogs)
{
    // A fake printer under the PDF printer's name is installed before the window loads.
    platform::installPrinter(std::make_unique<platform::FakePrinter>(platform::pdfPrinterName()));
    mainwindow::FrmVT& frm = load();
    frm.mnu(QStringLiteral("mnuFilePrintCircuit1"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmPrinter(), nullptr);
    EXPECT_TRUE(dialogs::frmPrinter()->isVisible());
    // Print Circuit also carries the Ctrl+P shortcut.
    EXPECT_EQ(frm.mnu(QStringLiteral("mnuFilePrintCircuit1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    frm.mnu(QStringLiteral("mnuOptPrinter"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmPrinters(), nullptr);
    EXPECT_TRUE(dialogs::frmPrinters()->isVisible());
}

// A long drawing name printed twice to the PDF file printer on the real
// window at 1920 pixels: the status line shows the file's whole name, "(2)"
// included, before the bar's buttons, shortening only a folder too long to
// show.
TEST_F(PrintMenus, ThePrintoutsWholeNameShowsOnTheStatusLine)
{
    mainwindow::FrmVT& frm = load();
    // The width check below depends on a 1920-pixel screen and a window filling it, so these are
    // asserts rather than expectations.
    ASSERT_EQ(frm.screen()->geometry().width(), 1920);
    ASSERT_GE(frm.width(), 1900);  // the window fills the screen's width
    const QString name = QStringLiteral("Motor Forward Power And Logic (2).pdf");
    // The second folder repeats one segment twelve times so its path cannot fit; only the folder
    // part may then be shortened, while the file name with "(2)" stays whole.
    const QString folders[] = {testsupport::testRoot() + QStringLiteral("home/voltrane-user/Documents/"),
                               testsupport::testRoot() + QStringLiteral("Deep Folder Name/").repeated(12)};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        platform::setPdfOutputFolder(folder);
        platform::setCurrentPrinter(platform::pdfPrinterName());
        model::drawing().CurrentFile = QStringLiteral("Motor Forward Power And Logic.vtd");
        // Printing the same drawing twice makes the second output take the "(2)" name the file
        // check expects.
        for (int i = 0; i < 2; ++i) {
            render::printState().PrintCopies = 1;
            render::PrintDrawing();
        }
        settle();
        ASSERT_TRUE(QFileInfo(folder + name).isFile());
        const QString text = frm.lblMessage->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Printer Status: "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("/") + name + QStringLiteral("\"."))) << text.toStdString();
        // The room is the span from the label's left edge to the Design Symbol button; both the
        // drawn width of the text and the label's own width must fit within it.
        const int room = frm.cmdDesignSymbol->x() - frm.lblMessage->x();
        EXPECT_LE(frm.lblMessage->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        EXPECT_LE(frm.lblMessage->width(), room);
    }
}

}  // namespace
