#pragma once
// The program's name and version as the build gives them.
#include <QString>

namespace app {

// "Voltrane - Version: 1.0.0": the name, then major, minor and patch
// version as whole numbers.
QString ProgramVersionText();

}  // namespace app
