#pragma once
// The font families installed on the system, as the font lists offer them.
#include <QStringList>

namespace platform {

// Every family the font database reports, in its order. "Arial" is always
// among them: drawings name it as their default font, and where it is not
// installed under its own name the system's font configuration stands in a
// metric-compatible family for it.
QStringList fontFamilies();

}  // namespace platform
