#pragma once
// The help topics: the file "Help_Topics.vht" in the application folder and
// the store the help window works from. The file is a run of topic blocks,
// each the separator byte 254, the title, a key byte, CR LF, the key again,
// the text and CR LF CR LF; the keys run 191, 192 ... in the order written.
// The store lives as long as the program; the window fills it and writes it
// back through these routines.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace help {

class FrmHelp;

using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

inline constexpr char16_t TopicSeparator = 254;
inline constexpr char16_t FirstTopicKey = 191;
// The key of the 64th topic would be the separator itself, so the file holds
// at most 63 topics.
inline constexpr int MaxHelpTopics = 63;

QString helpFileName();          // "Help_Topics.vht"
QString originalHelpFileName();  // "Original_Help_Topics.vhf"

struct HelpStore {
    std::int16_t HelpTopicCount = 0;
    QStringList HelpFileParts;
    QStringList KeyedHelpTitles;  // file order: title and key
    QStringList KeyedHelpBodies;  // file order: key and text
    QStringList HelpTitles;       // display order; an empty title is left out by the next save
    QStringList HelpBodies;       // parallel to HelpTitles
    std::int16_t CurrentHelpTopic = 0;
    Flag OriginalHelpMode = False;
    Flag NewTopicPending = False;
    Flag DeleteTopicPending = False;
    Flag HelpModified = False;
    Flag LoadingHelpTopics = False;
    std::int16_t ShownHelpTopic = 0;
    QString EditedTopicTitle;
    QString EditedTopicText;
    Flag ShowingHelpTopic = False;
    Flag SearchingHelp = False;
    // Set when the last read or load stopped before the end of the file. The
    // store then holds only part of the topics, and saving it would throw
    // the rest away, so no save is made until a read and load succeed.
    Flag HelpFileIncomplete = False;
};

HelpStore& helpStore();

// The topic's title or text as a character the file cannot carry: a title
// may hold neither the separator nor any character that can become a key
// (191 to 253, since keys move as topics come and go); a text may not hold
// the separator. Both tell the user and return false.
bool AcceptableTopicTitle(const QString& title);
bool AcceptableTopicText(const QString& text);

// The file's text for topics in this order, empty titles left out. Raises
// 380 when more than MaxHelpTopics remain or a title or text holds a
// character the file cannot carry, so nothing unreadable is ever written.
QString HelpFileText(const QStringList& titles, const QStringList& bodies);

// Reads the topics file into HelpTopicCount, KeyedHelpTitles and
// KeyedHelpBodies, and empties HelpTitles and HelpBodies.
void ReadHelpFile();
// Builds HelpTitles and HelpBodies in display order and fills the window.
void LoadHelpTopics(FrmHelp& form);

enum class SaveResult {
    Refused,  // a title or text the file cannot carry, or an incomplete store: nothing changed
    Written,
    Failed,   // reported; the old file is kept
};
// Applies the change pending in the window and rewrites the topics file.
SaveResult SaveHelpFile(FrmHelp& form);
// Writes HelpTitles and HelpBodies as they stand (the steps of a save after
// the pending change is applied).
SaveResult WriteHelpFile();

}  // namespace help
