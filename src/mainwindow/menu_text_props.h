#pragma once
// Edit > Text Attributes > Text Properties: the text properties dialog,
// filled from the current label.
namespace mainwindow {

class FrmVT;

void mnuEditTextProps_Click(FrmVT& form);
// Options > Apply Small Font (hidden from start-up): 7-point labels from now
// on, and every label control shown in 7 points; the label lists and the
// zoom's font fitting stay as they are.
void mnuOptionSmallerFont_Click(FrmVT& form);
void ConnectTextPropsMenu(FrmVT& form);

}  // namespace mainwindow
