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
// Ends the text box's edit of the current label, once that label is gone or
// the label list is read anew (the drawing replaced, an undo or redo): the
// label is forgotten and the box emptied and hidden, with the canvas taking
// the keyboard, so that typing and Enter change no other label. The text
// tool's text waiting for its click is no such edit and stays.
void EndLabelEdit();
// Shapes the radius panel for the circle captions (radius and OK only) and the
// arc captions (radius, both angles and OK); other captions change nothing.
void ShowCircleOptions(const QString& caption);

}  // namespace model
