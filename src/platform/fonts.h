#pragma once
// The font families installed on the system, as the font lists offer them,
// and fonts made at a size in points that may be fractional.
#include <QFont>
#include <QStringList>

namespace platform {

// Every family the font database reports, in its order. "Arial" is always
// among them: drawings name it as their default font, and where it is not
// installed under its own name the system's font configuration stands in a
// metric-compatible family for it.
QStringList fontFamilies();

// The family at points, kept whole: QFont's own constructor takes whole
// points and would make 9.75 points 9.
QFont fontOf(const QString& family, qreal points);

}  // namespace platform
