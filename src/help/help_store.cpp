#include "help/help_store.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "help/frm_help.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace help {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QChar keyOf(int k) { return QChar(char16_t(FirstTopicKey + k)); }

bool holdsKeyCharacter(const QString& title)
{
    return std::any_of(title.begin(), title.end(), [](QChar c) {
        return c.unicode() >= FirstTopicKey && c.unicode() <= TopicSeparator;
    });
}

// The hidden sorted list box's order: without regard to case, by the user's
// locale; entries that compare equal keep the order they came in.
QStringList sortedWithoutCase(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded()) < 0;
    });
    return entries;
}

}  // namespace

QString helpFileName() { return QStringLiteral("Help_Topics.vht"); }
QString originalHelpFileName() { return QStringLiteral("Original_Help_Topics.vhf"); }

HelpStore& helpStore()
{
    static HelpStore store;
    return store;
}

bool AcceptableTopicTitle(const QString& title)
{
    if (!holdsKeyCharacter(title)) return true;
    platform::MsgBox(QStringLiteral("Action Cancelled. A topic title cannot include the characters from \u00BF to "
                                    "\u00FE, which the help file uses to mark its topics."));
    return false;
}

bool AcceptableTopicText(const QString& text)
{
    if (!text.contains(QChar(TopicSeparator))) return true;
    platform::MsgBox(QStringLiteral("Action Cancelled. A topic text cannot include the character \u00FE, which the "
                                    "help file uses to separate its topics."));
    return false;
}

QString HelpFileText(const QStringList& titles, const QStringList& bodies)
{
    QString text;
    int k = 0;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString& title = titles[i];
        if (title.isEmpty()) continue;
        if (k == MaxHelpTopics)
            platform::raiseError(platform::err::InvalidPropertyValue,
                                 QStringLiteral("No more than %1 topics can be saved to help.").arg(MaxHelpTopics));
        const QString body = bodies.value(i);
        if (holdsKeyCharacter(title) || body.contains(QChar(TopicSeparator)))
            platform::raiseError(platform::err::InvalidPropertyValue,
                                 QStringLiteral("The topic \"%1\" holds a character the help file cannot carry.").arg(title));
        const QChar key = keyOf(k);
        text += QChar(TopicSeparator) + title + key + CrLf + key + body + CrLf + CrLf;
        ++k;
    }
    return text;
}

void ReadHelpFile()
{
    HelpStore& s = helpStore();
    QString name = helpFileName();
    if (s.OriginalHelpMode) {
        s.OriginalHelpMode = False;
        name = originalHelpFileName();
    }
    const QString folder = app::folders().AppFolder;
    if (!app::FileExists(folder, name)) {
        platform::MsgBox(QStringLiteral("Help file not found. AppFilePath = ") + folder);
        return;
    }
    s.HelpFileIncomplete = True;
    const bool read = app::ReportAndStop(QStringLiteral("ReadHelpFile"), [&] {
        const QString path = folder + name;
        platform::clearAttributes(path);
        s.HelpTopicCount = 0;
        s.HelpFileParts.clear();
        s.KeyedHelpTitles.clear();
        s.KeyedHelpBodies.clear();
        s.HelpTitles.clear();
        s.HelpBodies.clear();
        const QString whole = platform::decodeWindows1252(platform::readWholeFile(path));
        // What stands before the first separator is not part of any topic.
        qsizetype at = whole.indexOf(QChar(TopicSeparator));
        while (at >= 0) {
            const qsizetype next = whole.indexOf(QChar(TopicSeparator), at + 1);
            const QString block = whole.mid(at + 1, next < 0 ? -1 : next - at - 1);
            const int k = s.HelpTopicCount;
            if (FirstTopicKey + k > 255) platform::raiseError(platform::err::SubscriptOutOfRange);
            const qsizetype p = block.indexOf(keyOf(k)) + 1;
            if (block.size() < p + 6) platform::raiseError(platform::err::InvalidCall);
            s.HelpFileParts.append(block);
            s.KeyedHelpTitles.append(block.left(p));
            s.KeyedHelpBodies.append(block.mid(p + 2, block.size() - p - 6));
            s.HelpTopicCount = std::int16_t(k + 1);
            at = next;
        }
    });
    if (read) s.HelpFileIncomplete = False;
}

