#pragma once
// A fuzzed help topics file ("Help_Topics.vht" in the application folder)
// read and loaded into the help window as Help > Contents does, then
// written back:
// - a file that could not be read whole is never saved over: the save is
//   refused and the file keeps its bytes;
// - a save that is refused or fails leaves the file as it was;
// - a file read whole keeps its topics: what the save writes reads back
//   whole, with the same titles and texts in the same order (topics with an
//   empty title are the ones a save leaves out), and saving that again
//   writes the same bytes.
// Returns what went wrong, or empty.
#include "app/folders.h"
#include "help/frm_help.h"
#include "help/help_store.h"

#include <QFile>

#include <string>
#include <utility>
#include <vector>

namespace fuzzing {

inline QByteArray helpFileBytes()
{
    QFile f(app::folders().AppFolder + help::helpFileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Read and loaded afresh, as a new help window does.
inline void readAndLoadHelp(help::FrmHelp& form)
{
    help::helpStore() = help::HelpStore{};
    help::ReadHelpFile();
    help::LoadHelpTopics(form);
}

// The loaded topics a save keeps, in display order.
inline std::vector<std::pair<QString, QString>> keptHelpTopics()
{
    const help::HelpStore& s = help::helpStore();
    std::vector<std::pair<QString, QString>> topics;
    for (qsizetype i = 0; i < s.HelpTopicCount && i < s.HelpTitles.size(); ++i)
        if (!s.HelpTitles[i].isEmpty()) topics.emplace_back(s.HelpTitles[i], s.HelpBodies.value(i));
    return topics;
}

inline std::string roundTripHelpFile(const QByteArray& data, help::FrmHelp& form)
{
    const QString path = app::folders().AppFolder + help::helpFileName();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
            return "cannot write the help file";
    }
    readAndLoadHelp(form);
    if (help::helpStore().HelpFileIncomplete) {
        if (help::SaveHelpFile(form) != help::SaveResult::Refused)
            return "a help file not read whole was saved";
        if (helpFileBytes() != data) return "a help file not read whole changed";
        return {};
    }
    const auto topics = keptHelpTopics();
    if (help::WriteHelpFile() != help::SaveResult::Written) {
        if (helpFileBytes() != data) return "a save that did not happen changed the help file";
        return {};
    }
    const QByteArray written = helpFileBytes();
    readAndLoadHelp(form);
    if (help::helpStore().HelpFileIncomplete) return "a saved help file does not read whole";
    if (keptHelpTopics() != topics) return "help topics changed by a save and a read";
    if (help::WriteHelpFile() != help::SaveResult::Written) return "a saved help file cannot be saved again";
    if (helpFileBytes() != written) return "a second save wrote other bytes";
    return {};
}

}  // namespace fuzzing
