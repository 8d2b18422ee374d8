#include "mainwindow/palette_buttons.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/user_button_order.h"
#include "mainwindow/variant_strip.h"
#include "palette/button_layout.h"
#include "palette/nema_electrical.h"
#include "palette/palette_library.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

namespace mainwindow {

namespace {

// The palette's events go to the main window's handlers: button clicks arm
// the tool, pointer moves open the variant strip or drag a user button, the
// other mouse buttons give the user buttons their commands.
void connectPaletteEvents(FrmVT& form)
{
    RoutePaletteClicks(form);
    RoutePaletteMouseMoves(form);
    RoutePaletteMouseButtons(form);
}

}  // namespace

void LoadDeviceButtons()
{
    FrmVT* form = frmVT();
    if (!form || !form->cmdSym) return;
    VariantStrip& strip = variantStrip(*form);
    palette::LayoutDeviceButtons(*form->cmdSym, form->picTop, *strip.cmdMoreSym, model::editState().LastBuiltInButton);
    app::IgnoreErrors([&] { connectPaletteEvents(*form); });
}

void LoadElectricalButtonImages()
{
    FrmVT* form = frmVT();
    if (!form || !form->cmdSym) return;
    palette::FillBuiltInLibrary(palette::NemaElectricalLibrary(), *form->cmdSym, palette::ButtonPictureSurface());
}

}  // namespace mainwindow
