#pragma once
// The default user library of a fresh start, "User Symbols" in the test's
// data folder, current and empty in memory, with its symbol folder made.
#include "app/folders.h"
#include "usersymbols/library_state.h"

#include <QDir>

inline void useDefaultLibrary()
{
    const QString data = app::folders().DataFolder;
    usersymbols::library() = usersymbols::LibraryState{};
    usersymbols::LibraryState& lib = usersymbols::library();
    lib.CurrentLibraryName = "User Symbols";
    lib.LibraryFolder = data;
    lib.CurrentLibraryFolder = data + "User Symbols/";
    lib.CurrentLibraryFile = "User Symbols.lib";
    QDir().mkpath(lib.CurrentLibraryFolder);
}
