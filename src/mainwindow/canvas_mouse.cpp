// The canvas mouse-down chain, the mouse up and the double click; and the
// wiring of the canvas's and its neighbours' Qt events to their handlers.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "usersymbols/create_symbol.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/canvas_mode.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/mouse_codes.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/selection_ops.h"
#include "model/temp_drawing.h"
#include "palette/device_buttons.h"
#include "platform/screen.h"
#include "render/zoom.h"
#include "simulation/simulation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <new>

namespace mainwindow {

// ---------------------------------------------------------------- helpers

void wipeTransientDrawing(FrmVT& form)
{
    form.picVT->setAutoRedraw(false);
    form.picVT->Cls();
    form.picVT->setAutoRedraw(true);
}

void placeOverlay(FrmVT& form, QWidget* w, float x1, float y1, float x2, float y2)
{
    const platform::CanvasSurface& c = *form.picVT;
    const double left = std::min(c.toDeviceX(x1), c.toDeviceX(x2));
    const double right = std::max(c.toDeviceX(x1), c.toDeviceX(x2));
    const double top = std::min(c.toDeviceY(y1), c.toDeviceY(y2));
    const double bottom = std::max(c.toDeviceY(y1), c.toDeviceY(y2));
    const int l = platform::toWidgetPixels(left), t = platform::toWidgetPixels(top);
    w->setGeometry(l, t, std::max(1, platform::toWidgetPixels(right) - l),
                   std::max(1, platform::toWidgetPixels(bottom) - t));
}

QString buttonTag(FrmVT& form, std::int16_t Index) { return palette::Tag((*form.cmdSym)(Index)); }

void UpdateDispatchCaption(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    if (t.TestSymbolArmed != 0) {
        t.DispatchCaption = QStringLiteral("Test Symbol");
        return;
    }
    // With no button (-1) there is none to read: the caption stays.
    if (edit.SelectedButton < 0 || !form.cmdSym->isLoaded(edit.SelectedButton)) return;
    const QString tag = buttonTag(form, edit.SelectedButton);
    t.DispatchCaption = edit.SelectedButton > edit.LastBuiltInButton ? QStringLiteral("US ") + tag : tag;
}

const QString& NoSnapPointStatus()
{
    static const QString text =
        QStringLiteral("Nothing placed: there is no snap point outside the page. Click on the page to place.");
    return text;
}

void setStatusLine(FrmVT& form, const QString& text)
{
    model::window().setStatus(text);
    form.lblMessage->setText(text);
}

float zoomFontStep(float zoom)
{
    if (zoom >= 4.0f) return 0.5f;
    if (zoom >= 3.0f) return 0.375f;
    if (zoom >= 2.0f) return 0.25f;
    if (zoom >= 1.0f) return 0.2f;
    return 0.1f;
}

const QString& fontReferenceText()
{
    static const QString text = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890");
    return text;
}

// ---------------------------------------------------------------- mouse

namespace {

// 9.-12. of the mouse down: the hit box and band start, the zoom anchor, the
// click selection with no tool, and the hand-over to the placement.
void selectOrPlace(FrmVT& form, int Button, float X, float Y)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    model::PageView& page = model::pageView();
    model::Drawing& d = model::drawing();
    using app::IgnoreErrors;
    // 9. The hit box, and the start of a rubber band.
    const float half = edit.DesignSymbolMode != 0 ? 0.0125f : 0.0625f / page.ZoomFactor;
    if (edit.DeviceArmed == 0 && Button == 1) {
        t.RubberBandX[0] = X;
        t.RubberBandY[0] = Y;
        t.RubberBandActive = True;
    }
    // 10.
    page.ZoomPointX = edit.SnapX;
    page.ZoomPointY = edit.SnapY;
    // 11. With no tool a click selects lines and places nothing.
    if (edit.CopyMoveActive == 0 && edit.SelectedButton == -1)
        IgnoreErrors([&] { SelectLinesAt(form, X, Y, X - half, X + half, Y - half, Y + half); });
    if (edit.SelectedButton == -1) return;
    // Off the page no snap point is found, and the snap point left from
    // before lies inside the page, far from the click: nothing is placed.
    if (!InsideSnapArea(X, Y)) {
        setStatusLine(form, NoSnapPointStatus());
        return;
    }
    // 12. The hand-over to the placement; the clicked point shows as the
    // bare pair of numbers.
    IgnoreErrors([&] { form.lblCoords->setText(CoordText(edit.SnapX) + QStringLiteral(", ") + CoordText(edit.SnapY)); });
    IgnoreErrors([&] {
        // The current label's own colour again; with no such label nothing.
        const int e = d.EditedLabel;
        if (d.LabelCount > 0 && e >= 0 && e < d.LabelCount)
            model::window().setLabelForeColor(e, model::at(d.LabelColor, e));
    });
    IgnoreErrors([&] { UpdateDispatchCaption(form); });
    d.LabelFollows = False;
    if (edit.DesignSymbolMode == 0) IgnoreErrors([&] { model::SaveTemporaryDrawing(); });
    PlaceCurrentTool(form, X, Y);
}

// 7. The insertion point of a new user symbol.
void symbolOrigin()
{
    const model::EditState& edit = model::editState();
    app::IgnoreErrors([&] { usersymbols::TakeSymbolOrigin(edit.SnapX, edit.SnapY); });
}

}  // namespace

