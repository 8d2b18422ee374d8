#pragma once
// The user libraries on disk: listing the list files of the data folder,
// copying the shipped default library on the first start, reading the
// current list, loading its symbols (names, definitions and both button
// pictures), writing the list back and counting a list's names. List files
// and definitions are Windows-1252 text with CR LF line ends.
//
// A symbol name is the stem of its three file names; a name read from a list
// file that could leave the symbol folder (a path separator, "..", a drive
// colon, NUL) or that is empty is never opened or written.
#include <QString>

#include <cstdint>

namespace usersymbols {

// Fills LibraryList with the "*.lib" files of the data folder, sorted without
// regard to case, and sets LibraryCount; with none the list stays as it was.
void ListUserLibraries();
// On the first start (no "User Symbols.lib" in the data folder) copies the
// shipped "Default User Symbols.lib" with its definitions and pictures.
void UpdateOldUserSymbols();
// Reads the current list file into LibraryEntries, after giving an old
// "User Symbol Structure.txt" its present name; a missing list file or
// symbol folder sets NoUserLibrary and reads nothing.
void ReadLibraryStructure();
// Loads every listed symbol whose three files are in the symbol folder, in
// list order, and names the library in the window caption. The lines it
// does not load although their files are there are kept for the next
// rewrite of the list (LibraryState::UnloadedLines).
void LoadUserSymbols();
// Rewrites the current list file from the loaded names (the empty ones left
// out) and the lines the last load kept unloaded, through a temporary file;
// with no symbols loaded it does nothing.
void WriteLibraryStructure();
// Memory following the files: ReadLibraryStructure, LoadUserSymbols and
// ShowUserSymbolButtons, each step's failure passed over so the next runs.
void ReloadCurrentLibrary();
// The number of CR LF pairs in folder + name; 0 when there is no such file.
std::int16_t CountFileLines(const QString& folder, const QString& name);

// True when name can be the stem of a file in the symbol folder.
bool IsSafeSymbolName(const QString& name);

}  // namespace usersymbols
