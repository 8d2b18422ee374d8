#pragma once
// frmVT, the main window: menus, tool bar, palette buttons, the page frame
// with the canvas and its scroll bars, and the status line. The window is
// built as designed by its constructor; Form_Load then sets it up for use.
//
// Which file holds what (all in src/mainwindow/):
//   frm_vt_controls.cpp  the controls as designed, the canvas's focus
//   menus.cpp            the menu bar as designed and its wiring
//   form_load.cpp        the start-up (Form_Load)
//   layout.cpp           PositionControls and Form_Resize
//   closing.cpp          the save question and the end of the program
//   control_bindings.cpp the window as the layers below see it (model::Window)
//   menu_file.cpp        the File menu and the demonstration drawings
//   menu_edit.cpp        the Edit menu and RESET; copy_move.cpp copy, move, paste
//   menu_print.cpp       the print, printers and help windows
//   menu_layout.cpp, menu_options.cpp, menu_text_props.cpp  the Layout and
//                        Options menus and the text properties
//   menu_help.cpp        the Help and Admin menus; test_strip.cpp the developer
//                        test strip and the administrator login
//   menu_user_mode.cpp   the User Mode menu and the simulation panel
//   library_menu.cpp     the symbol library choice and the wiring of the
//                        Libraries and Manage menus; menu_manage.cpp the user
//                        libraries and the Manage items on user symbols
//   symbol_design.cpp    symbol design mode and saving a designed symbol
//   colour_palette.cpp   the colour button and its palette
//   view_options.cpp     the display settings and the caption; view_stretch.cpp
//                        the drawing-window stretch
//   canvas_mode.cpp, canvas_mouse.cpp, canvas_move.cpp, canvas_controls.cpp,
//   keyboard.cpp         what the canvas is doing, its mouse, the picture and
//                        label controls on it, and the keys
//   tool_arming.cpp, tool_panels.cpp  the palette tools and their option panels
//   palette_buttons.cpp, variant_strip.cpp  the palette buttons and their variants
//   user_button_order.cpp  the user buttons' Manage popup and their reordering
//   placement.cpp, selection.cpp, text_box.cpp  placing, selecting, the label box
//   canvas_host.cpp      the canvas widget; start.cpp the program's start;
//   tool_state.cpp       the window's own tool and view state
#include "mainwindow/canvas_host.h"
#include "platform/control_array.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace platform {
class Timer;
}

namespace mainwindow {

class ClientArea;

// The start-up trace: "Error Messages.txt" in the data folder.
QString startupTraceFile();

class FrmVT final : public QMainWindow {
    Q_OBJECT

public:
    FrmVT();
    ~FrmVT() override;

    // The window's events, named as the program's handlers.
    void Form_Load();
    void PositionControls();
    void Form_Resize();
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();
    void picVT_GotFocus();
    void mnuFilePrintCircuit1_Click();
    void mnuOptPrinter_Click();
    void mnuHelpContents_Click();

    // The File menu and the demonstration drawings (menu_file.cpp).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveBitmap_Click();
    void mnuFileRestore_Click();
    void mnuExit_Click();
    void mnuHelpDemo1_Click();
    void mnuHelpDemo2_Click();

    // A menu item or top-level menu by its name ("mnuFileNew", "mnuEdit" ...).
    QAction* mnu(const QString& name) const;
    QMenu* menuOf(const QString& name) const;
    // Every menu item name in menu order.
    const QStringList& menuNames() const { return menuOrder_; }

    // The screen's width in twips, as the start-up measured it.
    float ScreenWidth = 0.0f;

    // The controls that the handler files of this folder work on. Those
    // that only the window's own members and its facade touch are private
    // (below); nothing outside src/mainwindow/ may include this header at
    // all (the include-layering test), so the lower layers reach the window
    // only through model::Window.

    // Tool bar
    QFrame* picTop = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdColors = nullptr;
    QFrame* picSelectedColor = nullptr;
    QFrame* picTools = nullptr;
    QPushButton* cmdSnap = nullptr;
    QPushButton* cmdSnapLower = nullptr;
    QPushButton* cmdSnapHigher = nullptr;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdDrawWidth;
    QFrame* picText = nullptr;
    QLineEdit* txtEdit = nullptr;
    QLineEdit* txtRadius = nullptr;
    QLineEdit* txtCircleStart = nullptr;
    QLineEdit* txtCircleEnd = nullptr;
    QPushButton* cmdCircle = nullptr;
    QFrame* picScale = nullptr;
    QComboBox* cmbScale = nullptr;
    QPushButton* cmdScaleOK = nullptr;
    QLabel* lblCoords = nullptr;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdZoomIn;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdZoomOut;

