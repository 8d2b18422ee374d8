// frmFile as designed: every control in its design place and size (twips),
// with its caption; and how the window turns its size in twips into pixels.
#include "dialogs/frm_file.h"

#include "dialogs/file_lists.h"
#include "platform/twips_geometry.h"
#include "platform/screen.h"
#include "platform/surface_canvas.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace dialogs {

namespace twips = platform::twips;

namespace {

// The parts of the window outside its client area, in twips: the border on
// each side and the title bar. The menu bar lies inside the client area.
constexpr double BorderTwips = 45.0;
constexpr double CaptionTwips = 300.0;
constexpr double MenuTwips = 300.0;
// The panel under the menu bar that holds the controls, as designed.
constexpr double DesignClientWidth = 11295 + 2400;
constexpr double DesignClientHeight = 7380 + 2400;

template <class T>
T* placed(T* w, const char* name, double left, double top, double width, double height)
{
    w->setObjectName(QString::fromLatin1(name));
    twips::move(w, left, top, width, height);
    return w;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                 double height)
{
    return placed(new QGroupBox(caption, parent), name, left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                    double height)
{
    return placed(new QPushButton(caption, parent), name, left, top, width, height);
}

void whiteBackground(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::white);
    w->setPalette(pal);
}

}  // namespace

FrmFile::WindowState& FrmFile::state()
{
    static WindowState s;
    return s;
}

void FrmFile::setWidth(double value)
{
    width_ = value;
    const int w = platform::twipsToPixelsX(value - 2 * BorderTwips);
    setFixedWidth(std::max(w, 1));
    coverWindow();
    keepKeyboardInSight();
}

void FrmFile::setHeight(double value)
{
    height_ = value;
    const int h = platform::twipsToPixelsY(value - 2 * BorderTwips - CaptionTwips);
    setFixedHeight(std::max(h, 1));
    coverWindow();
    keepKeyboardInSight();
}

void FrmFile::keepRoomForControls()
{
    // The gap the dialog keeps between its buttons, past the last control.
    constexpr double MarginTwips = 90.0;
    const QRect used = client_->childrenRect().translated(client_->pos());
    if (used.isEmpty()) return;
    const double width = platform::pixelsToTwipsX(used.right() + 1) + MarginTwips + 2 * BorderTwips;
    const double height = platform::pixelsToTwipsY(used.bottom() + 1) + MarginTwips + 2 * BorderTwips + CaptionTwips;
    if (width_ < width) setWidth(width);
    if (height_ < height) setHeight(height);
}

void FrmFile::coverWindow()
{
    // The controls' panel grows with the window: a large preview and the
    // buttons under it reach past the designed size, and the panel must not
    // clip what the window has room for.
    if (!client_) return;
    const QSize designed(platform::twipsToPixelsX(DesignClientWidth), platform::twipsToPixelsY(DesignClientHeight));
    client_->resize(designed.expandedTo(QSize(width(), height() - client_->y())));
}

void FrmFile::keepKeyboardInSight()
{
    if (!client_) return;
    // Each control's own policy, kept while the window takes it away.
    static const char* const OwnPolicy = "focusPolicyInSight";
    const QRect window(QPoint(0, 0), minimumSize());
    bool focusOutOfSight = false;
    for (QWidget* w : client_->findChildren<QWidget*>()) {
        // A combo box's drop-down list is a window of its own; a part that
        // hands its focus to its control (a list's inside, an editable combo
        // box's text) goes with that control, and a policy set on it would
        // be set on the control as well.
        if (w->window() != this || w->focusProxy()) continue;
        QVariant own = w->property(OwnPolicy);
        if (!own.isValid()) {
            own = static_cast<int>(w->focusPolicy());
            w->setProperty(OwnPolicy, own);
        }
        const bool inSight = QRect(w->mapTo(this, QPoint(0, 0)), w->size()).intersects(window);
        w->setFocusPolicy(inSight ? static_cast<Qt::FocusPolicy>(own.toInt()) : Qt::NoFocus);
        if (!inSight && w == focusWidget()) focusOutOfSight = true;
    }
    if (focusOutOfSight && !focusNextPrevChild(true)) {
        if (QWidget* w = focusWidget()) w->clearFocus();
    }
}

void FrmFile::buildMenu()
{
    menuBar = new QMenuBar(this);
    twips::move(menuBar, 0, 0, 11295, MenuTwips);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuOptPreview = options->addAction(QStringLiteral("&Preview Drawings in This Folder"));
    mnuOptCreateNewFolder = options->addAction(QStringLiteral("&Create New Folder"));
    mnuOptCreateNewFolder->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    mnuOptCreateNewFolder->setShortcutContext(Qt::WindowShortcut);
    mnuOptAddToFavorites = options->addAction(QStringLiteral("&Add Selected Folder to Favorites"));
    mnuOptManageFavorites = options->addAction(QStringLiteral("&Manage Favorite Folders"));
    mnuOptPreview->setObjectName(QStringLiteral("mnuOptPreview"));
    mnuOptCreateNewFolder->setObjectName(QStringLiteral("mnuOptCreateNewFolder"));
    mnuOptAddToFavorites->setObjectName(QStringLiteral("mnuOptAddToFavorites"));
    mnuOptManageFavorites->setObjectName(QStringLiteral("mnuOptManageFavorites"));
}

