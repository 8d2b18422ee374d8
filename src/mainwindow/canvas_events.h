#pragma once
// The canvas's handlers and those of the controls around it: the mouse on
// picVT (move, down, up, double click), the grip picGrip, the placement of
// the armed tool, the Edit menu and RESET, the text box txtEdit and the tool
// option panels. Each is named as the program's handler and takes the form;
// none lets an exception out.
#include <QString>

class QWidget;

#include <cstdint>

namespace mainwindow {

class FrmVT;

// Form-level fields of frmVT that the canvas handlers share.
struct CanvasState {
    float LastMoveX = 0.0f;
    float LastMoveY = 0.0f;
    std::int16_t SnapXFound = 0;
    std::int16_t SnapYFound = 0;
    // A picture dragged by its control: the pointer over the control where
    // the drag began, in twips from the control's corner.
    std::int16_t PictureDragging = 0;
    float PictureDragStartX = 0.0f;
    float PictureDragStartY = 0.0f;
    // Where the dragged control stands, in inches: the picture takes it at
    // the release.
    float PictureLeft = 0.0f;
    float PictureTop = 0.0f;
    // A press on a label drags the selected labels; the grab point is the
    // pointer within the pressed label, in twips. LabelDragged: the last
    // move over a label moved them. LabelPopupShown: a right press opened
    // the popup, so the click that follows is no selection click.
    std::int16_t LabelDragActive = 0;
    float LabelGrabX = 0.0f;
    float LabelGrabY = 0.0f;
    std::int16_t LabelDragged = 0;
    // How far the selected labels' controls have been dragged, in inches.
    float LabelDragX = 0.0f;
    float LabelDragY = 0.0f;
    std::int16_t LabelPopupShown = 0;
};
CanvasState& canvasState();

// The events as Qt delivers them to picVT, picGrip and the text boxes reach
// these handlers; the menu items and tool-bar buttons theirs. Run once by the
// form's constructor.
void ConnectCanvasEvents(FrmVT& form);

// Mouse on the canvas; Button 1 left, 2 right, 4 middle (added for a move);
// X, Y in canvas inches.
void picVT_MouseMove(FrmVT& form, int Button, int Shift, float X, float Y);
void picVT_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
void picVT_MouseUp(FrmVT& form, int Button, int Shift, float X, float Y);
void picVT_DblClick(FrmVT& form);

// Copy, move and paste: the Edit menu's commands, and a point of a copy or
// move given on the canvas (true when the click goes on down the chain: the
// first point of a move).
void mnuEditCopy_Click(FrmVT& form);
void mnuEditMove_Click(FrmVT& form);
void mnuEditPaste_Click(FrmVT& form);
bool CopyMovePoint(FrmVT& form);

// The controls over the canvas: an inserted picture's img(Index) and a
// label's lbl(Index); X, Y in twips from the control's corner.
// Insert > Picture File: the file dialog in its picture mode, which places
// the chosen picture.
void mnuInsertPicture_Click(FrmVT& form);
void img_MouseDown(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void img_MouseMove(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void img_MouseUp(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void lbl_MouseDown(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void lbl_MouseMove(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void lbl_MouseUp(FrmVT& form, int Index, int Button, int Shift, float X, float Y);
void lbl_Click(FrmVT& form, int Index);
// A label or picture control made after the window: its mouse events go to
// the handlers above.
void watchCanvasControl(QWidget* control);

// The keyboard. KeyCode is the virtual-key code (Esc 27, Page Up 33, Left 37
// ... letters their capital, 187 the equals/plus key and 189 the minus key);
// Shift the sum of Shift 1, Ctrl 2 and Alt 4. Form_KeyPress returns the
// character to pass on (0 swallows it).
void Form_KeyDown(FrmVT& form, int KeyCode, int Shift);
int Form_KeyPress(FrmVT& form, int KeyAscii);
void picVT_KeyDown(FrmVT& form, int KeyCode, int Shift);

// Selection.
// A click with no tool at (X, Y) toggles, once each, the vertical and
// horizontal lines that pass through the hit box and the lines whose span of
// ends holds the click.
void SelectLinesAt(FrmVT& form, float X, float Y, float hitLeft, float hitRight, float hitTop, float hitBottom);
void EndRubberBand(FrmVT& form);
void picGrip_Click(FrmVT& form);
void picGrip_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
// The right-button step of the canvas and the grip: Copy and Move offered,
// the transient drawing wiped, then RESET for the dashed-line tool, else the
// popup menu (menuName) at the pointer.
void RightClickMenu(FrmVT& form, const QString& menuName);

// The placement of the armed tool at the snapped point (the tail of the
// mouse down); X, Y the raw pointer.
void PlaceCurrentTool(FrmVT& form, float X, float Y);
// The auto-increment of the text tool: "7" -> "8", "B" -> "C", "y" -> "z".
QString NextLabelText(const QString& text);

// Edit menu and RESET.
void mnuEditSelectAll_Click(FrmVT& form);
void mnuEditDelete_Click(FrmVT& form);
void mnuEditUndo_Click(FrmVT& form);
void mnuEditRedo_Click(FrmVT& form);
void mnuEditRepeat_Click(FrmVT& form);
void cmdReset_Click(FrmVT& form);

// The text box.
void txtEdit_Change(FrmVT& form);
void txtEdit_GotFocus(FrmVT& form);
void txtEdit_LostFocus(FrmVT& form);
void txtEdit_KeyDown(FrmVT& form, int KeyCode, int Shift);
// Returns the character to pass on (0 swallows it).
int txtEdit_KeyPress(FrmVT& form, int KeyAscii);
// The canvas font fitted to the zoom for a font of the given nominal size.
void FitCanvasFont(FrmVT& form, const QString& name, float nominalSize, bool bold, bool italic, std::int32_t colour);
// The text tool's text as typed, measured in the canvas font and centred on
// the point where the label will be centred (TextPointX, TextPointY): the
// canvas's print position and TextPreviewX, TextPreviewY become its top-left
// corner, the corner the new label takes.
void CentreTextPreview(FrmVT& form);

// Tool option panels.
void cmbScale_Click(FrmVT& form);
void cmdScaleOK_Click(FrmVT& form);
void cmdSnap_Click(FrmVT& form);
void cmdSnap_MouseDown(FrmVT& form, int Button);
void cmdSnapHigher_Click(FrmVT& form);
void cmdSnapLower_Click(FrmVT& form);
// The snap halved and doubled, by the tool bar and the keys, and its caption
// brought up to date. Halving stops at MinSnapValue, so that the snap pass
// of every mouse move stays short; doubling stops before the value leaves
// the range of a single.
void HalveSnap(FrmVT& form);
void DoubleSnap(FrmVT& form);
inline constexpr float MinSnapValue = 1.0f / 1024.0f;
void cmdDrawWidth_Click(FrmVT& form, int Index);
void cmdZoomIn_Click(FrmVT& form);
void cmdZoomOut_Click(FrmVT& form);
void mnuEditZoomIn_Click(FrmVT& form);
void mnuEditZoomOut_Click(FrmVT& form);
void txtRadius_Change(FrmVT& form);
void txtCircleStart_Change(FrmVT& form);
void txtCircleEnd_Change(FrmVT& form);
void cmdCircle_Click(FrmVT& form);
// The number boxes' key filter: Backspace, comma, point and digits pass.
int NumberKeyFilter(int KeyAscii);
// "Snap = 0.25": the snap rounded to four places, halves to even.
QString SnapCaption(float snap);

// The snap pass of one axis: the values from `from` to `to` by `step`, each
// the previous plus the step in single precision; the last value within
// tolerance of v is the snap. The pass ends where a value stops growing, so
// a step that is negative, zero or too small to move the sum still ends it.
bool SnapAxis(float v, float from, float to, float step, float tolerance, float& snap);
// Whether a pointer position lies where snap points are (the page, or the
// symbol design area), give or take the snap tolerance.
bool InsideSnapArea(float X, float Y);
// The snap point a press uses. Where the last move did not end, the press's
// own position is snapped as a move there snaps it. Then an axis whose snap
// value lies more than one step from the pointer, left from before a jump,
// takes the grid line nearest the pointer.
void SnapPressPoint(FrmVT& form, float X, float Y);
// The status line while the text box holds characters the drawing file
// cannot keep.
QString NotKeptStatus(const QString& characters);
// The status line after a placing click outside the snap area.
const QString& NoSnapPointStatus();
// A coordinate as shown: rounded to four places, halves to even, shortest form.
QString CoordText(float v);

}  // namespace mainwindow
