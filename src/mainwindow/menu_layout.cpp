#include "model/scroll_bars.h"
#include "mainwindow/menu_layout.h"

#include "dialogs/frm_layout.h"
#include "mainwindow/menu_items.h"
#include "model/page_view.h"
#include "render/page_layout.h"
#include "render/zoom.h"

namespace mainwindow {

void ChoosePageLayout(const QString& key)
{
    model::pageView().PageLayout = key;
    model::ApplyPageLayout();
    model::UpdateScrollBars();
}

void mnuLayoutNormal_Click(FrmVT&) { ChoosePageLayout(QStringLiteral("8.5x11Portrait")); }
void mnuLayoutLandscape_Click(FrmVT&) { ChoosePageLayout(QStringLiteral("8.5x11Landscape")); }
void mnuLargePortrait_Click(FrmVT&) { ChoosePageLayout(QStringLiteral("11x17Portrait")); }
void mnuLayoutLargeLandscape_Click(FrmVT&) { ChoosePageLayout(QStringLiteral("11x17Landscape")); }
void mnuLayoutMore_Click(FrmVT&) { dialogs::showFrmLayout(); }

void ConnectLayoutMenu(FrmVT& form)
{
    connectMenuItem(form, "mnuLayoutNormal", &mnuLayoutNormal_Click);
    connectMenuItem(form, "mnuLayoutLandscape", &mnuLayoutLandscape_Click);
    connectMenuItem(form, "mnuLargePortrait", &mnuLargePortrait_Click);
    connectMenuItem(form, "mnuLayoutLargeLandscape", &mnuLayoutLargeLandscape_Click);
    connectMenuItem(form, "mnuLayoutMore", &mnuLayoutMore_Click);
}

}  // namespace mainwindow
