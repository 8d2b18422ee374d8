#pragma once
// The Layout menu: four page layouts at one click, and More Choices, the
// page layout dialog with all twelve sizes in both orientations.
#include <QString>

namespace mainwindow {

class FrmVT;

void mnuLayoutNormal_Click(FrmVT& form);
void mnuLayoutLandscape_Click(FrmVT& form);
void mnuLargePortrait_Click(FrmVT& form);
void mnuLayoutLargeLandscape_Click(FrmVT& form);
void mnuLayoutMore_Click(FrmVT& form);

// Routes the five items to their handlers.
void ConnectLayoutMenu(FrmVT& form);

}  // namespace mainwindow
