// The menu bar of frmVT, as designed: every menu and item with its caption,
// shortcut and check mark, in menu order. Form_Load hides and disables the
// items that start hidden or disabled.
#include "mainwindow/frm_vt.h"
#include "mainwindow/colour_palette.h"
#include "mainwindow/library_menu.h"
#include "mainwindow/menu_layout.h"
#include "mainwindow/menu_options.h"
#include "mainwindow/menu_text_props.h"
#include "mainwindow/view_stretch.h"
#include "mainwindow/menu_help.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/menu_items.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace mainwindow {
namespace {

// NoCheck leaves an action uncheckable; Unchecked and Checked make it checkable and set its
// starting mark.
enum Check { NoCheck, Unchecked, Checked };

// One row of the menu table. The row's level, compared with the next row's level, decides whether
// it becomes a menu or an item.
struct MenuEntry {
    int level;             // 0 a top-level menu, 1 its item or submenu, 2 an item of a submenu
    const char* name;      // "-" for a separator line
    // An & marks the following letter as the keyboard mnemonic, as in "&File".
    const char* caption;
    const char* shortcut;  // "" for none
    Check check;
};

// clang-format off
const std::vector<MenuEntry>& menuTable()
{
    // Built on the first call and kept for the rest of the run. Rows must stay in menu order, and
    // each row may be at most one level deeper than the row before, because buildMenus adds a row
    // to the last menu opened one level up.
    static const std::vector<MenuEntry> table = {
        {0, "mnuFile", "&File", "", NoCheck},
        {1, "mnuFileNew", "New Drawing", "Ctrl+N", NoCheck},
        {1, "mnuFileOpen", "Open Existing Drawing", "Ctrl+O", NoCheck},
        {1, "mnuFileOpenViewer", "Open File Viewer", "", NoCheck},
        {1, "mnuFileSave", "Save Current Drawing", "Ctrl+S", NoCheck},
        {1, "mnuFileSaveAs", "Save &As", "", NoCheck},
        {1, "mnuFileSaveBitmap", "Save Image as Bitmap", "Ctrl+B", NoCheck},
        {1, "mnuFileDrawCircuit1", "Draw Circuit 1", "", NoCheck},
        {1, "mnuFilePrintCircuit1", "Print Circuit", "Ctrl+P", NoCheck},
        {1, "mnuFileRestore", "&Restore File from Crash", "", NoCheck},
        {1, "-", "", "", NoCheck},
        {1, "mnuExit", "E&xit", "Ctrl+Q", NoCheck},

        {0, "mnuLayout", "&Layout", "", NoCheck},
        {1, "mnuLayoutNormal", "8.5 x 11 Portrait", "", NoCheck},
        {1, "mnuLayoutLandscape", "8.5 x 11 Landscape", "", NoCheck},
        {1, "mnuLargePortrait", "11 x 17 Portrait", "", NoCheck},
        {1, "mnuLayoutLargeLandscape", "11 x 17 Landscape", "", NoCheck},
        {1, "mnuLayoutMore", "More &Choices", "", NoCheck},

        {0, "mnuLibraries", "Li&braries", "", NoCheck},
        {1, "mnuLibElectrical", "NEMA Electrical", "F4", NoCheck},
        {1, "mnuLibElectronic", "Electronic", "F5", NoCheck},
        {1, "mnuLibIEC", "IEC", "F6", NoCheck},
        {1, "-", "", "", NoCheck},
        {1, "mnuLibOpen", "Open User &Library", "Ctrl+L", NoCheck},
        {1, "mnuLibNewLibrary", "Create New User Librar&y", "Ctrl+Y", NoCheck},
        {1, "mnuLibMergeSymbols", "&Merge Symbols from Another Library", "", NoCheck},
        {1, "mnuLibraryNext", "Index to Ne&xt User Library", "F9", NoCheck},
        {1, "mnuLibraryPrevious", "Index to &Previous User Library", "F8", NoCheck},

        {0, "mnuInsert", "Insert", "", NoCheck},
        {1, "mnuInsertPicture", "&Picture File", "Ctrl+I", NoCheck},

        {0, "mnuEdit", "&Edit", "", NoCheck},
        {1, "mnuEditText", "Text Attributes", "", NoCheck},
        {2, "mnuEditTextCaption", "&Caption Only", "", NoCheck},
        {2, "mnuEditTextProps", "Text &Properties", "", NoCheck},
        {1, "mnuEditDrawing", "Drawing Attributes", "", NoCheck},
        {2, "mnuOptionReset", "Reset Drawing (ESC Key)", "", NoCheck},
        {2, "mnuEditSelectAll", "Select All", "Ctrl+A", NoCheck},
        {2, "mnuEditCopy", "Copy Selected Devices", "Ctrl+C", NoCheck},
        {2, "mnuEditMove", "Move Selected Devices", "Ctrl+M", NoCheck},
        {2, "mnuEditDelete", "Delete Selected Devices", "Shift+Del", NoCheck},
        {2, "mnuEditPaste", "Paste Devices from Memory", "Ctrl+V", NoCheck},
        {2, "mnuEditRepeat", "Repea&t Previous Device", "Ctrl+T", NoCheck},
        {2, "mnuEditUndo", "Undo Last Action", "Ctrl+Z", NoCheck},
        {2, "mnuEditRedo", "&Redo Last Action", "Ctrl+R", NoCheck},
        {2, "mnuEditSaveUserSymbol", "&Save Selected as New User Symbol", "Ctrl+U", NoCheck},
        {1, "mnuEditZoomIn", "Zoom In (CTRL +)", "", NoCheck},
        {1, "mnuEditZoomOut", "Zoom Out (CTRL -)", "", NoCheck},
        {1, "mnuEditStretch", "Enable Drawing &Window Stretch", "Ctrl+W", NoCheck},

        {0, "mnuManage", "&Manage", "", NoCheck},
        {1, "mnuManageDeleteButton", "&Delete Selected User Button", "", NoCheck},
        {1, "mnuManageButtonOrder", "Change User Button &Order", "", NoCheck},
        {1, "mnuManageCopyButton", "Copy Button to Another Library", "", NoCheck},
        {1, "mnuManageTransferButton", "Transfer Button to Another Library", "", NoCheck},

        {0, "mnuUOptions", "&Options", "", NoCheck},
        {1, "mnuToolsParseDeviceString", "Parse Device String", "", NoCheck},
        {1, "mnuOptionSnap", "Edit Snap", "F2", NoCheck},
        {1, "mnuOptionGrid", "Show Grid", "", Unchecked},
        {1, "mnuOptionAttachLabels", "Attach Labels for Popular Devices", "", Checked},
        {1, "mnuOptAutoIncrement", "Auto-Increment Label Caption", "", Unchecked},
        {1, "mnuOptionAddSpace", "Separate Symbol Name from Number", "", Unchecked},
        {1, "mnuOptionPrintThin", "Enable Thin Printing", "", Unchecked},
        {1, "mnuOptionThickDevices", "Enable Thick Symbols", "", Unchecked},
        {1, "mnuOptBlackBackground", "Enable Black Background", "", Unchecked},
        {1, "mnuOptPrinter", "&Printer Options", "", NoCheck},
        {1, "mnuOptionLabelColor", "Enable Color Change for Labels", "", Unchecked},
        {1, "mnuOptChangeSelectionColor", "Change Selection Color", "", NoCheck},
        {1, "mnuOptionHalfScale", "Half Scale", "", NoCheck},
        {1, "mnuOptionSmallerFont", "Apply Small Font", "", NoCheck},

        {0, "mnuMode", "&User Mode", "", NoCheck},
        {1, "mnuModeNormal", "&Normal (Drawing)", "", NoCheck},
        {1, "mnuModeDesign", "&Design Symbol", "", NoCheck},
        {1, "mnuModeSimulation", "Circuit &Simulation", "", NoCheck},
        {2, "mnuSimCircuit(0)", "Circuit Seal vs. No Seal", "", NoCheck},
        {2, "mnuSimCircuit(1)", "On Delay Timer", "", NoCheck},
        {2, "mnuSimCircuit(2)", "Off Delay Timer", "", NoCheck},
        {1, "mnuModeIllustration", "Illustration Mode", "", NoCheck},

        {0, "mnuAdmin", "&Admin", "", NoCheck},
        {1, "mnuAdminBackupUserPreferences", "Back Up User Preference File", "", NoCheck},
        {1, "mnuAdminRestoreUserPreferences", "Restore User Preference File", "", NoCheck},
        {1, "mnuAdminViewErrorLog", "View Error Log File", "", NoCheck},
        {1, "mnuAdminExportDrawings", "Export Existing Drawings into My Documents", "", NoCheck},
        {1, "mnuAdminExportUserSymbols", "Export Existing User Symbols into My Documents", "", NoCheck},
        {1, "mnuAdminExportSymbols", "E&xport User Symbols", "", NoCheck},
        {1, "mnuAdminCreateShortcut", "Create &Shortcut on the Desktop", "", NoCheck},
        {1, "mnuAdminEnableUserModes", "Enable User Modes", "", NoCheck},
        {1, "mnuAdminNow", "Get Today as Now", "", NoCheck},

        {0, "mnuHelp", "&Help", "", NoCheck},
        {1, "mnuHelpContents", "Contents", "F1", NoCheck},
        {1, "mnuHelpTutorials", "Online Video Tutorials", "", NoCheck},
        {1, "mnuHelpVersion", "Display Software Version", "", NoCheck},
        {1, "mnuHelpDemo1", "Open Demonstrational Drawing 1", "", NoCheck},
        {1, "mnuHelpDemo2", "Open Demonstrational Drawing 2", "", NoCheck},
        {1, "mnuHelpSupport", "Software Updates", "", NoCheck},
        {1, "mnuHelpSendMe", "Email a Comment", "", NoCheck},
        {1, "mnuHelpAdmin", "Administrator Login", "", NoCheck},
        {1, "mnuHelpAdminGenUserPrefFile", "Generate User Preference File", "", NoCheck},
    };
    return table;
}
// clang-format on

}  // namespace

