#pragma once
// The three lists of the file dialog, as classic drive, folder and file list
// boxes: the drive list names the roots of the file system; the folder list
// shows the path from its root down to the current folder and that folder's
// sub-folders, and changes its path on a double click or Enter; the file
// list shows the files of its path that match its patterns. Setting a path
// or a drive that differs from the present one runs onChange at once.
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

namespace dialogs {

// A path without its trailing '/', except the root "/" itself.
QString listPath(const QString& folder);
// A folder text ending with '/'.
QString folderText(const QString& path);

// The row of list under the height Y (twips from the list's top), as the
// list tooltips find it: Y and the row height each rounded to whole twips
// (halves to even), the quotient cut, plus the first visible row. The row
// may lie beyond the last entry.
int listRowAt(const QListWidget& list, float Y);
// Sets the tooltip of list to the entry under the height Y; below the last
// entry it stays as it was.
void showListItemTip(QListWidget& list, float Y);

class DriveList final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent);
    QString drive() const { return currentText(); }
    // Takes the drive that holds path; runs onChange when it changes.
    void setDrive(const QString& path);
    std::function<void()> onChange;

private:
    bool settingDrive_ = false;
};

class FolderList final : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent);
    const QString& path() const { return path_; }
    // A folder that does not exist raises 76 ("Path not found").
    void setPath(const QString& path);
    // Lists the folder again (a folder was made in it).
    void refresh();
    std::function<void()> onChange;
    std::function<void()> onClick;

private:
    QString path_;
};

class FileList final : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);
    const QString& path() const { return path_; }
    void setPath(const QString& path);
    const QString& pattern() const { return pattern_; }
    // Patterns separated by ';', letter case ignored.
    void setPattern(const QString& pattern);
    // The chosen file's name, "" when none.
    QString fileName() const;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void refill();
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    bool refilling_ = false;
    bool focusing_ = false;
};

}  // namespace dialogs
