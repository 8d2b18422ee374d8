#pragma once
// What the drawing operations change on the main window and its dialogs: the
// status line, the Edit menu, the RESET button, the label and picture
// controls, the zoom buttons, the tool panels, the file dialog and the
// caption. The base class keeps it all in memory (tests read it back, and the
// program uses it until the main window connects); the main window derives
// from it, mirrors each change onto its controls and installs itself with
// setWindowLink().
#include <QImage>
#include <QString>

#include <map>

namespace model {

enum class EditMenuItem { Copy, Move, Delete, Text, SelectAll, Paste, Undo };

class WindowLink {
public:
    virtual ~WindowLink() = default;

    // frmVT.lblMessage
    virtual void setStatus(const QString& text) { status_ = text; }
    const QString& status() const { return status_; }

    // Edit menu items, cmbScale with cmdScaleOK, and cmdReset's colour
    // (cyan while something is selected or a copy waits).
    virtual void setMenuEnabled(EditMenuItem item, bool on) { menus_[item] = on; }
    bool menuEnabled(EditMenuItem item) const;
    virtual void setScaleControlsEnabled(bool on) { scaleEnabled_ = on; }
    bool scaleControlsEnabled() const { return scaleEnabled_; }
    virtual void setResetHighlighted(bool cyan) { resetCyan_ = cyan; }
    bool resetHighlighted() const { return resetCyan_; }

    // The picture controls frmVT.img(): control 0 always exists.
    virtual int pictureControlsUbound() const { return pictureUbound_; }
    virtual void loadPictureControl(int index);
    virtual void unloadPictureControl(int index);
    // img(0) with an empty picture, hidden.
    virtual void clearPictureControl0() {}
    virtual void showPictureControl(int index, const QImage& picture, float left, float top) {}

    // The resting state of the main window's tools: the zoom buttons'
    // normal pictures; the variant strip picMoreSym, the cross-hair lines
    // LineV and LineH and the colour palette picColors hidden; the current
    // palette button's normal picture; the canvas's transient drawing wiped
    // (persistent drawing off, clear, on again); the keyboard focus on the
    // canvas.
    virtual void restoreZoomButtons() {}
    virtual void hideVariantStripAndGuides() {}
    virtual void restoreCurrentButtonPicture() {}
    virtual void wipeTransientDrawing() {}
    virtual void focusCanvas() {}

    // The file dialog frmFile.
    virtual bool fileDialogOpen() const { return fileDialogOpen_; }
    virtual void closeFileDialog() { fileDialogOpen_ = false; }
    virtual void showFileDialogSaveAs() { fileDialogOpen_ = true; ++saveAsShown_; }
    virtual void showFileDialogOpen() { fileDialogOpen_ = true; ++openShown_; }
    int saveAsShownCount() const { return saveAsShown_; }
    int openShownCount() const { return openShown_; }

    // The window caption and the illustration style (View options).
    virtual void updateCaption() { ++captionUpdates_; }
    int captionUpdateCount() const { return captionUpdates_; }
    virtual void setIllustrationStyle() { illustration_ = true; }
    bool illustrationStyle() const { return illustration_; }
    // Closing the program after the save that the close waited for.
    virtual void unloadAllAndEnd() { ended_ = true; }
    bool ended() const { return ended_; }

private:
    QString status_;
    std::map<EditMenuItem, bool> menus_;
    bool scaleEnabled_ = true;
    bool resetCyan_ = false;
    int pictureUbound_ = 0;
    bool fileDialogOpen_ = false;
    int saveAsShown_ = 0;
    int openShown_ = 0;
    int captionUpdates_ = 0;
    bool illustration_ = false;
    bool ended_ = false;
};

// The link in use: the one installed, else a built-in in-memory one.
WindowLink& windowLink();
void setWindowLink(WindowLink* link);
void resetWindowLink();

// Brings the label (picture) controls to exactly the indexes 0 .. count - 1,
// loading above the highest one and unloading from count up, never control 0.
// The label controls are the model's LabelControls.
void fitLabelControls(int count);
void fitPictureControls(int count);
// The highest loaded label control (controls are loaded without gaps).
int labelControlsUbound();
void unloadLabelControlsAbove(int last);

}  // namespace model
