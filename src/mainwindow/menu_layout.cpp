/*
 * Wires the Layout menu. Each of the four size items passes a fixed layout name to
 * model::ChoosePageLayout, and More Choices opens the layout dialog instead. ConnectLayoutMenu
 * binds all five through connectMenuItem, which absorbs any error a handler raises.
 */
#include "mainwindow/menu_layout.h"

#include "dialogs/frm_layout.h"
#include "mainwindow/menu_items.h"
#include "model/page_layouts.h"

namespace mainwindow {

void mnuLayoutNormal_Click(FrmVT&) { model::ChoosePageLayout(QStringLiteral("8.5x11Portrait")); }
void mnuLayoutLandscape_Click(FrmVT&) { model::ChoosePageLayout(QStringLiteral("8.5x11Landscape")); }
void mnuLargePortrait_Click(FrmVT&) { model::ChoosePageLayout(QStringLiteral("11x17Portrait")); }
void mnuLayoutLargeLandscape_Click(FrmVT&) { model::ChoosePageLayout(QStringLiteral("11x17Landscape")); }
void mnuLayoutMore_Click(FrmVT&) { dialogs::showFrmLayout(); }

// Each name must be a row of the menu table, because mnu raises an error for any name it has not
// recorded.
void ConnectLayoutMenu(FrmVT& form)
{
    connectMenuItem(form, "mnuLayoutNormal", &mnuLayoutNormal_Click);
    connectMenuItem(form, "mnuLayoutLandscape", &mnuLayoutLandscape_Click);
    connectMenuItem(form, "mnuLargePortrait", &mnuLargePortrait_Click);
    connectMenuItem(form, "mnuLayoutLargeLandscape", &mnuLayoutLargeLandscape_Click);
    connectMenuItem(form, "mnuLayoutMore", &mnuLayoutMore_Click);
}

}  // namespace mainwindow
