// frmFile's actions: "Open this File", the Save As frame's OK with its
// overwrite question, the new-folder frame, Enter in the name box and the
// insertion of a picture.
#include "dialogs/frm_file.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "dialogs/file_lists.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/temp_drawing.h"
#include "model/window.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "render/redraw.h"

#include <QImageReader>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dialogs {

void FrmFile::cmdOpenOK_Click()
{
    FileDialogState& s = fileDialog();
    // A preferences copy is never opened as a drawing.
    if (s.RestorePreferencesMode) {
        restorePreferences();
        return;
    }
    // A Save As opens nothing, whatever purpose an earlier opening left.
    if (savesDrawingAs_) return;
    switch (s.FileDialogMode) {
    case 0:
        if (s.DialogFile.right(4) == QLatin1String(".bmp")) {
            app::IgnoreErrors([&] { platform::openWithDefaultProgram(s.DialogFolder + s.DialogFile); });
            close();
            return;
        }
        openDrawingChosen();
        return;
    case 4:
        chooseLibrary();
        return;
    case 5:
        insertPicture();
        return;
    default:
        close();
        return;
    }
}

void FrmFile::openDrawingChosen()
{
    FileDialogState& s = fileDialog();
    model::Drawing& d = model::drawing();
    const QString folder = s.DialogFolder;
    const QString file = s.DialogFile;
    // A dialog left open while symbol design mode was entered: the
    // drawing put aside comes back before the open replaces it, and is the
    // drawing asked about below.
    model::window().leaveSymbolDesignMode();
    // The drawing may have changed since the dialog was shown: it is asked
    // about as File > Open asks. Cancel, or a save that failed, leaves the
    // drawing and this dialog as they were. A Yes that saved a named
    // drawing closed the dialog; the chosen file opens all the same.
    d.NewPending = model::False;
    d.NewPendingDemo.clear();
    d.OpenPending = model::False;
    if (!model::ChangesSettled()) {
        // Yes for an untitled drawing: its Save As has taken this dialog's
        // place, and File > Open follows its save, as after Ctrl+O.
        d.OpenPending = model::True;
        if (!handWaitingCommandToSaveAs()) d.OpenPending = model::False;
        return;
    }
    d.CurrentFolder = folder;
    d.CurrentFile = file;
    s.DialogExtension = d.CurrentFile.right(4);
    d.OpenPending = model::True;
    model::OpenDrawing();
    close();
}

void FrmFile::insertPicture()
{
    FileDialogState& s = fileDialog();
    model::Drawing& d = model::drawing();
    const model::PageView& view = model::pageView();
    // The picture is loaded before anything changes, so a file that is no
    // picture leaves no empty entry behind and the dialog stays open.
    QImage picture;
    if (!app::ReportAndStop(QStringLiteral("Insert Picture"), [&] {
            QImageReader reader(platform::resolveCase(s.DialogFolder + s.DialogFile));
            picture = reader.read();
            if (picture.isNull()) platform::raiseError(481, QStringLiteral("Invalid picture"));
        }))
        return;

    if (d.PictureCount > 0) d.Pictures.resize(static_cast<std::size_t>(d.PictureCount) + 1);
    d.PictureCount = static_cast<std::int16_t>(d.PictureCount + 1);
    d.CurrentPicture = static_cast<std::int16_t>(d.PictureCount - 1);
    model::fitPictureControls(d.PictureCount);

    // The picture's pixels are canvas pixels: its size in canvas units, and
    // its place the top left corner of the visible part of the canvas.
    model::PictureItem& p = model::at(d.Pictures, d.CurrentPicture);
    const platform::Surface* canvas = render::canvas();
    p.X = canvas ? canvas->ScaleLeft() : 0.0f;
    p.Y = canvas ? canvas->ScaleTop() : 0.0f;
    p.Width = canvas ? canvas->fromDeviceX(picture.width()) - canvas->fromDeviceX(0)
                     : static_cast<float>(picture.width()) / 96.0f / view.ZoomFactor;
    p.Height = canvas ? canvas->fromDeviceY(picture.height()) - canvas->fromDeviceY(0)
                      : static_cast<float>(picture.height()) / 96.0f / view.ZoomFactor;
    p.Picture = picture;
    p.FileName = s.DialogFile;
    p.SourcePath = s.DialogFolder + s.DialogFile;
    p.Selected = model::True;
    model::window().showPictureControl(d.CurrentPicture, picture, p.X, p.Y);
    // The picture is part of the drawing: closing asks to save it. The crash
    // copy holds no pictures, but follows the change as after any other.
    d.DrawingChanged = model::True;
    model::UpdateCrashCopy();
    close();
}

