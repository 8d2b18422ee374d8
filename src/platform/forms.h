#pragma once
// The program's windows in the order they were loaded, so that they can be
// closed last-loaded first when the program ends; which of them is the main
// window, so that the others stay above it; how a window is brought to the
// front; how a window is kept in sight beside another; and how a dialog is
// framed.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

// How a window stacks with the main window: a dialog stays above it; a
// window of its own (the help) is one the main window can come above, and
// it is minimised and restored alone.
enum class Stacking { AboveMainForm, OwnWindow };

void noteFormLoaded(QWidget* form, Stacking stacking = Stacking::AboveMainForm);
// The main window: noted as loaded, and the window every other one of the
// program stays above.
void noteMainFormLoaded(QWidget* form);
QWidget* mainForm();  // nullptr before it is loaded and once it is gone
QList<QWidget*> loadedForms();  // oldest first; closed windows drop out

// From now on, each time the window is shown it is made transient for the
// main window, so the window manager keeps it above the main window and
// never lets a click on the main window hide it. The widget keeps its
// parent: who owns and deletes it stays as it was. noteFormLoaded does this
// for every window but the main one and those of their own.
void keepAboveMainForm(QWidget* form);

// Shows the window at the front and active, restored first when it was
// minimised (a maximised window comes back maximised).
void bringToFront(QWidget* form);

// When the shown window `form` lies wholly within the frame of `front`, which
// has just come in front of it (and so hides it entirely), moves it just
// beside `front` (below, above, right or left, whichever leaves most of it
// in sight on the screen), so that clicks meant for it can reach it. A
// window partly in sight, minimised or hidden is left where it is.
void keepInSightBeside(QWidget* form, const QWidget* front);

// Frames the window as a dialog: a title bar with its close box only, no
// minimise or maximise box, whatever window manager draws the frame. Its
// size stays as the window's own code sets it: a window given a fixed size
// cannot be sized by the user.
void frameAsDialog(QWidget* form);

// The name the running window manager gives itself ("Openbox"), empty where
// there is none to ask. A test may stand in for it.
QString windowManagerName();
void overrideWindowManagerName(std::optional<QString> name);

// The window types (EWMH names, the one to go by first) that a dialog asks
// the named window manager for, when the dialog type Qt gives it is not
// enough for a close box only; empty where it is enough.
QStringList dialogWindowTypes(const QString& windowManager);

// The window types frameAsDialog asked for when the window last showed;
// empty when it left them to Qt.
QStringList askedWindowTypes(const QWidget* form);

}  // namespace platform
