#pragma once
// The drawing routines of the device kinds, by name. Every kind of the
// device-kind table has its routine; a kind key that the table does not know
// (one read from a file, say) has none and draws nothing.
#include "symbols/device_frame.h"

#include <QString>
#include <QStringList>

namespace symbols {

// The routine of that name; nullptr when no routine bears it.
DeviceSymbolRoutine deviceRoutine(const QString& routineName);
// The routine that draws a kind key, through the device-kind table; nullptr
// for keys the table does not know and for the elements the drawing
// primitives draw (lines, squares, circles, semicircles, arcs).
DeviceSymbolRoutine routineForKey(const QString& kindKey);

// The kind keys of the table that no drawing routine draws (none: a test
// holds every kind to its routine).
QStringList kindsWithoutRoutine();

}  // namespace symbols
