#pragma once
// The main window as everything below it sees it: the one way up from the
// model, the renderer, the symbols and the dialogs to frmVT's controls. The
// status line, the Edit menu and RESET, the label and picture controls over
// the canvas, the tool option panels, the canvas with its frame and scroll
// bars, the file and print dialogs, the caption.
//
// frmVT implements it (mainwindow/control_bindings.cpp) and installs itself
// while it exists; the tests install their double (tests/support/fake_window.h).
// This base class is the window before there is one: it shows nothing,
// measures nothing and has no canvas.
#include "platform/surface.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Timer;
}

class QPushButton;
class QWidget;

namespace platform {
template <class T>
class ControlArray;
}

namespace model {

enum class EditMenuItem { Copy, Move, Delete, Text, SelectAll, Paste, Undo };

// The controls of the tool bar's two option panels: the radius panel
// picRadius (radius, start and end angle of the circle and arc tools), the
// text panel picText (the label editing box) and the coordinate display
// lblCoords that follows whichever is shown.
enum class PanelControl {
    picRadius,
    picText,
    lblCoords,
    lblCircleStart,  // lblCircle(1), "R Start"
    lblCircleEnd,    // lblCircle(2), "R End"
    txtCircleStart,
    txtCircleEnd,
    cmdCircle,
};
enum class PanelField { txtRadius, txtCircleStart, txtCircleEnd, txtEdit };

struct LabelFontSpec {
    QString name;
    float size = 8.0f;  // points
    bool bold = false;
    bool italic = false;
};

// The page frame's scroll bars HScroll1 and VScroll1. Sizes are twips.
enum class ScrollBar { Horizontal, Vertical };
struct ScrollBarState {
    bool Visible = false;
    std::int32_t Value = 0;
    std::int32_t Max = 32767;
    std::int32_t LargeChange = 1;
    std::int32_t SmallChange = 1;
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 300.0f;
    float Height = 300.0f;
};
// The scroll bars' thickness in twips.
inline constexpr float ScrollBarThickness = 300.0f;

class Window {
public:
    virtual ~Window() = default;

    // ---- Status line, Edit menu, scale box and RESET
    virtual void setStatus(const QString& text) {}  // lblMessage
    // A status text that names file: where the line cannot show it whole,
    // the file's folder is shortened in the middle, never its name.
    virtual void setStatusNamingFile(const QString& text, const QString& file) { setStatus(text); }
    virtual void setMenuEnabled(EditMenuItem item, bool on) {}
    virtual void setScaleControlsEnabled(bool on) {}  // cmbScale with cmdScaleOK
    // cmdReset is cyan while something is selected or a copy waits.
    virtual void setResetHighlighted(bool cyan) {}

    // ---- The resting state of the tools: the zoom buttons' normal
    // pictures; the variant strip picMoreSym, the colour palette picColors
    // and the cross-hair lines LineV and LineH hidden; the current palette
    // button's normal picture; the canvas's transient drawing wiped
    // (persistent drawing off, clear, on again).
    virtual void restoreZoomButtons() {}
    virtual void hideVariantStripAndGuides() {}
    virtual void hideGuideLines() {}  // LineV and LineH only
    // The selection band dragged on the canvas ends unapplied: hidden, and
    // the release that follows selects nothing.
    virtual void endSelectionBand() {}
    virtual void restoreCurrentButtonPicture() {}
    virtual void wipeTransientDrawing() {}
    // The focus back to the control that had it last while that control
    // still shows; failing that to the canvas when it is visible, else to
    // the main window.
    virtual void restoreFocus() {}

    // ---- The picture controls img(): control 0 always exists.
    virtual int pictureControlsUbound() const { return 0; }
    virtual void loadPictureControl(int index) {}
    virtual void unloadPictureControl(int index) {}
    virtual void clearPictureControl0() {}  // empty picture, hidden
    virtual void showPictureControl(int index, const QImage& picture, float left, float top) {}
    virtual void hidePictureControl(int index) {}  // now part of the canvas image

