// The keyboard: the main window sees every key before the focused control
// (Esc, Page Up and Down, the snap, zoom and colour keys, stepping the
// palette button with the arrows), swallows the Esc character, and the
// canvas nudges the selection by one snap step with the arrows.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/canvas_mode.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/undo_ring.h"
#include "model/window.h"
#include "render/redraw.h"
#include "model/scroll_bars.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <cmath>

namespace mainwindow {
namespace {

constexpr int KeyEscape = 27, KeyPageUp = 33, KeyPageDown = 34, KeyLeft = 37, KeyUp = 38, KeyRight = 39,
              KeyDown = 40, KeyPlus = 187, KeyMinus = 189;
constexpr int ShiftKey = 1, CtrlKey = 2, AltKey = 4;

// The colour keys with Ctrl+Alt.
struct ColourKey {
    int key;
    std::int32_t colour;
};
constexpr ColourKey colourKeys[] = {
    {'B', 0},        {'R', 0xFF},     {'G', 0xFF00},           {'Y', 0xFFFF},
    {'C', 0xFFFF00}, {'M', 0xFF00FF}, {'U', 0xFF0000},         {'V', RGB(128, 0, 128)},
};

void showCurrentColour(FrmVT& form, std::int32_t colour)
{
    QPalette pal = form.picSelectedColor->palette();
    pal.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    form.picSelectedColor->setAutoFillBackground(true);
    form.picSelectedColor->setPalette(pal);
}

// A click on the current-colour box, as the hand gives it: whatever the box
// does with a click runs.
void clickCurrentColour(FrmVT& form)
{
    QWidget* box = form.picSelectedColor;
    const QPointF centre(box->width() / 2.0, box->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, box->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, box->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

void pageDown()
{
    const model::PageView& page = model::pageView();
    const model::ScrollBarState bar = model::window().bar(model::ScrollBar::Vertical);
    const float top = model::window().scaleTop();
    // The last step goes to the end of the bar's own range: the frame shows
    // less than ViewHeight where the horizontal bar takes its foot, and a
    // page that fits the frame has no bar and nowhere to go.
    const std::int32_t end = bar.Visible ? bar.Max : 0;
    const std::int32_t value = top + 2.0f * page.ViewHeight < page.PageHeight
                                   ? static_cast<std::int32_t>(std::lround(bar.Value + double(page.ViewHeight) * 100.0))
                                   : end;
    model::SetScrollBarValue(model::ScrollBar::Vertical, value);
}

void pageUp()
{
    const model::PageView& page = model::pageView();
    const model::ScrollBarState bar = model::window().bar(model::ScrollBar::Vertical);
    const float top = model::window().scaleTop();
    const double value = top > page.ViewHeight ? bar.Value - double(page.ViewHeight) * 100.0 : 0.0;
    model::SetScrollBarValue(model::ScrollBar::Vertical, static_cast<std::int32_t>(std::lround(value)));
}

// The arrows step the palette button while a tool is armed.
void stepButton(FrmVT& form, int KeyCode)
{
    const model::EditState& edit = model::editState();
    int target = edit.SelectedButton;
    switch (KeyCode) {
    case KeyDown: target += 4; break;
    case KeyUp: target -= 4; break;
    case KeyRight: target += 1; break;
    case KeyLeft: target -= 1; break;
    default: return;
    }
    if (target > edit.LastBuiltInButton || target < 0) return;
    cmdSym_Click(form, static_cast<std::int16_t>(target));
}

bool isArrow(int KeyCode) { return KeyCode >= KeyLeft && KeyCode <= KeyDown; }

}  // namespace

void Form_KeyDown(FrmVT& form, int KeyCode, int Shift)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    using app::IgnoreErrors;
    // Each of these keys is a command of the tool bar, the palette or a menu
    // that a simulation hides (the page keys scroll with the hidden scroll
    // bars): none acts on a frame, nor on a setting the user cannot see.
    if (edit.SimulationMode != 0) return;
    if (KeyCode == KeyEscape) IgnoreErrors([&] { cmdReset_Click(form); });
    if (KeyCode == KeyPageDown) IgnoreErrors([] { pageDown(); });
    if (KeyCode == KeyPageUp) IgnoreErrors([] { pageUp(); });
    // Ctrl+B alone is the File menu's "Save Image as Bitmap"; black is
    // Ctrl+Alt+B, which also applies it.
    if (Shift == CtrlKey && (KeyCode == KeyLeft || KeyCode == KeyRight)) {
        IgnoreErrors([&] {
            if (KeyCode == KeyLeft) HalveSnap(form);
            else DoubleSnap(form);
            form.picVT->setFocus();
        });
    }
    // The zoom keys are the Edit menu's items, and off when those are (the
    // design area of symbol design mode has its own fixed scale).
    const auto itemOn = [&form](const char* name) {
        const QAction* item = form.mnu(QLatin1String(name));
        return item && item->isEnabled();
    };
    if (Shift == CtrlKey && KeyCode == KeyPlus) {
        if (itemOn("mnuEditZoomIn")) mnuEditZoomIn_Click(form);
        return;
    }
    if (Shift == CtrlKey && KeyCode == KeyMinus) {
        if (itemOn("mnuEditZoomOut")) mnuEditZoomOut_Click(form);
        return;
    }
    if (Shift == CtrlKey + AltKey) {
        for (const ColourKey& c : colourKeys) {
            if (c.key != KeyCode) continue;
            edit.DrawingColor = c.colour;
            IgnoreErrors([&] { showCurrentColour(form, c.colour); });
            IgnoreErrors([&] { clickCurrentColour(form); });
        }
    }
    if (Shift == 0 && isArrow(KeyCode) && t.TypingText == 0) {
        // Only an armed tool has a button to step from.
        switch (canvasMode()) {
        case CanvasMode::ToolArmed:
        case CanvasMode::LineChain:
        case CanvasMode::Square: IgnoreErrors([&] { stepButton(form, KeyCode); }); break;
        default: break;
        }
    }
}

int Form_KeyPress(FrmVT&, int KeyAscii) { return KeyAscii == KeyEscape ? 0 : KeyAscii; }

void picVT_KeyDown(FrmVT& form, int KeyCode, int Shift)
{
    const model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    // 1., 2.
    form.picGrip->hide();
    if (d.SelectedCount == 0 || !isArrow(KeyCode)) return;
    // A drag in progress keeps its items where the pointer puts them.
    switch (canvasMode()) {
    case CanvasMode::PictureDrag:
    case CanvasMode::LabelDrag: return;
    default: break;
    }
    const bool plain = Shift == 0, shifted = Shift == ShiftKey;
    if (!plain && !shifted) return;
    const float step = edit.SnapValue;
    const float sx = KeyCode == KeyLeft ? -step : KeyCode == KeyRight ? step : 0.0f;
    const float sy = KeyCode == KeyUp ? -step : KeyCode == KeyDown ? step : 0.0f;
    const bool horizontal = sx != 0.0f;
    bool counted = false;
    // 3. Plain arrows stretch lines and squares at their second point; Shift
    // moves every selected element whole.
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            if (!model::at(d.DeviceSelected, i)) return;
            const auto k = static_cast<std::size_t>(i);
            const QString& kind = d.DeviceKind[k];
            const bool line = kind == QLatin1String("InsertSavedLine");
            const bool square = kind == QLatin1String("InsertSavedSquare");
            if (plain) {
                if (line) {
                    if (d.DeviceY1[k] == d.DeviceY2[k]) {
                        if (!horizontal) return;
                        d.DeviceX2[k] += sx;
                    } else if (d.DeviceX1[k] == d.DeviceX2[k]) {
                        if (horizontal) return;
                        d.DeviceY2[k] += sy;
                    } else {
                        return;
                    }
                } else if (square) {
                    d.DeviceX2[k] += sx;
                    d.DeviceY2[k] += sy;
                } else {
                    return;
                }
            } else if (line) {
                d.DeviceX1[k] += sx;
                d.DeviceX2[k] += sx;
                d.DeviceY1[k] += sy;
                d.DeviceY2[k] += sy;
            } else {
                d.DeviceX[k] += sx;
                d.DeviceY[k] += sy;
                if (square) {
                    d.DeviceX2[k] += sx;
                    d.DeviceY2[k] += sy;
                }
            }
            counted = true;
        });
    }
    if (shifted) {
        // 4. Labels; their controls follow at the redraw.
        for (int i = 0; i < d.LabelCount; ++i)
            app::IgnoreErrors([&] {
                if (!model::at(d.LabelSelected, i)) return;
                model::at(d.LabelX, i) += sx;
                model::at(d.LabelY, i) += sy;
                counted = true;
            });
        // 5. Pictures, with their controls.
        for (int i = 0; i < d.PictureCount; ++i)
            app::IgnoreErrors([&] {
                model::PictureItem& p = model::at(d.Pictures, i);
                if (!p.Selected) return;
                model::window().hidePictureControl(i);
                p.X += sx;
                p.Y += sy;
                model::window().showPictureControl(i, p.Picture, p.X, p.Y);
                counted = true;
            });
    }
    // 6. One Undo takes back this key alone, and one Redo brings it back.
    // While an Undo shows an older snapshot than the newest, the drawing as
    // it was before the key is pushed first (the section texts are not yet
    // rebuilt), so that the next Undo comes back to it. The redraw rebuilds
    // the texts from the lists, and the push after it keeps the drawing as
    // moved, which the crash copy then holds.
    if (!counted) return;
    d.DrawingChanged = True;
    if (d.UndoPosition < d.UndoTop) app::IgnoreErrors([] { model::PushUndoState(); });
    app::IgnoreErrors([] { model::window().enableUndoMenu(); });
    app::IgnoreErrors([] { render::RedrawCircuit(); });
    app::IgnoreErrors([] { model::PushUndoState(); });
}

}  // namespace mainwindow
