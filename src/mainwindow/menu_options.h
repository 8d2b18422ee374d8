#pragma once
// The Options menu's display and labelling options. The grid, thick
// symbols and the black background negate their option, let it set the
// item's check mark and the canvas, and redraw the drawing; the labelling
// options and thin printing reverse the item's check mark and take the
// option from it. Either way mark and option agree after every click. The
// options hold until the program ends; none is written to a file.
namespace mainwindow {

class FrmVT;

void mnuOptionGrid_Click(FrmVT& form);
void mnuOptionThickDevices_Click(FrmVT& form);
void mnuOptBlackBackground_Click(FrmVT& form);
void mnuOptionAttachLabels_Click(FrmVT& form);
void mnuOptAutoIncrement_Click(FrmVT& form);
void mnuOptionAddSpace_Click(FrmVT& form);
void mnuOptionPrintThin_Click(FrmVT& form);

// Routes the seven items to their handlers.
void ConnectOptionsMenu(FrmVT& form);

}  // namespace mainwindow