    // ---- The label controls lbl(): element 0 always exists.
    virtual bool isLabelLoaded(int index) const { return index == 0; }
    virtual void loadLabel(int index) {}
    virtual void unloadLabel(int index) {}  // never element 0
    virtual void setLabelCaption(int index, const QString& caption) {}
    virtual void setLabelForeColor(int index, std::int32_t colour) {}
    // A font name of nullopt keeps the control's present font name.
    virtual void setLabelFont(int index, const std::optional<QString>& name, float size, bool bold, bool italic) {}
    virtual void moveLabel(int index, float left, float top) {}  // canvas units (inches)
    virtual void setLabelVisible(int index, bool visible) {}
    // A loaded label control's width in inches of the page; none without one.
    virtual std::optional<float> labelWidth(int index) const { return std::nullopt; }

    // The canvas's text font (the text colour becomes black) and text
    // extents in canvas units at the present zoom. Without a window, text is
    // measured with the font's metrics at the screen's resolution.
    virtual void setCanvasFont(const LabelFontSpec& font) { canvasFont_ = font; }
    virtual float canvasTextWidth(const QString& text);
    virtual float canvasTextHeight(const QString& text);
    // The hidden reference box picSample: a one-inch square with a scale of
    // 1 by 1, so widths come out in inches of the page at the font's size.
    virtual float sampleTextWidth(const LabelFontSpec& font, const QString& text);

    // txtEdit: its text and selection; the focus goes to it only while the
    // text panel is visible. And mnuEditUndo.
    virtual void setEditText(const QString& text, int selStart, int selLength) {}
    virtual void focusEditTextIfPanelVisible() {}
    virtual void enableUndoMenu() {}

    // ---- The tool option panels (places and widths in twips). Setting a
    // field's text runs its change handler at once.
    virtual bool isPanelVisible(PanelControl control) const { return false; }
    virtual void setPanelVisible(PanelControl control, bool visible) {}
    virtual int panelLeft(PanelControl control) const { return 0; }
    virtual void setPanelLeft(PanelControl control, int twips) {}
    virtual int panelWidth(PanelControl control) const { return 0; }
    virtual void setPanelWidth(PanelControl control, int twips) {}
    virtual void setFieldText(PanelField field, const QString& text) {}

    // ---- The canvas picVT: the surface drawn on (none before the window
    // exists), its size on the screen in twips, its user scale in page
    // inches, the frame picFrame's inner size and the scroll bars.
    virtual platform::Surface* canvas() { return nullptr; }
    virtual void setCanvasWidth(float twips) {}
    virtual void setCanvasHeight(float twips) {}
    // Both at once, so the canvas is resized once.
    virtual void setCanvasSize(float width, float height)
    {
        setCanvasHeight(height);
        setCanvasWidth(width);
    }
    virtual float scaleLeft() const { return 0.0f; }
    virtual float scaleTop() const { return 0.0f; }
    virtual void setScaleLeft(float v) {}
    virtual void setScaleTop(float v) {}
    virtual void setScaleWidth(float v) {}
    virtual void setScaleHeight(float v) {}
    virtual void setCanvasVisible(bool on) {}
    virtual void focusCanvas() {}
    virtual float frameInnerWidth() const { return 12240.0f; }
    virtual float frameInnerHeight() const { return 9720.0f; }
    // The bars as they are; the setters change the control only (the
    // change handler is model::SetScrollBarValue's to run).
    virtual ScrollBarState bar(ScrollBar which) const { return {}; }
    virtual void setBarGeometry(ScrollBar which, float left, float top, float width, float height) {}
    virtual void setBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange) {}
    virtual void setBarVisible(ScrollBar which, bool on) {}
    virtual void setBarValue(ScrollBar which, std::int32_t value) {}
    // The grid, a clear canvas, the drawing redrawn (RedrawCircuit).
    virtual void drawGrid() {}
    virtual void clearCanvas() {}
    virtual void redraw() {}

