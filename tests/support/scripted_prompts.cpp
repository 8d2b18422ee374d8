/*
 * Implements the scripted prompt handler. Constructing it installs it as the platform's prompt
 * handler, and destroying it removes it, so one instance at a time is expected. Each box is
 * appended to shown_ before an answer is chosen. The answer then comes from the front of that
 * box's queue. A box the script did not provide for fails the test and gets a fallback answer.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedPrompts::ScriptedPrompts() { platform::setPromptHandler(this); }

ScriptedPrompts::~ScriptedPrompts() { platform::setPromptHandler(nullptr); }

// Only the prompt texts are kept, in the order the boxes appeared, so a test can compare the whole
// sequence in one check.
QStringList ScriptedPrompts::shownTexts() const
{
    QStringList texts;
    for (const auto& p : shown_) texts << p.prompt;
    return texts;
}

int ScriptedPrompts::msgBox(const platform::MsgBoxRequest& request)
{
    shown_.push_back({false, request.prompt, request.title, request.buttons, {}});
    if (!msgAnswers_.empty()) {
        const MsgAnswer next = msgAnswers_.front();
        msgAnswers_.pop_front();
        // The action runs after its answer is popped, so any box it raises itself takes the next
        // scripted answer, not this one.
        if (next.meanwhile) next.meanwhile();
        return next.answer;
    }
    // Only the low three bits pick the button set, so flags in higher bits do not stop an OK-only
    // box from matching.
    const bool okOnly = (request.buttons & 7) == platform::vbOKOnly;
    if (okOnly && acceptOkOnly_) return platform::vbOK;
    ADD_FAILURE() << "Unexpected message box \"" << request.title.toStdString() << "\": "
                  << request.prompt.toStdString();
    // An unscripted box still gets an answer that ends it, so the code under test carries on
    // instead of waiting.
    return okOnly ? platform::vbOK : platform::vbCancel;
}

QString ScriptedPrompts::inputBox(const platform::InputBoxRequest& request)
{
    shown_.push_back({true, request.prompt, request.title, 0, request.defaultText, request.masked});
    if (!inputAnswers_.empty()) {
        QString answer = inputAnswers_.front();
        inputAnswers_.pop_front();
        return answer;
    }
    ADD_FAILURE() << "Unexpected input box \"" << request.title.toStdString() << "\": "
                  << request.prompt.toStdString();
    // An empty string is the script's Cancel.
    return {};
}

}  // namespace testsupport
