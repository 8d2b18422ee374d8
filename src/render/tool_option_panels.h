#pragma once
// The two option panels of the tool bar: the radius panel picRadius (radius,
// start and end angle of the circle and arc tools) and the text panel picText
// (the label editing box), with the coordinate display lblCoords that follows
// whichever is shown. The main window installs the controls; places and
// widths are twips from the form.
#include <QString>

namespace render {

enum class PanelControl {
    picRadius,
    picText,
    lblCoords,
    lblCircleStart,  // lblCircle(1), "R Start"
    lblCircleEnd,    // lblCircle(2), "R End"
    txtCircleStart,
    txtCircleEnd,
    cmdCircle,
};

enum class PanelField { txtRadius, txtCircleStart, txtCircleEnd, txtEdit };

class ToolPanelControls {
public:
    virtual ~ToolPanelControls() = default;
    virtual bool isVisible(PanelControl control) const = 0;
    virtual void setVisible(PanelControl control, bool visible) = 0;
    virtual int left(PanelControl control) const = 0;
    virtual void setLeft(PanelControl control, int twips) = 0;
    virtual int width(PanelControl control) const = 0;
    virtual void setWidth(PanelControl control, int twips) = 0;
    // Setting a field's text runs its change handler at once.
    virtual void setFieldText(PanelField field, const QString& text) = 0;
};

// The installed controls (a stand-in that keeps the values when none is).
ToolPanelControls& toolPanels();
void setToolPanelControls(ToolPanelControls* controls);

// Shows the text panel for "InsertText", else the radius panel, and puts the
// coordinate display 60 twips right of the panel shown.
void ShowToolOptions(const QString& kindKey);
// Hides both panels; the coordinate display goes right of the text panel's place.
void HideToolOptions();
// Shapes the radius panel for the circle captions (radius and OK only) and the
// arc captions (radius, both angles and OK); other captions change nothing.
void ShowCircleOptions(const QString& caption);

}  // namespace render