    // ---- The palette buttons cmdSym (none before the window exists), and
    // the canvas frame picFrame and the tool bar picTop, whose places the
    // block of user buttons follows.
    virtual platform::ControlArray<QPushButton>* paletteButtons() { return nullptr; }
    virtual const QWidget* canvasFrame() const { return nullptr; }
    virtual const QWidget* toolBar() const { return nullptr; }
    // The palette button pressed before the current one (PreviousButton,
    // the window's own); -1 for none, so that no button's picture is put
    // back when the next one is pressed.
    virtual void setPreviousButton(std::int16_t index) {}

    // ---- The file dialog frmFile.
    virtual bool fileDialogOpen() const { return false; }
    virtual void closeFileDialog() {}
    virtual void showFileDialogSaveAs() {}
    virtual void showFileDialogOpen() {}

    // ---- Symbol design mode left as Exit Design leaves it, when it is on:
    // the drawing put aside comes back before a file command acts on it.
    virtual void leaveSymbolDesignMode() {}
    // The close of the program that waited for the Save As its save
    // question opened is called off with that dialog: the main window goes
    // back to what the close found (symbol design mode and its design).
    virtual void waitingCloseCalledOff() {}

    // ---- The print dialog frmPrinter while a print runs, and letting
    // pending window events run.
    virtual bool printDialogShown() const { return false; }
    virtual void setPrintDialogCaption(const QString& caption) {}
    virtual void closePrintDialog() {}
    virtual void processEvents() {}

    // ---- Circuit simulation: the colour legend lblSimColor(0..3) on the
    // canvas, the top-level menus by name ("mnuFile" ...), the tool bar
    // picTop, the simulation panel picSimulation (across the top of the page
    // frame, 415 twips high) with its period box txtTimer, the palette
    // buttons cmdSym, the canvas's pointing-hand pointer, the timing relay
    // Timer1 (none before the window exists), and the black-background, grid
    // and thick-symbol options applied again in that order. The Design
    // Symbol button of the status line stays in sight, turned off.
    virtual void setSimulationLegendVisible(bool on) {}
    virtual void setMenuVisible(const QString& name, bool on) {}
    virtual bool menuVisible(const QString& name) const { return true; }
    virtual void setToolBarVisible(bool on) {}
    virtual void setDesignSymbolEnabled(bool on) {}
    virtual void setSimulationPanelVisible(bool on) {}
    virtual void setSimulationPeriodText(const QString& text) {}
    virtual std::vector<int> visiblePaletteButtons() const { return {}; }
    virtual void setPaletteButtonVisible(int index, bool on) {}
    virtual void setCanvasHandPointer(bool hand) {}
    virtual platform::Timer* relayTimer() { return nullptr; }
    virtual void applyDisplayOptions() {}

    // ---- The caption, the illustration style (View options), and closing
    // the program after the save that the close waited for; a window that
    // calls its own close off keeps the program running, as that close found
    // it.
    virtual void updateCaption() {}
    virtual void setIllustrationStyle() {}
    virtual void unloadAllAndEnd() {}

private:
    LabelFontSpec canvasFont_;
};

// The window in use: the one installed, else the window before there is one.
Window& window();
// Installs a window (the caller keeps ownership) and returns the one it
// replaces; nullptr goes back to no window.
Window* installWindow(Window* w);

// Brings the label controls to exactly the indexes 0 .. count - 1, loading
// above the highest one and unloading from count up, never control 0; the
// same for the picture controls.
void fitLabelControls(int count);
void fitPictureControls(int count);
// The highest loaded label control (controls are loaded without gaps).
int labelControlsUbound();
void unloadLabelControlsAbove(int last);

}  // namespace model
