#pragma once
// frmFile, the program's own file dialog: one modeless window through which
// drawings and templates are opened and saved under a new name, pictures
// inserted, user libraries chosen and the preferences file backed up and
// restored. The caller picks the purpose by setting the dialog state below
// and then shows the window; Form_Load sets it up for that purpose.
// Split by aspect: frm_file_controls.cpp (the design), frm_file_load.cpp
// (purposes, navigation, file choice and previews), frm_file_actions.cpp
// (Open this File, Save As, new folder, picture insertion),
// frm_file_library.cpp (the user library chosen: copy or transfer, merge,
// open),
// frm_file_favorites.cpp (the favourite-folder row), frm_file_preferences.cpp
// (the backup and the restore of the preferences file).
#include "platform/control_array.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class CanvasSurface;
}

namespace dialogs {

class DriveList;
class FolderList;
class FileList;

// The dialog's purpose and what it shares with its callers; it outlives the
// window. SaveAsPending belongs to the drawing (model::Drawing): it asks
// for the next loading to be a Save As, and the loaded dialog keeps that
// purpose itself (FrmFile::savesDrawingAs). Flags are 16-bit, -1 for true.
struct FileDialogState {
    // 0 drawing, 1 web page, 2 list file, 3 favourite program, 4 user
    // library, 5 picture. The dialog never resets it.
    std::int16_t FileDialogMode = 0;
    std::int16_t BackupPreferencesMode = 0;
    std::int16_t RestorePreferencesMode = 0;
    std::int16_t TransferMode = 0;
    std::int16_t MergeMode = 0;
    std::int16_t FileDialogOpen = 0;
    QString DialogFolder;     // ends with '/'
    QString DialogFile;       // without folder
    QString DialogPattern;    // "*.vtd;*.tpl"
    QString DialogExtension;  // ".vtd", ".tpl", ".upf"
    QString SaveAsName;       // without extension
    // What the user-library purpose acts on, as it stood when the dialog
    // opened: the current library's list file (its folder, ending with '/',
    // and its name) and, for a copy or transfer, the managed symbol's name.
    QString OpenedForLibraryFolder;
    QString OpenedForLibraryFile;
    QString OpenedForSymbol;
};
FileDialogState& fileDialog();

class FrmFile final : public QWidget {
    Q_OBJECT

public:
    FrmFile();
    ~FrmFile() override;

    // Window size in twips, border, title bar and menu bar included.
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setWidth(double twips);
    void setHeight(double twips);

    // Handlers, named as the program's.
    void Form_Load();
    void Form_Unload();
    void cmdOpenCancel_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();
    void FileList1_Click();
    void FileList1_DblClick();
    void FileList1_MouseMove(int button, int shift, float X, float Y);
    void ShowFileListTip(float Y);
    // The tooltip of list: the entry under the height Y (twips), whatever
    // its width; below the last entry the tooltip stays as it was.
    void ShowListItemTip(QListWidget& list, float Y);
    // The caption of an opening dialog, and the plain drawing purpose
    // ("*.vtd" only): routines the dialog keeps for its callers.
    void SetOpenFromCaption();
    void CheckOpenFileMode();
    // "Preview This Folder", a developer's button that is never shown.
    void cmdPreviewAll_Click();
    // The two-second timer, never started.
    void Timer1_Timer();
    void optFileType_Click(int Index);
    void cmdOpenOK_Click();
    void cmdSaveAs_Click();
    void cmdNewFolder_Click();
    void mnuOptCreateNewFolder_Click();
    void cmdSaveNewFolder_Click();
    void cmdCancelNewFolder_Click();
    void txtSaveAs_KeyDown(int KeyCode, int Shift);
    void LoadFavoriteFolders();
    void cmbFavorites_Change();
    void cmbFavorites_Click();
    void cmdGoFavorite_Click();
    void cmdAddToFavorites_Click(int Index);
    void mnuOptAddToFavorites_Click();
    void mnuOptManageFavorites_Click();

    // Makes the folder DialogFolder + name and shows it in the folder list.
    void CreateNewFolder(const QString& name);

    // Loaded as a Save As of the drawing: so from its loading until it
    // closes (a save closes it). Edits, crash-copy writes, mode changes and
    // failed saves meanwhile leave it one, whatever they do to the drawing's
    // SaveAsPending: a click on a file only fills the name, and nothing in
    // it opens a file.
    bool savesDrawingAs() const { return savesDrawingAs_; }
    // The command now waiting in the drawing's pending flags (New, a
    // demonstration drawing, Open) taken over by this Save As: its save
    // goes on with that command whatever cleared the flags meanwhile, and
    // closing it unsaved calls the command off.
    void takeWaitingCommand();

