#include "usersymbols/symbol_files.h"

#include "app/error_report.h"
#include "platform/files.h"
#include "usersymbols/libraries.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace usersymbols {

namespace {

// The staged copy of a file and the commit marker carry the program's own
// mark, matched exactly, letter case included: a name such as "Motor.uds.new"
// or "Motor.commit" may be a user's file, and is never taken for either.
// Earlier versions staged under such plain names; what an interrupted save
// of theirs left is no longer touched: their old or new symbol files stay
// as they were, and the user may still sort them out by hand.
const QString Staged = QStringLiteral(".voltrane-staged");
const QString Marker = QStringLiteral(".voltrane-commit");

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

// The target of a staged file, letter case kept; empty for any other name.
QString stagedTarget(const QString& fileName)
{
    return fileName.endsWith(Staged) ? fileName.chopped(Staged.size()) : QString();
}

bool isStagedFileOf(const QString& fileName, const QString& symbol)
{
    const QString target = stagedTarget(fileName);
    for (const QString& ending : SymbolFileEndings)
        if (target.compare(symbol + ending, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The temporary file of a replacement of a symbol file, a staged file or a
// marker, which a crash left before its rename.
bool isWriteLeftover(const QString& fileName)
{
    const std::optional<QString> target = platform::replacementTargetOf(fileName);
    if (!target) return false;
    if (target->endsWith(Marker)) return IsSafeSymbolName(target->chopped(Marker.size()));
    const QString staged = stagedTarget(*target);
    return !symbolOf(staged.isEmpty() ? *target : staged).isEmpty();
}

}  // namespace

bool IsFileOfSymbol(const QString& fileName, const QString& symbol)
{
    return !symbol.isEmpty() && std::any_of(SymbolFileEndings.cbegin(), SymbolFileEndings.cend(), [&](const QString& e) {
               return fileName.compare(symbol + e, Qt::CaseInsensitive) == 0;
           });
}

QStringList OwnersOfFile(const QString& fileName, const QStringList& names)
{
    QStringList owners;
    for (const QString& name : names)
        if (IsFileOfSymbol(fileName, name) && !owners.contains(name, Qt::CaseInsensitive)) owners.append(name);
    return owners;
}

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
        if (QFileInfo(dir + file + Staged).isFile())
            platform::renameOver(dir + file + Staged, dir + file);
        else if (!QFileInfo(dir + file).isFile())
            continue;  // not part of this save
        // A file renamed in already may still have its old spelling beside
        // it, when the save stopped between the rename and this.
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
    // 3. Files staged by saves that never reached their commit point.
    for (const QString& file : filesOf(dir))
        if (!symbolOf(stagedTarget(file)).isEmpty()) removeQuietly(dir + file);
}

}  // namespace usersymbols
