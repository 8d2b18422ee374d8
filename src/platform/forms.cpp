#include "platform/forms.h"

#include "platform/screen.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

// Without a transient parent, Qt makes a parentless dialog transient for
// its own hidden group-leader window, which lets the main window cover it.
// The show event comes after the native window is made and before it is
// mapped, when the window manager still reads the hint.
class StayAboveMainForm final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) makeTransient(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void makeTransient(QWidget* form)
    {
        QWidget* main = mainForm();
        if (!main || main == form || !form->isWindow()) return;
        QWindow* window = form->windowHandle();
        QWindow* above = main->windowHandle();
        if (window && above && window->transientParent() != above) window->setTransientParent(above);
    }
};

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

void keepAboveMainForm(QWidget* form)
{
    const QString name = QStringLiteral("stayAboveMainForm");
    if (!form || form->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new StayAboveMainForm(form);
    filter->setObjectName(name);
    form->installEventFilter(filter);
}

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

}  // namespace platform
