#pragma once
// The windows that, left open, act on the open drawing when their button is
// pressed: the "Document Layout" dialog (Apply lays the page out), the print
// dialog (Print prints it), Text Properties (Apply gives the labels it was
// filled from their text and font) and the file dialog opened to open a
// drawing or to insert a picture. Symbol design mode puts the drawing aside
// and a simulation shows its frames in the drawing's place; entering either
// closes these windows, so that none acts later on the design area, the
// drawing put aside or a frame. A Save As of the drawing is not closed: while
// it waits, neither the mode nor a simulation is entered.
namespace mainwindow {

void CloseWindowsActingOnTheDrawing();

}  // namespace mainwindow
