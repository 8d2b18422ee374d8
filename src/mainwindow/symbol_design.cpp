#include "mainwindow/symbol_design.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/drawing_windows.h"
#include "mainwindow/frm_vt.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "model/new_drawing.h"
#include "model/page_view.h"
#include "model/parsers.h"
#include "model/scroll_bars.h"
#include "model/selection_ops.h"
#include "model/temp_drawing.h"
#include "model/window.h"
#include "platform/control_array.h"
#include "platform/prompts.h"
#include "platform/twips_geometry.h"
#include "usersymbols/create_symbol.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_manager.h"
#include "usersymbols/staging.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace mainwindow {

namespace {

constexpr float DesignSnap = 0.0125f;
constexpr float PageSnap = 0.25f;
constexpr float DesignScale = 0.235f;

// The menu items that would leave, overwrite or lay out anew the drawing put
// aside: the design area keeps its own size whatever the drawing's page.
// Nor is a picture inserted: the design area keeps none, and it would be
// gone at Exit Design.
const char* const DrawingItems[] = {"mnuFileNew",         "mnuFileOpen",        "mnuFilePrintCircuit1",
                                    "mnuFileSave",        "mnuFileSaveAs",      "mnuFileRestore",
                                    "mnuLayoutNormal",    "mnuLayoutLandscape", "mnuLargePortrait",
                                    "mnuLayoutLargeLandscape", "mnuLayoutMore", "mnuInsertPicture"};

void setDrawingItemsEnabled(FrmVT& form, bool on)
{
    for (const char* name : DrawingItems)
        if (QAction* a = form.mnu(QLatin1String(name))) a->setEnabled(on);
}

// The zoom and stretch commands: the design area has its own fixed scale.
void setZoomEnabled(FrmVT& form, bool on)
{
    for (const char* name : {"mnuEditStretch", "mnuEditZoomIn", "mnuEditZoomOut"})
        if (QAction* a = form.mnu(QLatin1String(name))) a->setEnabled(on);
    if (form.cmdZoomIn && form.cmdZoomIn->isLoaded(0)) (*form.cmdZoomIn)(0)->setEnabled(on);
    if (form.cmdZoomOut && form.cmdZoomOut->isLoaded(0)) (*form.cmdZoomOut)(0)->setEnabled(on);
}

void setTextToolEnabled(FrmVT& form, bool on)
{
    if (form.cmdSym && form.cmdSym->isLoaded(0)) (*form.cmdSym)(0)->setEnabled(on);
}

void setSnap(FrmVT& form, float snap)
{
    model::editState().SnapValue = snap;
    form.cmdSnap->setText(SnapCaption(snap));
}

// Pictures given back to the drawing just read or restored, each with its
// control in its place; the redraw paints them into the canvas.
void givePicturesBack(const std::vector<model::PictureItem>& pictures)
{
    if (pictures.empty()) return;
    model::Drawing& d = model::drawing();
    model::Window& w = model::window();
    d.Pictures = pictures;
    d.PictureCount = static_cast<std::int16_t>(pictures.size());
    d.CurrentPicture = -1;
    model::fitPictureControls(d.PictureCount);
    for (int i = 0; i < d.PictureCount; ++i) {
        const model::PictureItem& p = model::at(d.Pictures, i);
        w.showPictureControl(i, p.Picture, p.X, p.Y);
    }
    w.redraw();
}

std::vector<model::PictureItem> picturesOf(const model::Drawing& d)
{
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(d.PictureCount, 0)), d.Pictures.size());
    return {d.Pictures.begin(), d.Pictures.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The Design Symbol button's switch, after its capacity test.
void switchMode(FrmVT& form, bool entering)
{
    using app::IgnoreErrors;
    IgnoreErrors([&] { model::ResetDrawing(); });
    model::editState().SaveSelectionAsSymbol = model::False;
    // The other drawing at its other scale has no device under the grip.
    form.picGrip->hide();
    if (entering) {
        if (EnterSymbolDesignMode(form)) {
            form.cmdDesignSymbol->setText(QStringLiteral("Exit Design"));
            form.cmdSaveSymbol->setEnabled(true);
        }
    } else {
        form.cmdDesignSymbol->setText(QStringLiteral("Design Symbol"));
        form.cmdSaveSymbol->setEnabled(false);
        ExitSymbolDesignMode(form);
    }
    IgnoreErrors([&] { form.VScroll1->setValue(0); });
}

}  // namespace

DrawingPutAside& drawingPutAside()
{
    static DrawingPutAside stash;
    return stash;
}

KeptDesign& keptDesign()
{
    static KeptDesign design;
    return design;
}

