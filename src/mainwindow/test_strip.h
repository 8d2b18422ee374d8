#pragma once
// The developer test strip on the main window (picMorv) and its two hidden
// commands outside it ("Go 10" and Options > Parse Device String). The strip
// is shown by Help > Administrator Login after the pass phrase; the login
// command itself is offered only in developer mode.
namespace mainwindow {

class FrmVT;

void mnuHelpAdmin_Click(FrmVT& form);
void cmdTestIndex_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
void ShowTestIndexImage(FrmVT& form);
void ShowTestSymbolImage(FrmVT& form);
void cmdTestSymbol_Click(FrmVT& form);
void cmdTestSymbol_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
void cmdGo10_Click(FrmVT& form);
void cmdGo10_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
// A mouse button on the main window's own background (developer mode only).
void Form_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
void mnuToolsParseDeviceString_Click(FrmVT& form);
// Start-up, developer mode only: picButton(1) to picButton(7) in a row.
void LoadMorvsButtons(FrmVT& form);

// Routes the strip's controls, the two hidden commands and the background's
// mouse to their handlers. Run once by the form's constructor.
void ConnectTestStrip(FrmVT& form);

}  // namespace mainwindow
