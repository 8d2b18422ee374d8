#pragma once
// The program's windows in the order they were loaded, so that they can be
// closed last-loaded first when the program ends; which of them is the main
// window, so that the others stay above it; and how a window is brought to
// the front.
#include <QList>

class QWidget;

namespace platform {

void noteFormLoaded(QWidget* form);
// The main window: noted as loaded, and the window every other one of the
// program stays above.
void noteMainFormLoaded(QWidget* form);
QWidget* mainForm();  // nullptr before it is loaded and once it is gone
QList<QWidget*> loadedForms();  // oldest first; closed windows drop out

// From now on, each time the window is shown it is made transient for the
// main window, so the window manager keeps it above the main window and
// never lets a click on the main window hide it. The widget keeps its
// parent: who owns and deletes it stays as it was. noteFormLoaded does this
// for every window but the main one.
void keepAboveMainForm(QWidget* form);

// Shows the window at the front and active, restored first when it was
// minimised (a maximised window comes back maximised).
void bringToFront(QWidget* form);

}  // namespace platform
