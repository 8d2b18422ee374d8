#include "platform/forms.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

void noteFormLoaded(QWidget* form)
{
    auto& forms = registry();
    forms.removeIf([form](const QPointer<QWidget>& p) { return !p || p == form; });
    forms.append(form);
    if (form != mainForm()) keepAboveMainForm(form);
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

}  // namespace platform
