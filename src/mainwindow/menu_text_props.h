#pragma once
// Edit > Text Attributes > Text Properties: the text properties dialog,
// filled from the current label.
namespace mainwindow {

class FrmVT;

void mnuEditTextProps_Click(FrmVT& form);
void ConnectTextPropsMenu(FrmVT& form);

}  // namespace mainwindow
