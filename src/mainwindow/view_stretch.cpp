#include "model/scroll_bars.h"
#include "mainwindow/view_stretch.h"

#include "mainwindow/frm_vt.h"
#include "usersymbols/user_buttons.h"
#include "mainwindow/mouse_codes.h"
#include "mainwindow/menu_items.h"
#include "mainwindow/tool_state.h"
#include "model/page_view.h"
#include "model/window.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "platform/twips_geometry.h"
#include "render/redraw.h"
#include "render/zoom.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

#include <algorithm>

namespace mainwindow {

namespace {

constexpr float StripWidth = 300.0f;

// The frame's own mouse events: those over no visible child, whether the
// frame got them first or they came up from a child that left them.
class FrameMouseFilter final : public QObject {
public:
    explicit FrameMouseFilter(FrmVT& form) : QObject(form.picFrame), form_(form), frame_(form.picFrame) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The frame is named by its own pointer: the form may be going.
        const QEvent::Type type = event->type();
        if (watched != frame_ ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
            return false;
        const auto* me = static_cast<QMouseEvent*>(event);
        const QPoint at = me->position().toPoint();
        // A drag goes on over the canvas and beyond the frame's edges.
        const bool dragging = stretchState().StretchDragging && type != QEvent::MouseButtonPress;
        if (!dragging && frame_->childAt(at)) return false;
        const auto X = static_cast<float>(platform::pixelsToTwipsX(at.x()));
        const auto Y = static_cast<float>(platform::pixelsToTwipsY(at.y()));
        const int button = buttonsOf(type == QEvent::MouseMove ? me->buttons() : me->button());
        const int shift = shiftOf(me->modifiers());
        app::IgnoreErrors([&] {
            if (type == QEvent::MouseButtonPress) picFrame_MouseDown(form_, button, shift, X, Y);
            else if (type == QEvent::MouseMove) picFrame_MouseMove(form_, button, shift, X, Y);
            else picFrame_MouseUp(form_, button, shift, X, Y);
        });
        return true;
    }

private:
    FrmVT& form_;
    QFrame* frame_;
};

}  // namespace

StretchState& stretchState()
{
    static StretchState state;
    return state;
}

void mnuEditStretch_Click(FrmVT& form)
{
    StretchState& s = stretchState();
    // 1.
    if (!s.StretchHintShown)
        platform::MsgBox(QStringLiteral("Place the mouse inside the vertical scroll bar area\r\n"
                                        "and click and drag the window to desired width."));
    // 2.
    s.StretchEnabled = True;
    model::window().setBarVisible(model::ScrollBar::Vertical, false);
    s.StretchHintShown = True;
    // 3. The strip where the vertical bar stood is left free for the drag.
    model::window().setCanvasWidth(static_cast<float>(platform::twips::Width(form.picFrame)) - StripWidth);
}

void picFrame_MouseDown(FrmVT&, int, int, float X, float)
{
    StretchState& s = stretchState();
    if (!s.StretchEnabled) return;
    s.StretchDragging = True;
    s.StretchLastX = X;
}

void picFrame_MouseMove(FrmVT& form, int, int, float X, float)
{
    StretchState& s = stretchState();
    double width = platform::twips::Width(form.picFrame);
    if (!s.StretchEnabled) return;
    form.picFrame->setCursor(Qt::SizeHorCursor);
    if (!s.StretchDragging) return;
    if (X == s.StretchLastX) return;
    width += static_cast<double>(X) - static_cast<double>(s.StretchLastX);
    s.StretchLastX = X;
    // The canvas keeps at least an inch, and the frame stays inside the window.
    const double room = form.ScaleWidth() - platform::twips::Left(form.picFrame);
    width = std::clamp(width, MinimumStretchFrameWidth, std::max(room, MinimumStretchFrameWidth));
    platform::twips::setWidth(form.picFrame, width);
    model::window().setCanvasWidth(static_cast<float>(width) - StripWidth);
    model::MeasureView();
}

void picFrame_MouseUp(FrmVT& form, int, int, float, float)
{
    StretchState& s = stretchState();
    const bool stretched = s.StretchEnabled != 0;
    s.StretchEnabled = False;
    s.StretchDragging = False;
    form.picFrame->unsetCursor();
    // The canvas as wide as the page at the present zoom shows it again.
    model::FitCanvasToView();
    usersymbols::ShowUserSymbolButtons();
    model::UpdateScrollBars();
    // The narrowed canvas lost the drawing right of its edge: draw it again.
    if (stretched) render::RedrawCircuit();
}

void ConnectStretch(FrmVT& form)
{
    connectMenuItem(form, "mnuEditStretch", &mnuEditStretch_Click);
    form.picFrame->setMouseTracking(true);
    form.picFrame->installEventFilter(new FrameMouseFilter(form));
}

}  // namespace mainwindow
