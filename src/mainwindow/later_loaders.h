#pragma once
// The routines and state of the colour palette and the test strip that the
// main window's start-up calls. Until those parts of the program exist these
// are placeholders that do nothing; each is replaced by its own part, and
// this file then goes.
#include <cstdint>

namespace mainwindow {
class FrmVT;
}

namespace devtools {
struct TestStripState {
    std::int16_t TestIconIndex = 0;
};
TestStripState& testStrip();
}

namespace mainwindow {
// Builds the colour palette of the tool bar.
void LoadMyColors(FrmVT& form);
}
