#include "mainwindow/later_loaders.h"

// Placeholders: each body is replaced by the part of the program that owns it.

namespace usersymbols {

LibraryState& library()
{
    static LibraryState state;
    return state;
}

void ListUserLibraries() {}
void UpdateOldUserSymbols() {}
void ReadLibraryStructure() {}
void LoadUserSymbols() {}
void ShowUserSymbolButtons() {}

}  // namespace usersymbols


namespace mainwindow {
void LoadMyColors(FrmVT&) {}
}
