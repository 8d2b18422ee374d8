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
#include <functional>

namespace help {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QChar keyOf(int k) { return QChar(char16_t(FirstTopicKey + k)); }

// One topic's block as the file holds it, separator first.
QString topicBlock(const QString& title, int k, const QString& body)
{
    const QChar key = keyOf(k);
    return QChar(TopicSeparator) + title + key + CrLf + key + body + CrLf + CrLf;
}

QString separatorInTitle()
{
    return QStringLiteral("Action Cancelled. A topic title cannot include the character \u00FE, which the help file "
                          "uses to separate its topics.");
}

QString separatorInText()
{
    return QStringLiteral("Action Cancelled. A topic text cannot include the character \u00FE, which the help file "
                          "uses to separate its topics.");
}

QString tooManyTopics()
{
    return QStringLiteral("No more than %1 topics can be saved to help. Please consolidate some topics.")
        .arg(MaxHelpTopics);
}

// Places the topics with a title in blocks so that no title holds the key of
// its own block. Each topic stays in its place where its title allows;
// one that cannot stay takes the nearest place it can, moving the topics
// there along to places they can take (a search for augmenting paths).
// Returns the problem, or an empty text with order filled.
QString placeTopics(const QStringList& titles, const QStringList& bodies, QList<int>& order)
{
    QList<int> topics;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (titles[i].isEmpty()) continue;
        if (titles[i].contains(QChar(TopicSeparator))) return separatorInTitle();
        if (bodies.value(i).contains(QChar(TopicSeparator))) return separatorInText();
        topics << int(i);
    }
    const int n = int(topics.size());
    if (n > MaxHelpTopics) return tooManyTopics();
    auto fits = [&](int t, int k) { return !titles[topics[t]].contains(keyOf(k)); };
    QList<int> topicAt(n, -1);
    for (int t = 0; t < n; ++t)
        if (fits(t, t)) topicAt[t] = t;
    QList<bool> tried;
    std::function<bool(int)> place = [&](int t) {
        for (int d = 0; d < n; ++d) {
            for (const int k : {t - d, t + d}) {
                if (k < 0 || k >= n || tried[k] || !fits(t, k)) continue;
                tried[k] = true;
                if (topicAt[k] < 0 || place(topicAt[k])) {
                    topicAt[k] = t;
                    return true;
                }
            }
        }
        return false;
    };
    for (int t = 0; t < n; ++t) {
        if (topicAt.contains(t)) continue;
        tried = QList<bool>(n, false);
        if (!place(t))
            return QStringLiteral("Action Cancelled. The topic \"%1\" cannot be saved: the help file marks each topic "
                                  "with one of the characters from \u00BF to \u00FE, and its title holds every mark "
                                  "still free.")
                .arg(titles[topics[t]]);
    }
    // Topics of the same title fit the same places: they take them in the
    // order given, so that a read lists them as they were written.
    QList<bool> regrouped(n, false);
    for (int first = 0; first < n; ++first) {
        if (regrouped[first]) continue;
        const QString& title = titles[topics[topicAt[first]]];
        QList<int> places;
        QList<int> same;
        for (int k = first; k < n; ++k) {
            if (regrouped[k] || titles[topics[topicAt[k]]] != title) continue;
            regrouped[k] = true;
            places << k;
            same << topicAt[k];
        }
        std::sort(same.begin(), same.end());
        for (qsizetype i = 0; i < places.size(); ++i) topicAt[places[i]] = same[i];
    }
    order.clear();
    for (const int t : topicAt) order << topics[t];
    return QString();
}

// The order of the topic list: by title without regard to case, by the
// user's locale; titles equal but for their letter case by their
// characters; topics of the same title in the order of their blocks. The
// key characters take no part: they are given anew by place at every save,
// and do not fold in the order of their places (the capitals among them
// fold to small letters, but × and ß, the keys of blocks 24 and 32, stay as
// they are), so topics ordered by them would trade places at each save.
// Sorted so, the blocks a save writes in this order read back in it.
bool listedBefore(const QString& a, const QString& b)
{
    const int folded = QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
    if (folded != 0) return folded < 0;
    return a.compare(b) < 0;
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
    if (!title.contains(QChar(TopicSeparator))) return true;
    platform::MsgBox(separatorInTitle());
    return false;
}

bool AcceptableTopicText(const QString& text)
{
    if (!text.contains(QChar(TopicSeparator))) return true;
    platform::MsgBox(separatorInText());
    return false;
}

namespace {

// The file's text for the topics, and per topic the block it becomes (-1
// for one left out).
QString fileText(const QStringList& titles, const QStringList& bodies, QList<int>& blocks)
{
    QString text;
    const QList<int> order = HelpFileOrder(titles, bodies);
    blocks = QList<int>(titles.size(), -1);
    for (qsizetype k = 0; k < order.size(); ++k) {
        text += topicBlock(titles[order[k]], int(k), bodies.value(order[k]));
        blocks[order[k]] = int(k);
    }
    return text;
}

}  // namespace

