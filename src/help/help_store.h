#pragma once
// The help topics: the file "Help_Topics.vht" in the application folder and
// the store the help window works from. The file is a run of topic blocks,
// each the separator byte 254, the title, a key byte, CR LF, the key again,
// the text and CR LF CR LF; the keys run 191, 192 ... in the order written.
// The store lives as long as the program; the window fills it and writes it
// back through these routines.
#include <QString>
#include <QList>
#include <QStringList>

#include <cstdint>

namespace help {

class FrmHelp;

using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

inline constexpr char16_t TopicSeparator = 254;
inline constexpr char16_t FirstTopicKey = 191;
// The key of the 64th topic is the separator itself, so its block runs to
// the end of the file; no further topic fits.
inline constexpr int MaxHelpTopics = 64;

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
    // Set when the last read or load did not take in the whole file: it
    // stopped part way, found no topic in a file that is not empty, or found
    // a topic not stored as this program writes it. Saving would then throw
    // away what was not read, so no save is made until a read and load
    // succeed.
    Flag HelpFileIncomplete = False;
    // Parallel to HelpTitles: the block of the file (0 for the first) that
    // each topic was last read from or written as, -1 for one left out. A
    // reload finds a topic again by it.
    QList<int> HelpTopicBlocks;
};

HelpStore& helpStore();

// A title or text holding the separator, which the file cannot carry:
// tells the user and returns false.
bool AcceptableTopicTitle(const QString& title);
bool AcceptableTopicText(const QString& text);

// Why the file cannot carry these topics (empty titles are left out), or an
// empty text when it can: more than MaxHelpTopics of them, a title or text
// holding the separator, or titles that between them hold every key a topic
// could still be given.
QString HelpFileProblem(const QStringList& titles, const QStringList& bodies);
// The positions of the topics with a title, in the order their blocks are
// written: the order given, except that a topic whose title holds the key
// of its place (it would be cut there when read back) trades places with
// topics whose titles can take its key; topics of the same title keep their
// order among themselves. Raises 380 with HelpFileProblem's text when the
// file cannot carry the topics.
QList<int> HelpFileOrder(const QStringList& titles, const QStringList& bodies);
// The file's text for these topics, written in HelpFileOrder; raises as it
// does, so nothing unreadable is ever written.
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
