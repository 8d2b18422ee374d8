#include "platform/forms.h"

#include "platform/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

QList<QPointer<QWidget>>& registry()
{
    static QList<QPointer<QWidget>> forms;
    return forms;
}

QPointer<QWidget>& mainFormPointer()
{
    static QPointer<QWidget> form;
    return form;
}

// Runs an action on its window each time the window is about to show: the
// show event comes after the native window is made and before it is mapped,
// when the window manager still reads the window's hints and properties.
class OnShow final : public QObject {
public:
    OnShow(QWidget* form, void (*action)(QWidget*)) : QObject(form), action_(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) action_(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void (*action_)(QWidget*);
};

// Installs the action once per window, by the name given.
void onEveryShow(QWidget* form, const QString& name, void (*action)(QWidget*))
{
    if (!form || form->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new OnShow(form, action);
    filter->setObjectName(name);
    form->installEventFilter(filter);
}

// Without a transient parent, Qt makes a parentless dialog transient for
// its own hidden group-leader window, which lets the main window cover it.
void makeTransient(QWidget* form)
{
    QWidget* main = mainForm();
    if (!main || main == form || !form->isWindow()) return;
    QWindow* window = form->windowHandle();
    QWindow* above = main->windowHandle();
    if (window && above && window->transientParent() != above) window->setTransientParent(above);
}

// ---- the X window system's window properties

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* c, const QByteArray& name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
                              nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propertyOf(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type)
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atomNamed(c, name), type, 0, 1024), nullptr));
    if (!reply || reply->type != type) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The window manager names itself on a window of its own, which the root
// window names.
QString x11WindowManagerName(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    const QByteArray check = propertyOf(c, screen->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.size() < int(sizeof(xcb_window_t))) return {};
    xcb_window_t own = 0;
    std::memcpy(&own, check.constData(), sizeof own);
    return QString::fromUtf8(propertyOf(c, own, "_NET_WM_NAME", atomNamed(c, "UTF8_STRING")));
}

std::optional<QString>& windowManagerOverride()
{
    static std::optional<QString> name;
    return name;
}

const char* const AskedTypes = "askedWindowTypes";

// Asks, as the window is about to be mapped, for the types that leave a
// dialog a close box only. Qt writes the type only when it makes the native
// window or its flags change, so this is asked at every showing.
void askForCloseBoxOnly(QWidget* form)
{
    if (!form->isWindow()) return;
    const QStringList types = dialogWindowTypes(windowManagerName());
    form->setProperty(AskedTypes, types);
    xcb_connection_t* c = x11Connection();
    if (types.isEmpty() || !c || !form->windowHandle()) return;
    std::vector<xcb_atom_t> atoms;
    for (const QString& type : types) atoms.push_back(atomNamed(c, type.toLatin1()));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(form->winId()),
                        atomNamed(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

}  // namespace

void noteFormLoaded(QWidget* form, Stacking stacking)
{
    auto& forms = registry();
    forms.removeIf([form](const QPointer<QWidget>& p) { return !p || p == form; });
    forms.append(form);
    if (form != mainForm() && stacking == Stacking::AboveMainForm) keepAboveMainForm(form);
}

void noteMainFormLoaded(QWidget* form)
{
    mainFormPointer() = form;
    noteFormLoaded(form);
}

QWidget* mainForm() { return mainFormPointer().data(); }

QList<QWidget*> loadedForms()
{
    QList<QWidget*> result;
    for (const auto& p : registry())
        if (p) result.append(p.data());
    return result;
}

void keepAboveMainForm(QWidget* form) { onEveryShow(form, QStringLiteral("stayAboveMainForm"), makeTransient); }

void bringToFront(QWidget* form)
{
    if (!form) return;
    if (form->isMinimized()) form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    form->show();
    form->raise();
    form->activateWindow();
}

void keepInSightBeside(QWidget* form, const QWidget* front)
{
    if (!form || !front || form == front || !form->isVisible() || form->isMinimized() || !front->isVisible()) return;
    const QRect hidden = form->frameGeometry();
    // A window shown a moment ago may not be framed yet: its frame will sit
    // where its inside is now and be as wide as the other window's, both
    // framed by the same window manager.
    QRect cover = front->frameGeometry();
    if (cover == front->geometry()) {
        const QRect inside = form->geometry();
        cover.setSize(cover.size() + hidden.size() - inside.size());
    }
    if (!cover.contains(hidden)) return;
    const ScreenMetrics metrics = screenMetrics();
    const QRect screen(0, 0, metrics.WidthPixels, metrics.HeightPixels);
    // A small gap, so that the two frames read as two windows.
    constexpr int Gap = 8;
    const QPoint places[] = {
        {hidden.x(), cover.bottom() + 1 + Gap},
        {hidden.x(), cover.top() - Gap - hidden.height()},
        {cover.right() + 1 + Gap, hidden.y()},
        {cover.left() - Gap - hidden.width(), hidden.y()},
    };
    auto coveredArea = [&cover](const QRect& r) {
        const QRect both = r.intersected(cover);
        return both.isEmpty() ? 0LL : qint64(both.width()) * both.height();
    };
    QPoint best = hidden.topLeft();
    qint64 least = coveredArea(hidden);
    for (QPoint place : places) {
        // Held on the screen; a window larger than the screen keeps its
        // top left corner on it.
        place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - hidden.width())));
        place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - hidden.height())));
        const qint64 area = coveredArea(QRect(place, hidden.size()));
        if (area < least) {
            least = area;
            best = place;
        }
    }
    if (best != hidden.topLeft()) form->move(best);
}

void frameAsDialog(QWidget* form)
{
    if (!form) return;
    // The title bar and its close box; no minimise or maximise box.
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
    onEveryShow(form, QStringLiteral("closeBoxOnly"), askForCloseBoxOnly);
}

QString windowManagerName()
{
    if (windowManagerOverride()) return *windowManagerOverride();
    xcb_connection_t* c = x11Connection();
    return c ? x11WindowManagerName(c) : QString();
}

void overrideWindowManagerName(std::optional<QString> name) { windowManagerOverride() = std::move(name); }

QStringList dialogWindowTypes(const QString& windowManager)
{
    // Openbox draws the minimise and maximise boxes on every window but
    // those of the tool-bar and menu types, whatever the window's hints ask
    // for; a tool-bar window keeps its title bar, its close box and its
    // place above the window it is transient for. Window managers go by the
    // first type they know; the dialog type follows for one that does not
    // know the tool-bar type.
    if (windowManager.compare(QLatin1String("Openbox"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR"), QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"),
                QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")};
    return {};
}

QStringList askedWindowTypes(const QWidget* form)
{
    return form ? form->property(AskedTypes).toStringList() : QStringList();
}

}  // namespace platform
