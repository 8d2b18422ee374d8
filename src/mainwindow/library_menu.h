#pragma once
// Libraries > NEMA Electrical (F4), Electronic (F5) and IEC (F6): each fills
// the palette's built-in buttons with its library, drawing every picture anew.
// The menu's user-library items and the Manage items are in menu_manage.h.
namespace mainwindow {

class FrmVT;

// The fills of the two libraries the menu alone loads.
void LoadIECButtonImages();
void LoadElectronicButtonImages();

void mnuLibElectrical_Click(FrmVT& form);
void mnuLibElectronic_Click(FrmVT& form);
void mnuLibIEC_Click(FrmVT& form);

// Routes the three library items, and the user-library items of the
// Libraries and Manage menus (menu_manage.h), to their handlers.
void ConnectLibraryMenu(FrmVT& form);

}  // namespace mainwindow
