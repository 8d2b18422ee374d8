#pragma once
// Routing a menu item to its handler. A checkable item's handler decides
// its own check mark (it inverts it, or sets it from its option), so the
// mark Qt flips on a click is put back before the handler runs: the handler
// sees the item as it stood, whether the user or the program clicked it.
#include "app/error_report.h"
#include "mainwindow/frm_vt.h"

#include <QAction>

namespace mainwindow {

inline void connectMenuItem(FrmVT& form, const char* name, void (*handler)(FrmVT&))
{
    QAction* item = form.mnu(QString::fromLatin1(name));
    FrmVT* f = &form;
    QObject::connect(item, &QAction::triggered, item, [f, item, handler] {
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        app::IgnoreErrors([&] { handler(*f); });
    });
}

}  // namespace mainwindow
