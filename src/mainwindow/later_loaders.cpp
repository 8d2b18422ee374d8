#include "mainwindow/later_loaders.h"

// Placeholder: the body is replaced by the part of the program that owns it.

namespace mainwindow {
void LoadMyColors(FrmVT&) {}
}
