// The main window's commands that open the print dialog, the printers and
// options dialog and the help window.
#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "help/frm_help.h"
#include "mainwindow/frm_vt.h"

namespace mainwindow {

void FrmVT::mnuFilePrintCircuit1_Click() { dialogs::showFrmPrinter(); }

void FrmVT::mnuOptPrinter_Click() { dialogs::showFrmPrinters(); }

void FrmVT::mnuHelpContents_Click() { help::showFrmHelp(); }

}  // namespace mainwindow