void picVT_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y)
{
    model::EditState& edit = model::editState();
    model::PageView& page = model::pageView();
    using app::IgnoreErrors;
    IgnoreErrors([&] {
        // 1.
        form.picGrip->hide();
        // Where the window system sent no move before the press, the press
        // snaps its own point; and no axis keeps a snap value left far from
        // the pointer by a jump.
        IgnoreErrors([&] { SnapPressPoint(form, X, Y); });
        const CanvasMode mode = canvasMode();
        // 3.-5. Every press but a zoom click holds the button down; the right
        // button opens the popup, except in simulation mode.
        if (mode != CanvasMode::ZoomClick) {
            edit.MouseIsDown = True;
            if (Button == 2) {
                if (mode != CanvasMode::Simulation) RightClickMenu(form, QStringLiteral("mnuEditDrawing"));
                return;
            }
        }
        switch (mode) {
        case CanvasMode::ZoomClick:
            // 2. A zoom click zooms about the raw pointer and nothing else.
            page.ZoomPointX = X;
            page.ZoomPointY = Y;
            IgnoreErrors([&] {
                if (page.ZoomInClick != 0) render::ZoomIn();
                else render::ZoomOut();
            });
            return;
        case CanvasMode::Simulation:
            // 6.
            IgnoreErrors([] { simulation::SimulationButtonDown(); });
            return;
        case CanvasMode::SymbolOrigin:
            // 7.
            symbolOrigin();
            return;
        case CanvasMode::CopyMovePoints: {
            // 8. A point of a copy or move belongs to the copy and move; only
            // the first point of a move goes on down the chain.
            bool goOn = false;
            IgnoreErrors([&] { goOn = CopyMovePoint(form); });
            if (goOn) selectOrPlace(form, Button, X, Y);
            return;
        }
        case CanvasMode::Idle:
        case CanvasMode::Band:
        case CanvasMode::PictureDrag:
        case CanvasMode::LabelDrag:
        case CanvasMode::LineChain:
        case CanvasMode::Square:
        case CanvasMode::ToolArmed:
            // 9.-12.
            selectOrPlace(form, Button, X, Y);
            return;
        }
    });
}

void picVT_MouseUp(FrmVT& form, int Button, int Shift, float X, float Y)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    const CanvasMode mode = canvasMode();
    edit.MouseIsDown = False;
    t.RubberBandActive = False;
    app::IgnoreErrors([&] {
        switch (mode) {
        case CanvasMode::Simulation:
            simulation::SimulationButtonUp();
            return;
        default:
            // A band ends wherever it was started: with no tool, or after the
            // first point of a move.
            if (t.RubberBandDragged != 0) EndRubberBand(form);
            return;
        }
    });
}

