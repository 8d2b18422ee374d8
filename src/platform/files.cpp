#include "platform/files.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

FileChangeHook& fileChangeHook()
{
    static FileChangeHook hook;
    return hook;
}

void aboutToChange(const QString& path)
{
    if (fileChangeHook()) fileChangeHook()(path);
}

bool matchFrom(const QString& p, qsizetype pi, const QString& n, qsizetype ni)
{
    while (pi < p.size()) {
        const QChar c = p[pi];
        if (c == QLatin1Char('*')) {
            while (pi < p.size() && p[pi] == QLatin1Char('*')) ++pi;
            if (pi == p.size()) return true;
            for (qsizetype k = ni; k <= n.size(); ++k)
                if (matchFrom(p, pi, n, k)) return true;
            return false;
        }
        if (ni >= n.size()) return false;
        if (c != QLatin1Char('?') && c.toCaseFolded() != n[ni].toCaseFolded()) return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}

bool kindMatches(const QFileInfo& info, EntryKind kind)
{
    switch (kind) {
    case EntryKind::File: return info.isFile();
    case EntryKind::Folder: return info.isDir();
    default: return true;
    }
}

QStringList entriesOf(const QString& folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

}  // namespace

bool wildcardMatch(const QString& pattern, const QString& name) { return matchFrom(pattern, 0, name, 0); }

std::optional<QString> findEntry(const QString& folder, const QString& name, EntryKind kind)
{
    if (name.isEmpty()) return std::nullopt;
    const QString dir = withTrailingSlash(folder);
    // The exact name first: the common case needs no listing.
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        const QFileInfo exact(dir + name);
        if (exact.exists() && kindMatches(exact, kind)) return name;
    }
    QStringList found = entriesOf(dir);
    std::sort(found.begin(), found.end());
    for (const QString& entry : found)
        if (wildcardMatch(name, entry) && kindMatches(QFileInfo(dir + entry), kind)) return entry;
    return std::nullopt;
}

QStringList listEntries(const QString& folder, const QString& pattern, EntryKind kind)
{
    const QString dir = withTrailingSlash(folder);
    QStringList result;
    for (const QString& entry : entriesOf(dir))
        if (wildcardMatch(pattern, entry) && kindMatches(QFileInfo(dir + entry), kind)) result << entry;
    std::sort(result.begin(), result.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return result;
}

QString resolveCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool trailing = path.endsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'));
    QString built = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    bool lost = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        QString name = part;
        if (!lost && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString parent = built.isEmpty() ? QStringLiteral("./") : built;
            if (!QFileInfo::exists(parent + part)) {
                const QStringList entries = entriesOf(parent);
                const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const QString& e) {
                    return e.compare(part, Qt::CaseInsensitive) == 0;
                });
                if (it != entries.cend()) name = *it;
                else lost = true;
            }
        }
        built += name;
        if (i + 1 < parts.size()) built += QLatin1Char('/');
    }
    if (trailing && !built.endsWith(QLatin1Char('/'))) built += QLatin1Char('/');
    return built;
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

const QString& forbiddenNameCharacters()
{
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    return forbidden;
}

bool isControlCharacter(QChar c) { return c.category() == QChar::Other_Control; }

QByteArray readWholeFile(const QString& path)
{
    QFile f(resolveCase(path));
    if (!f.exists()) raiseError(err::FileNotFound);
    if (!f.open(QIODevice::ReadOnly)) raiseError(err::PathFileAccess);
    return f.readAll();
}

void replaceFile(const QString& path, const QByteArray& bytes)
{
    aboutToChange(path);
    QSaveFile f(resolveCase(path));
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: a buffered one is lost in the flush, and the cut file would be
    // committed over the old one. A folder that is there but refuses the file
    // is an access error, not a missing path.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        raiseError(QFileInfo(QFileInfo(path).absolutePath()).isDir() ? err::PathFileAccess : err::PathNotFound);
    if (f.write(bytes) != bytes.size() || !f.commit()) raiseError(err::PathFileAccess);
}

