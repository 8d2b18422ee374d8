/*
 * Handles the Options menu in two ways. The grid, thick-symbol and black-background items negate a
 * Flag in the edit state, let an Apply function bring the canvas and the item's mark into line,
 * and then redraw. The labelling and print items instead reverse the check mark through flipCheck
 * and copy the new mark into their option. Because connectMenuItem puts back Qt's own flip before
 * each handler runs, each click changes the mark exactly once.
 */
#include "mainwindow/menu_options.h"

#include "app/preferences.h"
#include "mainwindow/menu_items.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/view_options.h"
#include "render/redraw.h"

namespace mainwindow {

namespace {

// Any non-zero flag counts as set, so the result is always exactly False or True.
Flag negated(Flag f) { return f ? False : True; }

// Reverses the item's check mark and returns the new one.
bool flipCheck(FrmVT& form, const char* name)
{
    QAction* item = form.mnu(QString::fromLatin1(name));
    item->setChecked(!item->isChecked());
    // The new mark is read back from the action, so the option copied from it matches what the
    // menu now shows.
    return item->isChecked();
}

}  // namespace

void mnuOptionGrid_Click(FrmVT&)
{
    model::EditState& t = model::editState();
    t.ShowGrid = negated(t.ShowGrid);
    ApplyGridOption();
    render::RedrawCircuit();
}

void mnuOptionThickDevices_Click(FrmVT&)
{
    model::EditState& t = model::editState();
    t.ThickSymbols = negated(t.ThickSymbols);
    ApplyThickSymbolsOption();
    render::RedrawCircuit();
}

void mnuOptBlackBackground_Click(FrmVT&)
{
    model::EditState& t = model::editState();
    t.BlackBackground = negated(t.BlackBackground);
    ApplyBlackBackgroundOption();
    render::RedrawCircuit();
}

void mnuOptionAttachLabels_Click(FrmVT& form)
{
    model::editState().AttachLabels = flipCheck(form, "mnuOptionAttachLabels") ? True : False;
}

void mnuOptAutoIncrement_Click(FrmVT& form)
{
    tool().AutoIncrement = flipCheck(form, "mnuOptAutoIncrement") ? True : False;
}

void mnuOptionAddSpace_Click(FrmVT& form)
{
    model::editState().AddSpaceToLabels = flipCheck(form, "mnuOptionAddSpace") ? True : False;
}

void mnuOptionPrintThin_Click(FrmVT& form)
{
    // The weight only ever moves between 2 (checked) and 4 (unchecked).
    app::preferences().PrintLineWeight = flipCheck(form, "mnuOptionPrintThin") ? 2 : 4;
}

// All seven items are checkable in the menu table, and every handler relies on connectMenuItem
// restoring the mark first.
void ConnectOptionsMenu(FrmVT& form)
{
    connectMenuItem(form, "mnuOptionGrid", &mnuOptionGrid_Click);
    connectMenuItem(form, "mnuOptionThickDevices", &mnuOptionThickDevices_Click);
    connectMenuItem(form, "mnuOptBlackBackground", &mnuOptBlackBackground_Click);
    connectMenuItem(form, "mnuOptionAttachLabels", &mnuOptionAttachLabels_Click);
    connectMenuItem(form, "mnuOptAutoIncrement", &mnuOptAutoIncrement_Click);
    connectMenuItem(form, "mnuOptionAddSpace", &mnuOptionAddSpace_Click);
    connectMenuItem(form, "mnuOptionPrintThin", &mnuOptionPrintThin_Click);
}

}  // namespace mainwindow
