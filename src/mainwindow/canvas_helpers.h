#pragma once
// Small steps that several canvas handlers share.
#include "mainwindow/frm_vt.h"

#include <QString>

#include <cstdint>

namespace mainwindow {

// Persistent drawing off, clear, on again: the previews and rubber figures
// vanish and the drawing stays.
void wipeTransientDrawing(FrmVT& form);
// Places an overlay widget of the canvas over the rectangle (x1, y1)-(x2, y2)
// in canvas inches, at least one pixel wide and high.
void placeOverlay(FrmVT& form, QWidget* w, float x1, float y1, float x2, float y2);
// The Tag of palette button Index; raises 9 for a button that does not exist.
QString buttonTag(FrmVT& form, std::int16_t Index);
// The dispatch caption of the armed tool: "Test Symbol", the button's Tag,
// "US " and the Tag for a user-symbol button. Unchanged without a button.
void UpdateDispatchCaption(FrmVT& form);
// The status line.
void setStatusLine(FrmVT& form, const QString& text);
// The zoom step of the label font fitting.
float zoomFontStep(float zoom);
// The reference text of the label font fitting.
const QString& fontReferenceText();

}  // namespace mainwindow

namespace mainwindow {
// The zoom buttons' look: cmdZoomIn(0) or cmdZoomOut(0) armed, or both plain.
void showZoomButtons(FrmVT& form, bool inArmed, bool outArmed);
}  // namespace mainwindow
