// The File menu of frmVT and the two demonstration drawings of the Help
// menu: when the save question comes, and handing the work to the drawing
// files and the file dialog; and the canvas saved as a bitmap.
#include "mainwindow/frm_vt.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/menu_user_mode.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/new_drawing.h"
#include "model/temp_drawing.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "render/redraw.h"

#include <QAction>
#include <QBuffer>
#include <QImage>

namespace mainwindow {

namespace {

// A demonstration drawing replaces the drawing as New does: when its save
// question's Yes opens a Save As, the demonstration drawing opens once that
// save is done (SaveSchematic), and not when the Save As is called off.
// No Save As is open before the question (DrawingSaveWaits turns the
// command away), so one open after it is the one its Yes opened; any other
// dialog left open carries nothing.
void openDemo(FrmVT& form, const QString& name)
{
    if (DrawingSaveWaits()) return;
    // A simulation ends first, as User Mode > Normal (Drawing) ends it: its
    // next step would look for a frame beside the demonstration drawing.
    if (model::editState().SimulationMode != 0) mnuModeNormal_Click(form);
    LeaveSymbolDesignMode(form);
    model::Drawing& d = model::drawing();
    d.NewPending = model::True;
    d.NewPendingDemo = name;
    d.OpenPending = model::False;
    d.Closing = model::False;
    const bool settled = model::ChangesSettled();
    // A Yes that saved a named drawing has opened the demonstration drawing
    // already, as the save carries out a waiting New.
    const bool openedBySave = d.NewPending == 0;
    if (settled || !dialogs::handWaitingCommandToSaveAs()) {
        d.NewPending = model::False;
        d.NewPendingDemo.clear();
    }
    if (settled && !openedBySave) {
        model::OpenDemoDrawing(name);
        // Not found: the drawing stays, with the changes a No gave up for it.
        model::GiveBackDroppedChanges();
    }
}

void run(const std::function<void()>& body) { app::ReportAndStop(QStringLiteral("File Menu"), body); }

// A bitmap name must name a file in the Bitmaps folder and nothing else.
bool acceptableBitmapName(const QString& name)
{
    if (name.isEmpty()) return false;
    return !app::IsIllegalFileName(name);
}

}  // namespace

void FrmVT::connectFileMenu()
{
    const std::pair<const char*, void (FrmVT::*)()> items[] = {
        {"mnuFileNew", &FrmVT::mnuFileNew_Click},
        {"mnuFileOpen", &FrmVT::mnuFileOpen_Click},
        {"mnuFileSave", &FrmVT::mnuFileSave_Click},
        {"mnuFileSaveAs", &FrmVT::mnuFileSaveAs_Click},
        {"mnuFileSaveBitmap", &FrmVT::mnuFileSaveBitmap_Click},
        {"mnuFileRestore", &FrmVT::mnuFileRestore_Click},
        {"mnuExit", &FrmVT::mnuExit_Click},
        {"mnuHelpDemo1", &FrmVT::mnuHelpDemo1_Click},
        {"mnuHelpDemo2", &FrmVT::mnuHelpDemo2_Click},
    };
    for (const auto& [name, handler] : items)
        connect(mnu(QString::fromLatin1(name)), &QAction::triggered, this, [this, h = handler] { run([this, h] { (this->*h)(); }); });
}

// The menu items of New, Open and Restore are off in symbol design mode;
// whatever route still reaches them leaves the mode first, as the
// demonstration drawings, the simulation and closing do.
void FrmVT::mnuFileNew_Click()
{
    if (DrawingSaveWaits()) return;
    if (model::NewRefusedForCopyPoint()) return;
    LeaveSymbolDesignMode(*this);
    model::Drawing& d = model::drawing();
    d.NewPending = model::True;
    d.NewPendingDemo.clear();
    d.OpenPending = model::False;
    d.Closing = model::False;
    if (!model::ChangesSettled()) {
        // The Save As that the question's Yes opened goes on to the new
        // drawing; a Cancel or a failed save leaves nothing pending.
        if (!dialogs::handWaitingCommandToSaveAs()) d.NewPending = model::False;
        return;
    }
    // The new drawing is made: no later save starts another.
    d.NewPending = model::False;
    model::NewDrawing();
}

void FrmVT::mnuFileOpen_Click()
{
    if (DrawingSaveWaits()) return;
    LeaveSymbolDesignMode(*this);
    model::Drawing& d = model::drawing();
    d.OpenPending = model::True;
    d.NewPending = model::False;
    d.Closing = model::False;
    if (!model::ChangesSettled()) {
        if (!dialogs::handWaitingCommandToSaveAs()) d.OpenPending = model::False;
        return;
    }
    // The open is the dialog's now: nothing waits for a later save, however
    // the dialog closes.
    d.OpenPending = model::False;
    dialogs::fileDialog().FileDialogMode = 0;
    if (dialogs::fileDialog().FileDialogOpen) dialogs::UnloadFileDialog();
    dialogs::ShowFileDialog();
}

void FrmVT::mnuFileSave_Click()
{
    if (DrawingSaveWaits()) return;
    model::SaveSchematic();
}

void FrmVT::mnuFileSaveAs_Click()
{
    if (DrawingSaveWaits()) return;
    // Closing an open dialog clears the purpose flags, so the flag comes after.
    if (dialogs::fileDialog().FileDialogOpen) dialogs::UnloadFileDialog();
    model::drawing().SaveAsPending = model::True;
    dialogs::ShowFileDialog();
}

void FrmVT::mnuFileRestore_Click()
{
    if (DrawingSaveWaits()) return;
    LeaveSymbolDesignMode(*this);
    model::Drawing& d = model::drawing();
    d.NewPending = model::False;
    d.Closing = model::False;
    // The crash copy replaces the drawing: unsaved work is offered for saving first.
    if (!model::ChangesSettled()) return;
    model::RestoreTemporaryDrawing();
    // A crash copy that is no drawing leaves the drawing as it was, with the
    // changes a No gave up for it.
    model::GiveBackDroppedChanges();
}

void FrmVT::mnuExit_Click() { close(); }

void FrmVT::mnuHelpDemo1_Click() { openDemo(*this, QStringLiteral("Demo1.vtd")); }
void FrmVT::mnuHelpDemo2_Click() { openDemo(*this, QStringLiteral("Demo2.vtd")); }

void FrmVT::mnuFileSaveBitmap_Click()
{
    model::EditState& t = model::editState();
    model::PageView& page = model::pageView();
    const model::Drawing& d = model::drawing();
    const model::Flag rememberedGrid = t.ShowGrid;
    bool withGrid = rememberedGrid != 0;
    if (withGrid) {
        const int answer = platform::MsgBox(
            QStringLiteral("The grid is turned on. Do you want to save the grid to the image also?"),
            platform::vbYesNoCancel, QStringLiteral("Image Shown With Grid"));
        if (answer == platform::vbCancel) return;
        withGrid = answer == platform::vbYes;
    }
    const auto restoreCanvas = [&] {
        t.ShowGrid = rememberedGrid;
        render::RedrawCircuit();
    };

    picVT->Cls();
    if (!withGrid) t.ShowGrid = model::False;
    render::RedrawCircuit();
    // The label controls lie over the canvas, not in its image: their
    // captions are printed into it for the picture.
    for (int i = 0; i < d.LabelCount; ++i) {
        app::IgnoreErrors([&] {
            const float size = model::at(d.LabelFontSize, i) > 0.0f ? model::at(d.LabelFontSize, i) : 8.0f;
            const QString font = model::at(d.LabelFont, i).isEmpty() ? QStringLiteral("Arial") : model::at(d.LabelFont, i);
            picVT->setCurrentX(model::at(d.LabelX, i));
            picVT->setCurrentY(model::at(d.LabelY, i));
            picVT->setFontName(font);
            picVT->setFontSize(size * page.ZoomFactor);
            picVT->setFontBold(model::at(d.LabelBold, i) != 0);
            picVT->setForeColor(model::at(d.LabelColor, i));
            picVT->Print(model::at(d.LabelCaption, i));
        });
    }

    const QString name = platform::InputBox(QStringLiteral("Please enter a name for the image."),
                                            QStringLiteral("Saving Bitmap"), QStringLiteral("Temporary"));
    if (!acceptableBitmapName(name)) {
        restoreCanvas();
        return;
    }
    const QString folder = app::folders().BitmapsFolder;
    const QString fileName = name + QStringLiteral(".bmp");
    QString path = folder + fileName;
    if (app::FileExists(folder, fileName)) {
        if (platform::MsgBox(QStringLiteral("A file with that name already exists. Do you want to overwrite it?"),
                             platform::vbYesNo, QStringLiteral("Duplicate File Name Exists")) != platform::vbYes) {
            restoreCanvas();
            return;
        }
        path = platform::resolveCase(path);
        platform::clearAttributes(path);
    }

    // Written through a temporary file and a rename: a failed save keeps the
    // old bitmap.
    const bool saved = app::ReportAndStop(QStringLiteral("Save Image as Bitmap"), [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picVT->composited().convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
            platform::raiseError(75, QStringLiteral("Path/File access error"));
        platform::replaceFile(path, bytes);
    });
    restoreCanvas();
    if (!saved) return;
    // The bitmap is kept whether or not it can be shown; where the desktop
    // has no program for it, the user learns where it is.
    bool shown = false;
    app::IgnoreErrors([&] { shown = platform::openWithDefaultProgram(path); });
    if (!shown)
        platform::MsgBox(QStringLiteral("The bitmap was saved as \"") + path +
                             QStringLiteral("\".\r\nNo program to show it was found."),
                         platform::vbInformation, QStringLiteral("Saving Bitmap"));
}

}  // namespace mainwindow
