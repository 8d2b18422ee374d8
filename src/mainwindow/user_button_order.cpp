#include "mainwindow/user_button_order.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/menu_items.h"
#include "mainwindow/mouse_codes.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "palette/device_buttons.h"
#include "platform/control_array.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/twips_geometry.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/user_buttons.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>

namespace mainwindow {

namespace {

using app::IgnoreErrors;

bool isUserButton(int index) { return index > model::editState().LastBuiltInButton; }

// The drag pointer: an arrow carrying a dashed button outline.
QPixmap dragPointerPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(10, 14, 20, 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(10, 18), QPoint(7, 11),
                            QPoint(12, 11)}));
    return picture;
}

// Button `to` takes the picture and the tag of button `from`; its tip
// names its new symbol.
void takeButton(QPushButton* to, const QPushButton* from)
{
    palette::setPicture(to, palette::Picture(from));
    palette::setTag(to, palette::Tag(from));
    palette::setToolTipText(to, palette::Tag(to));
}

// The shown palette button under a point of the client area, else -1.
std::int16_t paletteButtonAt(FrmVT& form, const QPoint& inClient)
{
    QWidget* w = form.client()->childAt(inClient);
    for (; w && w != form.client(); w = w->parentWidget()) {
        if (w->objectName() != QLatin1String("cmdSym")) continue;
        const int i = w->property("index").toInt();
        if (form.cmdSym->isLoaded(i) && (*form.cmdSym)(i) == w) return static_cast<std::int16_t>(i);
    }
    return -1;
}

// Which right edge "Save User Symbol Order" takes for the user-button
// columns; 0 where it keeps its place.
int saveButtonRightEdge(int columns)
{
    switch (columns) {
    case 2: return 15300;
    case 3: return 15730;
    case 4: return 16170;
    default: return 0;
    }
}

// The palette buttons' presses and releases. A press other than the left
// one belongs to its button alone: it does not reach the window's
// background. A left release ends the drag under way, on the palette button
// under the pointer or on none; the press grabbed the pointer for the
// dragged button, so the release always comes to it.
class PaletteButtonMouse final : public QObject {
public:
    explicit PaletteButtonMouse(FrmVT& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
        const auto* e = static_cast<QMouseEvent*>(event);
        auto* b = static_cast<QWidget*>(watched);
        const auto index = static_cast<std::int16_t>(b->property("index").toInt());
        const int button = buttonOf(e->button());
        if (type == QEvent::MouseButtonPress) {
            const auto x = static_cast<float>(platform::pixelsToTwipsX(qRound(e->position().x())));
            const auto y = static_cast<float>(platform::pixelsToTwipsY(qRound(e->position().y())));
            cmdSym_MouseDown(form_, index, button, shiftOf(e->modifiers()), x, y);
            return button != 1;
        }
        if (button == 1 && tool().DragInProgress) {
            IgnoreErrors([&] {
                const std::int16_t target = paletteButtonAt(form_, b->mapTo(form_.client(), e->position().toPoint()));
                if (target >= 0) cmdSym_DragDrop(form_, target);
                else EndUserButtonDrag(form_);
            });
        }
        return false;
    }

private:
    FrmVT& form_;
};

}  // namespace

void cmdSym_MouseDown(FrmVT& form, std::int16_t Index, int Button, int, float X, float Y)
{
    IgnoreErrors([&] {
        // 1. The left button is the click's; reordering takes every press.
        if (Button == 1 || tool().ChangingButtonOrder) return;
        // 3. Built-in buttons have no commands of their own here.
        if (!isUserButton(Index)) return;
        QPushButton* b = (*form.cmdSym)(Index);
        // 2. The Manage commands act on this button.
        if (Button == 2) {
            usersymbols::library().ManagedButton = Index;
            if (QMenu* manage = form.menuOf(QStringLiteral("mnuManage")))
                manage->popup(b->mapToGlobal(QPoint(platform::twipsToPixelsX(X), platform::twipsToPixelsY(Y))));
            return;
        }
        // 4. The middle button shows the button released.
        if (Button == 4)
            palette::setPicture(b, usersymbols::library().plainPicture(Index - model::editState().LastBuiltInButton - 1));
    });
}

void mnuManageButtonOrder_Click(FrmVT& form)
{
    // 1. Only for a user button the popup was opened on.
    if (!isUserButton(usersymbols::library().ManagedButton)) return;
    // 2.-6., each step's failure passed over.
    app::ResumeNext({
        [&] { tool().ChangingButtonOrder = True; },
        [&] {
            platform::MsgBox(QStringLiteral("Click and Drag the button to its new position. Click \"Save User Symbol "
                                            "Order\" when through."));
        },
        // Every user button can be dragged once the mode is on: the drags
        // start from the palette mouse move.
        [&] {
            const int right = saveButtonRightEdge(model::editState().UserButtonColumns);
            if (right != 0)
                platform::twips::setLeft(form.cmdSaveSymbolOrder, right - platform::twips::Width(form.cmdSaveSymbolOrder));
            form.cmdSaveSymbolOrder->raise();
            form.cmdSaveSymbolOrder->show();
        },
        [&] { form.picScale->hide(); },
    });
}

