// frmFile: loading and closing, the set-up of each purpose, folder
// navigation, choosing a file with its preview, the file list's tooltip and
// the choice of file type.
#include "dialogs/frm_file.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "dialogs/dialog_window.h"
#include "dialogs/file_lists.h"
#include "dialogs/frm_favorites.h"
#include "platform/twips_geometry.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/temp_drawing.h"
#include "model/window.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "platform/surface_canvas.h"
#include "render/file_previews.h"
#include "render/page_layout.h"
#include "usersymbols/manage_symbols.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace dialogs {

namespace twips = platform::twips;

namespace {

FrmFile*& current()
{
    static FrmFile* form = nullptr;
    return form;
}

// Runs a handler; no failure leaves it.
void handler(const std::function<void()>& body) { app::ReportAndStop(QStringLiteral("File Dialog"), body); }

}  // namespace

FileDialogState& fileDialog()
{
    static FileDialogState state;
    return state;
}

FrmFile* frmFile() { return current(); }

FrmFile* drawingSaveAs()
{
    FrmFile* form = current();
    return form && form->savesDrawingAs() ? form : nullptr;
}

bool handWaitingCommandToSaveAs()
{
    FrmFile* saveAs = drawingSaveAs();
    if (saveAs) saveAs->takeWaitingCommand();
    return saveAs != nullptr;
}

FrmFile& ShowFileDialogFor(std::int16_t mode, void (*setPurpose)())
{
    FileDialogState& s = fileDialog();
    if (s.FileDialogOpen) UnloadFileDialog();
    s.FileDialogMode = mode;
    if (setPurpose) setPurpose();
    return ShowFileDialog();
}

FrmFile& ShowFileDialog()
{
    FrmFile* form = current();
    if (!form) {
        form = new FrmFile();
        handler([form] { form->Form_Load(); });
        app::CenterForm(form);
    }
    platform::bringToFront(form);
    platform::keepInSightBeside(frmFavorites(), form);
    return *form;
}

FrmFile& ShowFileDialogToOpen()
{
    fileDialog().FileDialogMode = 0;
    return ShowFileDialog();
}

void UnloadFileDialog()
{
    FrmFile* form = current();
    if (form) form->close();
}

FrmFile::FrmFile()
{
    platform::frameAsDialog(this);
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QStringLiteral("Open File From..."));
    setFont(platform::fontOf(QStringLiteral("Arial"), 8));
    buildMenu();
    buildControls();
    connectHandlers();
    // Escape ends the step the dialog is in: the new folder's naming, else
    // the dialog.
    useDialogKeys(this, [this]() -> QAbstractButton* {
        return framNewFolder->isVisibleTo(this) ? cmdCancelNewFolder : cmdOpenCancel;
    });
    setWidth(11295 + 90);
    setHeight(6720 + 390);
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { handler([this] { Timer1_Timer(); }); });
    current() = this;
    render::setPreviewBox(picPreview, [this] { fitPreviewToLayout(); });
    platform::noteFormLoaded(this);
}

FrmFile::~FrmFile()
{
    if (render::previewBox() == picPreview) render::setPreviewBox(nullptr);
    if (current() == this) current() = nullptr;
}

void FrmFile::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (unloaded_) return;
    // A waiting command goes with the Save As that carries it, however that
    // closes (a save has carried it out by then), and with any dialog the
    // user closes.
    if (event->spontaneous() || savesDrawingAs_) abandonWaitingCommand();
    unloaded_ = true;
    handler([this] { Form_Unload(); });
    if (render::previewBox() == picPreview) render::setPreviewBox(nullptr);
    if (current() == this) current() = nullptr;
    deleteLater();
}

