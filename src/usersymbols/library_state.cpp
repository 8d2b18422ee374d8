#include "usersymbols/library_state.h"

#include "platform/runtime_error.h"

namespace usersymbols {

LibraryState& library()
{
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