bool EnterSymbolDesignMode(FrmVT& form)
{
    using app::IgnoreErrors;
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    model::PageView& view = model::pageView();

    // The drawing is put aside first: an older crash copy may stand in the
    // temporary drawing's place, so a failed write must stop here.
    if (!model::SaveTemporaryDrawing()) return false;

    edit.DesignSymbolMode = model::True;
    model::fileState().UseTempDrawing = false;
    IgnoreErrors([&] { setTextToolEnabled(form, false); });

    DrawingPutAside& stash = drawingPutAside();
    stash.SavedUndoTop = d.UndoTop;
    stash.SavedUndoPosition = d.UndoPosition;
    stash.SavedUndoStates = d.UndoStates;
    stash.SavedPictures = picturesOf(d);
    d.UndoTop = 0;
    d.UndoPosition = 0;
    d.UndoStates.fill(model::UndoSnapshot());

    edit.SelectedButton = -1;
    usersymbols::staging().clear();

    IgnoreErrors([&] { setDrawingItemsEnabled(form, false); });
    // The windows that would act on the drawing put aside, or on the
    // design area as if it were the drawing, are closed.
    IgnoreErrors([] { CloseWindowsActingOnTheDrawing(); });
    // Read once those windows are closed: an open dialog closed unused gives
    // the drawing back the changes that its question's No gave up.
    stash.SavedDrawingChanged = d.DrawingChanged;
    IgnoreErrors([&] { setSnap(form, DesignSnap); });
    IgnoreErrors([&] {
        model::Window& canvas = model::window();
        // The mode works at 100 %, where the new drawing below takes the
        // zoom. The view measured at a zoom before, or left from one that an
        // open has since taken back, would size the design area for that
        // zoom and cut off its guide square.
        model::MeasureView(1.0f);
        canvas.setCanvasWidth(view.ViewWidth * 1440.0f);
        canvas.setCanvasHeight(view.ViewHeight * 1440.0f);
        view.CanvasScaleWidth = view.ViewWidth * DesignScale;
        view.CanvasScaleHeight = view.ViewHeight * DesignScale;
        canvas.setScaleWidth(view.CanvasScaleWidth);
        canvas.setScaleHeight(view.CanvasScaleHeight);
        canvas.setScaleLeft(0.0f);
        canvas.setScaleTop(0.0f);
    });
    IgnoreErrors([&] { model::NewDrawing(); });
    IgnoreErrors([&] { setZoomEnabled(form, false); });
    return true;
}

void ExitSymbolDesignMode(FrmVT& form)
{
    using app::IgnoreErrors;
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    model::FileState& files = model::fileState();

    edit.DesignSymbolMode = model::False;
    edit.SaveSelectionAsSymbol = model::False;
    files.UseTempDrawing = true;
    IgnoreErrors([&] { setTextToolEnabled(form, true); });
    IgnoreErrors([&] { form.cmdSaveSymbol->setEnabled(false); });
    IgnoreErrors([&] { setDrawingItemsEnabled(form, true); });
    IgnoreErrors([] { usersymbols::HideSymbolManager(); });
    IgnoreErrors([&] { setSnap(form, PageSnap); });
    IgnoreErrors([&] {
        // The page-sized canvas again, whether or not a drawing comes back.
        model::Window& canvas = model::window();
        model::FitCanvasToPage();
        canvas.setScaleLeft(0.0f);
        canvas.setScaleTop(0.0f);
    });
    DrawingPutAside& stash = drawingPutAside();
    bool cameBack = false;
    IgnoreErrors([&] {
        if (!app::FileExists(app::folders().TempDrawingFolder, model::tempDrawingName())) return;
        // The pictures come back as they were on entering, not as the
        // drawing's file last held them: the reload reads none, and so
        // reports none missing.
        const QString pictureSection = d.PictureStrings;
        d.PictureStrings.clear();
        if (!d.CurrentFile.isEmpty()) {
            d.OpenPending = model::True;
            cameBack = model::OpenDrawing();
        } else {
            cameBack = model::RestoreTemporaryDrawing(model::TempRestore::SymbolDesign);
        }
        d.PictureStrings = pictureSection;
    });
    files.UseTempDrawing = false;
    if (cameBack) {
        // The design's changes are not the drawing's.
        d.DrawingChanged = stash.SavedDrawingChanged;
        IgnoreErrors([&] { givePicturesBack(stash.SavedPictures); });
    }
    // The reload has ended the crash copy; unsaved work gets it back.
    if (d.DrawingChanged != 0) model::UpdateCrashCopy();

    // After the reopen, which resets the ring.
    d.UndoTop = stash.SavedUndoTop;
    d.UndoPosition = stash.SavedUndoPosition;
    d.UndoStates = stash.SavedUndoStates;
    stash = DrawingPutAside{};
    IgnoreErrors([&] { setZoomEnabled(form, true); });
}

