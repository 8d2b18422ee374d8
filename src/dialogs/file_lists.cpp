#include "dialogs/file_lists.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/runtime_error.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStorageInfo>

#include <algorithm>

namespace dialogs {

namespace {

constexpr int PathRole = Qt::UserRole;

// The roots the drive list offers: the file system's root and the mounted
// media below /media, /mnt and /run/media.
QStringList driveRoots()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = v.rootPath();
        if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/")) ||
            root.startsWith(QLatin1String("/run/media/")))
            roots << root;
    }
    roots.removeDuplicates();
    return roots;
}

QString driveOf(const QString& path, const QStringList& roots)
{
    QString best = QStringLiteral("/");
    for (const QString& r : roots) {
        if (r == QLatin1String("/")) continue;
        if ((path == r || path.startsWith(r + QLatin1Char('/'))) && r.size() > best.size()) best = r;
    }
    return best;
}

}  // namespace

QString listPath(const QString& folder)
{
    QString p = QDir::cleanPath(folder);
    if (p.isEmpty()) p = QStringLiteral("/");
    return p;
}

QString folderText(const QString& path) { return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'); }

int listRowAt(const QListWidget& list, float Y)
{
    // The height of one row as the list draws it; of a line of its font
    // while it is empty.
    const int rowPixels = list.count() > 0 ? list.sizeHintForRow(0) : QFontMetrics(list.font()).height();
    const long rowTwips = platform::CLng(platform::pixelsToTwipsY(std::max(rowPixels, 1)));
    const QModelIndex top = list.indexAt(QPoint(1, 1));
    return static_cast<int>(platform::CLng(Y) / std::max(rowTwips, 1L)) + (top.isValid() ? top.row() : 0);
}

void showListItemTip(QListWidget& list, float Y)
{
    const int row = listRowAt(list, Y);
    if (row >= 0 && row < list.count()) list.setToolTip(list.item(row)->text());
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    addItems(driveRoots());
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingDrive_ && onChange) onChange();
    });
}

void DriveList::setDrive(const QString& path)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i) roots << itemText(i);
    const QString root = driveOf(listPath(path), roots);
    const int index = findText(root);
    if (index < 0 || index == currentIndex()) return;
    settingDrive_ = true;
    setCurrentIndex(index);
    settingDrive_ = false;
    if (onChange) onChange();
}

namespace {

// Each level indents two spaces, up to a cap, so that a folder deep down
// keeps its name in view.
QString folderIndent(int depth) { return QString(std::min(depth, 8) * 2, QLatin1Char(' ')); }

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // A long name loses its middle, not its end; the tool tip holds the
    // whole path.
    setTextElideMode(Qt::ElideMiddle);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (onClick) onClick();
    });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // A folder that vanished meanwhile leaves the list where it was.
        try {
            if (item) setPath(item->data(PathRole).toString());
        } catch (...) {
        }
    });
}

void FolderList::setPath(const QString& path)
{
    const QString p = listPath(path);
    if (!QFileInfo(p).isDir()) platform::raiseError(76, QStringLiteral("Path not found"));
    const bool changed = p != path_;
    path_ = p;
    refresh();
    if (changed && onChange) onChange();
}

void FolderList::refresh()
{
    clear();
    // The path from the root down, each level indented one step further.
    QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    auto* root = new QListWidgetItem(QStringLiteral("/"), this);
    root->setData(PathRole, at);
    int depth = 1;
    for (const QString& part : parts) {
        at = folderText(at) + part;
        auto* item = new QListWidgetItem(folderIndent(depth) + part, this);
        item->setData(PathRole, at);
        item->setToolTip(at);
        ++depth;
    }
    setCurrentRow(count() - 1);
    for (const QString& sub : platform::listEntries(folderText(path_), QStringLiteral("*"), platform::EntryKind::Folder)) {
        if (sub.startsWith(QLatin1Char('.'))) continue;
        auto* item = new QListWidgetItem(folderIndent(depth) + sub, this);
        item->setData(PathRole, folderText(path_) + sub);
        item->setToolTip(folderText(path_) + sub);
    }
}

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refilling_ && !focusing_ && row >= 0 && onClick) onClick();
    });
    // A double click, or Enter on the chosen file.
    connect(this, &QListWidget::itemActivated, this, [this] {
        if (onDoubleClick) onDoubleClick();
    });
}

void FileList::mousePressEvent(QMouseEvent* event)
{
    // A click on the file already chosen is a click all the same: it puts
    // the name into the Save As box again, or previews the file again.
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (before >= 0 && currentRow() == before && hit && hit == currentItem() && onClick) onClick();
}

void FileList::focusInEvent(QFocusEvent* event)
{
    // Tabbing in chooses no file: the name typed in the Save As box stays
    // until a file is clicked or reached with the arrow keys.
    const bool noneChosen = currentRow() < 0;
    focusing_ = true;
    QListWidget::focusInEvent(event);
    if (noneChosen) setCurrentRow(-1);
    focusing_ = false;
}

void FileList::setPath(const QString& path)
{
    path_ = listPath(path);
    refill();
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refill();
}

QString FileList::fileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileList::refill()
{
    refilling_ = true;
    clear();
    if (!path_.isEmpty()) {
        QStringList names;
        for (const QString& p : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << platform::listEntries(folderText(path_), p.trimmed(), platform::EntryKind::File);
        names.removeDuplicates();
        names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) { return n.startsWith(QLatin1Char('.')); }),
                    names.end());
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        addItems(names);
    }
    setCurrentRow(-1);
    refilling_ = false;
}

}  // namespace dialogs