void FrmFile::connectHandlers()
{
    Drive1->onChange = [this] { handler([this] { Drive1_Change(); }); };
    Dir1->onChange = [this] { handler([this] { Dir1_Change(); }); };
    Dir1->onClick = [this] { handler([this] { Dir1_Click(); }); };
    FileList1->onClick = [this] { handler([this] { FileList1_Click(); }); };
    FileList1->onDoubleClick = [this] { handler([this] { FileList1_DblClick(); }); };
    for (int i = 0; i < 2; ++i)
        connect((*optFileType)(i), &QRadioButton::clicked, this, [this, i] { handler([this, i] { optFileType_Click(i); }); });
    auto onClick = [this](QPushButton* b, void (FrmFile::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { handler([this, h] { (this->*h)(); }); });
    };
    onClick(cmdOpenOK, &FrmFile::cmdOpenOK_Click);
    onClick(cmdOpenCancel, &FrmFile::cmdOpenCancel_Click);
    onClick(cmdSaveAs, &FrmFile::cmdSaveAs_Click);
    onClick(cmdNewFolder, &FrmFile::cmdNewFolder_Click);
    onClick(cmdSaveNewFolder, &FrmFile::cmdSaveNewFolder_Click);
    onClick(cmdCancelNewFolder, &FrmFile::cmdCancelNewFolder_Click);
    onClick(cmdGoFavorite, &FrmFile::cmdGoFavorite_Click);
    onClick(cmdPreviewAll, &FrmFile::cmdPreviewAll_Click);
    for (int i = 0; i < 2; ++i)
        connect((*cmdAddToFavorites)(i), &QPushButton::clicked, this,
                [this, i] { handler([this, i] { cmdAddToFavorites_Click(i); }); });
    // Enter in the name box presses OK and never reaches the box.
    connect(txtSaveAs, &QLineEdit::returnPressed, this, [this] { handler([this] { txtSaveAs_KeyDown(13, 0); }); });
    connect(cmbFavorites, &QComboBox::editTextChanged, this, [this] { handler([this] { cmbFavorites_Change(); }); });
    connect(cmbFavorites, &QComboBox::activated, this, [this] { handler([this] { cmbFavorites_Click(); }); });
    connect(mnuOptCreateNewFolder, &QAction::triggered, this, [this] { handler([this] { mnuOptCreateNewFolder_Click(); }); });
    connect(mnuOptAddToFavorites, &QAction::triggered, this, [this] { handler([this] { mnuOptAddToFavorites_Click(); }); });
    connect(mnuOptManageFavorites, &QAction::triggered, this, [this] { handler([this] { mnuOptManageFavorites_Click(); }); });
}

void FrmFile::showFolder(const QString& folder)
{
    Drive1->setDrive(folder);
    Dir1->setPath(folder);
    FileList1->setPath(folder);
}

