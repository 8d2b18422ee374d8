#pragma once
// The program's windows in the order they were loaded, so that they can be
// closed last-loaded first when the program ends.
#include <QList>

class QWidget;

namespace platform {

void noteFormLoaded(QWidget* form);
QList<QWidget*> loadedForms();  // oldest first; closed windows drop out

}  // namespace platform
