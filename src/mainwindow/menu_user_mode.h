#pragma once
// The User Mode menu and the simulation panel: the three circuits of
// "Circuit Simulation", "Normal (Drawing)", the hidden "Design Symbol" and
// "Illustration Mode" items, the "View Voltage" and "View Current" buttons,
// the period box with its OK button (hidden in use), and the timing relay
// Timer1. Each handler is named as the program's and lets no exception out.
namespace mainwindow {

class FrmVT;

// Run once by the form's constructor.
void ConnectUserModeEvents(FrmVT& form);

void mnuSimCircuit_Click(FrmVT& form, int Index);
void mnuModeNormal_Click(FrmVT& form);
void mnuModeDesign_Click(FrmVT& form);
void mnuModeIllustration_Click(FrmVT& form);
void cmdVoltage_Click(FrmVT& form);
void cmdCurrent_Click(FrmVT& form);
void cmdTimer_Click(FrmVT& form);
void txtTimer_KeyDown(FrmVT& form, int KeyCode, int Shift);
// Returns the character to pass on (0 swallows it).
int txtTimer_KeyPress(FrmVT& form, int KeyAscii);
void Timer1_Timer(FrmVT& form);

}  // namespace mainwindow
