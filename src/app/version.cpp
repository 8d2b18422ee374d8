/*
 * Joins the build-time name and the major, minor and patch numbers into one display line.
 */
#include "app/version.h"

namespace app {

QString ProgramVersionText()
{
    return QStringLiteral(VOLTRANE_PROGRAM_NAME " - Version: %1.%2.%3")
        .arg(VOLTRANE_VERSION_MAJOR)
        .arg(VOLTRANE_VERSION_MINOR)
        .arg(VOLTRANE_VERSION_PATCH);
}

}  // namespace app
