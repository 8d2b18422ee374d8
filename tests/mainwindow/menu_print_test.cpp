#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "mainwindow/form_fixture.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"

#include <QAction>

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
        FormTest::TearDown();
    }
};

TEST_F(PrintMenus, PrintCircuitAndPrinterOptionsOpenTheirDialogs)
{
    platform::installPrinter(std::make_unique<platform::FakePrinter>(platform::pdfPrinterName()));
    mainwindow::FrmVT& frm = load();
    frm.mnu(QStringLiteral("mnuFilePrintCircuit1"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmPrinter(), nullptr);
    EXPECT_TRUE(dialogs::frmPrinter()->isVisible());
    EXPECT_EQ(frm.mnu(QStringLiteral("mnuFilePrintCircuit1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    frm.mnu(QStringLiteral("mnuOptPrinter"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmPrinters(), nullptr);
    EXPECT_TRUE(dialogs::frmPrinters()->isVisible());
}

}  // namespace
