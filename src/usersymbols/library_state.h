#pragma once
// The current user library and its loaded symbols. A user library is a list
// file of symbol names ("<name>.lib") beside a folder of the same name that
// holds, per symbol, its definition ("<symbol>.uds") and two button
// pictures ("<symbol>.bmp", "<symbol>_Cyan.bmp"). Loaded symbol i is palette
// button 92 + i and the index DrawUserSymbol takes. One instance, library();
// the start procedure sets the default library, the library commands switch
// it, and memory follows the files only through a reload.
#include "model/drawing.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace usersymbols {

using model::Flag;

struct LibraryState {
    // The current library; the four change together, followed by a reload.
    QString CurrentLibraryName;
    QString LibraryFolder;         // the folder of the list file, ends with '/'
    QString CurrentLibraryFolder;  // the symbol folder, ends with '/'
    QString CurrentLibraryFile;    // the list file's name, CurrentLibraryName + ".lib"

    // The list files of the data folder, sorted without regard to case.
    QStringList LibraryList;
    std::int16_t LibraryCount = 0;
    std::int16_t LibraryIndex = 0;

    // The lines of the current list file, in file order.
    QStringList LibraryEntries;
    std::int16_t LibraryEntryCount = 0;
    Flag NoUserLibrary = model::False;

    // The loaded symbols, parallel lists in list order, grown and emptied
    // only through appendSymbol and clearSymbols.
    std::int16_t UserSymbolCount = 0;
    QStringList UserSymbolNames;
    QStringList UserSymbolFiles;
    QStringList UserSymbolDefinitions;
    std::vector<QImage> UserSymbolImages;
    std::vector<QImage> UserSymbolImagesSelected;

    // The list lines the last load kept without loading them: a symbol too
    // large for a drawing, and the lines from where a failing load stopped.
    // Each stands after the first loadedBefore loaded symbols, so that a
    // rewrite of the list keeps it in its place. Only lines whose files
    // were missing (and names that could be no file) drop out of the list.
    struct UnloadedLine {
        int loadedBefore = 0;
        QString name;
    };
    std::vector<UnloadedLine> UnloadedLines;

    // The loaded symbols that found no user button have been told about.
    Flag OverflowTold = model::False;

    // The palette index of the user button last right-clicked, which the
    // Manage commands act on; below 92 until the first such click, and kept
    // afterwards.
    std::int16_t ManagedButton = -1;

    // Also forgets the unloaded lines.
    void clearSymbols();
    void appendSymbol(const QString& name, const QString& file, const QString& definition, const QImage& plain,
                      const QImage& selected);
    // The names a rewrite of the list holds, in order: the loaded names that
    // are not empty, with the unloaded lines in their places.
    QStringList listLines() const;
    // The pictures of loaded symbol i; an empty picture outside the list.
    QImage plainPicture(int i) const;
    QImage selectedPicture(int i) const;
};

LibraryState& library();

}  // namespace usersymbols