QString HelpFileProblem(const QStringList& titles, const QStringList& bodies)
{
    QList<int> order;
    return placeTopics(titles, bodies, order);
}

QList<int> HelpFileOrder(const QStringList& titles, const QStringList& bodies)
{
    QList<int> order;
    const QString problem = placeTopics(titles, bodies, order);
    if (!problem.isEmpty()) platform::raiseError(platform::err::InvalidPropertyValue, problem);
    return order;
}

QString HelpFileText(const QStringList& titles, const QStringList& bodies)
{
    QList<int> blocks;
    return fileText(titles, bodies, blocks);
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
        s.HelpTopicBlocks.clear();
        const QString whole = platform::decodeWindows1252(platform::readWholeFile(path));
        // What stands before the first separator is not part of any topic.
        qsizetype at = whole.indexOf(QChar(TopicSeparator));
        if (at < 0 && !whole.isEmpty())
            platform::raiseError(platform::err::InvalidCall,
                                 QStringLiteral("No help topic was found in \"%1\": it holds no topic separator "
                                                "\u00FE.").arg(name));
        while (at >= 0) {
            const int k = s.HelpTopicCount;
            // The last topic there is room for has the separator as its key,
            // so its block runs to the end of the file.
            const qsizetype next = k == MaxHelpTopics - 1 ? -1 : whole.indexOf(QChar(TopicSeparator), at + 1);
            const QString block = whole.mid(at + 1, next < 0 ? -1 : next - at - 1);
            const qsizetype p = block.indexOf(keyOf(k)) + 1;
            if (block.size() < p + 6) platform::raiseError(platform::err::InvalidCall);
            // A block that does not come back the same when written again is
            // not one this program wrote (a title cut at a key of its own,
            // line breaks changed, something after the last topic): saving
            // what was read from it would change the file.
            const QString title = p > 0 ? block.left(p - 1) : QString();
            if (p == 0 || topicBlock(title, k, block.mid(p + 3, block.size() - p - 7)) != QChar(TopicSeparator) + block)
                platform::raiseError(platform::err::InvalidCall,
                                     QStringLiteral("Topic %1 of \"%2\" (\"%3\") is not stored as the help file "
                                                    "stores its topics.").arg(k + 1).arg(name, title));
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
        s.HelpTopicBlocks = QList<int>(count, -1);
        // A block without its own key has no title to list.
        QStringList sorted = s.KeyedHelpTitles.mid(0, count);
        for (int i = 0; i < count; ++i)
            if (sorted.value(i).isEmpty()) platform::raiseError(platform::err::InvalidCall);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return listedBefore(a.chopped(1), b.chopped(1)); });
        for (int i = 0; i < count; ++i) {
            s.HelpTitles[i] = sorted[i].chopped(1);
            form.lstHelp->addItem(s.HelpTitles[i]);
        }
        for (int i = 0; i < count; ++i) {
            const QChar key = sorted[i].back();
            s.HelpTopicBlocks[i] = key.unicode() - FirstTopicKey;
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
    // The change is applied to a copy first, so that a store the file
    // cannot carry is refused with nothing changed.
    int count = s.HelpTopicCount;
    QStringList titles = s.HelpTitles;
    QStringList bodies = s.HelpBodies;
    const int current = s.CurrentHelpTopic;
    const bool currentExists = current >= 0 && current < titles.size() && current < form.lstHelp->count();
    if (s.NewTopicPending) {
        ++count;
        titles.append(form.lstHelp->count() ? form.lstHelp->item(form.lstHelp->count() - 1)->text() : QString());
        bodies.append(form.helpText());
    } else if (s.DeleteTopicPending) {
        if (currentExists) titles[current] = QString();
    } else if (currentExists) {
        titles[current] = form.lstHelp->item(current)->text();
        bodies[current] = form.helpText();
    }
    const QString problem = HelpFileProblem(titles.mid(0, count), bodies.mid(0, count));
    if (!problem.isEmpty()) {
        platform::MsgBox(problem);
        return SaveResult::Refused;
    }
    s.NewTopicPending = False;
    s.HelpTopicCount = std::int16_t(count);
    s.HelpTitles = titles;
    s.HelpBodies = bodies;
    return WriteHelpFile();
}

SaveResult WriteHelpFile()
{
    HelpStore& s = helpStore();
    // The new file is written beside the old one and put in its place only
    // once it is whole, so a failed write leaves the old file as it was.
    const bool written = app::ReportAndStop(QStringLiteral("An error occurred saving the Help File"), [&] {
        const int count = std::max<int>(0, s.HelpTopicCount);
        QList<int> blocks;
        const QString text = fileText(s.HelpTitles.mid(0, count), s.HelpBodies.mid(0, count), blocks);
        platform::replaceFile(app::folders().AppFolder + helpFileName(), platform::encodeWindows1252(text));
        s.HelpTopicBlocks = blocks;
        s.HelpModified = False;
    });
    s.DeleteTopicPending = False;
    if (!written) return SaveResult::Failed;
    platform::MsgBox(QStringLiteral("Help File Saved."));
    return SaveResult::Written;
}

}  // namespace help
