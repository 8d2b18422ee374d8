#pragma once
// Gives every test a fresh temporary application folder and data folder
// (with "Drawings", "Bitmaps" and "Data Files"), a home folder of its own, a
// scripted prompt handler, the default locale and clock, and the fixed screen.
#include <QString>

namespace testsupport {

void installTestEnvironment();

// The running test's temporary root folder (ends with '/').
QString testRoot();

}  // namespace testsupport
