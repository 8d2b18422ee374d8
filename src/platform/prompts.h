#pragma once
// Message and input boxes with the classic button and answer constants. The
// default handler shows modal Qt dialogs; tests install a scripted handler.
#include <QString>

namespace platform {

enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum VbMsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The caption a box shows when its caller gives none.
inline const QString& programTitle()
{
    static const QString title = QStringLiteral("Voltrane");
    return title;
}

struct MsgBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;  // already resolved: never empty
};

struct InputBoxRequest {
    QString prompt;
    QString title;  // already resolved: never empty
    QString defaultText;
    bool masked = false;  // each typed character shown as a dot (pass phrases)
};

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual int msgBox(const MsgBoxRequest& request) = 0;
    // Returns the typed text, or an empty text when the user cancels.
    virtual QString inputBox(const InputBoxRequest& request) = 0;
};

// Replaces the handler; nullptr restores the real dialogs. The caller keeps ownership.
void setPromptHandler(PromptHandler* handler);

int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
// An input box whose entry field masks what is typed; starts empty.
QString PassPhraseBox(const QString& prompt, const QString& title = QString());
// How many of the boxes above are waiting for an answer just now.
int promptsWaiting();

}  // namespace platform
