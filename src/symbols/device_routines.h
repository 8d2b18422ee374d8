#pragma once
// The drawing routines of the device kinds, by name. A kind whose routine is
// not built yet has none here and draws nothing.
#include "symbols/device_frame.h"

#include <QString>
#include <QStringList>

namespace symbols {

// The routine of that name; nullptr when there is none (yet).
DeviceSymbolRoutine deviceRoutine(const QString& routineName);
// The routine that draws a kind key, through the device-kind table; nullptr
// for unknown keys, for kinds without a routine yet, and for the elements the
// drawing primitives draw (lines, squares, circles, semicircles, arcs).
DeviceSymbolRoutine routineForKey(const QString& kindKey);

// The kind keys of the table whose drawing routine is still missing.
QStringList kindsWithoutRoutine();

}  // namespace symbols