void LoadHelpTopics(FrmHelp& form)
{
    HelpStore& s = helpStore();
    s.LoadingHelpTopics = True;
    const bool loaded = app::ReportAndStop(QStringLiteral("LoadHelpTopics"), [&] {
        form.lstHelp->hide();
        form.txtHelp->hide();
        form.lstHelp->clear();
        form.setHelpText(QString());
        const int count = s.HelpTopicCount;
        s.HelpTitles = QStringList(count, QString());
        s.HelpBodies = QStringList(count, QString());
        const QStringList sorted = sortedWithoutCase(s.KeyedHelpTitles.mid(0, count));
        for (int i = 0; i < count; ++i) {
            // A block without its own key has no title to list.
            if (sorted.value(i).isEmpty()) platform::raiseError(platform::err::InvalidCall);
            s.HelpTitles[i] = sorted[i].chopped(1);
            form.lstHelp->addItem(s.HelpTitles[i]);
        }
        for (int i = 0; i < count; ++i) {
            const QChar key = sorted[i].back();
            for (const QString& body : s.KeyedHelpBodies) {
                if (!body.isEmpty() && body.front() == key) {
                    s.HelpBodies[i] = body.mid(1);
                    break;
                }
            }
        }
        if (s.CurrentHelpTopic > count - 1) s.CurrentHelpTopic = 0;
        form.setHelpText(s.HelpBodies.value(s.CurrentHelpTopic));
        if (s.CurrentHelpTopic < count) form.lstHelp->setCurrentRow(s.CurrentHelpTopic);
        form.lstHelp->show();
        form.txtHelp->show();
    });
    // A load that stopped leaves the list hidden; the window still takes
    // selections and edits of what a later load brings.
    s.LoadingHelpTopics = False;
    if (!loaded) s.HelpFileIncomplete = True;
}

SaveResult SaveHelpFile(FrmHelp& form)
{
    HelpStore& s = helpStore();
    if (s.HelpFileIncomplete) {
        platform::MsgBox(QStringLiteral("The help file could not be read whole, so it is not saved: saving would lose "
                                        "the topics that were not read."));
        return SaveResult::Refused;
    }
    const int current = s.CurrentHelpTopic;
    const bool currentExists = current >= 0 && current < s.HelpTitles.size() && current < form.lstHelp->count();
    if (s.NewTopicPending) {
        const QString title = form.lstHelp->count() ? form.lstHelp->item(form.lstHelp->count() - 1)->text() : QString();
        const QString text = form.helpText();
        if (!AcceptableTopicTitle(title) || !AcceptableTopicText(text)) return SaveResult::Refused;
        s.NewTopicPending = False;
        s.HelpTopicCount = std::int16_t(s.HelpTopicCount + 1);
        s.HelpTitles.append(title);
        s.HelpBodies.append(text);
    } else if (s.DeleteTopicPending) {
        if (currentExists) s.HelpTitles[current] = QString();
    } else if (currentExists) {
        const QString title = form.lstHelp->item(current)->text();
        const QString text = form.helpText();
        if (!AcceptableTopicTitle(title) || !AcceptableTopicText(text)) return SaveResult::Refused;
        s.HelpTitles[current] = title;
        s.HelpBodies[current] = text;
    }
    return WriteHelpFile();
}

SaveResult WriteHelpFile()
{
    HelpStore& s = helpStore();
    // The new file is written beside the old one and put in its place only
    // once it is whole, so a failed write leaves the old file as it was.
    const bool written = app::ReportAndStop(QStringLiteral("An error occurred saving the Help File"), [&] {
        const int count = std::max<int>(0, s.HelpTopicCount);
        const QString text = HelpFileText(s.HelpTitles.mid(0, count), s.HelpBodies.mid(0, count));
        platform::replaceFile(app::folders().AppFolder + helpFileName(), platform::encodeWindows1252(text));
        s.HelpModified = False;
    });
    s.DeleteTopicPending = False;
    if (!written) return SaveResult::Failed;
    platform::MsgBox(QStringLiteral("Help File Saved."));
    return SaveResult::Written;
}

}  // namespace help
