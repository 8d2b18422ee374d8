#include "usersymbols/symbol_files.h"

#include "app/error_report.h"
#include "platform/files.h"
#include "usersymbols/libraries.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace usersymbols {

namespace {

const QString Staged = QStringLiteral(".new");
const QString Marker = QStringLiteral(".commit");
// What an older version kept of a replaced file while it saved.
const QString Replaced = QStringLiteral(".replaced");

QString folderOnDisk(const QString& folder) { return platform::withTrailingSlash(platform::resolveCase(folder)); }

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The symbol whose file fileName is, letter case ignored as the loader
// ignores it; empty when it is none of a symbol's three files.
QString symbolOf(const QString& fileName)
{
    // "_Cyan.bmp" before ".bmp", which it ends with too.
    for (const QString& ending : {SymbolFileEndings[1], SymbolFileEndings[0], SymbolFileEndings[2]})
        if (fileName.size() > ending.size() && fileName.endsWith(ending, Qt::CaseInsensitive))
            return fileName.chopped(ending.size());
    return {};
}

void removeQuietly(const QString& path)
{
    app::IgnoreErrors([&] { platform::deleteFile(path); });
}

// Every file of folder that is fileName in another letter case: the loader
// would take any of them for the symbol's file.
void removeOtherCases(const QString& folder, const QString& fileName)
{
    for (const QString& name : filesOf(folder))
        if (name != fileName && name.compare(fileName, Qt::CaseInsensitive) == 0) platform::deleteFile(folder + name);
}

bool isStagedFileOf(const QString& fileName, const QString& symbol)
{
    for (const QString& ending : SymbolFileEndings)
        if (fileName.compare(symbol + ending + Staged, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The temporary file of a replacement of a symbol file, a staged file or a
// marker, which a crash left before its rename.
bool isWriteLeftover(const QString& fileName)
{
    const std::optional<QString> target = platform::replacementTargetOf(fileName);
    if (!target) return false;
    QString base = *target;
    if (base.endsWith(Marker)) return IsSafeSymbolName(base.chopped(Marker.size()));
    if (base.endsWith(Staged)) base.chop(Staged.size());
    return !symbolOf(base).isEmpty();
}

// An older version replaced a symbol's files one by one, keeping each old
// file as "<file>.replaced" until all were in. Per symbol: when that was cut
// short (a file still staged, or an old file's place empty) the old files go
// back, so the old symbol is whole again; after a finished save they go.
void restoreOlderSaves(const QString& folder)
{
    const QStringList files = filesOf(folder);
    QHash<QString, QStringList> kept;  // by symbol in lower case
    QHash<QString, QString> present;   // every file, by its name in lower case
    for (const QString& name : files) {
        present.insert(name.toLower(), name);
        if (!name.endsWith(Replaced)) continue;
        const QString symbol = symbolOf(name.chopped(Replaced.size()));
        if (!symbol.isEmpty() && IsSafeSymbolName(symbol)) kept[symbol.toLower()].append(name);
    }
    for (auto group = kept.cbegin(); group != kept.cend(); ++group) {
        bool cutShort = false;
        for (const QString& name : group.value())
            if (!present.contains(name.chopped(Replaced.size()).toLower())) cutShort = true;
        for (const QString& name : files)
            if (isStagedFileOf(name, group.key())) cutShort = true;
        for (const QString& name : group.value()) {
            app::IgnoreErrors([&] {
                if (!cutShort) {
                    platform::deleteFile(folder + name);
                    return;
                }
                const QString target = name.chopped(Replaced.size());
                platform::renameOver(folder + name, folder + target);
                removeOtherCases(folder, target);
            });
        }
    }
}

}  // namespace

void StageSymbolFile(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    platform::replaceFile(folderOnDisk(folder) + fileName + Staged, bytes);
}

void CommitSymbolSave(const QString& folder, const QString& name)
{
    platform::replaceFile(folderOnDisk(folder) + name + Marker, QByteArray());
}

void FinishSymbolSave(const QString& folder, const QString& name)
{
    const QString dir = folderOnDisk(folder);
    for (const QString& ending : SymbolFileEndings) {
        const QString file = name + ending;
        if (!QFileInfo(dir + file + Staged).isFile()) continue;  // in place already, or not part of this save
        platform::renameOver(dir + file + Staged, dir + file);
        removeOtherCases(dir, file);
    }
    if (QFileInfo(dir + name + Marker).isFile()) platform::deleteFile(dir + name + Marker);
}

void AbandonSymbolSave(const QString& folder, const QString& name)
{
    const QString dir = folderOnDisk(folder);
    for (const QString& file : filesOf(dir))
        if (isStagedFileOf(file, name)) removeQuietly(dir + file);
}

void RecoverSymbolFolder(const QString& folder)
{
    const QString dir = folderOnDisk(folder);
    if (!QFileInfo(dir).isDir()) return;
    // 1. Temporary files of writes cut short: the file they were to become
    // is whole where it was, or was never in place.
    for (const QString& file : filesOf(dir))
        if (isWriteLeftover(file)) removeQuietly(dir + file);
    // 2. Saves past their commit point are finished.
    for (const QString& file : filesOf(dir)) {
        if (!file.endsWith(Marker)) continue;
        const QString name = file.chopped(Marker.size());
        if (IsSafeSymbolName(name)) app::IgnoreErrors([&] { FinishSymbolSave(dir, name); });
    }
    // 3. What an older version's interrupted save kept aside.
    restoreOlderSaves(dir);
    // 4. Files staged by saves that never reached their commit point.
    for (const QString& file : filesOf(dir))
        if (file.endsWith(Staged) && !symbolOf(file.chopped(Staged.size())).isEmpty()) removeQuietly(dir + file);
}

}  // namespace usersymbols
