#pragma once
// The main window's canvas frmVT.picVT, the frame picFrame that shows it and
// the frame's scroll bars HScroll1 and VScroll1, as the page layout, zoom and
// scroll routines drive them. Sizes are twips; the canvas's user scale is in
// page inches.
//
// The base class keeps everything in memory: tests use it as it is, and so
// does the program until the main window connects its controls, which it does
// by deriving from this class, mirroring each change onto its widgets and
// installing itself with setCanvasView().
#include <QString>

#include <cstdint>

namespace render {

struct ScrollBarState {
    bool Visible = false;
    std::int32_t Value = 0;
    std::int32_t Max = 32767;
    std::int32_t LargeChange = 1;
    std::int32_t SmallChange = 1;
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 300.0f;
    float Height = 300.0f;
};

enum class ScrollBar { Horizontal, Vertical };

// The scroll bars' thickness in twips.
inline constexpr float ScrollBarThickness = 300.0f;

class CanvasView {
public:
    virtual ~CanvasView() = default;

    // The canvas: its size on the screen and its user scale.
    virtual void setCanvasHeight(float twips) { canvasHeight_ = twips; }
    virtual void setCanvasWidth(float twips) { canvasWidth_ = twips; }
    float canvasWidth() const { return canvasWidth_; }
    float canvasHeight() const { return canvasHeight_; }

    virtual void setScaleLeft(float v) { scaleLeft_ = v; }
    virtual void setScaleTop(float v) { scaleTop_ = v; }
    virtual void setScaleWidth(float v) { scaleWidth_ = v; }
    virtual void setScaleHeight(float v) { scaleHeight_ = v; }
    float scaleLeft() const { return scaleLeft_; }
    float scaleTop() const { return scaleTop_; }
    float scaleWidth() const { return scaleWidth_; }
    float scaleHeight() const { return scaleHeight_; }

    virtual void setCanvasVisible(bool on) { canvasVisible_ = on; }
    bool canvasVisible() const { return canvasVisible_; }
    virtual void focusCanvas() {}

    // The frame's inner size.
    virtual float frameInnerWidth() const { return frameWidth_; }
    virtual float frameInnerHeight() const { return frameHeight_; }
    void setFrameInnerSize(float width, float height)
    {
        frameWidth_ = width;
        frameHeight_ = height;
    }

    // The scroll bars. Giving a bar a value it does not hold runs its change
    // handler, as the window system does.
    const ScrollBarState& bar(ScrollBar which) const { return which == ScrollBar::Horizontal ? h_ : v_; }
    virtual void setBarGeometry(ScrollBar which, float left, float top, float width, float height);
    virtual void setBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange);
    virtual void setBarVisible(ScrollBar which, bool on) { state(which).Visible = on; }
    void setBarValue(ScrollBar which, std::int32_t value);
    // The change handler: the canvas's left or top scale follows the bar's
    // value in hundredths of an inch, and the drawing is redrawn.
    virtual void scrollBarChanged(ScrollBar which);

    // Grid, clearing and redrawing the drawing on the canvas.
    virtual void drawGrid();
    virtual void clearCanvas();
    virtual void redraw();
    int redrawCount() const { return redraws_; }
    int gridCount() const { return grids_; }

protected:
    ScrollBarState& state(ScrollBar which) { return which == ScrollBar::Horizontal ? h_ : v_; }

private:
    float canvasWidth_ = 8.5f * 1440.0f;
    float canvasHeight_ = 11.0f * 1440.0f;
    float scaleLeft_ = 0.0f;
    float scaleTop_ = 0.0f;
    float scaleWidth_ = 8.5f;
    float scaleHeight_ = 11.0f;
    bool canvasVisible_ = true;
    float frameWidth_ = 12540.0f;  // the page and a vertical bar
    float frameHeight_ = 9720.0f;
    ScrollBarState h_;
    ScrollBarState v_;
    int redraws_ = 0;
    int grids_ = 0;
};

// The canvas view in use: the one installed, else a built-in in-memory view.
CanvasView& canvasView();
// Installs a view (the caller keeps ownership); nullptr goes back to the built-in one.
void setCanvasView(CanvasView* view);
// A fresh built-in view (tests start from it).
void resetCanvasView();

}  // namespace render