void picVT_DblClick(FrmVT& form)
{
    model::EditState& t = model::editState();
    app::IgnoreErrors([&] {
        if (canvasMode() == CanvasMode::ZoomClick) return;
        const bool dashed = t.DashedLine != 0;
        app::IgnoreErrors([] { model::ResetDrawing(); });
        cmdSym_Click(form, dashed ? 2 : 3);
    });
}

// ---------------------------------------------------------------- wiring

namespace {

class CanvasEventFilter final : public QObject {
public:
    CanvasEventFilter(FrmVT& form, QObject* parent) : QObject(parent), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While the window is being destroyed its controls send their last
        // events; by then it is no longer the main window.
        if (frmVT() != &form_) return false;
        try {
            if (watched == form_.picVT) return canvasEvent(event);
            if (watched == form_.picGrip) return gripEvent(event);
            if (watched == form_.txtEdit) return textEvent(event);
            if (watched == form_.cmdSnap) return snapEvent(event);
            if (watched->objectName() == QLatin1String("img")) return pictureEvent(static_cast<QWidget*>(watched), event);
            if (watched->objectName() == QLatin1String("lbl")) return labelEvent(static_cast<QWidget*>(watched), event);
            if (event->type() == QEvent::FocusIn) noteFocus(watched);
            // The scale list has the focus for its own line edit and hands
            // the keys to it past any filter of the line edit.
            if (watched == form_.txtRadius || watched == form_.txtCircleStart || watched == form_.txtCircleEnd ||
                watched == form_.cmbScale || watched == form_.cmbScale->lineEdit())
                return numberBoxEvent(watched, event);
        } catch (const std::bad_alloc&) {
            // Nothing may leave an event filter: out of memory is reported.
            app::ReportError(QStringLiteral("Canvas Events"), platform::currentError(std::current_exception()));
        } catch (...) {
            app::NoteIgnoredError(std::current_exception());
        }
        return false;
    }

private:
    bool canvasEvent(QEvent* event)
    {
        platform::CanvasSurface& c = *form_.picVT;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* me = static_cast<QMouseEvent*>(event);
            picVT_MouseMove(form_, buttonsOf(me->buttons()), shiftOf(me->modifiers()),
                            c.fromDeviceX(me->position().x()), c.fromDeviceY(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto* me = static_cast<QMouseEvent*>(event);
            picVT_MouseDown(form_, buttonOf(me->button()), shiftOf(me->modifiers()),
                            c.fromDeviceX(me->position().x()), c.fromDeviceY(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* me = static_cast<QMouseEvent*>(event);
            picVT_MouseUp(form_, buttonOf(me->button()), shiftOf(me->modifiers()),
                          c.fromDeviceX(me->position().x()), c.fromDeviceY(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is the double click only.
            picVT_DblClick(form_);
            return true;
        default: return false;
        }
    }

    // The pointer over a picture or label control, in twips from the
    // control's corner as it stands in inches (the widget itself stands on
    // whole pixels).
    QPointF twipsFrom(QWidget* w, const QMouseEvent* me, float left, float top) const
    {
        const platform::CanvasSurface& c = *form_.picVT;
        const QPointF p = QPointF(w->pos()) + me->position();
        const double zoomTwips = 1440.0 * model::pageView().ZoomFactor;
        return {(c.fromDeviceX(p.x()) - left) * zoomTwips, (c.fromDeviceY(p.y()) - top) * zoomTwips};
    }

    static bool isMouseEvent(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: return true;
        default: return false;
        }
    }

    // A control's press (a double click presses again), move and release,
    // each with the pointer in twips from the control's corner at (left, top).
    using ControlHandler = void (*)(FrmVT&, int, int, int, float, float);
    bool controlMouse(QWidget* w, const QMouseEvent* me, int index, float left, float top, ControlHandler down,
                      ControlHandler move, ControlHandler up)
    {
        const QPointF at = twipsFrom(w, me, left, top);
        const float x = float(at.x()), y = float(at.y());
        const int shift = shiftOf(me->modifiers());
        switch (me->type()) {
        case QEvent::MouseMove: move(form_, index, buttonsOf(me->buttons()), shift, x, y); break;
        case QEvent::MouseButtonRelease: up(form_, index, buttonOf(me->button()), shift, x, y); break;
        default: down(form_, index, buttonOf(me->button()), shift, x, y); break;
        }
        return true;
    }

    bool pictureEvent(QWidget* w, QEvent* event)
    {
        const int index = w->property("index").toInt();
        const model::Drawing& d = model::drawing();
        const CanvasState& cs = canvasState();
        if (!isMouseEvent(event) || index >= d.PictureCount) return false;
        const model::PictureItem& p = model::at(d.Pictures, index);
        const bool dragging = cs.PictureDragging != 0;
        return controlMouse(w, static_cast<QMouseEvent*>(event), index, dragging ? cs.PictureLeft : p.X,
                            dragging ? cs.PictureTop : p.Y, img_MouseDown, img_MouseMove, img_MouseUp);
    }

    bool labelEvent(QWidget* w, QEvent* event)
    {
        const int index = w->property("index").toInt();
        const model::Drawing& d = model::drawing();
        const CanvasState& cs = canvasState();
        if (!isMouseEvent(event) || index >= d.LabelCount) return false;
        const auto* me = static_cast<QMouseEvent*>(event);
        const bool moving = cs.LabelDragActive != 0 && model::at(d.LabelSelected, index) != 0;
        // A click is a press and a release of the left button on the label
        // as it now stands.
        const bool click = me->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
                           w->rect().contains(me->position().toPoint());
        controlMouse(w, me, index, model::at(d.LabelX, index) + (moving ? cs.LabelDragX : 0.0f),
                     model::at(d.LabelY, index) + (moving ? cs.LabelDragY : 0.0f), lbl_MouseDown, lbl_MouseMove,
                     lbl_MouseUp);
        if (click) lbl_Click(form_, index);
        if (me->type() == QEvent::MouseButtonPress && cs.LabelPopupShown != 0) endPopupGestureWithItsMenu();
        return true;
    }

    // A right press on a label opens its popup menu, which takes the
    // release: the press has no click of its own to pass over. The press
    // ends when its menu closes, whether an item was chosen or not, so that
    // the next click on a label, the first after Text Properties too,
    // selects as any click does.
    static void endPopupGestureWithItsMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            canvasState().LabelPopupShown = False;
            return;
        }
        QObject::connect(
            menu, &QMenu::aboutToHide, menu, [] { canvasState().LabelPopupShown = False; },
            Qt::SingleShotConnection);
    }

    bool gripEvent(QEvent* event)
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* me = static_cast<QMouseEvent*>(event);
            picGrip_MouseDown(form_, buttonOf(me->button()), shiftOf(me->modifiers()), 0.0f, 0.0f);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && form_.picGrip->rect().contains(me->position().toPoint()))
                picGrip_Click(form_);
            return true;
        }
        return false;
    }

    bool textEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The box keeps the editing keys of a text box, but not Shift+Del
            // (its cut): that is Delete Selected Devices of the Edit menu,
            // here as anywhere in the window, while there is a selection.
            // Nor Ctrl+Z and Ctrl+R: they undo and redo the drawing wherever
            // the keyboard is, which ends the box's edit of a label; what was
            // typed into the box is not undone on its own.
            auto* ke = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(ke->keyCombination());
            const auto menuKey = [&](const char* name, bool whenEnabled) {
                const QAction* item = form_.mnu(QLatin1String(name));
                return item && (!whenEnabled || item->isEnabled()) && pressed == item->shortcut();
            };
            if (!menuKey("mnuEditDelete", true) && !menuKey("mnuEditUndo", false) && !menuKey("mnuEditRedo", false))
                return false;
            ke->ignore();
            return true;
        }
        case QEvent::KeyPress: {
            const auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                txtEdit_KeyDown(form_, 13, shiftOf(ke->modifiers()));
                txtEdit_KeyPress(form_, 13);
                return true;
            }
            // The box's own undo and redo keys do nothing (Ctrl+Z and Ctrl+R
            // reach it only while the menu items are off).
            return ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::Redo) ||
                   QKeySequence(ke->keyCombination()) == form_.mnu(QStringLiteral("mnuEditUndo"))->shortcut() ||
                   QKeySequence(ke->keyCombination()) == form_.mnu(QStringLiteral("mnuEditRedo"))->shortcut();
        }
        case QEvent::FocusIn: txtEdit_GotFocus(form_); return false;
        case QEvent::FocusOut: txtEdit_LostFocus(form_); return false;
        default: return false;
        }
    }

    bool snapEvent(QEvent* event)
    {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::RightButton) return false;
        cmdSnap_MouseDown(form_, 2);
        return true;
    }

    // The boxes of the radius panel are the control a redraw gives the focus
    // back to; the scale list hands it to the canvas.
    void noteFocus(QObject* watched)
    {
        if (watched == form_.txtRadius || watched == form_.txtCircleStart || watched == form_.txtCircleEnd)
            tool().LastFocusControl = static_cast<QWidget*>(watched);
        else if (watched == form_.cmbScale)
            tool().LastFocusControl = form_.picVT;
    }

    bool numberBoxEvent(QObject* watched, QEvent* event)
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && watched == form_.txtRadius) cmdCircle_Click(form_);
        if (enter && watched == form_.txtCircleStart) form_.txtCircleEnd->setFocus();
        // Editing and movement keys pass; typed characters go through the filter.
        const QString text = ke->text();
        if (enter) return true;
        if (text.isEmpty() || ke->key() == Qt::Key_Backspace) return false;
        const int ch = text.at(0).unicode();
        if (ch < 32 || ch == 127) return false;
        return NumberKeyFilter(ch) == 0;
    }

    FrmVT& form_;
};

