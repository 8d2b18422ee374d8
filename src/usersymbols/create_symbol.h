#pragma once
// Making a new user symbol: the first call asks for the insertion point, the
// canvas click that gives it stages the elements and calls again, and the
// second call builds the definition, the button pictures and the drawing
// statements (put on the clipboard for whoever turns the symbol into a
// built-in kind), then shows the Symbol Manager to name and save it.
#include "model/drawing.h"
#include "usersymbols/staging.h"

#include <QString>
#include <QStringList>

namespace usersymbols {

struct CreationState {
    Flag SymbolSaveStarted = model::False;       // the next call builds
    Flag WaitingForSymbolOrigin = model::False;  // the next canvas click gives the point
    float SymbolOriginX = 0.0f;
    float SymbolOriginY = 0.0f;
    QString SymbolDrawingCode;
};
CreationState& creation();

// One drawing statement per staged element, in staging order, relative to
// the insertion point; an element that gives no record gives "".
QStringList SymbolDrawingStatements(const StagingState& s, float originX, float originY);

void CreateUserSymbol();

// The insertion-point click: records the snapped point, stages the design
// drawing (in design mode) or the selection, and builds the symbol.
void TakeSymbolOrigin(float snapX, float snapY);

}  // namespace usersymbols
