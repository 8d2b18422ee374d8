#pragma once
// Edit > Enable Drawing Window Stretch (Ctrl+W): the next drag in the strip
// at the page frame's right edge, where the vertical scroll bar stands,
// makes the frame, and so the visible drawing area, wider or narrower. One
// drag ends the mode; the next needs the command again.
#include "model/drawing.h"

namespace mainwindow {

class FrmVT;

struct StretchState {
    model::Flag StretchEnabled = model::False;   // the next drag in the frame changes its width
    model::Flag StretchDragging = model::False;  // a mouse button went down in the frame
    float StretchLastX = 0.0f;                   // twips within the frame, at the last width change
    model::Flag StretchHintShown = model::False;
};
StretchState& stretchState();

// How far the frame may shrink: the canvas stays at least an inch wide.
inline constexpr double MinimumStretchFrameWidth = 1440.0 + 300.0;

void mnuEditStretch_Click(FrmVT& form);
// Mouse events on the page frame's own area; X and Y in twips within it.
void picFrame_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y);
void picFrame_MouseMove(FrmVT& form, int Button, int Shift, float X, float Y);
void picFrame_MouseUp(FrmVT& form, int Button, int Shift, float X, float Y);

// Routes the menu item and the frame's own mouse events to their handlers.
void ConnectStretch(FrmVT& form);

}  // namespace mainwindow
