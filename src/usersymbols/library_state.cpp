/*
 * Holds the one shared LibraryState and keeps its parallel symbol lists in step. appendSymbol
 * grows all five together and clearSymbols empties them along with the unloaded lines. listLines
 * interleaves loaded names with unloaded lines to give the order a list rewrite writes.
 */
#include "usersymbols/library_state.h"

#include "platform/runtime_error.h"

#include <climits>

namespace usersymbols {

LibraryState& library()
{
    // Built on the first call and shared by every caller afterwards.
    static LibraryState state;
    return state;
}

void LibraryState::clearSymbols()
{
    UserSymbolCount = 0;
    UserSymbolNames.clear();
    UserSymbolFiles.clear();
    UserSymbolDefinitions.clear();
    UserSymbolImages.clear();
    UserSymbolImagesSelected.clear();
    UnloadedLines.clear();
}

void LibraryState::appendSymbol(const QString& name, const QString& file, const QString& definition,
                                const QImage& plain, const QImage& selected)
{
    UserSymbolNames.append(name);
    UserSymbolFiles.append(file);
    UserSymbolDefinitions.append(definition);
    UserSymbolImages.push_back(plain);
    UserSymbolImagesSelected.push_back(selected);
    ++UserSymbolCount;
}

QStringList LibraryState::listLines() const
{
    QStringList lines;
    std::size_t next = 0;
    // next survives between calls, so each unloaded line is appended once, in vector order, and
    // the scan stops at the first line placed after more symbols.
    const auto unloadedUpTo = [&](int loaded) {
        for (; next < UnloadedLines.size() && UnloadedLines[next].loadedBefore <= loaded; ++next)
            lines.append(UnloadedLines[next].name);
    };
    for (int i = 0; i < UserSymbolCount && i < UserSymbolNames.size(); ++i) {
        unloadedUpTo(i);
        // A cleared name keeps its position for placing unloaded lines but is not written. For
        // example, names X, "", Z with lines {1, "B"} give X B Z.
        if (!UserSymbolNames[i].isEmpty()) lines.append(UserSymbolNames[i]);
    }
    // Flushes the lines placed after the last loaded symbol, including any whose loadedBefore
    // equals the count.
    unloadedUpTo(INT_MAX);
    return lines;
}

QImage LibraryState::plainPicture(int i) const
{
    return i >= 0 && i < static_cast<int>(UserSymbolImages.size()) ? UserSymbolImages[static_cast<std::size_t>(i)]
                                                                     : QImage();
}

QImage LibraryState::selectedPicture(int i) const
{
    return i >= 0 && i < static_cast<int>(UserSymbolImagesSelected.size())
               ? UserSymbolImagesSelected[static_cast<std::size_t>(i)]
               : QImage();
}

}  // namespace usersymbols