void cmdDesignSymbol_Click(FrmVT& form)
{
    // While a Save As of the drawing waits, the mode stays as it is and the
    // Save As comes to the front: the drawing it saves is not put aside
    // under it, and a close waiting for it left the mode to ask about the
    // drawing and gives the design back if it is called off.
    if (DrawingSaveWaits()) return;
    const model::EditState& edit = model::editState();
    // Off while a simulation runs (the button is disabled): the frame is no
    // drawing to put aside, and the next frame would replace the design area.
    if (edit.SimulationMode != 0) return;
    const bool entering = edit.DesignSymbolMode == 0;
    // Only entering is refused on a full library: leaving must stay possible
    // whatever library became current meanwhile.
    if (entering && usersymbols::library().UserSymbolCount > edit.UserButtonCapacity) {
        platform::MsgBox(QStringLiteral("No more than ") + QString::number(edit.UserButtonCapacity) +
                         QStringLiteral(" symbols can be saved to each library.") + QStringLiteral("\r\n") +
                         QStringLiteral("Please create a new symbol library and save the symbol there."));
        return;
    }
    switchMode(form, entering);
}

void LeaveSymbolDesignMode(FrmVT& form)
{
    if (model::editState().DesignSymbolMode != 0) switchMode(form, false);
}

void KeepDesignForClose(FrmVT& form)
{
    KeptDesign& kept = keptDesign();
    model::Drawing& d = model::drawing();
    if (d.Closing != 0) {
        // An earlier close still waits for its Save As: this close speaks
        // for it now, and gives its design back when called off.
        kept.waitsForSaveAs = false;
        return;
    }
    kept = KeptDesign{};
    if (model::editState().DesignSymbolMode == 0 || drawingPutAside().SavedDrawingChanged == 0) return;
    kept.kept = true;
    kept.devices = d.DeviceStrings.toString();
    kept.labels = d.LabelStrings.toString();
    kept.pictures = picturesOf(d);
    kept.undoStates = d.UndoStates;
    kept.undoTop = d.UndoTop;
    kept.undoPosition = d.UndoPosition;
    kept.changed = d.DrawingChanged;
    kept.creation = usersymbols::creation();
    kept.staging = usersymbols::staging();
    kept.definition = usersymbols::definition();
    const usersymbols::FrmUS* manager = usersymbols::SymbolManager();
    kept.managerShown = manager && manager->isVisible();
    switchMode(form, false);
}

void GiveDesignBack(FrmVT& form)
{
    const KeptDesign kept = std::exchange(keptDesign(), KeptDesign{});
    const model::EditState& edit = model::editState();
    // The design comes back only to the drawing the close left: never over a
    // simulation, which has put its own frame in the drawing's place.
    if (!kept.kept || edit.DesignSymbolMode != 0 || edit.SimulationMode != 0) return;
    // What the close told (a Yes saving a named drawing says "File saved.")
    // stays in the status line: entering the mode anew is no news.
    const QString status = form.lblMessage->text();
    // Entered as the button enters, without its capacity test: the mode was
    // on when the close began. A drawing that cannot be put aside again is
    // reported there, and stays open.
    switchMode(form, true);
    if (edit.DesignSymbolMode == 0) return;
    form.lblMessage->setText(status);
    model::Drawing& d = model::drawing();
    d.DeviceStrings = kept.devices;
    d.LabelStrings = kept.labels;
    app::ResumeNext({
        [&] { model::ParseDeviceStrings(d); },
        [&] { model::ParseLabelStrings(d); },
        [&] {
            model::fitLabelControls(d.LabelCount);
            if (d.LabelCount == 0) model::window().setLabelVisible(0, false);
        },
        [&] {
            if (kept.pictures.empty()) model::window().redraw();
            else givePicturesBack(kept.pictures);
        },
    });
    d.UndoStates = kept.undoStates;
    d.UndoTop = kept.undoTop;
    d.UndoPosition = kept.undoPosition;
    d.DrawingChanged = kept.changed;
    // The symbol save goes on where it was: waiting for the insertion point,
    // or in the Symbol Manager, which leaving the mode only hid, with the
    // name typed into it.
    usersymbols::creation() = kept.creation;
    usersymbols::staging() = kept.staging;
    usersymbols::definition() = kept.definition;
    if (kept.managerShown)
        app::IgnoreErrors([] {
            if (usersymbols::FrmUS* manager = usersymbols::SymbolManager()) manager->showManager();
        });
}

void DesignWaitsWithTheClose()
{
    KeptDesign& kept = keptDesign();
    if (kept.kept) kept.waitsForSaveAs = true;
}

void GiveDesignBackToWaitingClose(FrmVT& form)
{
    if (keptDesign().waitsForSaveAs) GiveDesignBack(form);
}

void cmdSaveSymbol_Click(FrmVT&)
{
    const model::EditState& edit = model::editState();
    if (usersymbols::library().UserSymbolCount < edit.UserButtonCapacity) {
        usersymbols::CreateUserSymbol();
        return;
    }
    platform::MsgBox(QStringLiteral("This library is full. Please start a new library and save") +
                     QStringLiteral("\r\n") +
                     QStringLiteral("the symbol there or put it in another existing library."));
}

void mnuEditSaveUserSymbol_Click(FrmVT&)
{
    model::editState().SaveSelectionAsSymbol = model::True;
    usersymbols::CreateUserSymbol();
}

}  // namespace mainwindow