void FrmFile::Form_Load()
{
    FileDialogState& s = fileDialog();
    model::Drawing& d = model::drawing();
    app::AppFolders& f = app::folders();
    s.FileDialogOpen = -1;
    if (s.FileDialogMode == 4) rememberLibraryPurpose();
    setWidth(9105);
    // The folder preview is a developer's tool, never shown to users.
    cmdPreviewAll->hide();
    LoadFavoriteFolders();
    framNewFolder->hide();

    if (s.RestorePreferencesMode) {
        setUpPreferencesCopy(QStringLiteral("Browse to and select the User Preferences File and click OK."),
                             QStringLiteral("Restoring User Preferences"), f.DataFolder);
        // The name box shows the file chosen, which its OK restores.
        txtSaveAs->setReadOnly(true);
    } else if (s.BackupPreferencesMode) {
        setUpPreferencesCopy(QStringLiteral("Select a location to save the User Preferences and click OK."),
                             QStringLiteral("Backing Up User Preferences"), d.CurrentFolder);
        txtSaveAs->setText(QStringLiteral("UserPreferences"));
        txtSaveAs->setReadOnly(true);
    } else if (d.SaveAsPending) {
        savesDrawingAs_ = true;
        app::ResumeNext({
            [&] { setHeight(6390); },
            [&] {
                // A demonstration drawing is saved as an untitled one: no name offered.
                // Nor is the name of a file the drawing was not read whole from.
                s.SaveAsName = d.CurrentFile.isEmpty() || model::isDemoDrawing() || model::fileState().PartlyRead
                                   ? QString()
                                   : d.CurrentFile.left(d.CurrentFile.size() - 4);
            },
            [&] { s.DialogExtension = QStringLiteral(".vtd"); },
            [&] { s.DialogPattern = QStringLiteral("*.vtd"); },
            [&] { setWindowTitle(QStringLiteral("Saving File as...")); },
        });
        showSaveAsStart();
    } else {
        setHeight(5000);
        if (f.DrawingsFolder.isEmpty()) f.DrawingsFolder = f.AppFolder;
        const QString start = s.FileDialogMode == 4 ? f.DataFolder : f.DrawingsFolder;
        // A start folder that no longer exists gives way to the program's own.
        try {
            showFolder(start);
        } catch (const platform::RuntimeError&) {
            showFolder(f.AppFolder);
        }
        s.DialogFolder = folderText(Dir1->path());
        switch (s.FileDialogMode) {
        case 0: s.DialogPattern = QStringLiteral("*.vtd;*.tpl"); setWidth(11385); break;
        case 1: s.DialogPattern = QStringLiteral("*.htm;*.html;*.xml"); setWidth(9105); break;
        case 2: s.DialogPattern = QStringLiteral("*.lst"); setWidth(9105); break;
        case 3: s.DialogPattern = QStringLiteral("*.exe"); setWidth(9105); break;
        case 4: s.DialogPattern = QStringLiteral("*.lib"); setWidth(11385); break;
        case 5: s.DialogPattern = QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.gif"); setWidth(11385); break;
        default: setWidth(9105); break;
        }
        FileList1->setPattern(s.DialogPattern);
        Dir1_Click();
    }
}

void FrmFile::setUpPreferencesCopy(const QString& message, const QString& caption, const QString& folder)
{
    FileDialogState& s = fileDialog();
    platform::MsgBox(message);
    s.DialogExtension = QStringLiteral(".upf");
    s.DialogPattern = QStringLiteral("*.upf");
    setWindowTitle(caption);
    showFolder(folder);
    s.DialogFolder = folderText(Dir1->path());
    FileList1->setPattern(s.DialogPattern);
    setHeight(6720);
}

void FrmFile::Form_Unload()
{
    FileDialogState& s = fileDialog();
    s.BackupPreferencesMode = 0;
    s.RestorePreferencesMode = 0;
    model::drawing().SaveAsPending = model::False;
    // A close of the program that waited for this dialog's Save As is
    // called off with it: a later save must not end the program.
    const bool closeWaited = model::drawing().Closing != 0;
    model::drawing().Closing = model::False;
    s.TransferMode = 0;
    s.MergeMode = 0;
    s.OpenedForLibraryFolder.clear();
    s.OpenedForLibraryFile.clear();
    s.OpenedForSymbol.clear();
    // A Copy called off with the dialog must not make the next transfer a
    // copy as well.
    usersymbols::manageSymbols().CopyInsteadOfMove = model::False;
    s.FileDialogOpen = 0;
    // File > Open's question answered No gave up the drawing only for one
    // opened here: closed with nothing opened, or on a file that could not
    // be read, the dialog leaves that drawing with its changes.
    model::GiveBackDroppedChanges();
    if (closeWaited) model::window().waitingCloseCalledOff();
}

void FrmFile::cmdOpenCancel_Click()
{
    abandonWaitingCommand();
    close();
}

void FrmFile::takeWaitingCommand()
{
    const model::Drawing& d = model::drawing();
    waiting_ = WaitingCommand{d.NewPending != 0, d.NewPendingDemo, d.OpenPending != 0};
}

void FrmFile::abandonWaitingCommand()
{
    // A File > New (or a demonstration drawing) or File > Open that waited
    // for this dialog's Save As is
    // called off with it: a later save must not empty the canvas or show
    // the open dialog.
    model::Drawing& d = model::drawing();
    d.NewPending = model::False;
    d.NewPendingDemo.clear();
    d.OpenPending = model::False;
}

