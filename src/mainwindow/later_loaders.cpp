#include "mainwindow/later_loaders.h"

// Placeholders: each body is replaced by the part of the program that owns it.

namespace devtools {
TestStripState& testStrip()
{
    static TestStripState state;
    return state;
}
}

namespace mainwindow {
void LoadMyColors(FrmVT&) {}
}
