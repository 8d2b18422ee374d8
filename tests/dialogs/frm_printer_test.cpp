/*
 * Checks the print dialog against the printers of PrinterDialogTest. The dialog lists the
 * installed printers and selects the current one. It takes a copies count typed as digits only,
 * prints that many pages on the named printer in one document, then closes. Pages are counted from
 * the printer's "PSet" calls and runs from documentsEnded(). These counters, the captured prompts
 * and whether dialogs::frmPrinter() still returns the window show the outcome of each case: zero
 * or bad counts, a name in other letters, cancelling, the keyboard, and a list that cannot be
 * read.
 */
#include "dialogs/frm_printer.h"

#include "app/error_report.h"
#include "dialogs/printer_fixture.h"
#include "mainwindow/tool_state.h"
#include "model/labels.h"
#include "support/fake_window.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;
using dialogs::FrmPrinter;

namespace {

class PrintDialog : public PrinterDialogTest {
protected:
    PrintDialog()
    {
        // The drawing gets one label, CR1, so a print run has something to draw. AttachLabels is
        // turned off before the label is added.
        model::editState().AttachLabels = mainwindow::False;
        model::AddLabel(QStringLiteral("CR1"), 1.0f, 1.0f, 0, QStringLiteral("Arial"), 8.0f, 0, 0);
    }
    // This shows the dialog and lets posted events run. It then returns the window that
    // frmPrinter() holds, which assumes the show created one.
    FrmPrinter& open()
    {
        dialogs::showFrmPrinter();
        settle();
        return *dialogs::frmPrinter();
    }
    // The text is set directly, past the digit-only key filter, so empty or large counts can reach
    // the Print button.
    static void copies(FrmPrinter& f, const QString& text) { f.txtCopies->setText(text); }
    // Pages printed on the current printer: one black point starts each.
    static int pagesPrinted() { return static_cast<int>(current().of(QStringLiteral("PSet")).size()); }
};

TEST_F(PrintDialog, OpensWithThePrintersTheCurrentOneAndPrintFocused)
{
    platform::setCurrentPrinter(QStringLiteral("Beta Printer"));
    FrmPrinter& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Printer Options"));
    // The three names are the fixture's installed printers. The current one, not the first, is
    // selected.
    ASSERT_EQ(f.cmbPrinters->count(), 3);
    EXPECT_EQ(f.cmbPrinters->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(f.cmbPrinters->currentText(), QStringLiteral("Beta Printer"));
    EXPECT_EQ(f.txtCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), f.cmdPrint);
    // Showing it again neither makes a new one nor fills the list again.
    f.cmbPrinters->addItem(QStringLiteral("extra"));
    dialogs::showFrmPrinter();
    EXPECT_EQ(dialogs::frmPrinter(), &f);
    EXPECT_EQ(f.cmbPrinters->count(), 4);
}

TEST_F(PrintDialog, TheCopiesBoxTakesDigitsAndBackspaceOnly)
{
    FrmPrinter& f = open();
    f.txtCopies->setFocus();
    f.txtCopies->setCursorPosition(1);
    // The cursor is after the "1". Of "a-.2x" only the '2' is taken, which gives "12".
    QTest::keyClicks(f.txtCopies, QStringLiteral("a-.2x"));
    EXPECT_EQ(f.txtCopies->text(), QStringLiteral("12"));
    QTest::keyClick(f.txtCopies, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCopies->text(), QStringLiteral("1"));
    // Enter moves to Print and prints nothing.
    QTest::keyClick(f.txtCopies, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdPrint);
    // The window is still open, so Enter did not run a print either.
    EXPECT_EQ(pagesPrinted(), 0);
    EXPECT_EQ(dialogs::frmPrinter(), &f);
}

TEST_F(PrintDialog, PrintsTheCopiesOnTheChosenPrinterAndCloses)
{
    FrmPrinter& f = open();
    f.cmbPrinters->setEditText(QStringLiteral("Beta Printer"));
    // "007" counts as seven copies. They go out as seven pages in a single document
    // (documentsEnded is 1) on the printer whose name was typed.
    copies(f, QStringLiteral("007"));
    f.cmdPrint->click();
    settle();
    EXPECT_EQ(platform::Printer().DeviceName(), QStringLiteral("Beta Printer"));
    EXPECT_EQ(pagesPrinted(), 7);
    EXPECT_EQ(current().documentsEnded(), 1);
    EXPECT_EQ(dialogs::frmPrinter(), nullptr);
    // After the run, PrintCopies is 1 again, whatever count was printed.
    EXPECT_EQ(render::printState().PrintCopies, 1);
    EXPECT_TRUE(prompts().shown().empty());
    // The next opening shows the printer chosen here.
    EXPECT_EQ(open().cmbPrinters->currentText(), QStringLiteral("Beta Printer"));
}

TEST_F(PrintDialog, ZeroCopiesPrintNothingAndTheRunStillCloses)
{
    FrmPrinter& f = open();
    // Zero copies print no page, yet the run still ends one document and the dialog closes.
    copies(f, QStringLiteral("0"));
    f.cmdPrint->click();
    settle();
    EXPECT_EQ(pagesPrinted(), 0);
    EXPECT_EQ(current().documentsEnded(), 1);
    EXPECT_EQ(dialogs::frmPrinter(), nullptr);
}

TEST_F(PrintDialog, CopiesThatAreNoNumberAreReportedAndNothingPrints)
{
    // An empty box and "40000" are both refused. Each is reported as a "Program Error" that names
    // "Error Printer", no document is ended, and the window stays with its text as typed.
    for (const char* text : {"", "40000"}) {
        SCOPED_TRACE(text);
        prompts().clearShown();
        // The error title is cleared so that an error recorded in the first pass is not seen by
        // the second.
        app::errorReporter().LastErrorTitle.clear();
        FrmPrinter& f = open();
        copies(f, QLatin1String(text));
        f.cmdPrint->click();
        settle();
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
        EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Error Printer")));
        EXPECT_EQ(current().documentsEnded(), 0);
        EXPECT_EQ(dialogs::frmPrinter(), &f);
        EXPECT_EQ(f.txtCopies->text(), QLatin1String(text));
    }
}

TEST_F(PrintDialog, APrinterNameInOtherLettersLeavesTheCurrentPrinter)
{
    FrmPrinter& f = open();
    // The name matches "Beta Printer" only when case is ignored. Alpha stays current and takes the
    // one page, and no prompt is shown.
    f.cmbPrinters->setEditText(QStringLiteral("beta printer"));
    f.cmdPrint->click();
    settle();
    EXPECT_EQ(platform::Printer().DeviceName(), QStringLiteral("Alpha"));
    EXPECT_EQ(pagesPrinted(), 1);
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(PrintDialog, CancelPrintDuringTheFirstCopyStopsTheRunAfterIt)
{
    FrmPrinter& f = open();
    copies(f, QStringLiteral("3"));
    int rounds = 0;
    // The hook runs each time the print run lets events through. The second call clicks Cancel
    // Print, after copy 1 and before copy 2.
    testsupport::fakeWindow().onProcessEvents = [&] {
        // The click waits until the run lets events through before copy 2.
        if (++rounds == 2) f.cmdCancelPrint->click();
        QApplication::processEvents();
    };
    f.cmdPrint->click();
    settle();
    EXPECT_EQ(pagesPrinted(), 1);
    EXPECT_EQ(current().documentsEnded(), 1);
    EXPECT_EQ(dialogs::frmPrinter(), nullptr);
    // After a cancelled run, PrintCancelled is back at 0, unlike the -1 that the next test leaves.
    EXPECT_EQ(render::printState().PrintCancelled, 0);
}

TEST_F(PrintDialog, CancelPrintWithoutARunDoesNotEmptyTheNextOne)
{
    open().cmdCancelPrint->click();
    settle();
    EXPECT_EQ(dialogs::frmPrinter(), nullptr);
    // Cancel with no run leaves PrintCancelled at -1. The later run still prints its one page, so
    // this value does not stop it.
    EXPECT_EQ(render::printState().PrintCancelled, -1);
    FrmPrinter& f = open();
    f.cmdPrint->click();
    settle();
    EXPECT_EQ(pagesPrinted(), 1);
}

TEST_F(PrintDialog, TheCaptionCountsTheCopiesWhilePrinting)
{
    FrmPrinter& f = open();
    copies(f, QStringLiteral("2"));
    QStringList captions;
    // The caption is recorded at each yield, giving "Printing n of 2" before each copy. No
    // settle() follows the click, so the whole run takes place inside click().
    testsupport::fakeWindow().onProcessEvents = [&] { captions << f.windowTitle(); };
    f.cmdPrint->click();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Printing 1 of 2"), QStringLiteral("Printing 2 of 2")}));
}

}  // namespace

namespace {

TEST_F(PrintDialog, APrinterListThatCannotBeReadIsReportedAndTheDialogStillOpens)
{
    // namesFail makes reading the printer list raise PrinterError. The dialog still opens, shows
    // one prompt that names its caption, and has an empty list.
    namesFail = [] { platform::raiseError(platform::err::PrinterError); };
    FrmPrinter& f = open();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Printer Options")));
    EXPECT_EQ(f.cmbPrinters->count(), 0);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace

namespace {

TEST_F(PrintDialog, TheKeyboardReachesEveryControlEnterPressesAndEscapeCancels)
{
    FrmPrinter& f = open();
    // Tab goes on from the copies box instead of staying in it.
    f.txtCopies->setFocus();
    // Tab leaves the copies box for Cancel Print and types nothing, so the text stays "1".
    QTest::keyClick(f.txtCopies, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdCancelPrint);
    EXPECT_EQ(f.txtCopies->text(), QStringLiteral("1"));
    // Enter on the focused Print button prints, as Space does.
    f.cmdPrint->setFocus();
    QTest::keyClick(f.cmdPrint, Qt::Key_Return);
    settle();
    EXPECT_EQ(pagesPrinted(), 1);
    // Escape closes the dialog as Cancel Print does.
    FrmPrinter& again = open();
    // Escape in the copies box closes the dialog. The page count is still the 1 from the Enter
    // above, so nothing was printed.
    QTest::keyClick(again.txtCopies, Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialogs::frmPrinter(), nullptr);
    EXPECT_EQ(pagesPrinted(), 1);
}

}  // namespace
