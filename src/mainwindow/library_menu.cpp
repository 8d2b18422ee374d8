#include "mainwindow/library_menu.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/menu_manage.h"
#include "mainwindow/palette_buttons.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/variant_strip.h"
#include "model/edit_state.h"
#include "model/selection_ops.h"
#include "palette/device_buttons.h"
#include "palette/electronic_palette.h"
#include "palette/iec_palette.h"
#include "palette/nema_electrical.h"
#include "platform/control_array.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

namespace mainwindow {

namespace {

void fill(const palette::PaletteLibrary& library)
{
    FrmVT* form = frmVT();
    if (!form || !form->cmdSym) return;
    palette::FillBuiltInLibrary(library, *form->cmdSym, palette::ButtonPictureSurface());
}

// A switch keeps the armed tool while its button keeps its caption, as the
// buttons 0 to 13 do in every library. The canvas places what the armed
// button's caption names, so where the new library puts another caption (or
// none) on that button the tool would preview one device and place another:
// it ends as RESET ends it. An open variant strip shows the old library's
// pictures and closes.
void switchLibrary(FrmVT& form, void (*load)())
{
    model::EditState& t = model::editState();
    const std::int16_t armed = t.SelectedButton;
    const bool builtIn = armed >= 0 && armed <= t.LastBuiltInButton && form.cmdSym && form.cmdSym->isLoaded(armed);
    QString before;
    if (builtIn) before = palette::Tag((*form.cmdSym)(armed));
    app::IgnoreErrors([&] { variantStrip(form).picMoreSym->hide(); });
    app::IgnoreErrors(load);
    if (builtIn && palette::Tag((*form.cmdSym)(armed)) != before) app::IgnoreErrors([] { model::ResetDrawing(); });
}

}  // namespace

void LoadIECButtonImages() { fill(palette::IECLibrary()); }

void LoadElectronicButtonImages() { fill(palette::ElectronicLibrary()); }

void mnuLibElectrical_Click(FrmVT& form) { switchLibrary(form, &LoadElectricalButtonImages); }

void mnuLibElectronic_Click(FrmVT& form) { switchLibrary(form, &LoadElectronicButtonImages); }

void mnuLibIEC_Click(FrmVT& form) { switchLibrary(form, &LoadIECButtonImages); }

void ConnectLibraryMenu(FrmVT& form)
{
    FrmVT* f = &form;
    const std::pair<const char*, void (*)(FrmVT&)> items[] = {
        {"mnuLibElectrical", &mnuLibElectrical_Click},
        {"mnuLibElectronic", &mnuLibElectronic_Click},
        {"mnuLibIEC", &mnuLibIEC_Click},
        {"mnuLibOpen", &mnuLibOpen_Click},
        {"mnuLibNewLibrary", &mnuLibNewLibrary_Click},
        {"mnuLibMergeSymbols", &mnuLibMergeSymbols_Click},
        {"mnuLibraryNext", &mnuLibraryNext_Click},
        {"mnuLibraryPrevious", &mnuLibraryPrevious_Click},
        {"mnuManageDeleteButton", &mnuManageDeleteButton_Click},
        {"mnuManageCopyButton", &mnuManageCopyButton_Click},
        {"mnuManageTransferButton", &mnuManageTransferButton_Click},
    };
    for (const auto& [name, handler] : items)
        QObject::connect(form.mnu(QString::fromLatin1(name)), &QAction::triggered, f,
                         [f, h = handler] { app::IgnoreErrors([&] { h(*f); }); });
}

}  // namespace mainwindow
