/*
 * Gives windows built from plain widgets the keys and frame of a dialog. An event filter turns
 * Enter or Return on a focused push button into a click, and a window-wide Escape shortcut presses
 * the cancel button or closes the window. setUpDialogWindow sizes a window from twips and marks it
 * for deletion on close.
 */
#include "dialogs/dialog_window.h"

#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace dialogs {

namespace {

// Enter or Return on a focused button clicks it, as Space does.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        button->click();
        // Returning true consumes the key, so the button does not also receive it; a disabled
        // button or any other target lets the key pass on.
        return true;
    }
};

}  // namespace

void useDialogKeys(QWidget* form, QAbstractButton* cancel)
{
    useDialogKeys(form, [cancel] { return cancel; });
}

void useDialogKeys(QWidget* form, std::function<QAbstractButton*()> cancel)
{
    auto* enter = new EnterPressesButton(form);
    // Only the push buttons that exist now get the filter; the filter and the shortcut are
    // children of the form and are deleted with it.
    for (QPushButton* button : form->findChildren<QPushButton*>()) button->installEventFilter(enter);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), form);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, form, [form, cancel = std::move(cancel)] {
        // The cancel callback is asked at each press; with no button or a disabled one, Escape
        // closes the window instead.
        QAbstractButton* button = cancel();
        if (button && button->isEnabled()) button->click();
        else form->close();
    });
}

void setUpDialogWindow(QWidget* form, const QString& caption, double innerWidthTwips, double innerHeightTwips)
{
    platform::frameAsDialog(form);
    // Closing deletes the window, which clears any QPointer to it, so showSingleDialog builds a
    // fresh one on the next command.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(caption);
    form->setFont(platform::fontOf(QStringLiteral("Arial"), 8));
    form->setFixedSize(platform::twipsToPixelsX(innerWidthTwips), platform::twipsToPixelsY(innerHeightTwips));
    platform::noteFormLoaded(form);
}

QComboBox* placeEditableCombo(QWidget* form, const char* name, double left, double top, double width,
                              double height)
{
    auto* combo = placeControl<QComboBox>(form, name, left, top, width, height);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void showDialog(QWidget* form) { platform::bringToFront(form); }

}  // namespace dialogs
