#pragma once
// Files and folders. Folder texts end with '/'. Names are looked up without
// regard to letter case, as the program's users and its older files expect,
// and the lookups return the name as it stands on disk so that later paths
// are built from it. Only '*' and '?' are wildcards; '[' and ']' are ordinary.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace platform {

enum class EntryKind { File, Folder, Any };

// Case-insensitive match of a name against a pattern with '*' and '?'.
bool wildcardMatch(const QString& pattern, const QString& name);

// The on-disk name of the first entry of folder that matches name (a pattern)
// without regard to case, or nothing. A missing folder has no entries.
std::optional<QString> findEntry(const QString& folder, const QString& name, EntryKind kind);
// Every matching entry, sorted without regard to case.
QStringList listEntries(const QString& folder, const QString& pattern, EntryKind kind);

// The path with its existing components in their on-disk spelling: the
// lookups of a case-sensitive file system made to behave as the program's
// users expect. Components that do not exist are kept as given.
QString resolveCase(const QString& path);

QString withTrailingSlash(const QString& folder);

// The characters no file or folder name of the program may hold: the folder
// separators and those that other systems refuse, / \ : * ? < > | and ".
// Control characters are refused as well (isControlCharacter).
const QString& forbiddenNameCharacters();
bool isControlCharacter(QChar c);

// Whole-file reads and writes; failures raise RuntimeError (53 missing, 75 access).
QByteArray readWholeFile(const QString& path);
// Writes a temporary file beside it, flushed to the disk, and renames it over
// the old file, so a failed write keeps the old file. A symbolic link stays
// one; the old file's permissions are kept. A file that may not be written
// is refused (75) as a read-only one.
void replaceFile(const QString& path, const QByteArray& bytes);
// Appends at the very end, creating the file when missing.
void appendToFile(const QString& path, const QByteArray& bytes);
void copyFileOverwrite(const QString& from, const QString& to);
void deleteFile(const QString& path);
// Gives a file a new name in place; raises 53 when it is missing and 58 when
// the new name is taken.
void renameFile(const QString& from, const QString& to);
// Puts from in the place of to in one step, replacing a file of that exact
// name: a reader finds the old file or the new one, never neither.
void renameOver(const QString& from, const QString& to);
void makeFolder(const QString& path);
// Makes the file writable again (the read-only attribute cleared).
void clearAttributes(const QString& path);

// The file whose replacement (replaceFile) a crash cut short and left name
// behind for: "<file>.voltrane-writing-" or "<file>.voltrane-written-" and
// eight hexadecimal digits in lower case, as only replaceFile names them.
// Nothing for any other name: whatever a user may have put beside a file,
// such as "<file>.BackUp", is never taken for one.
std::optional<QString> replacementTargetOf(const QString& name);

// Clears away what crashed replacements of path left beside it. The copies
// cut short while being written go. A copy that was whole goes too when
// path is there; without path the newest whole one takes its place, as the
// write that made it would have done. Each step's failure is passed over.
// Nothing is touched when path is a folder, nor any leftover that is a link.
void recoverReplacement(const QString& path);

// recoverReplacement for each file of folder, a plain file or missing, that
// has such leftovers beside it and whose name matches pattern
// (wildcardMatch). A name that is a link (even a broken one) or a folder is
// passed over, and so is every name the pattern leaves out: the callers name
// the kind of file whose writes they clear up after, so that the leftovers
// of other writers in a shared folder are left to them.
void recoverReplacementsIn(const QString& folder, const QString& pattern);

// Tests watch the file changes (the path about to be written, renamed or
// deleted) and may stop one with a RuntimeError, as a full disk would. A
// whole-file replacement is seen at each of its steps (its copy started,
// made whole, put in place), always under the path it replaces, so that a
// test can stop it where a crash could. No hook is set in the program.
using FileChangeHook = std::function<void(const QString& path)>;
void setFileChangeHook(FileChangeHook hook);

// Special folders by their classic numbers: 5 and 12 the documents folder,
// 26 and 28 the application-data folders. Ends with '/', empty when unknown.
QString specialFolder(int number);

QString computerName();

// Held for the run of the program; tells whether another copy already runs.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& lockPath);
    ~SingleInstanceGuard();
    bool anotherInstanceRunning() const { return !locked_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

}  // namespace platform
