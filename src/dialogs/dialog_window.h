#pragma once
// The frame shared by the printer dialogs: a window with a fixed single
// border and a close box, no minimise or maximise box, an inner area given
// in twips, the controls' font, and discarded when it closes.
#include "app/file_utils.h"
#include "platform/twips_geometry.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace dialogs {

// A control of the window, named and placed in twips; the arguments before
// the parent are the control's own (its caption).
template <class T, class... Args>
T* placeControl(QWidget* form, const char* name, double left, double top, double width, double height,
                Args&&... args)
{
    auto* control = new T(std::forward<Args>(args)..., form);
    control->setObjectName(QLatin1String(name));
    platform::twips::move(control, left, top, width, height);
    return control;
}
// A combo box with an editable text and a drop-down list; typing adds no item.
QComboBox* placeEditableCombo(QWidget* form, const char* name, double left, double top, double width,
                              double height);

// The desktop's keys on a window built from plain widgets: Escape presses
// cancel, and Enter or Return presses the button that has the focus (Space
// already does). Call once the window's buttons exist.
void useDialogKeys(QWidget* form, QAbstractButton* cancel);
// The same where the button that Escape presses depends on the step the
// window is in; cancel answers it at each press.
void useDialogKeys(QWidget* form, std::function<QAbstractButton*()> cancel);

void setUpDialogWindow(QWidget* form, const QString& caption, double innerWidthTwips, double innerHeightTwips);
// Shows the window without making it modal and brings it to the front.
void showDialog(QWidget* form);

// The command that opens a single-instance dialog: creates it, runs its
// Form_Load and centres it when it is not open, then shows it. True when it
// was created.
template <class Form>
bool showSingleDialog(QPointer<Form>& instance)
{
    const bool create = instance.isNull();
    if (create) {
        instance = new Form();
        instance->Form_Load();
        app::CenterForm(instance);
    }
    showDialog(instance);
    return create;
}

}  // namespace dialogs