// The virtual-key code of a key the main window acts on, 0 for the rest:
// the equals/plus and minus keys of the main keyboard only, not the pad's.
int keyCodeOf(const QKeyEvent* ke)
{
    const bool pad = ke->modifiers() & Qt::KeypadModifier;
    const int k = ke->key();
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return pad ? 0 : 187;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return pad ? 0 : 189;
    default: return k >= Qt::Key_A && k <= Qt::Key_Z ? k : 0;
    }
}

// The main window sees every key of its own controls first: the focused
// control's key goes to Form_KeyDown (and, on the canvas, to picVT_KeyDown)
// before the control has it. Esc goes no further.
class KeyPreview final : public QObject {
public:
    KeyPreview(FrmVT& form, QObject* parent) : QObject(parent), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || frmVT() != &form_) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != &form_) return false;
        const auto* ke = static_cast<QKeyEvent*>(event);
        // Only the first receiver: a key that a control passes on reaches
        // its parents too. A box shown by the key's own command takes the
        // focus, and the window may have none yet when the key goes on to
        // the parents, so the first receiver is remembered rather than
        // judged by the focus again.
        if (passedOn(ke, w)) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w != focus : !w->isWindow()) return false;
        first_ = {ke, ke->timestamp(), ke->key(), ke->modifiers(), w};
        try {
            const int code = keyCodeOf(ke), shift = shiftOf(ke->modifiers());
            if (code != 0) {
                Form_KeyDown(form_, code, shift);
                if (w == form_.picVT && frmVT() == &form_) picVT_KeyDown(form_, code, shift);
            }
            const QString text = ke->text();
            if (code == 27 || (!text.isEmpty() && Form_KeyPress(form_, text.at(0).unicode()) == 0)) return true;
        } catch (const std::bad_alloc&) {
            app::ReportError(QStringLiteral("Keyboard"), platform::currentError(std::current_exception()));
        } catch (...) {
            app::NoteIgnoredError(std::current_exception());
        }
        return false;
    }