void FrmFile::buildControls()
{
    client_ = new QWidget(this);
    twips::move(client_, 0, MenuTwips, DesignClientWidth, DesignClientHeight);
    QWidget* c = client_;

    framDrive = frame(c, "framDrive", QStringLiteral("Drive"), 120, 120, 2355, 795);
    Drive1 = placed(new DriveList(framDrive), "Drive1", 180, 300, 1995, 315);
    whiteBackground(Drive1);

    framFavorites = frame(c, "framFavorites", QStringLiteral("Look in My Favorite Folders"), 2580, 120, 6315, 795);
    cmbFavorites = placed(new QComboBox(framFavorites), "cmbFavorites", 180, 300, 5115, 315);
    cmbFavorites->setEditable(true);
    cmbFavorites->setInsertPolicy(QComboBox::NoInsert);
    cmdGoFavorite = button(framFavorites, "cmdGoFavorite", QStringLiteral("Go"), 5400, 300, 795, 315);

    framDir = frame(c, "framDir", QStringLiteral("Folder"), 120, 1020, 3795, 3255);
    Dir1 = placed(new FolderList(framDir), "Dir1", 180, 360, 3435, 2115);
    whiteBackground(Dir1);
    cmdAddToFavorites = std::make_unique<platform::ControlArray<QPushButton>>([this](int index) {
        const double top = index == 0 ? 2580 : 2880;
        const QString caption = index == 0 ? QStringLiteral("Add Selected to Favorite Folders")
                                           : QStringLiteral("Add Selected to Favorite Programs");
        QPushButton* b = button(framDir, "cmdAddToFavorites", caption, 180, top, 3435, 285);
        b->setToolTip(QStringLiteral("Add Selected Folder to Favorites"));
        return b;
    });
    cmdAddToFavorites->load(1);
    (*cmdAddToFavorites)(1)->setEnabled(false);

    framFile = frame(c, "framFile", QStringLiteral("File Name"), 4020, 1020, 4875, 3255);
    FileList1 = placed(new FileList(framFile), "FileList1", 180, 300, 4515, 2820);
    whiteBackground(FileList1);
    FileList1->setMouseTracking(true);
    FileList1->viewport()->setMouseTracking(true);
    FileList1->viewport()->installEventFilter(this);

    framSaveAs = frame(c, "framSaveAs", QStringLiteral("Save As"), 120, 4500, 8775, 1095);
    optFileType = std::make_unique<platform::ControlArray<QRadioButton>>([this](int index) {
        const QString caption = index == 0 ? QStringLiteral("Standard Drawing") : QStringLiteral("Template File");
        return placed(new QRadioButton(caption, framSaveAs), "optFileType", index == 0 ? 120 : 1980, 300, 2475, 195);
    });
    optFileType->load(1);
    (*optFileType)(0)->setChecked(true);
    txtSaveAs = placed(new QLineEdit(framSaveAs), "txtSaveAs", 120, 600, 5955, 315);
    cmdSaveAs = button(framSaveAs, "cmdSaveAs", QStringLiteral("OK"), 6240, 600, 435, 315);
    cmdNewFolder = button(framSaveAs, "cmdNewFolder", QStringLiteral("Create New Folder"), 6780, 600, 1755, 315);

    framNewFolder = frame(c, "framNewFolder", QStringLiteral("Enter New Folder Name Below"), 120, 5820, 8775, 795);
    txtNewFolder = placed(new QLineEdit(framNewFolder), "txtNewFolder", 180, 300, 5895, 315);
    cmdSaveNewFolder = button(framNewFolder, "cmdSaveNewFolder", QStringLiteral("Save"), 6240, 300, 1095, 315);
    cmdCancelNewFolder = button(framNewFolder, "cmdCancelNewFolder", QStringLiteral("Cancel"), 7380, 300, 1155, 315);

    cmdPreviewAll = button(c, "cmdPreviewAll", QStringLiteral("Preview This Folder"), 9060, 120, 2115, 255);
    lblPreview = placed(new QLabel(QStringLiteral("Drawing Preview"), c), "lblPreview", 9120, 480, 1995, 255);
    lblPreview->setAlignment(Qt::AlignCenter);
    picPreview = new platform::CanvasSurface(c, platform::SurfaceKind::PreviewBox, QStringLiteral("picPreview"));
    placed(picPreview, "picPreview", 9060, 840, 2115, 2745);
    picPreview->setBackColor(platform::fromQColor(palette().color(QPalette::Window)));
    cmdOpenOK = button(c, "cmdOpenOK", QStringLiteral("Open this File"), 9060, 3660, 2115, 255);
    cmdOpenCancel = button(c, "cmdOpenCancel", QStringLiteral("Cancel/Exit"), 9060, 4020, 2115, 255);
}

}  // namespace dialogs