void appendToFile(const QString& path, const QByteArray& bytes)
{
    aboutToChange(path);
    QFile f(resolveCase(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        raiseError(QFileInfo(path).dir().exists() ? err::PathFileAccess : err::PathNotFound);
    if (f.write(bytes) != bytes.size()) raiseError(err::PathFileAccess);
}

void copyFileOverwrite(const QString& from, const QString& to)
{
    const QString source = resolveCase(from);
    if (!QFileInfo(source).isFile()) raiseError(err::FileNotFound);
    replaceFile(to, readWholeFile(source));
}

void deleteFile(const QString& path)
{
    const QString real = resolveCase(path);
    if (!QFileInfo(real).isFile()) raiseError(err::FileNotFound);
    aboutToChange(real);
    if (!QFile::remove(real)) raiseError(err::PathFileAccess);
}

void renameFile(const QString& from, const QString& to)
{
    const QString source = resolveCase(from);
    if (!QFileInfo(source).isFile()) raiseError(err::FileNotFound);
    const QString target = resolveCase(to);
    if (QFileInfo::exists(target)) raiseError(err::FileAlreadyExists);
    aboutToChange(source);
    if (!QFile::rename(source, target)) raiseError(err::PathFileAccess);
}

void renameOver(const QString& from, const QString& to)
{
    const QString source = resolveCase(from);
    if (!QFileInfo(source).isFile()) raiseError(err::FileNotFound);
    aboutToChange(source);
    // rename(2) replaces the target in one step; QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(to).constData()) != 0)
        raiseError(err::PathFileAccess);
}

void makeFolder(const QString& path)
{
    const QString real = resolveCase(path);
    if (QFileInfo::exists(real)) raiseError(err::PathFileAccess);
    if (!QDir().mkdir(real)) raiseError(err::PathNotFound);
}

void clearAttributes(const QString& path)
{
    QFile f(resolveCase(path));
    if (!f.exists()) raiseError(err::FileNotFound);
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

bool isReplacementLeftover(const QString& file, const QString& name)
{
    // Six letters, as the temporary files of a whole-file replacement are
    // named; drawn at random they are nearly never of one case or a
    // capitalised word, while a user's own suffix nearly always is.
    constexpr int SuffixLength = 6;
    if (name.size() != file.size() + 1 + SuffixLength || !name.startsWith(file) ||
        name[file.size()] != QLatin1Char('.'))
        return false;
    const QStringView suffix = QStringView(name).right(SuffixLength);
    int upper = 0;
    for (QChar c : suffix) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') ++upper;
        else if (c.unicode() < 'a' || c.unicode() > 'z') return false;
    }
    const bool capitalised = upper == 1 && suffix[0].isUpper();
    return upper != 0 && upper != SuffixLength && !capitalised;
}

void recoverReplacement(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    QFileInfoList leftovers;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time))
        if (isReplacementLeftover(target.fileName(), entry.fileName())) leftovers.append(entry);
    if (leftovers.isEmpty()) return;
    // Newest first: the last replacement that reached the disk.
    if (!target.exists()) {
        QFile::rename(leftovers.takeFirst().absoluteFilePath(), target.absoluteFilePath());
    }
    for (const QFileInfo& leftover : leftovers) QFile::remove(leftover.absoluteFilePath());
}

void setFileChangeHook(FileChangeHook hook) { fileChangeHook() = std::move(hook); }

QString specialFolder(int number)
{
    QString folder;
    switch (number) {
    case 5:
    case 12: folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); break;
    case 26: folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); break;
    case 28: folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); break;
    default: break;
    }
    return withTrailingSlash(folder);
}

QString computerName() { return QSysInfo::machineHostName(); }

SingleInstanceGuard::SingleInstanceGuard(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    lock_->setStaleLockTime(0);  // a lock left by a crashed copy is taken over
    locked_ = lock_->tryLock(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

}  // namespace platform
