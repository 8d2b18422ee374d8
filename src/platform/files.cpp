#include "platform/files.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The temporary files of a whole-file replacement: "<file>", a mark, and
// eight hexadecimal digits that tell apart the writes of one file. The marks
// are the program's own; no user names a file so. The first is the file
// while it is written, the second the same file once it is whole.
const QString WritingMark = QStringLiteral(".voltrane-writing-");
const QString WrittenMark = QStringLiteral(".voltrane-written-");
constexpr int UniqueLength = 8;

enum class Leftover { None, Writing, Written };

// Which temporary file name is, and of which file; nothing for any name a
// user could have given.
Leftover leftoverKind(const QString& name, QString* file = nullptr)
{
    for (const QString& mark : {WritingMark, WrittenMark}) {
        const qsizetype at = name.size() - UniqueLength - mark.size();
        if (at < 1 || QStringView(name).mid(at, mark.size()) != mark) continue;
        for (QChar c : QStringView(name).right(UniqueLength))
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
                return Leftover::None;
        if (file) *file = name.left(at);
        return mark == WritingMark ? Leftover::Writing : Leftover::Written;
    }
    return Leftover::None;
}

// The file that a write of path changes: a symbolic link stays a link, and
// the file it points to gets the new contents.
QString writtenThrough(const QString& path)
{
    QFileInfo info(path);
    for (int hop = 0; hop < 40 && info.isSymLink(); ++hop) info.setFile(info.symLinkTarget());
    return info.filePath();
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
    const QString target = writtenThrough(resolveCase(path));
    const QByteArray targetName = QFile::encodeName(target);
    const QFileInfo existing(target);
    // A file that is there but may not be written, or a folder of that name,
    // is refused before anything is written beside it.
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) raiseError(err::PathFileAccess);
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    // A folder that is there but refuses the file is an access error, not a
    // missing path.
    const auto refused = [&] {
        raiseError(QFileInfo(existing.absolutePath()).isDir() ? err::PathFileAccess : err::PathNotFound);
    };
    QString unique;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        unique = QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), UniqueLength, 16, QLatin1Char('0'));
        // Until it has the old file's permissions, the copy is the owner's alone.
        fd = ::open(QFile::encodeName(target + WritingMark + unique).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) refused();
    }
    if (fd < 0) refused();
    const QByteArray writing = QFile::encodeName(target + WritingMark + unique);
    const QByteArray written = QFile::encodeName(target + WrittenMark + unique);
    // Every byte reaches the disk before the copy takes the old file's
    // place: a short write (a full disk) or a failed flush takes the copy
    // away and leaves the old file.
    bool whole = true;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n > 0) done += n;
        else if (n < 0 && errno == EINTR) continue;
        else whole = false;
    }
    if (whole && replacing) whole = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (whole) whole = ::fsync(fd) == 0;
    if (::close(fd) != 0) whole = false;
    // Renamed once whole, so that a copy a crash leaves under this name is
    // known to be complete; then put in the old file's place in one step.
    // Each rename is a change of its own that the hook may stop, the copy
    // then taken away.
    const auto aboutToRename = [&](const QByteArray& copy) {
        try {
            aboutToChange(path);
        } catch (...) {
            ::unlink(copy.constData());
            throw;
        }
    };
    if (whole) aboutToRename(writing);
    if (whole) whole = std::rename(writing.constData(), written.constData()) == 0;
    if (!whole) {
        ::unlink(writing.constData());
        raiseError(err::PathFileAccess);
    }
    aboutToRename(written);
    if (std::rename(written.constData(), targetName.constData()) != 0) {
        ::unlink(written.constData());
        raiseError(err::PathFileAccess);
    }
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

std::optional<QString> replacementTargetOf(const QString& name)
{
    QString file;
    if (leftoverKind(name, &file) == Leftover::None) return std::nullopt;
    return file;
}

void recoverReplacement(const QString& path)
{
    const QFileInfo target(writtenThrough(path));
    // A folder or other entry that is no file was never written by a
    // replacement: what stands beside it under its name is left alone.
    if (target.exists() && !target.isFile()) return;
    const QString name = target.fileName();
    QFileInfoList leftovers;
    QFileInfo newestWhole;
    // A replacement leaves plain files only; a link of such a name is no
    // copy of the program's and is never renamed or removed.
    const QDir::Filters plainFiles = QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks;
    for (const QFileInfo& entry : target.absoluteDir().entryInfoList(plainFiles, QDir::Time)) {
        QString file;
        const Leftover kind = leftoverKind(entry.fileName(), &file);
        if (kind == Leftover::None || file != name) continue;
        // Newest first: the last whole copy that reached the disk.
        if (kind == Leftover::Written && !newestWhole.exists() && !target.exists()) newestWhole = entry;
        else leftovers.append(entry);
    }
    if (newestWhole.exists()) QFile::rename(newestWhole.absoluteFilePath(), target.absoluteFilePath());
    for (const QFileInfo& leftover : leftovers) QFile::remove(leftover.absoluteFilePath());
}

void recoverReplacementsIn(const QString& folder, const QString& pattern)
{
    const QString dir = withTrailingSlash(folder);
    QStringList files;
    for (const QString& name : entriesOf(dir)) {
        QString file;
        if (leftoverKind(name, &file) != Leftover::None && wildcardMatch(pattern, file)) files.append(file);
    }
    files.removeDuplicates();
    for (const QString& file : files) {
        // Only a plain file, or none at all: a write through a link leaves
        // its copies beside the file linked to, so what stands beside a
        // link, even a broken one, is not this folder's to clear, and
        // beside a folder nothing of a replacement can be.
        struct stat entry {};
        const bool missing = ::lstat(QFile::encodeName(dir + file).constData(), &entry) != 0 && errno == ENOENT;
        if (missing || S_ISREG(entry.st_mode)) recoverReplacement(dir + file);
    }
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