void BeginUserButtonDrag(FrmVT& form, std::int16_t Index, int Button)
{
    ToolState& t = tool();
    if (Button != 1 || !t.ChangingButtonOrder || t.DragInProgress || !isUserButton(Index)) return;
    QPushButton* b = (*form.cmdSym)(Index);
    t.DragPicture = palette::Picture(b);
    b->setCursor(QCursor(form.imgDrag->pixmap(), 0, 0));
    t.DragSourceIndex = Index;
    t.DragSourceTag = palette::Tag(b);
    t.DragInProgress = True;
}

void cmdSym_DragDrop(FrmVT& form, std::int16_t Index)
{
    ToolState& t = tool();
    const std::int16_t s = t.DragSourceIndex;
    const std::int16_t target = Index;
    // 1. Onto a built-in button or back onto itself: nothing moves.
    if (isUserButton(target) && isUserButton(s) && target != s) {
        platform::ControlArray<QPushButton>& cmdSym = *form.cmdSym;
        // 2., 3. The buttons between make room, each one place towards s.
        t.DropTargetIndex = target;
        if (target < s)
            for (int i = s; i > target; --i) IgnoreErrors([&] { takeButton(cmdSym(i), cmdSym(i - 1)); });
        else
            for (int i = s; i < target; ++i) IgnoreErrors([&] { takeButton(cmdSym(i), cmdSym(i + 1)); });
        // 4. The dragged symbol in its new place; the names follow the buttons.
        IgnoreErrors([&] {
            QPushButton* b = cmdSym(target);
            palette::setPicture(b, t.DragPicture);
            palette::setTag(b, t.DragSourceTag);
            palette::setToolTipText(b, t.DragSourceTag);
        });
        usersymbols::LibraryState& lib = usersymbols::library();
        const int first = model::editState().LastBuiltInButton + 1;
        for (int k = 0; k < lib.UserSymbolCount && k < lib.UserSymbolNames.size(); ++k)
            IgnoreErrors([&] { lib.UserSymbolNames[k] = palette::Tag(cmdSym(first + k)); });
    }
    // 5.
    EndUserButtonDrag(form);
}

void EndUserButtonDrag(FrmVT& form)
{
    ToolState& t = tool();
    IgnoreErrors([&] {
        if (t.DragSourceIndex >= 0 && form.cmdSym->isLoaded(t.DragSourceIndex))
            (*form.cmdSym)(t.DragSourceIndex)->unsetCursor();
    });
    t.DragInProgress = False;
}

void cmdSaveSymbolOrder_Click(FrmVT& form)
{
    ToolState& t = tool();
    IgnoreErrors([&] { form.cmdSaveSymbolOrder->hide(); });
    t.DragPicture = QImage();
    t.DragSourceIndex = -1;
    t.DropTargetIndex = -1;
    t.DragSourceTag.clear();
    t.ChangingButtonOrder = False;
    // A failed write is told, and the reload below then shows the order
    // the list file still holds.
    try {
        usersymbols::WriteLibraryStructure();
    } catch (const platform::RuntimeError& e) {
        app::ReportErrorEveryTime(QStringLiteral("Save User Symbol Order"), e);
    }
    // The armed user button would now place the symbol that took its place.
    model::EditState& edit = model::editState();
    if (isUserButton(edit.SelectedButton) || isUserButton(t.PreviousButton)) {
        edit.SelectedButton = -1;
        t.PreviousButton = -1;
    }
    app::ResumeNext({
        [] { usersymbols::ReadLibraryStructure(); },
        [] { usersymbols::LoadUserSymbols(); },
        [] { usersymbols::ShowUserSymbolButtons(); },
        [&] { form.picScale->show(); },
    });
}

void RoutePaletteMouseButtons(FrmVT& form)
{
    auto* filter = new PaletteButtonMouse(form);
    form.cmdSym->forEach([filter](int, QPushButton* b) { b->installEventFilter(filter); });
}

void ConnectUserButtonOrder(FrmVT& form)
{
    form.imgDrag->setPixmap(dragPointerPicture());
    connectMenuItem(form, "mnuManageButtonOrder", mnuManageButtonOrder_Click);
    FrmVT* f = &form;
    QObject::connect(form.cmdSaveSymbolOrder, &QPushButton::clicked, &form,
                     [f] { IgnoreErrors([f] { cmdSaveSymbolOrder_Click(*f); }); });
}

}  // namespace mainwindow