    // Controls
    QMenuBar* menuBar = nullptr;
    QAction* mnuOptPreview = nullptr;
    QAction* mnuOptCreateNewFolder = nullptr;
    QAction* mnuOptAddToFavorites = nullptr;
    QAction* mnuOptManageFavorites = nullptr;
    QGroupBox* framDrive = nullptr;
    DriveList* Drive1 = nullptr;
    QGroupBox* framFavorites = nullptr;
    QComboBox* cmbFavorites = nullptr;
    QPushButton* cmdGoFavorite = nullptr;
    QGroupBox* framDir = nullptr;
    FolderList* Dir1 = nullptr;
    std::unique_ptr<platform::ControlArray<QPushButton>> cmdAddToFavorites;
    QGroupBox* framFile = nullptr;
    FileList* FileList1 = nullptr;
    QGroupBox* framSaveAs = nullptr;
    std::unique_ptr<platform::ControlArray<QRadioButton>> optFileType;
    QLineEdit* txtSaveAs = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdNewFolder = nullptr;
    QGroupBox* framNewFolder = nullptr;
    QLineEdit* txtNewFolder = nullptr;
    QPushButton* cmdSaveNewFolder = nullptr;
    QPushButton* cmdCancelNewFolder = nullptr;
    QPushButton* cmdPreviewAll = nullptr;
    QLabel* lblPreview = nullptr;
    platform::CanvasSurface* picPreview = nullptr;
    QPushButton* cmdOpenOK = nullptr;
    QPushButton* cmdOpenCancel = nullptr;
    QTimer* Timer1 = nullptr;

    // Window state kept across openings.
    struct WindowState {
        std::int16_t SkipFolderChange = 0;
        std::int16_t SkipNextMouseMove = 0;
        float LastMouseX = 0.0f;
        float LastMouseY = 0.0f;
        std::int16_t TimerElapsed = 0;  // set by Timer1; nothing reads it
    };
    static WindowState& state();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    // The controls' panel at least as large as the window.
    void coverWindow();
    // Controls that the window's size leaves outside it (the right-hand
    // column of a Save As, the Save As frame of an open purpose) take no
    // keyboard focus, by Tab or when the focused control hides; a focus
    // left on one moves on. Enter would press a button the user cannot see.
    void keepKeyboardInSight();
    // The keyboard to what the user chooses next: the name box where its
    // Enter carries out the purpose (Save As, the backup and the restore of
    // the preferences), else the file list, or the folder list while the
    // file list is hidden.
    void giveKeyboardToNextChoice();
    void connectHandlers();
    // Drive, folder and file list to one folder (ending with '/').
    void showFolder(const QString& folder);
    // The backup and the restore of the preferences file: the user's hint,
    // the ".upf" files of folder, the caption.
    void setUpPreferencesCopy(const QString& message, const QString& caption, const QString& folder);
    void clearPreview();
    // The command waiting for a save called off: the user closed the
    // dialog without carrying out its purpose, or a Save As closed (its
    // save has carried the command out by then).
    void abandonWaitingCommand();
    // Applies the preview box geometry that the page layout computed for the
    // previewed drawing; the window keeps room for every control it shows.
    void fitPreviewToLayout();
    // Grows the window, where it falls short, to hold every control it
    // shows with a margin to spare.
    void keepRoomForControls();
    // Applies the drawing preview's outcome: the open button and the caption.
    void applyDrawingPreview();
    // Opens the drawing or template chosen in place of the drawing, once
    // the drawing's changes are settled.
    void openDrawingChosen();
    void insertPicture();
    // The user library chosen: the symbol the dialog was opened for copied
    // or moved into it, its symbols merged into the library that was current
    // then, or it opened.
    void chooseLibrary();
    // Notes what a copy, transfer or merge will act on, at opening.
    void rememberLibraryPurpose();
    // The preferences file copied to the folder shown, and back from the
    // file chosen.
    void backUpPreferences();
    void restorePreferences();
    void saveDrawingAs();
    void selectAllSaveAs();
    // Save As's start: the lists at the drawing's folder with the pattern
    // of the chosen type, and SaveAsName in the name box, wholly selected.
    // Each failing step is skipped.
    void showSaveAsStart();

    // The command taken over by takeWaitingCommand, put back into the
    // drawing's pending flags just before the save; none until one is taken.
    struct WaitingCommand {
        bool newDrawing = false;
        QString demo;
        bool open = false;
    };

    QWidget* client_ = nullptr;
    double width_ = 0.0;
    double height_ = 0.0;
    bool unloaded_ = false;
    bool savesDrawingAs_ = false;
    WaitingCommand waiting_;
};

// The dialog while it is loaded, else nullptr.
FrmFile* frmFile();
// The dialog while it is loaded as a Save As of the drawing, else nullptr.
FrmFile* drawingSaveAs();
// Hands the command now waiting in the drawing's pending flags to the Save
// As of the drawing when one is loaded (FrmFile::takeWaitingCommand). False
// when none is: the command is then the caller's to call off.
bool handWaitingCommandToSaveAs();
// Loads the dialog when it is not loaded (its Form_Load runs), then shows it
// without waiting and brings it to the front. An open favourite-folder
// manager that it would hide wholly moves beside it: a folder added in the
// dialog shows in the manager at once, and the manager's buttons stay at hand.
FrmFile& ShowFileDialog();
// The same for opening a drawing (FileDialogMode 0): a save that a File >
// Open waited for goes on with it.
FrmFile& ShowFileDialogToOpen();
// Closes the dialog (its Form_Unload runs); the window goes at the next turn
// of the event loop.
void UnloadFileDialog();
// The dialog opened afresh for one purpose: an open one closes first (its
// closing clears the purpose flags), then FileDialogMode is set and
// setPurpose sets this opening's other flags, and the dialog is shown.
FrmFile& ShowFileDialogFor(std::int16_t mode, void (*setPurpose)() = nullptr);

}  // namespace dialogs