    // Page frame and canvas
    QFrame* picFrame = nullptr;
    QScrollBar* VScroll1 = nullptr;
    CanvasWidget* picVT = nullptr;
    QFrame* picGrip = nullptr;
    // The cross-hair through the snap point and the rubber-band rectangle
    // (shpSelectLight on the black background), laid over the canvas.
    QFrame* LineV = nullptr;
    QFrame* LineH = nullptr;
    QFrame* shpSelect = nullptr;
    QFrame* shpSelectLight = nullptr;
    std::unique_ptr<platform::ControlArray<QLabel>> lbl;
    std::unique_ptr<platform::ControlArray<QLabel>> img;

    // Bottom bar
    QFrame* picBottom = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdDesignSymbol = nullptr;
    QPushButton* cmdSaveSymbol = nullptr;

    // Palette, colours, simulation panel, test strip and hidden helpers
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdSym;
    QFrame* picColors = nullptr;
    QPushButton* cmdVoltage = nullptr;
    QPushButton* cmdCurrent = nullptr;
    QLineEdit* txtTimer = nullptr;
    QPushButton* cmdTimer = nullptr;
    QFrame* picMorv = nullptr;
    QLabel* picTestSymbol = nullptr;  // shows the last picture drawn on the button-picture surface
    QPushButton* cmdTestSymbol = nullptr;
    QPushButton* cmdTestIndex = nullptr;
    std::unique_ptr<platform::ControlArray<QFrame>> picButton;
    QPushButton* cmdGo10 = nullptr;
    // Reordering the user buttons: the tool-bar button that ends it and the
    // picture of the pointer shown while a button is dragged.
    QPushButton* cmdSaveSymbolOrder = nullptr;
    QLabel* imgDrag = nullptr;
    std::unique_ptr<platform::Timer> Timer1;  // the simulation's timing relay

    // The status line shows text, which names file: where the room left of
    // the bar's buttons cannot hold it whole, the file's folder is shortened
    // in the middle, and only then the words in front of it; the file's name
    // always shows whole. A change of the bar's width fits it again.
    void showStatusNamingFile(const QString& text, const QString& file);
    // The width in pixels the status line has before the bar's buttons.
    int statusRoom() const;

    // The client area below the menu bar: the form's inner size.
    QWidget* client() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A window restored from maximised keeps inside the screen's work area.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's facade for the layers below (control_bindings.cpp) and
    // the window tests (tests/mainwindow/frm_vt_access.h) reach these too.
    friend class FormWindow;
    friend struct FrmVTTestAccess;

    // Values the start-up sets (in twips where they are sizes).
    float ScreenHeight = 0.0f;
    QString CurrentActivity;
    std::int16_t FirstLayoutDone = 0;
    // The status text that names a file as given and as last fitted.
    struct StatusNamingFile {
        QString text;
        QString file;
        QString shown;
    } statusNamingFile_;
    void fitStatusNamingFile();

    // Tool bar: the circle panel's frame and captions, the scale caption.
    QFrame* picRadius = nullptr;
    std::unique_ptr<platform::ControlArray<QLabel>> lblCircle;
    QLabel* lblScale = nullptr;
    // Page frame: the horizontal bar (the vertical one is public for the
    // symbol design's scroll to the top).
    QScrollBar* HScroll1 = nullptr;
    // Simulation panel and its colour legend; the timer's caption.
    QFrame* picSimulation = nullptr;
    QLabel* lblSim = nullptr;
    std::unique_ptr<platform::ControlArray<QLabel>> lblSimColor;
    QLabel* lblTime = nullptr;
    // Hidden helpers: the design surface, picDevices(1) (never shown) and
    // the sample surface.
    QFrame* picDesign = nullptr;
    QFrame* picDevices1 = nullptr;
    QFrame* picSample = nullptr;

    void buildControls();
    void buildMenus();
    void appendTrace(const QString& entry, bool endLine = true);
    void layoutSimulationLegend();
    void connectFileMenu();

    ClientArea* client_ = nullptr;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, QMenu*> menus_;
    QStringList menuOrder_;
    bool unloading_ = false;
};

// The main window while it exists, else nullptr.
FrmVT* frmVT();

// True, with the dialog brought to the front, while the file dialog waits
// for the name of a Save As of the drawing. The main window then starts
// nothing that would close, replace or save the drawing, or take the file
// dialog for another purpose: that Save As saves the drawing it was opened
// for, and the close or command it was opened for carries on after it.
bool DrawingSaveWaits();

}  // namespace mainwindow
