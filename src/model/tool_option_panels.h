#pragma once
// Which of the tool bar's two option panels shows: the radius panel picRadius
// (radius, start and end angle of the circle and arc tools) or the text panel
// picText (the label editing box), with the coordinate display lblCoords
// following whichever is shown. Places and widths are twips from the form;
// the panels are the window's (model/window.h).
#include <QString>

namespace model {

// Shows the text panel for "InsertText", else the radius panel, and puts the
// coordinate display 60 twips right of the panel shown.
void ShowToolOptions(const QString& kindKey);
// Hides both panels; the coordinate display goes right of the text panel's place.
void HideToolOptions();
// The text box edits one label at a time, the one editState().TextBoxEdit
// names: its live typing and Enter act on that label only, and only while it
// still holds what it held when the edit began.
//
// Begins the box's edit of label i (the caller then gives the box its text).
// An edit of another label ends first, as DropLabelEdit ends it.
void BeginLabelEdit(int i);
// Ends the box's edit, if any, leaving the box as it is: the label's control
// shows again the caption, place and colour the drawing holds, so typing
// never confirmed with Enter stays on no label.
void DropLabelEdit();
// Ends the box's edit of a label (its label deselected, gone, changed, or the
// labels read anew: the drawing replaced, an undo or redo, a reset): the edit
// is dropped as DropLabelEdit does, and the box emptied and hidden, with the
// canvas taking the keyboard, so that typing and Enter change no label. A box
// that edits no label (the text tool's text waiting for its click, or its
// next caption) is left as it is.
void EndLabelEdit();
// Empties and hides the box, the canvas taking the keyboard, whatever it was
// holding (a label's edit is ended first with EndLabelEdit).
void CloseTextBox();
// After a command that changed which labels are selected: the box goes on
// editing its label only while that label is the one label selected.
void EndLabelEditUnlessAloneSelected();
// Shapes the radius panel for the circle captions (radius and OK only) and the
// arc captions (radius, both angles and OK); other captions change nothing.
void ShowCircleOptions(const QString& caption);

}  // namespace model
