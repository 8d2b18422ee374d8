#pragma once
// A prompt handler for tests: answers from a script, records every box shown,
// and fails the test (answering Cancel, or OK for an OK-only box) when a box
// appears that the script did not expect, so no test ever hangs on a dialog.
#include "platform/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

struct ShownPrompt {
    bool isInput = false;
    QString prompt;
    QString title;
    int buttons = 0;
    QString defaultText;
    bool masked = false;
};

class ScriptedPrompts final : public platform::PromptHandler {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Answers for the next message boxes, in order; meanwhile, when given,
    // runs while that box waits, as the user's clicks elsewhere would.
    void answerMsgBox(int answer, std::function<void()> meanwhile = {})
    {
        msgAnswers_.push_back({answer, std::move(meanwhile)});
    }
    // Texts for the next input boxes, in order ("" stands for Cancel).
    void answerInputBox(const QString& text) { inputAnswers_.push_back(text); }
    // OK-only boxes need no scripted answer when this is on (the default).
    void setAcceptOkOnly(bool on) { acceptOkOnly_ = on; }

    const std::vector<ShownPrompt>& shown() const { return shown_; }
    QStringList shownTexts() const;
    void clearShown() { shown_.clear(); }
    bool scriptUsedUp() const { return msgAnswers_.empty() && inputAnswers_.empty(); }

    int msgBox(const platform::MsgBoxRequest& request) override;
    QString inputBox(const platform::InputBoxRequest& request) override;

private:
    struct MsgAnswer {
        int answer;
        std::function<void()> meanwhile;
    };
    std::deque<MsgAnswer> msgAnswers_;
    std::deque<QString> inputAnswers_;
    std::vector<ShownPrompt> shown_;
    bool acceptOkOnly_ = true;
};

// The handler installed for the running test.
ScriptedPrompts& prompts();

}  // namespace testsupport