private:
    // The key the window last saw first, and the control that had it.
    struct FirstReceiver {
        const QKeyEvent* event = nullptr;
        quint64 timestamp = 0;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QPointer<QWidget> receiver;
    };

    bool passedOn(const QKeyEvent* ke, const QWidget* w) const
    {
        return ke == first_.event && ke->timestamp() == first_.timestamp && ke->key() == first_.key &&
               ke->modifiers() == first_.modifiers && first_.receiver && w != first_.receiver &&
               w->isAncestorOf(first_.receiver);
    }

    FrmVT& form_;
    FirstReceiver first_;
};

QFrame* overlay(QWidget* parent, const char* name, const QString& style)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->setStyleSheet(style);
    f->hide();
    return f;
}

// A cross-hair line: grey and dotted along the widget's longer side. It
// paints itself, as a style-sheet border on a one-pixel-wide frame is not
// drawn.
class GuideLine final : public QFrame {
public:
    GuideLine(QWidget* parent, const char* name) : QFrame(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        if (height() > width()) p.drawLine(0, 0, 0, height() - 1);
        else p.drawLine(0, 0, width() - 1, 0);
    }
};

QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption, double left, double width)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    platform::twips::move(b, left, 45, width, 315);
    b->show();
    return b;
}

template <class F>
void onClick(QAbstractButton* b, F f)
{
    QObject::connect(b, &QAbstractButton::clicked, b, [f] { app::IgnoreErrors(f); });
}