// Builds every row in table order, then connects handlers. The connections must come after the
// loop, because each one looks its action up by name and mnu raises an error for a name not yet
// recorded.
void FrmVT::buildMenus()
{
    const auto& table = menuTable();
    // open[k] holds the latest menu opened at level k. A level-1 row goes into open[0] and a
    // level-2 row into open[1]; the three slots cover levels 0 to 2.
    std::vector<QMenu*> open(3, nullptr);  // the menu that receives items of each level
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MenuEntry& e = table[i];
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromLatin1(e.caption);
        // A row with a deeper row right after it has items. For example, mnuEditText (level 1) is
        // followed by mnuEditTextCaption (level 2), so it becomes a submenu of Edit. The table's
        // last row never has items.
        const bool hasItems = i + 1 < table.size() && table[i + 1].level > e.level;
        // Separators go into the enclosing menu and are not recorded in menuItems_ or menuOrder_.
        // This matters because the name "-" appears several times.
        if (name == QLatin1String("-")) {
            open[e.level - 1]->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        // Every level-0 row becomes a menu-bar menu even with no items; a deeper row becomes a
        // menu only when it has items.
        if (e.level == 0 || hasItems) {
            QMenu* menu = e.level == 0 ? menuBar()->addMenu(caption) : open[e.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            // Menus are recorded by name for menuOf, and their menuAction is also stored below
            // like any other item, so mnu finds both menus and items.
            menus_.insert(name, menu);
            // This menu receives the following deeper rows until another menu of the same level
            // replaces it.
            open[e.level] = menu;
            action = menu->menuAction();
        } else {
            action = open[e.level - 1]->addAction(caption);
        }
        action->setObjectName(name);
        // An empty shortcut leaves none. Otherwise the text, such as "Ctrl+N" or "F4", is parsed
        // by QKeySequence.
        if (*e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        // Only Attach Labels starts checked; the other checkable items start unchecked.
        if (e.check != NoCheck) {
            action->setCheckable(true);
            action->setChecked(e.check == Checked);
        }
        // A repeated name would replace the earlier action here, leaving that action out of reach
        // of mnu.
        menuItems_.insert(name, action);
        // menuOrder_ lists the names in table order, without separators.
        menuOrder_ << name;
    }

    // Each Connect call routes one group of items by name, so all of them depend on the loop above
    // having finished.
    connectFileMenu();
    ConnectLibraryMenu(*this);
    ConnectLayoutMenu(*this);
    ConnectOptionsMenu(*this);
    ConnectColourPalette(*this);
    ConnectTextPropsMenu(*this);
    ConnectStretch(*this);
    // Insert > Picture goes through connectMenuItem, so errors from its handler are absorbed.
    connectMenuItem(*this, "mnuInsertPicture", &mnuInsertPicture_Click);
    // The print, printer-options and help-contents items call FrmVT members through a plain
    // connect, without connectMenuItem's check-mark restore or error absorption.
    connect(mnu(QStringLiteral("mnuFilePrintCircuit1")), &QAction::triggered, this,
            [this] { mnuFilePrintCircuit1_Click(); });
    connect(mnu(QStringLiteral("mnuOptPrinter")), &QAction::triggered, this, [this] { mnuOptPrinter_Click(); });
    connect(mnu(QStringLiteral("mnuHelpContents")), &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
    ConnectHelpAdminMenus(*this);
}

// Looks the name up among all recorded menus and items. When the name is not recorded, it raises
// ControlArrayElementMissing with the name in the message.
QAction* FrmVT::mnu(const QString& name) const
{
    QAction* a = menuItems_.value(name);
    if (!a) platform::raiseError(platform::err::ControlArrayElementMissing, QStringLiteral("No menu item ") + name);
    return a;
}

// Only rows that became menus are found here. An item's name or an unknown name gives nullptr, and
// no error is raised.
QMenu* FrmVT::menuOf(const QString& name) const { return menus_.value(name); }

}  // namespace mainwindow
