#pragma once
// The routines and state of the user libraries, the palette, the dialogs, the
// scroll bars and the test strip that the main window's start-up and layout
// call. Until those parts of the program exist these are placeholders that
// do nothing; each is replaced by its own part, and this file then goes.
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace mainwindow {
class FrmVT;
}

namespace usersymbols {

// The current user library (the start procedure sets the default one).
struct LibraryState {
    QString CurrentLibraryName;
    QString LibraryFolder;         // ends with '/'
    QString CurrentLibraryFolder;  // ends with '/'
    QString CurrentLibraryFile;
    QStringList LibraryList;  // the user libraries found, "User Symbols.lib" ...
    std::int16_t LibraryCount = 0;
    std::int16_t LibraryIndex = 0;
    std::int16_t NoUserLibrary = 0;
};
LibraryState& library();

void ListUserLibraries();
void UpdateOldUserSymbols();
void ReadLibraryStructure();
void LoadUserSymbols();
void ShowUserSymbolButtons();

}  // namespace usersymbols



namespace mainwindow {
// Builds the colour palette of the tool bar.
void LoadMyColors(FrmVT& form);
}