template <class F>
void onChange(QLineEdit* box, F f)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [f] { app::IgnoreErrors(f); });
}

template <class F>
void onMenu(FrmVT& form, const char* name, F f)
{
    QAction* a = form.mnu(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, a, [f] { app::IgnoreErrors(f); });
}

}  // namespace

void watchCanvasControl(QWidget* control)
{
    QWidget* window = control->window();
    if (QObject* filter = window ? window->findChild<QObject*>(QStringLiteral("canvasEvents"), Qt::FindDirectChildrenOnly)
                                 : nullptr)
        control->installEventFilter(filter);
}

void ConnectCanvasEvents(FrmVT& form)
{
    FrmVT* f = &form;
    auto* filter = new CanvasEventFilter(form, &form);
    filter->setObjectName(QStringLiteral("canvasEvents"));
    qApp->installEventFilter(new KeyPreview(form, &form));
    form.picVT->setMouseTracking(true);
    // The controls over the canvas; those loaded later are watched as they
    // are made (watchCanvasControl).
    (*form.lbl)(0)->installEventFilter(filter);
    (*form.img)(0)->installEventFilter(filter);
    for (QObject* o : std::initializer_list<QObject*>{form.picVT, form.picGrip, form.txtEdit, form.cmdSnap,
                                                      form.txtRadius, form.txtCircleStart, form.txtCircleEnd})
        o->installEventFilter(filter);
    form.cmbScale->installEventFilter(filter);
    if (form.cmbScale->lineEdit()) form.cmbScale->lineEdit()->installEventFilter(filter);

    // The cross-hair and the band over the canvas.
    form.LineV = new GuideLine(form.picVT, "LineV");
    form.LineH = new GuideLine(form.picVT, "LineH");
    form.shpSelect = overlay(form.picVT, "shpSelect", QStringLiteral("border: 1px dashed black;"));
    form.shpSelectLight = overlay(form.picVT, "shpSelectLight", QStringLiteral("border: 1px dashed #C0C0C0;"));

    // The snap and line-weight buttons of the tool bar, beside cmdSnap.
    form.cmdSnapLower = toolButton(form.picTools, "cmdSnapLower", QStringLiteral("<"), 1395, 255);
    form.cmdSnapLower->setToolTip(QStringLiteral("Halve Snap"));
    form.cmdSnapHigher = toolButton(form.picTools, "cmdSnapHigher", QStringLiteral(">"), 1665, 255);
    form.cmdSnapHigher->setToolTip(QStringLiteral("Double Snap"));
    {
        QWidget* tools = form.picTools;
        form.cmdDrawWidth = std::make_unique<platform::ControlArray<QPushButton>>([tools](int i) {
            QPushButton* b = toolButton(tools, "cmdDrawWidth", i == 0 ? QStringLiteral("Heavy") : QStringLiteral("Thin"),
                                        1950 + 480 * i, 465);
            b->setProperty("index", i);
            b->setToolTip(i == 0 ? QStringLiteral("Heavy Lines") : QStringLiteral("Thin Lines"));
            return b;
        });
        form.cmdDrawWidth->load(1);
    }

    // Canvas neighbours.
    onChange(form.txtEdit, [f] { txtEdit_Change(*f); });
    onChange(form.txtRadius, [f] { txtRadius_Change(*f); });
    onChange(form.txtCircleStart, [f] { txtCircleStart_Change(*f); });
    onChange(form.txtCircleEnd, [f] { txtCircleEnd_Change(*f); });
    QObject::connect(form.cmbScale, &QComboBox::activated, form.cmbScale,
                     [f] { app::IgnoreErrors([f] { cmbScale_Click(*f); }); });

    // Buttons.
    onClick(form.cmdReset, [f] { cmdReset_Click(*f); });
    onClick(form.cmdScaleOK, [f] { cmdScaleOK_Click(*f); });
    onClick(form.cmdSnap, [f] { cmdSnap_Click(*f); });
    onClick(form.cmdSnapLower, [f] { cmdSnapLower_Click(*f); });
    onClick(form.cmdSnapHigher, [f] { cmdSnapHigher_Click(*f); });
    onClick(form.cmdDesignSymbol, [f] { cmdDesignSymbol_Click(*f); });
    onClick(form.cmdSaveSymbol, [f] { cmdSaveSymbol_Click(*f); });
    onClick((*form.cmdDrawWidth)(0), [f] { cmdDrawWidth_Click(*f, 0); });
    onClick((*form.cmdDrawWidth)(1), [f] { cmdDrawWidth_Click(*f, 1); });
    onClick(form.cmdCircle, [f] { cmdCircle_Click(*f); });
    form.cmdZoomIn->forEach([f](int, QPushButton* b) { onClick(b, [f] { cmdZoomIn_Click(*f); }); });
    form.cmdZoomOut->forEach([f](int, QPushButton* b) { onClick(b, [f] { cmdZoomOut_Click(*f); }); });

    // Menu items.
    onMenu(form, "mnuOptionReset", [f] { cmdReset_Click(*f); });
    onMenu(form, "mnuEditSelectAll", [f] { mnuEditSelectAll_Click(*f); });
    onMenu(form, "mnuEditCopy", [f] { mnuEditCopy_Click(*f); });
    onMenu(form, "mnuEditMove", [f] { mnuEditMove_Click(*f); });
    onMenu(form, "mnuEditPaste", [f] { mnuEditPaste_Click(*f); });
    onMenu(form, "mnuEditDelete", [f] { mnuEditDelete_Click(*f); });
    onMenu(form, "mnuEditUndo", [f] { mnuEditUndo_Click(*f); });
    onMenu(form, "mnuEditRedo", [f] { mnuEditRedo_Click(*f); });
    onMenu(form, "mnuEditRepeat", [f] { mnuEditRepeat_Click(*f); });
    onMenu(form, "mnuEditZoomIn", [f] { mnuEditZoomIn_Click(*f); });
    onMenu(form, "mnuEditZoomOut", [f] { mnuEditZoomOut_Click(*f); });
    onMenu(form, "mnuOptionSnap", [f] { cmdSnap_Click(*f); });
    onMenu(form, "mnuEditSaveUserSymbol", [f] { mnuEditSaveUserSymbol_Click(*f); });
}

}  // namespace mainwindow
