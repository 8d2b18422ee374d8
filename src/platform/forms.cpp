#include "platform/forms.h"

#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

QList<QPointer<QWidget>>& registry()
{
    static QList<QPointer<QWidget>> forms;
    return forms;
}

}  // namespace

void noteFormLoaded(QWidget* form)
{
    auto& forms = registry();
    forms.removeIf([form](const QPointer<QWidget>& p) { return !p || p == form; });
    forms.append(form);
}

QList<QWidget*> loadedForms()
{
    QList<QWidget*> result;
    for (const auto& p : registry())
        if (p) result.append(p.data());
    return result;
}

}  // namespace platform