void FrmFile::cmdSaveAs_Click()
{
    FileDialogState& s = fileDialog();
    s.SaveAsName = txtSaveAs->text().trimmed();
    if (s.SaveAsName.isEmpty()) {
        platform::MsgBox(QStringLiteral("No File Name entered."));
        txtSaveAs->setFocus();
        return;
    }
    // The restore takes the chosen file, whose name the box shows; neither
    // ever writes the drawing over a preferences copy.
    if (s.RestorePreferencesMode) {
        restorePreferences();
        return;
    }
    if (s.BackupPreferencesMode) {
        backUpPreferences();
        return;
    }
    if (savesDrawingAs_ || s.FileDialogMode == 0 || s.FileDialogMode == 1) saveDrawingAs();
}

void FrmFile::saveDrawingAs()
{
    FileDialogState& s = fileDialog();
    model::Drawing& d = model::drawing();
    const bool drawing = (*optFileType)(0)->isChecked();
    const QString fileName = s.SaveAsName + (drawing ? QStringLiteral(".vtd") : QStringLiteral(".tpl"));
    if (app::IsIllegalFileName(s.SaveAsName)) {
        txtSaveAs->setText(s.SaveAsName);
        selectAllSaveAs();
        return;
    }
    if (app::FileExists(s.DialogFolder, fileName)) {
        if (platform::MsgBox(QStringLiteral("A file with that name already exists. Overwrite?"), platform::vbYesNo,
                             QStringLiteral("Duplicate File Name")) != platform::vbYes)
            return;
        d.SaveAsPending = model::False;
    }
    // The drawing put aside by symbol design mode is the one saved, never
    // the design area; it comes back under its own name before taking this one.
    model::window().leaveSymbolDesignMode();
    // Only the command this Save As took over goes on after the save,
    // whatever edits, the mode or a failed save did to the pending flags
    // meanwhile. A Save As that took none (File > Save As, Ctrl+S on an
    // untitled drawing) is followed by nothing: the drawing stays on the
    // canvas under its new name.
    d.NewPending = waiting_.newDrawing ? model::True : model::False;
    d.NewPendingDemo = waiting_.demo;
    d.OpenPending = waiting_.open ? model::True : model::False;
    model::SaveSchematicAs(s.DialogFolder, fileName);
}

void FrmFile::txtSaveAs_KeyDown(int KeyCode, int)
{
    if (KeyCode == 13) cmdSaveAs_Click();
}

void FrmFile::cmdNewFolder_Click()
{
    setHeight(7380);
    framNewFolder->show();
    txtNewFolder->setFocus();
}

void FrmFile::mnuOptCreateNewFolder_Click() { cmdNewFolder_Click(); }

void FrmFile::cmdCancelNewFolder_Click()
{
    setHeight(6390);
    framNewFolder->hide();
    giveKeyboardToNextChoice();
}

void FrmFile::giveKeyboardToNextChoice()
{
    const FileDialogState& s = fileDialog();
    if (framSaveAs->isVisibleTo(this) && (savesDrawingAs_ || s.BackupPreferencesMode || s.RestorePreferencesMode))
        selectAllSaveAs();
    else if (FileList1->isVisibleTo(this))
        FileList1->setFocus();
    else
        Dir1->setFocus();
}

void FrmFile::CreateNewFolder(const QString& name)
{
    if (app::IsIllegalFileName(name)) return;
    const QString folder = fileDialog().DialogFolder;
    if (app::FolderExists(folder, name)) {
        platform::MsgBox(QStringLiteral("Action cancelled. A folder with that name already exists."));
        return;
    }
    app::ReportAndStop(QStringLiteral("Creating New Folder"), [&] {
        platform::makeFolder(folder + name);
        Dir1->refresh();
    });
}

void FrmFile::cmdSaveNewFolder_Click()
{
    const QString name = txtNewFolder->text().trimmed();
    if (name.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please input a name for the folder."));
        txtNewFolder->setFocus();
        return;
    }
    if (app::IsIllegalFileName(name)) {
        txtNewFolder->setFocus();
        return;
    }
    app::IgnoreErrors([&] { CreateNewFolder(name); });
    // An existing folder is entered under the name it has on disk.
    const QString target = platform::resolveCase(fileDialog().DialogFolder + name);
    app::ResumeNext({
        [&] { Drive1->setDrive(target); },
        [&] { Dir1->setPath(target); },
        [&] { setHeight(6390); },
        [&] { framNewFolder->hide(); },
        [&] { giveKeyboardToNextChoice(); },
    });
}

}  // namespace dialogs
