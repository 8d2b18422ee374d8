#pragma once
// A symbol's files in its library's symbol folder, and how a save puts them
// there so that a crash or a full disk at any point leaves the old symbol or
// the new one, whole:
//  1. each new file is written whole beside its target as
//     "<file>.voltrane-staged";
//  2. the commit point: the empty marker "<name>.voltrane-commit" is written;
//  3. each staged file is renamed over its target (an old file of the same
//     name in another letter case goes with it), then the marker goes.
// A save cut short before its marker exists is undone by the next load of
// the library (its staged files go); one cut short after it is finished
// there. The same load clears what other crashed writes left in the folder.
// Only names carrying the program's mark are ever taken for its own.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace usersymbols {

// "<name>.bmp", "<name>_Cyan.bmp" and "<name>.uds", in the order they are
// written, copied and deleted.
inline const std::array<QString, 3> SymbolFileEndings{QStringLiteral(".bmp"), QStringLiteral("_Cyan.bmp"),
                                                      QStringLiteral(".uds")};

// Whether fileName is one of symbol's three files, letter case ignored as
// the loader ignores it. The names of two symbols overlap: "Motor_Cyan.bmp"
// is the pressed picture of Motor and the plain picture of Motor_Cyan.
bool IsFileOfSymbol(const QString& fileName, const QString& symbol);
// The symbols of names, each once and in their order, that fileName is a
// file of.
QStringList OwnersOfFile(const QString& fileName, const QStringList& names);

// Step 1 for one file (fileName is the target's name in folder).
void StageSymbolFile(const QString& folder, const QString& fileName, const QByteArray& bytes);
// Step 2: from here on the save is done, whatever happens.
void CommitSymbolSave(const QString& folder, const QString& name);
// Step 3; failures go to the caller, and the next load finishes the rest.
void FinishSymbolSave(const QString& folder, const QString& name);
// Takes away the staged files and marker of an unfinished save of name.
void AbandonSymbolSave(const QString& folder, const QString& name);

// Finishes or undoes interrupted saves in folder and removes the temporary
// files of interrupted writes; only files that are certainly the program's
// own leftovers are touched. Failures are passed over.
void RecoverSymbolFolder(const QString& folder);

}  // namespace usersymbols
