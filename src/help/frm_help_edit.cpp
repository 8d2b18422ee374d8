// The help window's editing commands: a new topic, save, rename, delete, the
// tracking of text changes and the question asked before the window closes.
#include "help/frm_help.h"

#include "platform/prompts.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace help {
namespace {

bool hasCurrentTopic()
{
    const HelpStore& s = helpStore();
    return s.CurrentHelpTopic >= 0 && s.CurrentHelpTopic < s.HelpTopicCount &&
           s.CurrentHelpTopic < s.HelpTitles.size();
}

}  // namespace

void FrmHelp::mnuFileNewTopic_Click()
{
    HelpStore& s = helpStore();
    if (s.OriginalHelpMode) {
        platform::MsgBox(QStringLiteral("Modifications to the original Help File are not allowed."));
        return;
    }
    if (s.HelpTopicCount >= MaxHelpTopics) {
        platform::MsgBox(QStringLiteral("No more than %1 topics can be saved to help. Please consolidate some topics.")
                             .arg(MaxHelpTopics));
        return;
    }
    const QString answer = platform::InputBox(QStringLiteral("Please enter the Topic Title below."),
                                              QStringLiteral("Creating New Help Topic"));
    if (answer.isEmpty()) {
        s.NewTopicPending = False;
        return;
    }
    if (!AcceptableTopicTitle(answer)) return;
    s.NewTopicPending = True;
    s.EditedTopicTitle = answer;
    s.EditedTopicText = QString();
    // An earlier new topic that was never saved gives up its entry.
    dropPendingEntry();
    lstHelp->addItem(answer);
    selectQuietly(lstHelp->count() - 1);
    framTopics->setTitle(answer);
    setHelpText(QString());
    txtHelp->setFocus();
    framDesc->setTitle(answer);
}

void FrmHelp::dropPendingEntry()
{
    // A new topic's entry stands after the stored topics' entries.
    const QSignalBlocker quiet(lstHelp);
    while (lstHelp->count() > helpStore().HelpTopicCount) delete lstHelp->takeItem(lstHelp->count() - 1);
    framTopics->setTitle(QStringLiteral("Help Topics"));
}

void FrmHelp::mnuFileSave_Click() { saveAndReload(topicOnScreen()); }

void FrmHelp::mnuEditRename_Click()
{
    if (!hasCurrentTopic() || lstHelp->currentRow() < 0) return;
    // The entry renamed is the one shown: a pending new topic's, if any.
    const QString answer = platform::InputBox(QStringLiteral("Enter Help Topic Below"),
                                              QStringLiteral("Renaming Help Topic"), lstHelp->currentItem()->text());
    if (answer.isEmpty() || !AcceptableTopicTitle(answer)) return;
    lstHelp->currentItem()->setText(answer);
    saveAndReload(topicOnScreen());
}

void FrmHelp::mnuEditDeleteTopic_Click()
{
    HelpStore& s = helpStore();
    if (!hasCurrentTopic()) return;
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to delete this Help Topic: (") +
                                            s.HelpTitles[s.CurrentHelpTopic] + QStringLiteral(")?"),
                                        platform::vbYesNo, QStringLiteral("Preparing to Delete Help Topic"));
    if (answer != platform::vbYes) return;
    s.DeleteTopicPending = True;
    // The topic that moves up into the deleted one's place is shown.
    if (!saveAndReload(-1)) s.DeleteTopicPending = False;
}

void FrmHelp::txtHelp_Change()
{
    HelpStore& s = helpStore();
    s.EditedTopicText = helpText();
    if (!s.SearchingHelp && !s.LoadingHelpTopics && !s.ShowingHelpTopic && !s.NewTopicPending) s.HelpModified = True;
}

void FrmHelp::Form_QueryUnload(bool& Cancel)
{
    HelpStore& s = helpStore();
    int answer = 0;
    if (s.NewTopicPending) {
        answer = askSaveQuestion();
        if (answer == platform::vbYes) {
            if (SaveHelpFile(*this) != SaveResult::Refused) return;
        } else if (answer == platform::vbNo) {
            s.NewTopicPending = False;
            dropPendingEntry();
            return;
        }
    } else if (s.HelpModified) {
        answer = askSaveQuestion();
        if (answer == platform::vbYes) {
            if (s.ShownHelpTopic >= 0 && s.ShownHelpTopic < s.HelpTopicCount) s.CurrentHelpTopic = s.ShownHelpTopic;
            if (SaveHelpFile(*this) != SaveResult::Refused) return;
        } else if (answer == platform::vbNo) {
            s.HelpModified = False;
            return;
        }
    } else {
        return;
    }
    // Cancel, or a save refused for its text: the window stays open on the edit.
    Cancel = true;
    stayOnEditedTopic(s.CurrentHelpTopic);
}

}  // namespace help