void FrmFile::clearPreview() { picPreview->Cls(); }

void FrmFile::Drive1_Change()
{
    WindowState& w = state();
    if (w.SkipFolderChange) {
        w.SkipFolderChange = 0;
        return;
    }
    app::IgnoreErrors([&] { clearPreview(); });
    cmdOpenOK->setEnabled(false);
    // A drive that cannot be read leaves the folder list where it was.
    app::IgnoreErrors([&] { Dir1->setPath(Drive1->drive()); });
}

void FrmFile::Dir1_Change()
{
    FileDialogState& s = fileDialog();
    WindowState& w = state();
    clearPreview();
    cmdOpenOK->setEnabled(false);
    if (w.SkipFolderChange) {
        w.SkipFolderChange = 0;
        return;
    }
    s.DialogFolder = folderText(Dir1->path());
    setWindowTitle(QStringLiteral("File Path = ") + s.DialogFolder);
    FileList1->setPath(s.DialogFolder);
    FileList1->setPattern(s.DialogPattern);
}

void FrmFile::Dir1_Click() { state().SkipFolderChange = 0; }

void FrmFile::FileList1_Click()
{
    FileDialogState& s = fileDialog();
    const QString name = FileList1->fileName();
    if (name.isEmpty()) return;
    // The restore and the backup only note the file; Save As takes its name.
    // These purposes come before a FileDialogMode left over from an earlier
    // opening, so a chosen name always reaches the name box.
    if (s.RestorePreferencesMode || s.BackupPreferencesMode) {
        s.DialogFile = name;
        // The restore's OK takes the file whose name the box shows.
        if (s.RestorePreferencesMode) txtSaveAs->setText(name);
        return;
    }
    if (savesDrawingAs_) {
        txtSaveAs->setText(name.left(name.size() - 4));
        return;
    }
    switch (s.FileDialogMode) {
    case 3:
        s.DialogFile = name;
        (*cmdAddToFavorites)(1)->setEnabled(true);
        break;
    case 4:
        s.DialogFile = name;
        lblPreview->setText(QStringLiteral("No Preview Available"));
        cmdOpenOK->setEnabled(true);
        break;
    case 5:
        s.DialogFile = name;
        render::PreviewPicture(*picPreview, s.DialogFolder, s.DialogFile);
        cmdOpenOK->setEnabled(true);
        break;
    case 0:
        setWindowTitle(QStringLiteral("Open... ") + name);
        s.DialogFile = name;
        render::PreviewDrawing(s.DialogFolder, s.DialogFile);
        applyDrawingPreview();
        break;
    default: break;
    }
}

void FrmFile::FileList1_DblClick()
{
    // A double click opens what a click chose, as "Open this File" does.
    if (cmdOpenOK->isEnabled() && !savesDrawingAs_) cmdOpenOK_Click();
}

void FrmFile::fitPreviewToLayout()
{
    const render::FilePreviewLayout& l = render::filePreviewLayout();
    picPreview->setVisible(false);
    twips::move(picPreview, 9060, l.previewTop, l.previewWidth, l.previewHeight);
    picPreview->Scale(0.0f, 0.0f, l.previewScaleWidth, l.previewScaleHeight);
    setWidth(l.formWidth);
    twips::setWidth(lblPreview, l.captionWidth);
    twips::setWidth(cmdPreviewAll, l.previewAllWidth);
    twips::move(cmdOpenOK, 9060, l.openTop, l.openWidth, l.openHeight);
    twips::move(cmdOpenCancel, 9060, l.cancelTop, l.cancelWidth, twips::Height(cmdOpenCancel));
    setHeight(l.formHeight);
    framSaveAs->setVisible(l.saveAsFrameVisible);
    picPreview->setVisible(l.previewVisible);
    // A landscape page's short box sizes the window lower than the folder
    // and file frames beside it reach (the new-folder frame too, when open).
    keepRoomForControls();
}

