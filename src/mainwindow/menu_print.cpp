// The main window's commands that open the print dialog and the printers and
// options dialog.
#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "mainwindow/frm_vt.h"

namespace mainwindow {

void FrmVT::mnuFilePrintCircuit1_Click() { dialogs::showFrmPrinter(); }

void FrmVT::mnuOptPrinter_Click() { dialogs::showFrmPrinters(); }

}  // namespace mainwindow
