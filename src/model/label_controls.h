#pragma once
// The main-window controls that the label routines drive: the label controls
// frmVT.lbl(i) laid over the canvas, the canvas's text font and measurement,
// the hidden one-inch reference box frmVT.picSample, the text box
// frmVT.txtEdit and the menu item mnuEditUndo. The main window installs its
// implementation; until it does, a stand-in that measures with the font's
// metrics and shows nothing is used.
#include <QString>

#include <cstdint>
#include <optional>

namespace model {

struct LabelFontSpec {
    QString name;
    float size = 8.0f;  // points
    bool bold = false;
    bool italic = false;
};

class LabelControls {
public:
    virtual ~LabelControls() = default;

    // frmVT.lbl(index); element 0 always exists.
    virtual bool isLoaded(int index) const = 0;
    virtual void load(int index) = 0;
    virtual void unload(int index) = 0;  // never element 0
    virtual void setCaption(int index, const QString& caption) = 0;
    virtual void setForeColor(int index, std::int32_t colour) = 0;
    // A font name of nullopt keeps the control's present font name.
    virtual void setFont(int index, const std::optional<QString>& name, float size, bool bold, bool italic) = 0;
    virtual void move(int index, float left, float top) = 0;  // canvas units (inches)
    virtual void setVisible(int index, bool visible) = 0;

    // The canvas frmVT.picVT: its text font (the text colour becomes black)
    // and text extents in canvas units at the present zoom.
    virtual void setCanvasFont(const LabelFontSpec& font) = 0;
    virtual float canvasTextWidth(const QString& text) = 0;
    virtual float canvasTextHeight(const QString& text) = 0;

    // The reference box: a one-inch square with a scale of 1 by 1, so widths
    // come out in inches of the page at the font's nominal size.
    virtual float sampleTextWidth(const LabelFontSpec& font, const QString& text) = 0;

    // frmVT.txtEdit: its text and selection; the focus goes to it only while
    // the text panel is visible.
    virtual void setEditText(const QString& text, int selStart, int selLength) = 0;
    virtual void focusEditTextIfPanelVisible() = 0;

    // mnuEditUndo
    virtual void enableUndoMenu() = 0;
};

// The installed controls (the stand-in when none is installed).
LabelControls& labelControls();
// Installs controls; nullptr goes back to the stand-in. The caller keeps ownership.
void setLabelControls(LabelControls* controls);

}  // namespace model