void FrmFile::applyDrawingPreview()
{
    const model::FilePreview& p = model::filePreview();
    if (p.boxCleared) clearPreview();
    cmdOpenOK->setEnabled(p.openEnabled);
    lblPreview->setText(p.caption);
}

bool FrmFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FileList1->viewport() && event->type() == QEvent::MouseMove) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const float x = static_cast<float>(platform::pixelsToTwipsX(e->position().toPoint().x()));
        const float y = static_cast<float>(platform::pixelsToTwipsY(e->position().toPoint().y()));
        handler([&] { FileList1_MouseMove(static_cast<int>(e->buttons()), 0, x, y); });
    }
    return QWidget::eventFilter(watched, event);
}

void FrmFile::FileList1_MouseMove(int, int, float X, float Y)
{
    WindowState& w = state();
    if (w.SkipNextMouseMove) {
        w.SkipNextMouseMove = 0;
        return;
    }
    FileList1->setToolTip(QString());
    w.SkipNextMouseMove = (X == w.LastMouseX && Y == w.LastMouseY) ? -1 : 0;
    w.LastMouseX = X;
    w.LastMouseY = Y;
    ShowFileListTip(Y);
}

void FrmFile::ShowFileListTip(float Y)
{
    FileList1->setToolTip(QString());
    const QFontMetrics metrics(FileList1->font());
    const int row = listRowAt(*FileList1, Y);
    const QString entry = row >= 0 && row < FileList1->count() ? FileList1->item(row)->text() : QString();
    // An entry that fits the list needs no tip.
    if (platform::pixelsToTwipsX(metrics.horizontalAdvance(entry)) < twips::Width(FileList1)) return;
    const QString ending = entry.right(3);
    QString tip = entry;
    if (ending == QLatin1String("vtd")) tip = QStringLiteral("Schematic - ") + entry;
    else if (ending == QLatin1String("lib")) tip = QStringLiteral("User Library - ") + entry;
    else if (ending == QLatin1String("bmp")) tip = QStringLiteral("Bitmap - ") + entry;
    FileList1->setToolTip(tip);
}

void FrmFile::ShowListItemTip(QListWidget& list, float Y) { showListItemTip(list, Y); }

void FrmFile::SetOpenFromCaption() { setWindowTitle(QStringLiteral("Open File From...")); }

void FrmFile::CheckOpenFileMode()
{
    FileDialogState& s = fileDialog();
    setHeight(5055);
    setWindowTitle(QStringLiteral("Opening File From..."));
    s.DialogPattern = QStringLiteral("*.vtd");
    FileList1->setPattern(s.DialogPattern);
    Dir1_Click();
}

void FrmFile::cmdPreviewAll_Click() {}

void FrmFile::Timer1_Timer() { state().TimerElapsed = -1; }

void FrmFile::optFileType_Click(int Index)
{
    FileDialogState& s = fileDialog();
    setWindowTitle(QStringLiteral("Saving File as..."));
    const bool drawing = (*optFileType)(0)->isChecked();
    s.DialogExtension = drawing ? QStringLiteral(".vtd") : QStringLiteral(".tpl");
    s.DialogPattern = drawing ? QStringLiteral("*.vtd") : QStringLiteral("*.tpl");
    showSaveAsStart();
}

void FrmFile::showSaveAsStart()
{
    const FileDialogState& s = fileDialog();
    // A demonstration drawing is saved among the user's drawings, not beside
    // the program.
    const QString folder = model::isDemoDrawing() ? app::folders().DrawingsFolder : model::drawing().CurrentFolder;
    app::ResumeNext({
        [&] { Drive1->setDrive(folder); },
        [&] { Dir1->setPath(folder); },
        [&] { FileList1->setPath(folder); },
        [&] { FileList1->setPattern(s.DialogPattern); },
        [&] { txtSaveAs->setText(s.SaveAsName); },
        [&] { selectAllSaveAs(); },
    });
}

void FrmFile::selectAllSaveAs()
{
    txtSaveAs->selectAll();
    txtSaveAs->setFocus();
}

}  // namespace dialogs
