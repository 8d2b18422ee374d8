/*
 * Shows message and input boxes through a replaceable handler, by default modal Qt dialogs above
 * the active or main window. The style value is split into bit fields: the low three bits pick the
 * buttons, bits 4 to 6 the icon, and bits 8 and 9 the default button. The clicked button maps back
 * to its classic answer code. Every public box counts itself as waiting for its whole run, so
 * promptsWaiting includes boxes opened from inside another box.
 */
#include "platform/prompts.h"

#include "platform/forms.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform {
namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonSpec> buttonsFor(int style)
{
    // Styles 6 and 7 fall to the default, a lone OK button. For example, 35 (vbYesNoCancel plus
    // vbQuestion) masks to 3.
    switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box stays above the window it was asked from: the active one, or the
// main window when none of the program's windows is active (the program in
// the background, or the box asked for between two windows).
QWidget* boxOwner()
{
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainForm();
}

class DialogPrompts final : public PromptHandler {
public:
    int msgBox(const MsgBoxRequest& request) override
    {
        QMessageBox box(iconFor(request.buttons), request.title, request.prompt, QMessageBox::NoButton,
                        boxOwner());
        frameAsDialog(&box);
        const auto specs = buttonsFor(request.buttons);
        QMessageBox::StandardButtons all;
        for (const auto& s : specs) all |= s.button;
        box.setStandardButtons(all);
        // Bits 8 and 9 give a zero-based index: vbDefaultButton2 (256) gives 1, the second button.
        // An index past the last button, such as 512 on a two-button box, leaves Qt's own default.
        const std::size_t defaultIndex = static_cast<std::size_t>((request.buttons >> 8) & 3);
        if (defaultIndex < specs.size()) box.setDefaultButton(specs[defaultIndex].button);
        // Escape answers Cancel where there is one, else the only button.
        for (const auto& s : specs)
            if (s.answer == vbCancel || specs.size() == 1) box.setEscapeButton(s.button);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const auto& s : specs)
            if (s.button == clicked) return s.answer;
        // When no button matches the click, a one-button box answers with its only button and any
        // other box answers vbCancel.
        return specs.size() == 1 ? specs.front().answer : vbCancel;
    }

    QString inputBox(const InputBoxRequest& request) override
    {
        QInputDialog box(boxOwner());
        box.setWindowTitle(request.title);
        box.setLabelText(request.prompt);
        box.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
        box.setTextValue(request.defaultText);
        frameAsDialog(&box);
        // Cancel and an accepted empty entry both give an empty text, so callers cannot tell them
        // apart.
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }
};

PromptHandler*& currentHandler()
{
    // Not owned here: whoever calls setPromptHandler keeps the handler alive while it is
    // installed.
    static PromptHandler* handler = nullptr;
    return handler;
}

PromptHandler& handler()
{
    static DialogPrompts dialogs;
    PromptHandler* h = currentHandler();
    return h ? *h : dialogs;
}

QString resolvedTitle(const QString& title) { return title.isEmpty() ? programTitle() : title; }

int& waiting()
{
    static int count = 0;
    return count;
}

// Counts a box for as long as it waits, however it ends.
struct Waiting {
    Waiting() { ++waiting(); }
    ~Waiting() { --waiting(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

}  // namespace

void setPromptHandler(PromptHandler* h) { currentHandler() = h; }

int promptsWaiting() { return waiting(); }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    // Held for the whole call, so the count falls again even when the handler throws.
    const Waiting box;
    return handler().msgBox({prompt, buttons, resolvedTitle(title)});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const Waiting box;
    return handler().inputBox({prompt, resolvedTitle(title), defaultText});
}

QString PassPhraseBox(const QString& prompt, const QString& title)
{
    const Waiting box;
    return handler().inputBox({prompt, resolvedTitle(title), QString(), true});
}

}  // namespace platform
