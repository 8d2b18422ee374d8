#pragma once
// The favourite folders: a list of folder paths kept in "Favorite Folders.vfl"
// in the application folder, one path a line, each ended by CR LF, 8-bit
// text; an empty list is a file of 0 bytes, and a missing file reads as an
// empty list. The list is read at start-up, offered in the file dialog for
// going to a folder in one step, and extended from there.
// The manager window has two further kinds, favourite programs and favourite
// websites, each a list of names to display beside the programs' paths or
// the websites' addresses; no file holds them, and nothing opens the
// manager for them.
#include <QString>

#include <cstdint>
#include <vector>

namespace dialogs {

struct FavoritesState {
    std::vector<QString> FavoriteFolders;  // entries 0 .. FavoriteFolderCount - 1 are valid
    std::int16_t FavoriteFolderCount = 0;
    std::int16_t FavoritesModified = 0;  // the manager's list differs from the saved one
    std::int16_t FavoritesKind = 0;      // what the manager manages: 0 folders, 1 programs, 2 websites
    std::int16_t FavoriteIndex = -1;     // the manager's selected entry
    // Entries 0 .. count - 1 of each pair are valid: the name to display
    // and, at the same index, the program's path or the website's address.
    std::vector<QString> FavoriteApplicationNames;
    std::vector<QString> FavoriteApplicationPaths;
    std::int16_t FavoriteApplicationCount = 0;
    std::vector<QString> FavoriteURLNames;
    std::vector<QString> FavoriteURLs;
    std::int16_t FavoriteURLCount = 0;
};
FavoritesState& favorites();

// The list can hold no more entries than its 16-bit count allows.
inline constexpr int MaxFavoriteFolders = 32767;

// "Favorite Folders.vfl" in the application folder.
QString favoriteFoldersFile();

// Replaces the list in memory by the file's contents. A line ends at CR LF or
// at a lone CR; a lone LF belongs to the entry. Errors go to the caller.
void ReadFavoriteFolders();
// Writes the list to the file and clears FavoritesModified. The file is
// replaced whole through a temporary file, so a failed save keeps the old
// one; a failure shows "SaveFavorite Folders".
void SaveFavoriteFolders();

}  // namespace dialogs
