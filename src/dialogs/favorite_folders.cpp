/*
 * Reads and writes the favourite-folder list in the shared state. Reading decodes the whole file
 * as 8-bit text and splits it into entries. Saving joins the counted entries with CR LF, encodes
 * them and replaces the file.
 */
#include "dialogs/favorite_folders.h"

#include "app/file_utils.h"
#include "app/folders.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <QFileInfo>

namespace dialogs {

namespace {
const QString FileName = QStringLiteral("Favorite Folders.vfl");
}

FavoritesState& favorites()
{
    static FavoritesState state;
    return state;
}

QString favoriteFoldersFile() { return app::folders().AppFolder + FileName; }

void ReadFavoriteFolders()
{
    FavoritesState& f = favorites();
    // The count is cleared first, so a missing file or a read that throws leaves no valid entries.
    f.FavoriteFolderCount = 0;
    const QString folder = app::folders().AppFolder;
    if (!app::FileExists(folder, FileName)) return;
    const QString text = platform::decodeWindows1252(platform::readWholeFile(platform::resolveCase(folder + FileName)));

    std::vector<QString> entries;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) {
            entries.push_back(text.mid(start));
            break;
        }
        entries.push_back(text.mid(start, cr - start));
        start = cr + 1;
        // Example: "A\r\nB\rC\nD" gives "A", "B" and "C\nD"; a final CR LF ends the loop without
        // adding an empty entry.
        if (start < text.size() && text.at(start) == QLatin1Char('\n')) ++start;
    }
    // The count is 16-bit: entries beyond what it can count are not read.
    if (entries.size() > static_cast<std::size_t>(MaxFavoriteFolders)) entries.resize(MaxFavoriteFolders);
    f.FavoriteFolders = std::move(entries);
    f.FavoriteFolderCount = static_cast<std::int16_t>(f.FavoriteFolders.size());
}

void SaveFavoriteFolders()
{
    FavoritesState& f = favorites();
    try {
        QString text;
        // Only entries below both the count and the vector's size are written, so a count of 0
        // writes a 0-byte file.
        for (int i = 0; i < f.FavoriteFolderCount && i < static_cast<int>(f.FavoriteFolders.size()); ++i)
            text += f.FavoriteFolders[static_cast<std::size_t>(i)] + QStringLiteral("\r\n");
        const QString folder = app::folders().AppFolder;
        const QString path = platform::resolveCase(folder + FileName);
        // A read-only list is replaced all the same.
        if (QFileInfo::exists(path)) platform::clearAttributes(path);
        platform::replaceFile(path, platform::encodeWindows1252(text));
        // FavoritesModified is cleared only after the replace returns; a throw skips this line,
        // leaves the list marked as changed and shows the message.
        f.FavoritesModified = 0;
    } catch (...) {
        platform::MsgBox(QStringLiteral("SaveFavorite Folders"), platform::vbOKOnly);
    }
}

}  // namespace dialogs
